#pragma once
// A row of a book of the full-screen layer (the buff book, the achievement book):
// one table entry's icon, name and description, the icon dimmed to 120/255 unless
// the player owns the entry. Book rows have no buttons and redraw only when bound
// or enabled.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"
#include "ui/ListRow.h"

class BookRow : public ListRow {
 public:
  static constexpr float kDimmed = 120.0f / 255;

  void OnEnable() override;

  // Set by the row template.
  engine::Handle<engine::GameObject> Icon;
  engine::Handle<engine::GameObject> Name;
  engine::Handle<engine::GameObject> Desc;

 protected:
  bool RefreshesBySecond() const override { return false; }
  void Draw(const engine::Sprite* icon, std::string name, std::string desc, bool owned);
};
