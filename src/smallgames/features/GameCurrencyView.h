#pragma once
// The magic store (GameCurrency), opened by the top bar's bottle counter: one row
// per store row of the page's kind, each hero with its price and buy button, or
// the owned marker once the save holds it. A purchase is the game core's; the
// page redraws on "CurrencyChange", which a granted purchase raises.

#include "smallgames/core/SmallGamePage.h"

class StoreInfo;

class GameCurrencyView : public FollowingPage {
 public:
  GameCurrencyView();

  void Awake() override;
  void Show() override;
  // Debounced, then the game core's purchase of store row id.
  void ButtonBuy(int id);

 private:
  void FillRow(engine::GameObject* row, const StoreInfo& item);
};
