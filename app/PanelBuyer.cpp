/*
 * Buys mine levels and buffs by tapping interface objects found by path. Act runs after each frame
 * but does its work once per game second: the first time it tours the panels, later it shops. The
 * helpers hand over to each other through the selected tab: whatever opens another panel ends on
 * the mines, where BuyMineLevels looks for its list. Purchases are counted from the change in the
 * user's totals, not from the taps.
 */
#include "PanelBuyer.h"

#include <string>

#include "core/state/UserControl.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/RecyclingScrollList.h"
#include "ui/ButtonBarView.h"
#include "ui/UIControl.h"

namespace app {

namespace {

const std::string kMinesList = "UIControl/BuildingsView/View/Vertical Scroll View";
// Ends in a space because the row number follows: "BuildingItem 3/ButtonBuy".
const std::string kMineRow = kMinesList + "/Viewport/Content/BuildingItem ";
const std::string kShopRow = "UIControl/BuffsView/View/Vertical Scroll View/Viewport/Content/UpgradeItem ";
const std::string kTabs = "UIControl/ButtonBarView/View/";
const char* const kTopButtons[] = {"Lift/ButtonDoubleSpeed", "Lift/ButtonCarnival", "Lift/ButtonPaper",
                                   "Right/ButtonAnger",      "Right/ButtonAutoBattle", "Right/ButtonChest",
                                   "Right/ButtonCurrency",   "ButtonGoldSwitch",     "ButtonShiningVeil"};
constexpr int kShopEverySeconds = 5;

// A button on screen that a tap would press.
bool Tappable(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
  return button && button->IsInteractable();
}

// A tap on the panel's tab; the tab already selected leaves its panel as it is.
void ShowPanel(ViewType panel) {
  // A panel without a tab in the table gets no tap.
  for (const ButtonBarView::Tab& tab : ButtonBarView::kTabs)
    if (tab.view == panel) engine::ui::Input::Click(kTabs + std::string(tab.name));
}

int LevelSum(UserControl& user) { return user.GetBuildingLevelSum(); }

}  // namespace

void PanelBuyer::Act(UserControl& user) {
  // Many frames share one game second, and only the first of them gets past here. The start value
  // of -1 lets second 0 count. While the game has not started, lastSecond_ is left alone and the
  // next frame tries again.
  if (!UIControl::Instance || !user.IsStartGame() || user.m_CurrentTimer == lastSecond_) return;
  lastSecond_ = user.m_CurrentTimer;
  if (!visited_) {
    VisitEverything();
    visited_ = true;
    return;
  }
  BuyMineLevels(user);
  if (lastSecond_ % kShopEverySeconds == 0) BuyFirstBuff(user);
}

void PanelBuyer::VisitEverything() {
  for (const char* button : kTopButtons) {
    const std::string path = std::string("UIControl/TopButtonBarView/") + button;
    // Buttons that cannot be tapped are passed over, and each opened page is closed through its
    // background before the next one.
    if (!Tappable(path)) continue;
    engine::ui::Input::Click(path);
    engine::ui::Input::Click("UIControl/SmallGameView/ButtonBG");
  }
  // Every tab the bar shows, each opening its panel.
  for (const ButtonBarView::Tab& tab : ButtonBarView::kTabs) {
    const std::string path = kTabs + std::string(tab.name);
    // Being found is not enough: a tab hidden by itself or by a parent is skipped.
    if (engine::GameObject* shown = engine::GameObject::Find(path); shown && shown->activeInHierarchy())
      engine::ui::Input::Click(path);
  }
  // The settings panel's credits button opens the credits, whose close shuts them.
  ShowPanel(ViewType::SettingsView);
  engine::ui::Input::Click("UIControl/SettingsView/View/Scroll View/Viewport/Content/ButtonDonate/Button");
  engine::ui::Input::Click("UIControl/FullView/DonateView/View/ButtonX");
  VisitBook(ViewType::BuffsView, "ShowBuffsView");
  VisitBook(ViewType::AchievementsView, "ShowAchieviementsView");
  ShowPanel(ViewType::BuildingsView);
}

// The book's name is passed separately since it differs from the panel's: BuffsView opens
// ShowBuffsView.
void PanelBuyer::VisitBook(ViewType panel, const std::string& book) {
  ShowPanel(panel);
  engine::ui::Input::Click("UIControl/" + std::string(engine::EnumToName(panel)) + "/View/Button");
  engine::ui::Input::Click("UIControl/FullView/" + book + "/ButtonX");
}

void PanelBuyer::BuyMineLevels(UserControl& user) {
  engine::GameObject* list = engine::GameObject::Find(kMinesList);
  auto* rows = list ? list->GetComponent<engine::ui::RecyclingScrollList>() : nullptr;
  if (!rows) return;
  // Goes from the last row to the first and stops after one tap: with 6 rows it tries 5 down to 0.
  for (int index = rows->itemCount() - 1; index >= 0; --index) {
    const std::string buy = kMineRow + std::to_string(index) + "/ButtonBuy";
    if (!Tappable(buy)) continue;
    const int before = LevelSum(user);
    engine::ui::Input::Click(buy);
    // Adds what the tap really changed: a level sum going from 40 to 50 counts 10, a tap without
    // effect 0.
    mineLevels_ += LevelSum(user) - before;
    return;
  }
}

void PanelBuyer::BuyFirstBuff(UserControl& user) {
  // The tab is opened before the row is checked, as the row must be on screen to be tappable.
  ShowPanel(ViewType::BuffsView);
  const std::string buy = kShopRow + "0/ButtonBuy";
  if (Tappable(buy)) {
    const int before = user.GetBuffDatasCount();
    engine::ui::Input::Click(buy);
    buffs_ += user.GetBuffDatasCount() - before;
  }
  // Runs whether or not something was bought, so the next second finds the mines list again.
  ShowPanel(ViewType::BuildingsView);
}

void PanelBuyer::Report(std::ostream& out) const {
  out << "the panels bought " << mineLevels_ << " mine levels and " << buffs_ << " buffs" << std::endl;
}

}  // namespace app
