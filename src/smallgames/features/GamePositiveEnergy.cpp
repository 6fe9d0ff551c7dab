/*
 * Adds the panel's activity entry through the node check and opens its page on a click.
 */
#include "smallgames/features/GamePositiveEnergy.h"

namespace {

constexpr int kPositiveEnergyNode = 7154;

}  // namespace

void GamePositiveEnergy::Start() { StartActivityEntry(kPositiveEnergyNode, [this] { OnClick(); }); }

void GamePositiveEnergy::OnClick() { ShowPage(FunType::GamePositiveEnergy); }
