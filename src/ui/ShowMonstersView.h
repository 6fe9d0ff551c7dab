#pragma once
// The monster book (full view ShowMonstersView): one tab per monster of the
// monster table, showing its forms, its description and where it is met. No
// panel opens it yet; the full-screen layer registers it.

#include "platform/engine/Component.h"

class ShowMonstersView : public engine::Component {
 public:
  // Binds the close button, writes the title, makes the tabs and shows 2001.
  void Start() override;
  // Shows monster id; nothing for an id without a monster row.
  void ClickToggle3(int id);
  void Close();
};
