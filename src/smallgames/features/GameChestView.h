#pragma once
// The chest page (GameChest), opened from the top bar's chest button and reopened
// by the equipment reveal and the golden-key dialog: the common and the rare chest
// with their stock, capacity and refill timer, their openings, extra chests and
// capacity for magic bottles, and the golden-key chest (one or ten keys) with its
// three key ads a day.

#include "core/ads/CallbackType.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class MinGameChest;

class GameChestView : public SmallGamePage {
 public:
  static constexpr int kDailyKeyAds = 3;
  static constexpr int kKeysPerAd = 3;
  // The hero level from which the rare chest opens for bottles.
  static constexpr int kRareLevel = 11;

  // Takes the model, writes the names and binds the buttons.
  void Awake() override;
  void OnEnable() override { Show(); }
  // Both chests' stock, timer and buttons, once per game second of play.
  void Update() override;

  // The golden keys held; the day's key-ad count starts again on a new login day.
  void Show();
  // An opening (1 common, 3 rare for bottles): the lower panel shows the heroes
  // and the window closes under the reveal.
  void CallbackItemButton(int type);
  // The golden-key chest with value keys.
  void CallbackItemButtonGoldenKey(int value);
  void ButtonBuyMaxNum(int id);
  static void CallBuyMaxNum(CallbackType type, double id);
  void ButtonBuyNum(int id);
  static void CallBuyNum(CallbackType type, double id);
  void ButtonBuyGoldenKey();
  void CallButtonBuyGoldenKey(CallbackType type, double value);
  // The watched ad's keys, whatever became of the page.
  static void CallButtonBuyGoldenKeyAD(engine::Handle<GameChestView> view, CallbackType type);

  MinGameChest* Model = nullptr;

 private:
  // One chest's row: name, stock of capacity, timer and its opening button.
  void DrawChest(int id, const char* item) const;
};
