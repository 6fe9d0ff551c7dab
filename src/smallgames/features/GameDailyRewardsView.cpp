/*
 * Draws the daily-rewards board for the week the player has reached and handles the claim. Show
 * picks one of two boards and FillDay fills its slots, with StateOf deciding from the user record
 * whether a day is claimed, open or waiting. A claim goes through the config, is saved and clears
 * the tab's red dot. The board itself is redrawn when ReceiveChange arrives, provided that it is
 * still shown.
 */
#include "smallgames/features/GameDailyRewardsView.h"

#include <string>

#include "config/DailyRewardsConfig.h"
#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "platform/ui/Image.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/ButtonBarView.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

namespace {

constexpr const char* kSlotRow = "Scroll View/Viewport/Content/Image/Toggle";
constexpr const char* kHeroPictures[] = {"Image/Image1", "Image/Image2"};
constexpr engine::Color kClaimedColour{38.0f / 255, 48.0f / 255, 53.0f / 255, 1};
constexpr engine::Color kDayColour{208.0f / 255, 109.0f / 255, 25.0f / 255, 1};

enum class DayState { Claimed, Open, Waiting };

// DailyRewardsCount is the id of the next day to claim, and that day opens only when
// AccumulatedDays differs from DailyRewardsDay. With a count of 4 and the two at 9 and 8, days 1
// to 3 are claimed, 4 is open and 5 waits; with both at 9, day 4 waits too.
DayState StateOf(int id, const UserInfo& record) {
  if (id < record.DailyRewardsCount) return DayState::Claimed;
  if (id == record.DailyRewardsCount && record.AccumulatedDays != record.DailyRewardsDay) return DayState::Open;
  return DayState::Waiting;
}

// The week of the board day that can be claimed next: 1 to 3 (3 once the board is done).
int WeekOf(int count) {
  // The last day of a week still belongs to that week: a count equal to kDaysPerWeek gives week 1,
  // and one more gives week 2.
  if (count <= GameDailyRewardsView::kDaysPerWeek) return 1;
  if (count <= 2 * GameDailyRewardsView::kDaysPerWeek) return 2;
  return 3;
}

void SetColour(engine::GameObject* object, engine::Color colour) {
  if (auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr) image->color = colour;
}

void ShowTabRedDot(bool flag) {
  if (ButtonBarView* tabs = UIControl::Instance ? UIControl::Instance->GetButtonBarView() : nullptr)
    tabs->ShowRedDot(FunType::TopButtonBarView_ButtonDailyRewards, flag);
}

}  // namespace

void GameDailyRewardsView::Awake() {
  if (UserControl* user = UserControl::Instance; user && user->m_SmallGameManager)
    Model = user->m_SmallGameManager->MinDailyRewards.get();
  m_View1 = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View1"));
  m_View3 = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View3"));
  const std::string title = toolkit::GetText(TextType::ButtonDailyRewards);
  // Both boards start hidden, and IsShown reads that as closed, so an early ReceiveChange does not
  // open one.
  for (engine::GameObject* board : {m_View1.get(), m_View3.get()}) {
    if (!board) continue;
    board->SetActive(false);
    toolkit::SetChildText(board, "Title/Text", title);
  }
  const std::string heroSlot = kSlotRow + std::to_string(kHeroSlot) + "/";
  for (const char* picture : kHeroPictures) toolkit::SetChildActive(m_View1.get(), heroSlot + picture, false);
}

void GameDailyRewardsView::Start() {
  ToolsUI::SetPost(&gameObject());
  CheckRedDot();
}

// Enabling only subscribes; the board appears when Show(true) is called.
void GameDailyRewardsView::OnEnable() {
  m_Events.Start([this](const engine::GameEvent& event) { OnGameEvent(event.EventName); });
}

void GameDailyRewardsView::OnDisable() { m_Events.Stop(); }

// A reply that arrives after the player switched to another lower panel leaves the
// board hidden: it is filled again when its tab opens it.
void GameDailyRewardsView::OnGameEvent(const std::string& name) {
  if (name == engine::EnumToName(TSEvent::ReceiveChange) && IsShown()) Show(true);
}

bool GameDailyRewardsView::IsShown() const {
  return (m_View1 && m_View1->activeSelf()) || (m_View3 && m_View3->activeSelf());
}

// Weeks 1 and 2 share View1, and week 3 has View3 to itself.
engine::GameObject* GameDailyRewardsView::Board(int week) const { return week < 3 ? m_View1.get() : m_View3.get(); }

// Both boards are hidden first, since a claim can move the player to a week on the other board.
// Show(false) ends there and so serves as the hide call.
void GameDailyRewardsView::Show(bool active) {
  for (engine::GameObject* board : {m_View1.get(), m_View3.get()})
    if (board) board->SetActive(false);
  const UserControl* user = UserControl::Instance;
  if (!active || !user) return;
  const int week = WeekOf(user->UData.DailyRewardsCount);
  engine::GameObject* board = Board(week);
  if (!board) return;
  if (week < 3) {
    const std::string heroSlot = kSlotRow + std::to_string(kHeroSlot) + "/";
    // Both pictures are set on every draw, because the shared board may still show the other
    // week's hero.
    toolkit::SetChildActive(board, heroSlot + kHeroPictures[0], week == 1);
    toolkit::SetChildActive(board, heroSlot + kHeroPictures[1], week == 2);
  }
  board->SetActive(true);
  // Day ids run on across the weeks: week 2 starts at kDaysPerWeek + 1, and position 3 there is
  // day kDaysPerWeek + 3.
  const int firstDay = (week - 1) * kDaysPerWeek + 1;
  for (int position = 1; position <= kDaysPerWeek; ++position)
    FillDay(board, position, firstDay + position - 1, week < 3 && position == kHeroSlot);
}

// Relies on Show having found UserControl. A day without a config entry, or a missing slot, is
// left as it stands.
void GameDailyRewardsView::FillDay(engine::GameObject* board, int position, int id, bool heroSlot) {
  const DailyRewardsInfo* day = GameConfig::Instance->m_DailyRewardsConfig->GetDailyRewardsInfosByID(id);
  engine::GameObject* slot = toolkit::ChildAt(board, kSlotRow + std::to_string(position));
  if (!day || !slot) return;
  // The hero slot keeps its own picture, chosen in Show, so the icon and amount are not written
  // there.
  if (!heroSlot) {
    toolkit::SetChildSprite(slot, "Image", day->Icon);
    toolkit::SetChildText(slot, "Image/Text", day->Num);
  }
  toolkit::SetChildText(slot, "Idx/Text", std::to_string(day->Idx));
  const DayState state = StateOf(id, UserControl::Instance->UData);
  SetColour(toolkit::ChildAt(slot, "Idx"), state == DayState::Claimed ? kClaimedColour : kDayColour);
  engine::GameObject* button = toolkit::ChildAt(slot, "Button");
  const bool open = state == DayState::Open;
  // The listener below is bound in every state, so this switch is what limits claiming to the open
  // day.
  ToolsUI::SetButtonInteractable(button, open, open ? "Blue" : "Inactive");
  const TextType label = state == DayState::Claimed ? TextType::Config105
                         : open                      ? TextType::Config106
                                                     : TextType::Config107;
  toolkit::SetChildText(button, "Text", toolkit::GetText(label));
  ToolsManager::OnClickAddListener(
      button, [this](int claimed) { ButtonReceive(claimed); }, id, AudioClipType::Awardbutton);
}

// This only lights the dot; a false answer does not put it out, which is left to ButtonReceive.
void GameDailyRewardsView::CheckRedDot() {
  if (Model && Model->CheckRedDot()) ShowTabRedDot(true);
}

void GameDailyRewardsView::ButtonReceive(int id) {
  UserControl* user = UserControl::Instance;
  if (!user || user->m_ClickDelayManager.Check("ButtonDailyRewardsButtonReceive", 2)) return;
  // A refused claim stops here, so nothing is saved, no task advances and the red dot stays. The
  // save comes after the grant so that it includes the reward.
  if (!GameConfig::Instance->ReceiveDailyRewardsInfo(id)) return;
  user->SavePlyaerData("DailyRewards");
  smallgames::UpdateTaskDatas(TaskType::DaliyRewards, 0, 1);
  ShowTabRedDot(false);
}

// Closes the surrounding small-game window and does not touch the boards; hiding those is the job
// of Show(false).
void GameDailyRewardsView::Close() {
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr) window->Close();
}
