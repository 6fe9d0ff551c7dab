#pragma once
// The challenge panel (slot MatchOffView), a lower panel opened from the tab bar.
// Its level page shows the challenge level with the group's total hit points, the
// heroes that may fight, the challenge's output per second with its boost
// multiplier, and the level's reward. Start runs the card-match battle on its
// battle page: each hero that may fight deals a pair of cards, shown face up for a
// 3 s countdown, then face down; two cards are turned at a time, and a matched
// pair makes its hero strike the level's group on the field (MonsterMatchControl).
// The battle is won when the group's hit points are used up (the reward is paid
// at once) and lost when every pair is matched first; 2 s later the victory or
// defeat dialog answers ButtonEnd2 with a code: leave, retry, advance, or advance
// after paying the reward again.
//
// Leaving the panel clears a running battle: the countdown and the pair routines
// end with it, so nothing of an abandoned battle reaches the field or the cards. A
// decided battle's end dialog still opens.

#include <string>
#include <vector>

#include "config/RewardListData.h"
#include "config/RolesData.h"
#include "config/RolesInfo.h"
#include "core/ads/CallbackType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "ui/LowerPanelView.h"
#include "ui/RoleCardInfo.h"

class MatchOffView : public LowerPanelView {
 public:
  // The tap debounce of the start button, in game seconds.
  static constexpr int kStartDebounce = 3;
  static constexpr int kCountdownSeconds = 3;
  // A turned pair is judged (or turned back) this long after its second card.
  static constexpr double kPairSeconds = 1;
  // The end dialog opens this long after the battle is decided.
  static constexpr double kEndDialogSeconds = 2;
  // Above this level a challenge needs an ascension done.
  static constexpr int kLevelsBeforeAscension = 10;
  // The card backs "card_1" to "card_8".
  static constexpr int kCardBacks = 8;

  // Finds its objects, hides the templates and binds the level page's buttons.
  void Awake() override;
  // Sizes itself as a lower panel.
  void Start() override;

  // Shows or hides the panel; either change rebuilds the level page.
  void Show(bool active) override;
  // Rebuilds the level page and clears any battle.
  void InitChallenge();
  // Opens the challenge bonus page of the small-game window.
  void ButtonReward();
  // Starts the battle of the current level.
  void ButtonStart();
  // A tap on the face-down card with key idx.
  void ButtonCard(int idx);
  // The answer of the end dialogs, of the notice dialog and of the exit button;
  // only the code value counts.
  void ButtonEnd2(CallbackType type, double value);
  // Pays a level's reward: the output follows the level, the potions and ham, five
  // magic bottles at the server, the hero's cards and the form's cards.
  void MatchLevelEnd(const RewardListData& data);
  // The magic-bottle reply: the new balance, shown on the top bar's counter.
  static void CallbackMatchLevelEnd(bool ret, const std::string& str, int magicBottle);
  // Leaves a running challenge through the UI root's challenge panel
  // (ButtonEnd2(Cancel, 0)); nothing without the panel.
  static void LeaveChallenge();

  void Clear();
  // A hero's face: picture, level, stars and quality frame.
  void InitCard(engine::GameObject* go, const RolesInfo& info, const RolesData& data);
  // Deals the cards face up to random grid positions, then starts the countdown.
  void RandomRefreshen();
  // A key not yet dealt, drawn at random and removed; 0 when none is left.
  int GetID();
  // Draws the next doubled hero among the unmatched pairs.
  void ShowDouble();
  // The doubled hero's id; 0 when there is none.
  int GetDoubleID() const;

  // The countdown, then the level's group on the field and the cards face down.
  engine::Routine StartMatch();
  // Judges a matched pair: the hero strikes, then the battle may be won or lost.
  engine::Routine ButtonCardTimer(int idx1, int idx2);
  // Turns a mismatched pair face down again.
  engine::Routine ButtonCard(int idx1, int idx2);
  // Opens the defeat dialog (value 1) or the victory dialog with the rewards.
  engine::Routine GameOverTimer(int value, RewardListData rewardListData);

  engine::Handle<engine::GameObject> m_View, m_ScrollView2, m_ScrollView2Obj, m_Roles, m_RolesItem;
  engine::Handle<engine::GameObject> m_Match, m_MatchList, m_Image, m_RoleList, m_RoleItem;
  engine::OrderedMap<int, engine::Handle<engine::GameObject>> m_RoleListDic;
  engine::OrderedMap<int, RoleCardInfo> m_ALL;
  std::vector<int> m_ALLID;
  int m_CardIdx1 = -1, m_CardIdx2 = -1;
  RewardListData m_RewardListData;

 private:
  // Starts a routine of the running battle, which Clear ends.
  void StartBattleRoutine(engine::Routine routine);
  // Leaves the challenge: the attacking row hidden, the field back, the level page.
  void Leave();
  void BuildHeroList();
  void ShowOutput();
  void ShowLevelReward();
  // The two cards of hero id at key under the grid, the first with its entry in the attacking row.
  void DealPair(int key, int id, const RolesInfo& info, const RolesData& data, const engine::Sprite* back);
  RoleCardInfo MakeCard(int key, int id, const RolesInfo& info, const RolesData& data, const engine::Sprite* back);
  void SetCardFaceDown(int key, bool faceDown);

  std::vector<engine::RoutineHandle> m_BattleRoutines;
};
