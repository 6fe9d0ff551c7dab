#pragma once
// The icons of a table's rows, found by folder and row id ("Art/Buffs/" + 3001).
// A row added on its own takes its icon at once. The largest tables build their
// rows beside the registration of the shipped resources (GameConfig::Init), so
// while they do, the rows take none, and the table gives every row its icon in
// one pass once the resources are in.

#include <string_view>

#include "config/IconPath.h"
#include "platform/engine/Resources.h"

class RowIcons {
 public:
  explicit constexpr RowIcons(std::string_view folder) : folder_(folder) {}

  // Row id's icon, or null when the game ships no such picture.
  const engine::Sprite* Of(int id) const { return engine::Resources::LoadSprite(IconPath(folder_, id)); }
  // Row id's icon now; null while the rows build before the resources.
  const engine::Sprite* Now(int id) const { return waiting_ ? nullptr : Of(id); }

  // The rows built between these calls take their icons later.
  void Wait() { waiting_ = true; }
  void StopWaiting() { waiting_ = false; }

 private:
  std::string_view folder_;
  bool waiting_ = false;
};
