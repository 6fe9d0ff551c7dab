/*
 * Runs the panel where the player claims the reward for watched ads, watches an ad for bottles,
 * and plays four arcade games or trades their points for bottles. Start finds the rows by path and
 * binds their buttons, RelastData writes the texts and bars from the saved data, and Update keeps
 * the bottle ad's countdown going. A tap leads through an ad or a currency request to a callback,
 * which changes the saved counters. Ad callbacks hold a handle to the view, because it may be gone
 * when the ad ends; the currency replies need no view at all.
 */
#include "ui/PhilanthropistView.h"

#include <algorithm>
#include <memory>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/MyButton.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/SmallGameView.h"
#include "ui/Toasts.h"
#include "ui/UIControl.h"

using engine::GameObject;

// The number identifies a game in Entry, EntryObject, Trades and the hold buttons; it is not the
// index, since 3 is skipped and FifteenPuzlze, number 4, stands at index 2. The member pointers at
// the end let the same code work on each game's own points, day and play count. A trade brings 5
// bottles, for SmashOut 2. Callbacks keep references to these entries, so the table has to stay
// static.
const std::array<PhilanthropistView::ArcadeEntry, 4> PhilanthropistView::kArcadeEntries = {{
    {"Tessmove", 1, "GameGamesViewButtonAD1", GameState::InTessmove, ADFunType::AD_Tessmove, TextType::WPText91,
     TextType::WPText137, 5, &SavedData::TessmoveScore, &SavedData::TessmoveScoreDay,
     &SavedData::TessmoveScoreDayCount},
    {"TwinBalls", 2, "GameGamesViewButtonAD2", GameState::InTwinBalls, ADFunType::AD_TwinBalls, TextType::WPText28,
     TextType::WPText138, 5, &SavedData::TwinBallsScore, &SavedData::TwinBallsScoreDay,
     &SavedData::TwinBallsScoreDayCount},
    {"FifteenPuzlze", 4, "GameGamesViewButtonAD4", GameState::InFifteenPuzlze, ADFunType::AD_FifteenPuzlze,
     TextType::WPText28, TextType::WPText138, 5, &SavedData::FifteenPuzlzeScore, &SavedData::FifteenPuzlzeScoreDay,
     &SavedData::FifteenPuzlzeScoreDayCount},
    {"SmashOut", 5, "GameGamesViewButtonAD5", GameState::InSmashOut, ADFunType::AD_SmashOut, TextType::WPText28,
     TextType::WPText138, 2, &SavedData::SmashOutScore, &SavedData::SmashOutScoreDay,
     &SavedData::SmashOutScoreDayCount},
}};

namespace {

constexpr float kToastSeconds = 2;
// Key under which the click delay of the bottle ad's button is kept.
constexpr const char* kBottleAdKey = "ADPhilanthropistDayCountButtonAD";

UserControl* User() { return UserControl::Instance; }
// Is null without a user, so a non-null Save() also proves that User() is there. The methods below
// check just the save and then use both.
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }
const TextConfig& Texts() { return toolkit::Texts(); }

// Null until both the user and its game manager exist; Ads() builds on it in the same way.
SmallGameManager* Games() { return User() ? User()->m_SmallGameManager.get() : nullptr; }
MinGameAD* Ads() { return Games() ? Games()->MinAD.get() : nullptr; }
// The day's ten-times carnival starts, as the carnival counts them.
int CarnivalAds() {
  // Counts as 0 while the carnival is not there, so the row can still be written.
  const MinGameCarnival* carnival = Games() ? Games()->MinCarnival.get() : nullptr;
  return carnival ? carnival->GetAD_Carnival_Num() : 0;
}

// The exchanges in flight by entry: each lives as long as its request's reply handler.
std::vector<std::weak_ptr<const int>>& Trades(int number) {
  // Shared by all instances of the view, so a request sent before the panel was rebuilt still
  // counts. Six slots let the numbers 1 to 5 serve as indexes, with 0 and 3 left empty; a number
  // outside the array makes at() throw.
  static std::array<std::vector<std::weak_ptr<const int>>, 6> trades;
  return trades.at(static_cast<std::size_t>(number));
}

// Takes the filled share of the bar, where 1 is full, and does nothing without a bar or slider.
// Points beyond one trade give a share above 1, which is passed on as it is.
void SetBar(GameObject* bar, float value) {
  if (auto* slider = bar ? bar->GetComponent<engine::ui::Slider>() : nullptr) slider->SetValue(value);
}

// Reuses the button's MyButton or adds one, as the templates make these buttons as plain pictures.
// The value is what func receives: 0 for the ad reward, otherwise a game's number.
void BindHold(GameObject* button, CallbackButtonFun1 func, int value) {
  if (!button) return;
  auto* hold = button->GetComponent<MyButton>();
  if (!hold) hold = button->AddComponent<MyButton>();
  hold->OnCallBack(std::move(func), value);
}

}  // namespace

// Searches by number, not by index: Entry(4) gives the third entry, Entry(0) and Entry(3) give
// null.
const PhilanthropistView::ArcadeEntry* PhilanthropistView::Entry(int number) {
  for (const ArcadeEntry& entry : kArcadeEntries)
    if (entry.number == number) return &entry;
  return nullptr;
}

// Finds the rows by the paths the panel's template uses, so names must match there and here.
// Without a View nothing is bound, and Show then does nothing either.
void PhilanthropistView::Start() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  if (!m_View) return;
  // Starts hidden, so the first Show(true) is a real change and fills the rows.
  m_View->SetActive(false);
  toolkit::SetChildText(m_View.get(), "Title/Text", toolkit::GetText(TextType::ButtonPhilanthropist));
  m_Content = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Scroll View/Viewport/Content"));
  GameObject* content = m_Content.get();
  m_ADInfomation = engine::MakeHandle(toolkit::ChildAt(content, "ADInfomation"));
  m_Philanthropist = engine::MakeHandle(toolkit::ChildAt(content, "Philanthropist"));
  m_Carnival = engine::MakeHandle(toolkit::ChildAt(content, "Carnival"));
  m_DevilsEye = engine::MakeHandle(toolkit::ChildAt(content, "DevilsEye"));
  m_Tessmove = engine::MakeHandle(toolkit::ChildAt(content, "Tessmove"));
  m_TwinBalls = engine::MakeHandle(toolkit::ChildAt(content, "TwinBalls"));
  m_FifteenPuzlze = engine::MakeHandle(toolkit::ChildAt(content, "FifteenPuzlze"));
  m_SmashOut = engine::MakeHandle(toolkit::ChildAt(content, "SmashOut"));
  m_ButtonADImage = engine::MakeHandle(toolkit::ChildAt(m_Philanthropist.get(), "Button/Reward/Image"));
  GameObject* adText = toolkit::ChildAt(m_Philanthropist.get(), "Button/Reward/Text");
  m_ButtonADText = engine::MakeHandle(adText ? adText->GetComponent<engine::ui::Text>() : nullptr);

  // Value 0 marks the ad reward in ButtonReceive; no game has that number.
  BindHold(toolkit::ChildAt(m_ADInfomation.get(), "Button"), [this](int value) { return ButtonReceive(value); }, 0);
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_Philanthropist.get(), "Button"), [this] { ButtonAD(); },
                                   AudioClipType::Doubleacceleration);
  for (const ArcadeEntry& entry : kArcadeEntries) {
    GameObject* at = EntryObject(entry);
    // The entry is captured by reference. That outlives the loop because it refers to the static
    // table, not to a copy.
    ToolsManager::OnClickAddListener(toolkit::ChildAt(at, "Button"), [this, &entry] { ButtonPlay(entry); },
                                     AudioClipType::Doubleacceleration);
    BindHold(toolkit::ChildAt(at, "Bar/Button"), [this](int value) { return ButtonReceive(value); }, entry.number);
  }
  ToolsUI::SetPost(&gameObject());
}

// Does its work about once a second: a run at timer 12 sets the next one to 13, and the frames
// between return at once.
void PhilanthropistView::Update() {
  const UserControl* user = User();
  if (!user || static_cast<float>(user->m_CurrentTimer) < UpdataTimer) return;
  UpdataTimer = static_cast<float>(user->m_CurrentTimer + 1);
  // Seconds until the next bottle ad may be watched; zero or less means it is ready. While it is
  // positive, the button shows the remaining time without the ad icon.
  const int waiting = m_TimerShowAD - user->GetTime();
  if (GameObject* icon = m_ButtonADImage.get()) icon->SetActive(waiting <= 0);
  if (engine::ui::Text* text = m_ButtonADText.get())
    text->text = waiting <= 0 ? toolkit::GetText(TextType::WPText162) : ToolsManager::SecondToHour2(waiting);
}

// A call that changes nothing returns early. Otherwise the rows are rewritten, on hiding as well
// as on showing.
void PhilanthropistView::Show(bool active) {
  if (!m_View || m_View->activeSelf() == active) return;
  m_View->SetActive(active);
  RelastData();
}

// Rewrites every row from the saved data and also starts the daily counts afresh on a new day, so
// it does more than draw.
void PhilanthropistView::RelastData() {
  SavedData* save = Save();
  if (!save) return;
  // The target moves up with ReceiveADCount. If that is 10 and a claim takes 5 ads, due is 15, and
  // a ShowADCount of 12 fills 12/15 = 0.8 of the bar.
  const int due = save->ReceiveADCount + MinGameAD::kAdsPerClaim;
  if (GameObject* reward = m_ADInfomation.get()) {
    if (const MinGameAD* ads = Ads())
      toolkit::SetChildText(reward, "Button/Reward/Text", Texts().GetText(TextType::FontStyle, ads->ADCount));
    toolkit::SetChildText(reward, "Text", Texts().GetText(TextType::WPText6, save->ShowADCount, due));
    SetBar(reward->FindChild("Bar"), static_cast<float>(save->ShowADCount) / static_cast<float>(due));
  }
  // The day is read once and handed to every entry, so all counts of one refresh are checked
  // against the same day.
  const int today = ToolsManager::GetDayOfYear();
  // Has to run before the count is shown, or yesterday's number would appear.
  ToolsManager::RestartDailyCount(today, save->ADPhilanthropistDay, save->ADPhilanthropistDayCount);
  toolkit::SetChildText(m_Philanthropist.get(), "Text",
                        Texts().GetText(TextType::WPText19, save->ADPhilanthropistDayCount, kDailyBottleAds));
  // Just the maximum shown in the DevilsEye text; nothing here enforces it.
  constexpr int kDailyFeatureAds = 5;
  toolkit::SetChildText(m_Carnival.get(), "Text1",
                        Texts().GetText(TextType::WPText20, CarnivalAds(), MinGameCarnival::kDailyAds));
  toolkit::SetChildText(m_Carnival.get(), "Text2", toolkit::GetText(TextType::WPText22));
  toolkit::SetChildText(m_DevilsEye.get(), "Text1",
                        Texts().GetText(TextType::WPText21, save->AD_DevilsEye_Num, kDailyFeatureAds));
  toolkit::SetChildText(m_DevilsEye.get(), "Text2", toolkit::GetText(TextType::WPText22));
  for (const ArcadeEntry& entry : kArcadeEntries) RelastEntry(entry, today);
}

// Rewrites one game's row. It uses the save unchecked, which RelastData has tested before calling.
void PhilanthropistView::RelastEntry(const ArcadeEntry& entry, int today) {
  SavedData& save = *Save();
  GameObject* at = EntryObject(entry);
  if (!at) return;
  ToolsManager::RestartDailyCount(today, save.*entry.day, save.*entry.plays);
  // Read after the daily restart, so on a new day the row shows the fresh count.
  const int plays = save.*entry.plays;
  const int points = save.*entry.points;
  // Free plays hide the ad icon, later ones show it. Once the plays are used up neither branch
  // runs and the icon stays as it was.
  if (plays < m_FreeNum)
    toolkit::SetChildActive(at, "Button/Reward/Image", false);
  else if (plays < kMaxPlays)
    toolkit::SetChildActive(at, "Button/Reward/Image", true);
  toolkit::SetChildText(at, "Bar/Text", Texts().GetText(TextType::WPText29, points, kPointsPerTrade));
  // The cast keeps the division in floating point; in whole numbers the bar would stay empty until
  // a full trade was reached.
  SetBar(at->FindChild("Bar"), static_cast<float>(points) / kPointsPerTrade);
  toolkit::SetChildText(at, "Text", Texts().GetText(entry.pointsLabel, points));
  // The button stays pressable even with no plays left; ButtonPlay then answers with a toast.
  if (GameObject* play = toolkit::ChildAt(at, "Button"))
    if (auto* button = play->GetComponent<engine::ui::Button>()) button->SetInteractable(true);
  toolkit::SetChildText(at, "Button/Reward/Text", Texts().GetText(TextType::WPText30, plays, kMaxPlays));
}

// Checks run in a fixed order: the wait, the click delay, the daily limit, then the ad. With the
// wait first, a tap during it gets its message without touching the click delay.
void PhilanthropistView::ButtonAD() {
  UserControl* user = User();
  SavedData* save = Save();
  if (!save) return;
  if (const int waiting = m_TimerShowAD - user->GetTime(); waiting > 0) {
    ShowToast(TextType::InformationErrorTitle, Texts().GetText(TextType::WPText123, waiting), kToastSeconds);
    return;
  }
  if (user->m_ClickDelayManager.Check(kBottleAdKey, kTapSeconds)) return;
  if (save->ADPhilanthropistDayCount >= kDailyBottleAds) {
    ShowToast(TextType::InformationTitle, TextType::WPText124, kToastSeconds);
    return;
  }
  // The handle yields null if the view was destroyed while the ad ran, and the result is then
  // dropped.
  user->m_ADManager.ShowAD(
      [view = engine::MakeHandle(this)](CallbackType type) {
        if (PhilanthropistView* panel = view.get()) panel->CallbackButtonAD(type);
      },
      ADFunType::AD_Philanthropist);
}

// Everything but Cancel counts as a watched ad. The limit is tested again because time has passed
// since the tap.
void PhilanthropistView::CallbackButtonAD(CallbackType type) {
  SavedData* save = Save();
  if (type == CallbackType::Cancel || !save || save->ADPhilanthropistDayCount >= kDailyBottleAds) return;
  // The ad is counted and the wait begins when the ad ends, before the bottle request is answered.
  save->ADPhilanthropistDayCount += 1;
  m_TimerShowAD = User()->GetTime() + kBottleAdWaitSeconds;
  User()->RequestCurrency(kBottleAdBottles, CallbackMagicBottle);
}

// The reply's user record and the counter's change are the bottle request's own.
void PhilanthropistView::CallbackMagicBottle(bool answered) {
  // Refreshes through the main screen's own function, not this view's method of the same name. A
  // failed request changes nothing on screen.
  if (answered) smallgames::RelastData();
}

// Handles all hold buttons of the panel. The result tells MyButton whether the claim or trade went
// through.
bool PhilanthropistView::ButtonReceive(int value) {
  if (value == 0) {
    // A missing ad counter is treated like a refused claim, and both show the toast.
    MinGameAD* ads = Ads();
    if (ads && ads->Receive()) return true;
    ShowToast(TextType::InformationErrorTitle, TextType::WPText136, kToastSeconds);
    return false;
  }
  const ArcadeEntry* entry = Entry(value);
  return entry && Trade(*entry);
}

// Drops the trades whose token has expired and counts the rest, so the list is tidied whenever it
// is read.
int PhilanthropistView::TradesInFlight(int number) {
  if (!Entry(number)) return 0;
  auto& trades = Trades(number);
  std::erase_if(trades, [](const std::weak_ptr<const int>& trade) { return trade.expired(); });
  return static_cast<int>(trades.size());
}

// Starts one exchange of points for bottles; the points themselves are taken later, when the reply
// arrives.
bool PhilanthropistView::Trade(const ArcadeEntry& entry) {
  SavedData* save = Save();
  if (!save) return false;
  // A held button can send several requests before the first reply, so points promised to open
  // trades are set aside. If a trade cost 100 and the player had 250, a second one would pass (250
  // - 100 = 150), but a third would not (250 - 200 = 50).
  if (save->*entry.points - kPointsPerTrade * TradesInFlight(entry.number) < kPointsPerTrade) {
    ShowToast(TextType::InformationErrorTitle, entry.tooFewPoints, kToastSeconds);
    return false;
  }
  // The token's value is never read; its lifetime marks the trade as open. The reply handler owns
  // it and the list only watches, so a handler dropped without a reply also ends the trade.
  auto trade = std::make_shared<const int>(entry.number);
  Trades(entry.number).push_back(trade);
  // The handler captures the token and a table entry but not the view, so the points are settled
  // even if the panel has closed. The token is released before the callback, so a trade is not
  // counted as both open and paid.
  return User()->RequestCurrency(entry.bottles, [trade, &entry](bool answered) mutable {
    trade.reset();  // answered: no longer in flight
    CallbackButtonReceive(entry, answered);
  });
}

void PhilanthropistView::CallbackButtonReceive(const ArcadeEntry& entry, bool answered) {
  SavedData* save = Save();
  // A request that failed costs no points.
  if (!answered || !save) return;
  // The test keeps the points from going below zero.
  if (save->*entry.points >= kPointsPerTrade) save->*entry.points -= kPointsPerTrade;
  smallgames::RelastData();
}

// Today's play count picks one of three ways: below m_FreeNum the game starts at once, from there
// up to kMaxPlays an ad comes first, and at kMaxPlays there is only a toast.
void PhilanthropistView::ButtonPlay(const ArcadeEntry& entry) {
  UserControl* user = User();
  SavedData* save = Save();
  // A game whose scene is not registered (a "Main" built without the arcade scenes) is not started.
  if (!save || !engine::SceneManager::IsRegistered(UserControl::ArcadeScene(entry.state))) return;
  // Each game has its own key, so a tap on one does not hold back another.
  if (user->m_ClickDelayManager.Check(entry.debounceKey, kTapSeconds)) return;
  const int plays = save->*entry.plays;
  if (plays < m_FreeNum) {
    EnterGame(entry);
  } else if (plays >= kMaxPlays) {
    ShowToast(TextType::InformationTitle, TextType::WPText124, kToastSeconds);
  } else {
    user->m_ADManager.ShowAD(
        [view = engine::MakeHandle(this), &entry](CallbackType type) {
          if (PhilanthropistView* panel = view.get()) panel->CallbackButtonPlay(entry, type);
        },
        entry.ad);
  }
}

// Reached after the ad, so the limit is tested again; a cancelled ad starts no game and uses up no
// play.
void PhilanthropistView::CallbackButtonPlay(const ArcadeEntry& entry, CallbackType type) {
  const SavedData* save = Save();
  if (type == CallbackType::Cancel || !save || save->*entry.plays >= kMaxPlays) return;
  EnterGame(entry);
}

// Both callers have checked the save, which covers the user too. The play is counted before the
// state changes, so it is spent once the game is entered, however it goes.
void PhilanthropistView::EnterGame(const ArcadeEntry& entry) {
  Save()->*entry.plays += 1;
  User()->SetGameState(entry.state);
}

// The digit in these names is the entry's number, not its index, so 4 and 5 use the entries at 2
// and 3. Reordering the table would silently redirect them.
void PhilanthropistView::ButtonAD1() { ButtonPlay(kArcadeEntries[0]); }
void PhilanthropistView::ButtonAD2() { ButtonPlay(kArcadeEntries[1]); }
void PhilanthropistView::ButtonAD4() { ButtonPlay(kArcadeEntries[2]); }
void PhilanthropistView::ButtonAD5() { ButtonPlay(kArcadeEntries[3]); }
void PhilanthropistView::CallbackButtonAD1(CallbackType type) { CallbackButtonPlay(kArcadeEntries[0], type); }
void PhilanthropistView::CallbackButtonAD2(CallbackType type) { CallbackButtonPlay(kArcadeEntries[1], type); }
void PhilanthropistView::CallbackButtonAD4(CallbackType type) { CallbackButtonPlay(kArcadeEntries[2], type); }
void PhilanthropistView::CallbackButtonAD5(CallbackType type) { CallbackButtonPlay(kArcadeEntries[3], type); }
void PhilanthropistView::CallbackButtonReceive1(bool answered) { CallbackButtonReceive(kArcadeEntries[0], answered); }
void PhilanthropistView::CallbackButtonReceive2(bool answered) { CallbackButtonReceive(kArcadeEntries[1], answered); }
void PhilanthropistView::CallbackButtonReceive4(bool answered) { CallbackButtonReceive(kArcadeEntries[2], answered); }
void PhilanthropistView::CallbackButtonReceive5(bool answered) { CallbackButtonReceive(kArcadeEntries[3], answered); }

// Opens the small-game window on its games page; without a UIControl or a window nothing happens.
void PhilanthropistView::ButtonTessmoveAD() {
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(FunType::GameGames);
}

// Maps a number to the row found in Start. SmashOut is the default, so a new entry needs its own
// case here or it would write into SmashOut's row.
GameObject* PhilanthropistView::EntryObject(const ArcadeEntry& entry) const {
  switch (entry.number) {
    case 1: return m_Tessmove.get();
    case 2: return m_TwinBalls.get();
    case 4: return m_FifteenPuzlze.get();
    default: return m_SmashOut.get();
  }
}
