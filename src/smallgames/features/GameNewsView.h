#pragma once
// The pages of the two news tickers (GameNews, GameNews2): the ticker's rule and
// its 26 buffs with the unlocked count, redrawn whenever a buff is bought while
// the page is shown. One page design; each ticker's texts come from its row.

#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"
#include "smallgames/features/GameNews.h"

class SmallGameManager;

class NewsTickerView : public FollowingPage {
 public:
  void Awake() override;
  void Show() override;

  NewsTicker* Model = nullptr;
  engine::Handle<engine::GameObject> m_View;

 protected:
  using PickModel = NewsTicker* (*)(SmallGameManager& games);
  explicit NewsTickerView(PickModel pick) : FollowingPage({TSEvent::BuffsStateBuy}), m_Pick(pick) {}

 private:
  PickModel m_Pick;
};

class GameNewsView : public NewsTickerView {
 public:
  GameNewsView();
};

class GameNews2View : public NewsTickerView {
 public:
  GameNews2View();
};
