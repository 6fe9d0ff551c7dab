#pragma once
// The buff book (full-screen view ShowBuffsView): every buff of the catalogue in
// catalogue order, each row a BuffItem, the bought ones at full opacity.

#include "ui/BookView.h"

class ShowBuffsView : public BookView {
 public:
  void OnEnable() override { Show(); }
  // Counts the list: one row per catalogue row.
  void Show();
};
