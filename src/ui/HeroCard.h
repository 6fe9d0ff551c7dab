#pragma once
// A hero's card as the heroes panel and the challenge panel draw it: the hero's
// picture "Icon", its level "Level/Text", five stars "Starts/Image1" to "Image5"
// (gold for the levels reached within the quality tier) and the tier's frame on
// the card itself, whose colour also tints the level badge "Level".

#include "config/RolesData.h"
#include "config/RolesInfo.h"
#include "platform/engine/GameObject.h"

namespace views {

void DrawHeroCard(engine::GameObject* go, const RolesInfo& info, const RolesData& data);

}  // namespace views
