/*
 * Turns a table of nine tabs into toggles that switch the lower panels. Awake walks kTabs to
 * register, label and bind the buttons; Start walks it again to hide those without a panel and to
 * join the toggles into one group. From then on a toggle switched on, by the player or by
 * ShowRolesView, leads to ButtonClick, which asks UIControl for the panel.
 */
#include "ui/ButtonBarView.h"

#include "core/state/UserControl.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsTween.h"
#include "toolkit/Widgets.h"
#include "ui/LowerPanelView.h"
#include "ui/UIControl.h"

using engine::GameObject;

// Each name must match a child of "View", because Awake and Start both find the button by it. A
// new row also needs the array size raised here and in the class.
const ButtonBarView::Tab ButtonBarView::kTabs[9] = {
    {"ButtonBuildings", FunType::ButtonBarView_BuildingsView, ViewType::BuildingsView, TextType::ButtonBuildings},
    {"ButtonSettings", FunType::ButtonBarView_SettingsView, ViewType::SettingsView, TextType::ButtonSettings},
    {"ButtonBuffs", FunType::ButtonBarView_BuffsView, ViewType::BuffsView, TextType::ButtonBuffs},
    {"ButtonRoles", FunType::ButtonBarView_RolesView, ViewType::RolesView, TextType::ButtonRoles},
    {"ButtonAchievements", FunType::ButtonBarView_ButtonAchievements, ViewType::AchievementsView,
     TextType::ButtonAchievements},
    {"ButtonActivity", FunType::ButtonBarView_ButtonActivity, ViewType::ActivityView, TextType::ButtonActivity},
    {"ButtonDailyRewards", FunType::TopButtonBarView_ButtonDailyRewards, ViewType::DailyRewardsView,
     TextType::ButtonDailyRewards},
    {"ButtonPhilanthropist", FunType::ButtonBarView_ButtonPhilanthropist, ViewType::PhilanthropistView,
     TextType::ButtonPhilanthropist},
    {"ButtonMatchOff", FunType::ButtonBarView_ButtonMatchOff, ViewType::MatchOffView, TextType::ButtonMatchOff},
};

void ButtonBarView::Awake() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  for (const Tab& tab : kTabs) {
    InitDic(tab.fun, tab.name, tab.view, false);
    GameObject* button = toolkit::ChildAt(m_View.get(), tab.name);
    toolkit::SetChildText(button, "Text", toolkit::GetText(tab.label));
    ToolsManager::OnClickToggleAddListener(
        button, [this](ViewType vi, GameObject* go) { ButtonClick(vi, go); }, tab.view, button,
        AudioClipType::DefaultButton);
  }
}

void ButtonBarView::Start() {
  const UIControl* root = UIControl::Instance;
  auto* group = m_View ? m_View->GetComponent<engine::ui::ToggleGroup>() : nullptr;
  for (const Tab& tab : kTabs) {
    GameObject* button = toolkit::ChildAt(m_View.get(), tab.name);
    if (!button) continue;
    // A hidden tab goes on to join the group as well; only a missing button is skipped.
    if (!(root && root->GetView<LowerPanelView>(tab.view))) button->SetActive(false);
    if (auto* toggle = button->GetComponent<engine::ui::Toggle>(); toggle && group) toggle->SetGroup(group);
  }
}

void ButtonBarView::InitDic(FunType type, std::string_view name, ViewType viewType, bool active) {
  // Registering a name again replaces the panel stored for it.
  m_ButtonToggle.insert_or_assign(std::string(name), viewType);
  if (UserControl* user = UserControl::Instance) user->InitFunDic(type, toolkit::ChildAt(m_View.get(), name), active);
}

void ButtonBarView::ButtonClick(ViewType vi, GameObject* go) {
  if (UserControl* user = UserControl::Instance) user->StartMatch(false);
  ToolsTween::TweenKill(go);
  if (UIControl* root = UIControl::Instance) root->ViewShow(vi);
}

void ButtonBarView::ShowRolesView() {
  GameObject* tab = toolkit::ChildAt(m_View.get(), "ButtonRoles");
  // Switching the toggle on sets off its bound handler, and that opens the panel. A toggle that is
  // on already would bring no change, so it is left alone.
  if (auto* toggle = tab ? tab->GetComponent<engine::ui::Toggle>() : nullptr; toggle && !toggle->isOn())
    toggle->SetIsOn(true);
}

void ButtonBarView::ShowRedDot(FunType type, bool flag) {
  // The button comes from the player state's registry, not from a search by name, so a type
  // without an entry there is ignored.
  const FunInfo* entry = UserControl::Instance ? UserControl::Instance->GetFunDic(type) : nullptr;
  if (entry) toolkit::SetChildActive(entry->Go.get(), "RedDot", flag);
}
