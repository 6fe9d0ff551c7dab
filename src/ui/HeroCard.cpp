/*
 * Draws a hero's card by splitting the quality level into a tier, which picks the frame and badge
 * colour, and a remainder, which sets the gold stars.
 */
#include "ui/HeroCard.h"

#include <string>

#include "config/EquipmentQualityType.h"
#include "platform/ui/Image.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace views {

namespace {

constexpr int kStars = 5;
// Qualities run in tiers of six levels, each tier with its frame; from 36 on the last frame stays.
constexpr int kQualityTier = 6;
constexpr int kQualityLevels = 36;
constexpr int kTopTier = 6;

}  // namespace

void DrawHeroCard(engine::GameObject* go, const RolesInfo& info, const RolesData& data) {
  if (!go) return;
  toolkit::SetChildSprite(go, "Icon", info.Image);
  toolkit::SetChildText(go, "Level/Text", std::to_string(data.L));
  const int q = data.QL;
  // Level 4 gives 4 stars, 6 starts the next tier with none, and 8 gives 2.
  const int stars = q < kQualityTier ? q : q % kQualityTier;
  for (int j = 1; j <= kStars; ++j)
    toolkit::SetChildSprite(go, "Starts/Image" + std::to_string(j), toolkit::GetIcon(j <= stars ? "StarGold" : "StarGrey"));
  // Level 13 gives 13 / 6 + 1 = tier 3 and 35 gives tier 6; without the cap 36 would give 7, past
  // the top tier.
  const auto tier = static_cast<EquipmentQualityType>(q < kQualityLevels ? q / kQualityTier + 1 : kTopTier);
  toolkit::SetSprite(go, toolkit::GetIcon("100_" + std::string(engine::EnumToName(tier))));
  if (engine::GameObject* level = go->FindChild("Level"))
    if (auto* image = level->GetComponent<engine::ui::Image>()) image->color = ToolsUI::GetQualityColor2(tier);
}

}  // namespace views
