#pragma once
// The offline-earnings page (GameOffLineView): every load of "Main" opens it to
// settle the time since the save was last stamped (within a run, since the tick
// last paid, if later: every second is paid once), and only its closing starts
// play (the game state StartGame). The mines' gold counts at the offline rate
// for the best-income window and at a tenth of it after that, for at most ten
// days; experience, potions, ham and monster card draws come with it. The player
// takes the gold once or, through a rewarded ad, twice (eight times a day); a
// short absence is taken at once. After the tutorial and after an ascension the
// page closes without paying.
//
// An opening settles once: whatever arrives after the first settlement (an ad's
// late answer after "Collect", a second answer) is ignored.

#include "core/ads/CallbackType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class GameOffLineView : public SmallGamePage {
 public:
  // The most seconds that count, the auto-collect limit and the seconds per card draw.
  static constexpr int kMaxSeconds = 864000;
  static constexpr int kAutoCollectSeconds = 300;
  static constexpr int kSecondsPerCard = 300;
  // The doubled collections allowed per login day.
  static constexpr int kMaxAdsPerDay = 8;

  GameOffLineView() { UpdataTimer = 1; }

  // Binds the title and the two buttons.
  void Awake() override;
  void OnEnable() override;
  // Refreshes once per game second.
  void Update() override;

  // The opening: skips the page after the tutorial and after an ascension, else
  // sets the potion factor and refreshes.
  void CalcOffLineProduce();
  // The figures of the time away; a short absence is collected at once.
  void Show();
  // The offline gold of the time away t.
  double CalcOffLineCoin(int t) const;
  // 2: the ad button, any other value: "Collect".
  void ButtonEnd(int value);
  // Pays (twice the gold unless Cancel), saves, hides the page and starts play.
  void CallbackButtonEnd(CallbackType type);
  // m_CardNum draws of one card each from the unlocked monster forms.
  void AddCard();

  // The seconds no one paid yet: since the save was last stamped, or since the
  // tick last paid in this run when that is later.
  static int TimeAway();

  engine::Handle<engine::GameObject> Coin1, Coin2, Card, Exp2, Text1, Text2;
  double m_Sum = 0;
  double m_Exp = 0;
  int m_CardNum = 0;
  double m_RewardList1 = 0;
  double m_RewardList2 = 0;
  double m_RewardList3 = 0;
  double m_RewardPro = 0.1;

 private:
  // The rewards of the time away t, each 0 for t of 0 or less.
  void ComputeRewards(int t);
  // The answer of the ad of the opening serial; later openings ignore it.
  static void CallbackAd(engine::Handle<GameOffLineView> view, int opening, CallbackType type);

  bool m_Settled = false;
  int m_Opening = 0;
};
