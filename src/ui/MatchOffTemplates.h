#pragma once
// The template of the challenge panel (slot MatchOffView): its level page, its
// battle page with the card grid, and the row of attacking heroes, laid out in a
// lower panel of the reference screen.

#include "platform/engine/GameObject.h"

namespace views {

engine::GameObject* BuildMatchOffView(engine::GameObject* parent);

}  // namespace views
