#pragma once
// The achievement book (full-screen view ShowAchieviementsView): all 813
// achievements in table order, each row an AchItem, the claimed ones at full
// opacity.

#include "ui/BookView.h"

class ShowAchieviementsView : public BookView {
 public:
  // Counts the list on the book's first frame: one row per achievement.
  void Start() override;
};
