#include "config/BattleData.h"

#include <string>
#include <string_view>

#include "platform/sdk/Analytics.h"

namespace {

// Raises a counter, then reports its new value; the sink's answer is not read.
void RaiseAndTrack(int& counter, std::string_view event) {
  ++counter;
  engine::Analytics::Track(event, "{\"#ADFunType\":\"" + std::to_string(counter) + "\"}");
}

}  // namespace

void BattleData::AddLevel() { RaiseAndTrack(L, "#BattleLevel"); }

void BattleData::AddCC() { RaiseAndTrack(CC, "#BatleChallenge"); }

void BattleData::AddVC() { RaiseAndTrack(VC, "#BattleVictory"); }

void BattleData::AddFC() { RaiseAndTrack(FC, "#BattleFail"); }
