/*
 * Runs the bar of game buttons: it finds them below its own object, keeps them by FunType and
 * draws their countdowns, charge bars and counts. Awake has to come before Start, because binding
 * and drawing go through the map and label handles it fills. Start attaches the clicks and draws
 * the first state; Update then refreshes the time-driven buttons, while the chest and currency
 * labels also change when other code reports a change. Figures are read from the user's data and
 * the small games at each draw. Apart from the offline button, which asks and then saves, a click
 * opens a small-game page.
 */
#include "ui/TopButtonBarView.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/Saturating.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/SmallGameView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

using engine::GameObject;
using Handler = void (TopButtonBarView::*)();

// The ten buttons in the order they are registered, and where each stands.
struct ButtonRow {
  FunType type;
  // The path starts at the bar's own object. Buttons under "Lift" or "Right" appear and vanish
  // with their group; the last two stand outside both because StartMatch switches them one by one.
  const char* path;
};
const ButtonRow kButtons[] = {
    {FunType::TopButtonBarView_ButtonDoubleSpeed, "Lift/ButtonDoubleSpeed"},
    {FunType::TopButtonBarView_ButtonCarnival, "Lift/ButtonCarnival"},
    {FunType::TopButtonBarView_ButtonOffline, "Lift/ButtonOffline"},
    {FunType::TopButtonBarView_ButtonPaper, "Lift/ButtonPaper"},
    {FunType::TopButtonBarView_ButtonAnger, "Right/ButtonAnger"},
    {FunType::TopButtonBarView_ButtonAutoBattle, "Right/ButtonAutoBattle"},
    {FunType::TopButtonBarView_ButtonChest, "Right/ButtonChest"},
    {FunType::TopButtonBarView_ButtonCurrency, "Right/ButtonCurrency"},
    {FunType::TopButtonBarView_ButtonGoldSwitch, "ButtonGoldSwitch"},
    {FunType::TopButtonBarView_ButtonShiningVeil, "ButtonShiningVeil"},
};

// Ascension nodes behind buttons: auto battle (decided once per load of "Main"),
// gold switch and shining veil (decided at set-up and after every challenge).
constexpr int kAutoBattleNode = 7033;
constexpr int kGoldSwitchNode = 7087;
constexpr int kShiningVeilNode = 7098;
// The monster tides counted in cycles of six.
constexpr int kTideCycle = 6;
// The two chest kinds of the stock.
constexpr int kChestKinds[] = {1, 2};

UserControl* User() { return UserControl::Instance; }
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }
// Can be null while the user already exists, so each reader of a small game tests it first.
SmallGameManager* SmallGames() { return User() ? User()->m_SmallGameManager.get() : nullptr; }
// Without a user a node counts as not bought, which keeps the buttons behind it hidden.
bool NodeBought(int node) { return User() && User()->CheckInheritBuy(node); }
const TextConfig& Texts() { return toolkit::Texts(); }
std::string Bold(std::string_view text) { return Texts().GetText(TextType::FontStyleBold, text); }
std::string Bold(int value) { return Bold(std::to_string(value)); }

// A bar: the slider's value, its fill's colour by icon key and its label.
void DrawBar(GameObject* bar, GameObject* label, float value, std::string_view fill, std::string text) {
  // The slider is optional: without one the fill and the label are still drawn.
  if (auto* slider = bar ? bar->GetComponent<engine::ui::Slider>() : nullptr) slider->SetValue(value);
  toolkit::SetChildSprite(bar, "Fill Area/Fill", toolkit::GetIcon(fill));
  toolkit::SetText(label, std::move(text));
}

void SetTappable(GameObject* button, bool tappable) {
  if (auto* widget = button ? button->GetComponent<engine::ui::Button>() : nullptr) widget->SetInteractable(tappable);
}

// What the bar of a charged feature shows in one of its states.
struct BarLook {
  // The slider position, from 0 for empty to 1 for full.
  float value;
  std::string text;
};

// A charged feature's button: its bar while charging, while running (when it
// cannot be tapped) and full ("MAX").
void DrawChargedFeature(GameObject* bar, GameObject* label, GameObject* button, ActivityStatus status,
                        BarLook charging, BarLook running) {
  // The caller prepares both looks, but only the one that fits the status is used; a full feature
  // needs neither.
  switch (status) {
    case ActivityStatus::NotSatisfied:
      DrawBar(bar, label, charging.value, "FillGrey", std::move(charging.text));
      break;
    case ActivityStatus::Open:
      DrawBar(bar, label, running.value, "FillRed", std::move(running.text));
      break;
    case ActivityStatus::Satisfy:
      DrawBar(bar, label, 1, "FillGrey", "MAX");
      break;
  }
  // Set on every draw and not only when running, so that the button can be tapped again once the
  // feature has ended.
  SetTappable(button, status != ActivityStatus::Open);
}

// What the carnival button shows: the run's carnival, or before the small games
// exist the saved charge with no carnival running.
TopButtonBarView::CarnivalReading ReadCarnival() {
  TopButtonBarView::CarnivalReading carnival;
  const MinGameCarnival* model = SmallGames() ? SmallGames()->MinCarnival.get() : nullptr;
  if (!model) {
    const SavedData* save = Save();
    // The charge is saved as a floating-point number. It is rounded down and then clamped to the
    // int range, since a plain cast of too large a value would be undefined.
    carnival.charge = save ? toolkit::SaturatingInt(std::floor(save->GetGameData(GameDataType::MinGameCarnivalTimer))) : 0;
    // No model is there to ask, so the status follows from the charge and the reading's initial
    // maxTimer: reaching it counts as full, and Open cannot occur.
    carnival.status = carnival.charge >= carnival.maxTimer ? ActivityStatus::Satisfy : ActivityStatus::NotSatisfied;
    return carnival;
  }
  carnival.charge = model->GetCharge();
  carnival.maxTimer = model->MaxTimer;
  carnival.length = model->GetMaxUpTimer();
  carnival.remaining = model->m_TimerPro;
  carnival.status = model->IsOpen();
  return carnival;
}

}  // namespace

// Collects the two groups, the buttons and their labels as handles. Nothing is drawn or bound yet.
void TopButtonBarView::Awake() {
  m_Lift = engine::MakeHandle(toolkit::DirectChild(gameObject(), "Lift"));
  m_Right = engine::MakeHandle(toolkit::DirectChild(gameObject(), "Right"));
  // The buttons must be registered before the labels are looked up, because child finds each label
  // through Button, which reads this map.
  for (const ButtonRow& row : kButtons) InitDic(row.type, toolkit::ChildAt(&gameObject(), row.path), false);
  auto child = [this](FunType type, std::string_view path) {
    return engine::MakeHandle(toolkit::ChildAt(Button(type), path));
  };
  ButtonDoubleSpeedImageText = child(FunType::TopButtonBarView_ButtonDoubleSpeed, "Text");
  ButtonCarnivalBar = child(FunType::TopButtonBarView_ButtonCarnival, "Bar");
  ButtonCarnivalBarText = child(FunType::TopButtonBarView_ButtonCarnival, "Bar/Text");
  ButtonGoldSwitchImageText = child(FunType::TopButtonBarView_ButtonGoldSwitch, "Text");
  ButtonGoldShiningVeilText = child(FunType::TopButtonBarView_ButtonShiningVeil, "Text");
  ButtonCurrencyImageText = child(FunType::TopButtonBarView_ButtonCurrency, "Num");
  ButtonChestImageText = child(FunType::TopButtonBarView_ButtonChest, "Num");
  ButtonAngerImageText = child(FunType::TopButtonBarView_ButtonAnger, "Num");
  ButtonAngerBar = child(FunType::TopButtonBarView_ButtonAnger, "Bar");
  ButtonAngerBarText = child(FunType::TopButtonBarView_ButtonAnger, "Bar/Text");
  ButtonAutoBattleBar = child(FunType::TopButtonBarView_ButtonAutoBattle, "Bar");
  ButtonAutoBattleBarText = child(FunType::TopButtonBarView_ButtonAutoBattle, "Bar/Text");
}

// Binds each button and draws its first state. Auto battle is settled here only: a node bought
// later binds and shows the button after the next Start.
void TopButtonBarView::Start() {
  Bind(FunType::TopButtonBarView_ButtonDoubleSpeed, &TopButtonBarView::CallbackButtonDoubleSpeed);
  InitButtonDoubleSpeed();
  Bind(FunType::TopButtonBarView_ButtonCarnival, &TopButtonBarView::CallbackButtonCarnival);
  InitButtonCarnival();
  // Shows both groups, and also decides on and binds the gold switch and the shining veil, which
  // is why those two have no Bind here.
  StartMatch(true);
  Bind(FunType::TopButtonBarView_ButtonCurrency, &TopButtonBarView::CallbackButtonCurrency);
  // The balance is written directly, since ChangeMagicBottle would also play the pulse and save.
  toolkit::SetText(ButtonCurrencyImageText.get(), Bold(User() ? User()->UData.MagicBottle : 0));
  Bind(FunType::TopButtonBarView_ButtonChest, &TopButtonBarView::CallbackButtonChest);
  InitButtonChest();
  Bind(FunType::TopButtonBarView_ButtonAnger, &TopButtonBarView::CallbackButtonAnger);
  InitButtonAnger();
  if (NodeBought(kAutoBattleNode))
    Bind(FunType::TopButtonBarView_ButtonAutoBattle, &TopButtonBarView::CallbackButtonAutoBattle);
  else if (GameObject* autoBattle = Button(FunType::TopButtonBarView_ButtonAutoBattle))
    autoBattle->SetActive(false);
  Bind(FunType::TopButtonBarView_ButtonPaper, &TopButtonBarView::CallbackButtonPaper);
  if (GameObject* paper = Button(FunType::TopButtonBarView_ButtonPaper)) paper->SetActive(false);
  InitButtonPaper();
  Bind(FunType::TopButtonBarView_ButtonOffline, &TopButtonBarView::CallbackButtonOffline);
}

// Redraws at most once per step of the user's timer: after a draw at 100 the frames are skipped
// until it reads 101. If it jumps to 105, one draw covers the gap.
void TopButtonBarView::Update() {
  const int now = User() ? User()->m_CurrentTimer : 0;
  if (now < UpdataTimer) return;
  UpdataTimer = now + 1;
  InitButtonDoubleSpeed();
  InitButtonGoldSwitch();
  InitButtonShiningVeil();
  InitButtonCarnival();
  InitButtonAutoBattle();
}

// Shows or hides the bar. The two groups follow flag alone; the gold switch and the veil also need
// their node, which is checked anew on each call so that a purchase made since then counts.
void TopButtonBarView::StartMatch(bool flag) {
  for (GameObject* group : {m_Lift.get(), m_Right.get()})
    if (group) group->SetActive(flag);
  struct Switch {
    FunType type;
    int node;
    Handler handler;
  };
  const Switch switches[] = {
      {FunType::TopButtonBarView_ButtonGoldSwitch, kGoldSwitchNode, &TopButtonBarView::CallbackButtonGoldSwitch},
      {FunType::TopButtonBarView_ButtonShiningVeil, kShiningVeilNode, &TopButtonBarView::CallbackButtonShiningVeil},
  };
  for (const Switch& button : switches) {
    GameObject* object = Button(button.type);
    if (!object) continue;
    const bool shown = flag && NodeBought(button.node);
    object->SetActive(shown);
    // A button gets its handler only when it is shown.
    if (shown) Bind(button.type, button.handler);
  }
}

// Shows the place in the tide cycle and the anger bar. Without a save or the small game the button
// is left as it is.
void TopButtonBarView::InitButtonAnger() {
  const SavedData* save = Save();
  const MinGameAnger* anger = SmallGames() ? SmallGames()->MinAnger.get() : nullptr;
  if (!save || !anger) return;
  // Turns the running count into a place from 1 to 6: 13 tides leave remainder 1 and read 1/6,
  // while 12 leave 0, which is shown as 6/6.
  const int place = toolkit::SaturatingInt(std::floor(save->GetGameData(GameDataType::MinGameAngerNum))) % kTideCycle;
  // The total is written out in the text, so it has to be changed together with kTideCycle.
  toolkit::SetText(ButtonAngerImageText.get(), std::to_string(place == 0 ? kTideCycle : place) + "/6");
  // While charging, the bar shows value over maximum, converted to float so that the fraction is
  // not lost. While running it stays full and the text names the state.
  DrawChargedFeature(ButtonAngerBar.get(), ButtonAngerBarText.get(), Button(FunType::TopButtonBarView_ButtonAnger),
                     anger->m_Start,
                     {static_cast<float>(anger->GetValue()) / static_cast<float>(anger->MaxValue),
                      Texts().GetText(TextType::WPText29, anger->GetValue(), anger->MaxValue)},
                     {1, Texts().GetText(TextType::GuaiChaoZhong)});
}

// The red dot shows while today's day of the year differs from the one saved in ExclusiveCountDay.
void TopButtonBarView::InitButtonPaper() {
  const SavedData* save = Save();
  if (save) toolkit::SetChildActive(Button(FunType::TopButtonBarView_ButtonPaper), "RedDot",
                                    ToolsManager::GetDayOfYear() != save->ExclusiveCountDay);
}

// Both arguments are ignored: the stock is counted again from the save, so it does not matter
// which chest changed or by how much.
void TopButtonBarView::ChangeChestImageText(int /*flag*/, int /*value*/) { InitButtonChest(); }

void TopButtonBarView::InitButtonChest() {
  const SavedData* save = Save();
  if (!save) return;
  int stock = 0;
  // Adds up both kinds: 3 of one and 4 of the other show 7. A kind without an entry in the save
  // adds nothing.
  for (int kind : kChestKinds)
    if (const ChestData* chest = save->ChestDatas.Get(kind)) stock += chest->Num;
  toolkit::SetText(ButtonChestImageText.get(), Bold(stock));
}

// Call this after the balance has been changed: the new balance is read from the user's data, and
// value only chooses the label's form for a gain, a loss or no change. It then plays the pulse and
// saves.
void TopButtonBarView::ChangeMagicBottle(int value) {
  GameObject* label = ButtonCurrencyImageText.get();
  if (!label || !User()) return;
  const int balance = User()->UData.MagicBottle;
  // The label starts at size zero, grows to 1.2 in 0.5 s and settles at 1.0 over another second.
  label->transform().localScale = {0, 0, 0};
  if (value > 0)
    toolkit::SetText(label, Texts().GetText(TextType::FontStyleBold2, balance, value));
  else if (value < 0)
    toolkit::SetText(label, Texts().GetText(TextType::FontStyleBold3, balance, value));
  else
    toolkit::SetText(label, Bold(balance));
  // Each change pulses on its own: a later one does not stop an earlier pulse.
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(label->transform(), 1.2f, 0.5))
      .Append(engine::tween::Scale(label->transform(), 1.0f, 1.0))
      .OnComplete([label = engine::MakeHandle(label)] {
        // Once the pulse is over, the label drops the change and shows the plain balance. That is
        // read anew because it may have moved during the 1.5 s, and the label is tested because it
        // may be gone by then.
        if (label && UserControl::Instance) toolkit::SetText(label.get(), Bold(UserControl::Instance->UData.MagicBottle));
      });
  User()->SavePlyaerData("ChangeMagicBottle");
}

// Besides drawing, this hands the daily ad counts of the carnival and the devil's eye over for
// their restart. As Update calls it regularly, a new day is noticed during play.
void TopButtonBarView::InitButtonCarnival() {
  if (SavedData* save = Save()) {
    const int today = ToolsManager::GetDayOfYear();
    ToolsManager::RestartDailyCount(today, save->ADDevilsEyeDay, save->AD_DevilsEye_Num);
    ToolsManager::RestartDailyCount(today, save->ADCarnivalDay, save->AD_Carnival_Num);
  }
  DrawCarnival(ReadCarnival());
}

void TopButtonBarView::DrawCarnival(const CarnivalReading& carnival) {
  // A length of zero or less gives a full bar instead of a division by zero; otherwise 30 of 120
  // gives 0.25.
  auto fraction = [](int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1; };
  auto outOf = [](int part, int whole) { return Bold(std::to_string(part) + "/" + std::to_string(whole)); };
  // Charging counts up towards maxTimer, while running counts the remaining time down from length,
  // so the bar empties as the carnival goes on.
  DrawChargedFeature(ButtonCarnivalBar.get(), ButtonCarnivalBarText.get(),
                     Button(FunType::TopButtonBarView_ButtonCarnival), carnival.status,
                     {fraction(carnival.charge, carnival.maxTimer), outOf(carnival.charge, carnival.maxTimer)},
                     {fraction(carnival.remaining, carnival.length), outOf(carnival.remaining, carnival.length)});
}

void TopButtonBarView::InitButtonAutoBattle() {
  const SavedData* save = Save();
  const MinGameAutoBattle* bank = SmallGames() ? SmallGames()->MinAutoBattle.get() : nullptr;
  if (!save || !bank || !NodeBought(kAutoBattleNode)) return;
  const double banked = save->GetGameData(GameDataType::GameAutoBattleSecondTime);
  // The limit is tested before the division, so time banked beyond it reads MAX and the fraction
  // below stays under 1. With 45 banked of 60 the bar stands at 0.75.
  if (banked >= bank->m_TimeLimit)
    DrawBar(ButtonAutoBattleBar.get(), ButtonAutoBattleBarText.get(), 1, "FillYellow", "MAX");
  else
    DrawBar(ButtonAutoBattleBar.get(), ButtonAutoBattleBarText.get(), static_cast<float>(banked / bank->m_TimeLimit),
            "FillYellow",
            Texts().GetText(TextType::WPText29, ToolsManager::NumberText(banked, 1), bank->m_TimeLimit));
}

// Shows the time left until endTime and hides the label once it is reached. With now at 100 and
// endTime at 160 the text is made from 60; at 160 the label is already hidden.
void TopButtonBarView::DrawCountdown(GameObject* label, int endTime) const {
  if (!label || !User()) return;
  const int now = User()->GetTime();
  label->SetActive(now < endTime);
  if (now < endTime) toolkit::SetText(label, Bold(ToolsManager::SecondToHour2(endTime - now)));
}

void TopButtonBarView::InitButtonDoubleSpeed() {
  if (const SavedData* save = Save()) DrawCountdown(ButtonDoubleSpeedImageText.get(), save->DoubleSpeedTimer);
}

void TopButtonBarView::InitButtonGoldSwitch() {
  if (const SavedData* save = Save()) DrawCountdown(ButtonGoldSwitchImageText.get(), save->GoldSwitchTimer);
}

void TopButtonBarView::InitButtonShiningVeil() {
  if (const SavedData* save = Save()) DrawCountdown(ButtonGoldShiningVeilText.get(), save->ShiningVeilTimer);
}

void TopButtonBarView::CallbackButtonDoubleSpeed() { ShowPage(FunType::GameDoubleSpeed); }
void TopButtonBarView::CallbackButtonCarnival() { ShowPage(FunType::GameCarnival); }
void TopButtonBarView::CallbackButtonPaper() { ShowPage(FunType::GamePaper); }
void TopButtonBarView::CallbackButtonAnger() { ShowPage(FunType::GameAnger); }
void TopButtonBarView::CallbackButtonAutoBattle() { ShowPage(FunType::GameAutoBattle); }
void TopButtonBarView::CallbackButtonChest() { ShowPage(FunType::GameChest); }
void TopButtonBarView::CallbackButtonCurrency() { ShowPage(FunType::GameCurrency); }
void TopButtonBarView::CallbackButtonGoldSwitch() { ShowPage(FunType::GameGoldSwitch); }
void TopButtonBarView::CallbackButtonShiningVeil() { ShowPage(FunType::GameShiningVeil); }
void TopButtonBarView::CallbackButtonDailyRewards() { ShowPage(FunType::GameDailyRewards); }

// Asks before saving. The click count of 0 makes the first press of the confirm button answer.
void TopButtonBarView::CallbackButtonOffline() {
  TipsView* tips = UIControl::CurrentTipsView();
  if (!tips) return;
  tips->ShowConfirm2(Texts().GetText(TextType::WPText173), Texts().GetText(TextType::QueDing),
                     Texts().GetText(TextType::WoZaiXiangXiang), 0,
                     [self = engine::MakeHandle(this)](CallbackType type, double value) {
                       // The dialog belongs to the tips layer and may outlast this bar, so the bar
                       // is held by handle and tested before the call.
                       if (self) self->CallbackButtonOffline2(type, value);
                     },
                     0);
}

// Anything but a Cancel saves the player's data, provided there is still a user.
void TopButtonBarView::CallbackButtonOffline2(CallbackType type, double /*value*/) {
  if (type == CallbackType::Cancel || !User()) return;
  User()->SavePlyaerData2();
}

// Records the button here and, when there is a user, in the user's own table too. A missing object
// is not recorded, so Button later gives null for it; a repeated type replaces the earlier entry.
void TopButtonBarView::InitDic(FunType type, GameObject* go, bool active) {
  if (!go) return;
  m_ButtonDic.insert_or_assign(type, go->handle());
  if (User()) User()->InitFunDic(type, go, active);
}

// Gives null for a type that was not registered, so callers have to test the result before using
// the object.
GameObject* TopButtonBarView::Button(FunType type) const {
  const auto* button = m_ButtonDic.Get(type);
  return button ? button->get() : nullptr;
}

// Wraps the member function in a listener that holds a plain this. The listener must therefore not
// outlive the view, whose buttons are looked up beneath its own object.
void TopButtonBarView::Bind(FunType type, Handler handler) {
  ToolsManager::OnClickAddListener(Button(type), [this, handler] { (this->*handler)(); }, AudioClipType::DefaultButton);
}

void TopButtonBarView::ShowPage(FunType page) const {
  // Without a live UI root or its small-game window the click has no effect.
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(page);
}
