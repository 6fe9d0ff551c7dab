#pragma once
// The headless run's shopping hand on "Main": it plays the mines panel and the
// buff shop as a player's finger would, tapping objects by their path. On its
// first game second it visits every panel and bar button there is (each top-bar
// page opened and closed, every tab's panel, the shop's and the achievements'
// books, from the tabs the save reveals) and comes back to
// the mines; then, once per game second, it taps the buy button of the newest
// mine row it can afford, and every fifth second it opens the shop's tab and buys
// its first row when it can. It counts what its taps bought.

#include <ostream>
#include <string>

#include "ui/ViewType.h"

class UserControl;

namespace app {

class PanelBuyer {
 public:
  // One look at the screen after a frame; acts at most once per game second.
  void Act(UserControl& user);
  // "bought N mine levels and M buffs through the panels".
  void Report(std::ostream& out) const;

 private:
  void VisitEverything();
  // Opens the book of the panel's button "View/Button" and closes it again.
  static void VisitBook(ViewType panel, const std::string& book);
  void BuyMineLevels(UserControl& user);
  void BuyFirstBuff(UserControl& user);

  int lastSecond_ = -1;
  bool visited_ = false;
  int mineLevels_ = 0;
  int buffs_ = 0;
};

}  // namespace app
