#pragma once
// A monster kind on a page of the monster book or of the statistics book: its
// forms in a strip of four slots ("Image1" to "Image4", each with the arrow to the
// next form "Image" and its "Label") and its two description blocks.

#include <functional>

#include "config/MonsterInfo.h"
#include "platform/engine/GameObject.h"

namespace views {

inline constexpr int kFormSlots = 4;

// Shows a slot per form, the last without its arrow, each with the form's name and
// icon; a form without an icon shows form 0's as a translucent black silhouette.
// The blocks get the kind's description (icon "Home") and where it is met ("Tiles").
void ShowMonster(engine::GameObject* forms, engine::GameObject* description, engine::GameObject* access,
                 const MonsterInfo& kind);

// A tab per monster of the monster table, in table order: copies of the hidden
// template "Toggle" of menu named "Toggle1", "Toggle2", ..., each with the
// monster's first form's "Icon" and its name "Label", calling show with the
// monster's id when switched on.
void AddMonsterTabs(engine::GameObject* menu, const std::function<void(int id)>& show);

}  // namespace views
