#pragma once
// The medal board (GameMedal): one toggle per medal showing whether it is owned,
// and a details pane with the claim button of the medal shown. The first series
// is claimed for free once its condition holds; the others are bought with magic
// bottles in series order. Each purchase carries its medal with its request, so
// purchases in flight at once each grant their own medal.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameMedal;

class GameMedalView : public SmallGamePage {
 public:
  void Awake() override;
  void OnEnable() override { Show(); }

  // Redraws every toggle and shows the first medal.
  void Show();
  // The toggle's owned mark.
  void InitToggle(engine::GameObject* go, int id);
  // The details pane of the medal and its claim button.
  void ClickToggle(int id);
  void BuyButton(int id);
  // The answer of a medal purchase: the medal is owned, the sums and production
  // follow, and the board redraws when it still stands.
  static void CallbackButtonBuyCoin(engine::Handle<GameMedalView> view, int id, bool answered);

  MinGameMedal* Model = nullptr;

 private:
  // Makes the medal owned and rebuilds what depends on the medals.
  static void Grant(int id);
  static engine::GameObject* ToggleOf(engine::GameObject& page, int id);
};
