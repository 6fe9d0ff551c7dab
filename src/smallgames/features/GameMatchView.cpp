/*
 * Sells time on two match timers and hands out golden keys. The first item is paid with an ad and
 * extends GameMatchTimer, the second costs magic bottles and extends GameMatchMagicCoinTimer. Both
 * answers come back later into static callbacks, which change the save first and touch the page
 * only if it still exists. The two key buttons change the save directly. Show redraws the counts,
 * rewards and keys, while Update follows the timers and the wait between ads.
 */
#include "smallgames/features/GameMatchView.h"

#include <algorithm>
#include <string>

#include "config/TextConfig.h"
#include "core/state/UserControl.h"
#include "smallgames/core/BottleRequests.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/AdLimits.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/MatchOffView.h"
#include "ui/Toasts.h"
#include "ui/UIControl.h"

namespace {

// One day in seconds; it limits the timer that ads extend.
constexpr int kTimerCeiling = 86400;
constexpr int kHour = 3600;
constexpr int kKeyHero = 109;
constexpr int kDailyBaseKeys = 5;
constexpr int kBigLevelStep = 25;
constexpr int kBigLevelKeys = 5;
constexpr float kToastSeconds = 2;

UserControl* User() { return UserControl::Instance; }
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }

std::string Plus(int keys) { return toolkit::Texts().GetText(TextType::FontStyle, keys); }

}  // namespace

// Levels 25, 50 and so on pay 5 keys, level 24 or 26 pays 1. Show and RewerdButton both ask here,
// so the promised and the paid number agree.
int GameMatchView::LevelKeys(int level) { return level % kBigLevelStep == 0 ? kBigLevelKeys : 1; }

// The medals' share loses its fraction before the base is added: 2.7 gives 2 + 5 = 7 keys. Without
// a manager the base of 5 remains.
int GameMatchView::DailyKeys() {
  SmallGameManager* games = Manager();
  const double medals = games ? games->MinMedal->GetValue(MedalAttType::GoldenKey) : 0;
  return static_cast<int>(medals) + kDailyBaseKeys;
}

void GameMatchView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->MinMatch.get();
  engine::GameObject& page = gameObject();
  m_Item1 = engine::MakeHandle(page.FindChild("Item1"));
  m_Item2 = engine::MakeHandle(page.FindChild("Item2"));
  ButtonADImage = engine::MakeHandle(page.FindChild("Item1/Button/Reward/Image"));
  ButtonADText = engine::MakeHandle(page.FindChild("Item1/Button/Reward/Text"));
  toolkit::SetChildText(&page, "Title/Text", toolkit::GetText(TextType::WPText86));
  ToolsManager::OnClickAddListener(page.FindChild("Item1/Button"), [this] { CallbackItemButton(1); },
                                   AudioClipType::Flipofordinarytreasurechest);
  ToolsManager::OnClickAddListener(page.FindChild("Item2/Button"), [this] { CallbackItemButton(2); },
                                   AudioClipType::Flipoftheseniortreasurechest);
  ToolsManager::OnClickAddListener(page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(page.FindChild("Ulock/Button"), [this] { BarBigButton(); },
                                   AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(page.FindChild("Rewerd/Button"), [this] { RewerdButton(); },
                                   AudioClipType::DefaultButton);
}

void GameMatchView::Show() {
  const SavedData* save = Save();
  if (!Model || !save) return;
  engine::GameObject& page = gameObject();
  const TextConfig& texts = toolkit::Texts();
  toolkit::SetChildText(m_Item1.get(), "Text", texts.GetText(TextType::WPText103, Model->GetPro()));
  toolkit::SetChildText(m_Item1.get(), "Text2", texts.GetText(TextType::WPText70, save->ADGGameMatchCount, kDailyAds));
  // The output factor is shown as 0 while no match boost runs.
  const double factor = User()->RunningMatchBoosts() > 0 ? User()->GetMatchOutputPro() : 0;
  toolkit::SetChildText(&page, "Text", texts.GetText(TextType::WPText71, factor));
  // Each redraw of this page also sets up the challenge view again, if there is one.
  if (MatchOffView* challenge = UIControl::Instance ? UIControl::Instance->GetMatchOffView() : nullptr)
    challenge->InitChallenge();
  // RL is the level whose reward is claimed next, so the text and the button show what the next
  // tap pays.
  const int level = save->BattleDatas.RL;
  toolkit::SetChildText(&page, "Rewerd", texts.GetText(TextType::WPText82, level, LevelKeys(level)));
  toolkit::SetChildText(&page, "Rewerd/Button/Reward/Text", Plus(LevelKeys(level)));
  const bool claimed = ToolsManager::GetDayOfYear() == save->GameMatchGoldenKeyDay;
  toolkit::SetChildText(&page, "Ulock", texts.GetText(claimed ? TextType::WPText84 : TextType::WPText83, DailyKeys()));
  toolkit::SetChildText(&page, "Ulock/Button/Reward/Text", Plus(DailyKeys()));
  toolkit::SetChildText(&page, "GoldenKey/Text", std::to_string(save->GoldenKey));
}

void GameMatchView::Update() {
  SavedData* save = Save();
  if (!Model || !save || !User()->IsStartGame() || !IsNewSecond()) return;
  toolkit::SetChildText(m_Item1.get(), "Badge/Image/Text", ToolsManager::SecondToHour2(save->GameMatchTimer));
  toolkit::SetChildText(m_Item2.get(), "Badge/Image/Text", ToolsManager::SecondToHour2(save->GameMatchMagicCoinTimer));
  // Zero or less means that an ad may be watched now; the button then shows its picture instead of
  // a countdown.
  const int wait = TimerShowAD - User()->GetTime();
  SetActive(ButtonADImage, wait <= 0);
  toolkit::SetText(ButtonADText.get(), wait <= 0 ? "" : ToolsManager::SecondToHour2(wait));
  // Keeps the count that ButtonAD tests in step with the day, even when the page stays open past
  // the change of day.
  ToolsManager::RestartDailyCount(ToolsManager::GetDayOfYear(), save->ADGGameMatchDay, save->ADGGameMatchCount);
}

// Type 1 is the ad item; any other value is treated as the bottle item.
void GameMatchView::CallbackItemButton(int type) {
  UserControl* user = User();
  if (!user) return;
  if (type == 1) {
    // Check returns true for a tap that comes too soon, and such a tap is dropped. The two items
    // use separate keys, so one doesn't hold up the other.
    if (!user->m_ClickDelayManager.Check("CallbackItemButtonButtonAD", 1)) ButtonAD();
    return;
  }
  if (user->m_ClickDelayManager.Check("CallbackItemButtonButton", 2)) return;
  // The answer may come after the page is gone, so the callback carries a handle rather than this.
  smallgames::ChangeMagicBottles(-kTimerPrice, [view = engine::MakeHandle(this)](bool answered) {
    CallbackButton(view, answered);
  });
}

void GameMatchView::ButtonAD() {
  UserControl* user = User();
  if (!user || !user->SData) return;
  if (!smallgames::AdAllowed(TimerShowAD, user->SData->ADGGameMatchCount, kDailyAds)) return;
  user->m_ADManager.ShowAD(
      [view = engine::MakeHandle(this)](CallbackType type) { CallbackAD(view, type); },
      ADFunType::AD_GameMatch);
}

// Static, so that an ad watched to the end still pays when the page was closed meanwhile. Only
// Cancel pays nothing.
void GameMatchView::CallbackAD(engine::Handle<GameMatchView> view, CallbackType type) {
  SavedData* save = Save();
  SmallGameManager* games = Manager();
  if (type == CallbackType::Cancel || !save || !games) return;
  save->ADGGameMatchCount = std::min(save->ADGGameMatchCount + 1, kDailyAds);
  // GetPro is in minutes: at 15 an ad adds 3600 + 900 = 4500 seconds. A timer at 84000 would reach
  // 88500 and is held at 86400.
  save->GameMatchTimer = std::min(save->GameMatchTimer + kHour + games->MinMatch->GetPro() * 60, kTimerCeiling);
  // The reward is in the save by now; what follows concerns the page alone.
  if (!view) return;
  // The wait starts when the ad has paid, not when the button was tapped.
  view->TimerShowAD = User()->GetTime() + kADWaitSeconds;
  view->Show();
}

// Without a positive answer no time is added. The bottle item gives a flat hour, without the
// GetPro minutes of the ad item.
void GameMatchView::CallbackButton(engine::Handle<GameMatchView> view, bool answered) {
  SavedData* save = Save();
  if (!answered || !save) return;
  save->GameMatchMagicCoinTimer += kHour;
  if (view) view->Show();
}

void GameMatchView::BarBigButton() {
  UserControl* user = User();
  if (!user || !user->SData) return;
  SavedData& save = *user->SData;
  const int today = ToolsManager::GetDayOfYear();
  // The hero is checked before the day, so a player without it gets the toast about the hero even
  // on a day already claimed.
  if (!user->CheckRoleState(kKeyHero)) {
    ShowToast(TextType::InformationErrorTitle, TextType::WPText121, kToastSeconds);
  } else if (today == save.GameMatchGoldenKeyDay) {
    ShowToast(TextType::InformationErrorTitle, TextType::WPText122, kToastSeconds);
  } else {
    // The stored day number is what blocks a second claim today; Show compares the same field to
    // choose its text.
    save.GameMatchGoldenKeyDay = today;
    save.GoldenKey += DailyKeys();
    Show();
  }
}

void GameMatchView::RewerdButton() {
  SavedData* save = Save();
  if (!save) return;
  BattleData& battle = save->BattleDatas;
  // RL may climb up to L but not past it, one level per tap.
  if (battle.RL < battle.L) {
    // The keys are worked out before RL moves on. With RL at 24 and L at 26 the first tap pays 1
    // key, the second 5 for level 25, and the third brings only the toast.
    save->GoldenKey += LevelKeys(battle.RL);
    battle.RL += 1;
    Show();
  } else {
    ShowToast(TextType::InformationErrorTitle, toolkit::Texts().GetText(TextType::WPText85, battle.L), kToastSeconds);
  }
}
