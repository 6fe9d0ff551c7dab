#pragma once
// The template of the heroes panel, laid out on the portrait reference screen: the
// combat power and the player level in the title strip, the row of hero toggles,
// and under it the hero page, which scrolls: the card with the name, the dress-up
// button and how the hero is obtained, the totals, the three upgrade blocks and
// the six equipment slots. Part of the view templates.

#include "platform/engine/GameObject.h"

namespace views {

engine::GameObject* BuildRolesView(engine::GameObject* parent);

}  // namespace views
