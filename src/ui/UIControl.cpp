/*
 * Builds a table from view slot to child object once, in Awake, and answers later view requests
 * from it: a typed getter calls GetView, which asks GetViewObject for the object and then looks up
 * the component on it. A miss on the way comes out as null, and the switching methods skip just
 * the step that needed that view. Until Awake has run, the table is empty and Instance is not yet
 * set to this root.
 */
#include "ui/UIControl.h"

#include "toolkit/Widgets.h"
#include "ui/AchievementsView.h"
#include "ui/ActivityView.h"
#include "ui/BaseBarView.h"
#include "ui/BuffsView.h"
#include "ui/BuildingsView.h"
#include "ui/Button2BarView.h"
#include "ui/ButtonBarView.h"
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/InfomationView.h"
#include "ui/LowerPanelView.h"
#include "ui/MatchOffView.h"
#include "ui/MessageView.h"
#include "ui/MonstersView.h"
#include "ui/NoviceGuideView.h"
#include "ui/PhilanthropistView.h"
#include "ui/SettingsView.h"
#include "ui/SmallGameView.h"
#include "ui/TipsView.h"
#include "ui/TopButtonBarView.h"

UIControl* UIControl::Instance = nullptr;

namespace {

// The slots that have a child of their own name, in the order they are registered.
constexpr ViewType kChildSlots[] = {
    ViewType::TopButtonBarView,   ViewType::ButtonBarView, ViewType::BaseBarView,      ViewType::ActivityView,
    ViewType::SmallGameView,      ViewType::FloatingView,  ViewType::TipsView,         ViewType::FullView,
    ViewType::NoviceGuideView,    ViewType::BuildingsView, ViewType::AchievementsView, ViewType::RolesView,
    ViewType::BuffsView,          ViewType::SettingsView,  ViewType::DailyRewardsView, ViewType::MonstersView,
    ViewType::PhilanthropistView, ViewType::MatchOffView,
};

// The lower panels, in the order the panel switch walks them.
constexpr ViewType kLowerPanels[] = {
    ViewType::BuildingsView,    ViewType::BuffsView,    ViewType::MatchOffView,
    ViewType::SettingsView,     ViewType::RolesView,    ViewType::AchievementsView,
    ViewType::ActivityView,     ViewType::DailyRewardsView, ViewType::PhilanthropistView,
};

}  // namespace

// A slot is matched by the text of its enumerator, so the child object must carry that name;
// renaming just one of the two leaves the slot without an entry. A new view must also be listed in
// kChildSlots to be registered here.
void UIControl::Awake() {
  Instance = this;
  m_Canvas = engine::MakeHandle(gameObject().GetComponent<engine::ui::Canvas>());
  // The camera is looked up in the scene, not under this root; when it is missing, m_Camera is
  // made from null and the slots are still registered.
  engine::GameObject* camera = engine::GameObject::Find(engine::Camera::kMainCameraName);
  m_Camera = engine::MakeHandle(camera ? camera->GetComponent<engine::Camera>() : nullptr);
  for (ViewType slot : kChildSlots) Init(slot, engine::EnumToName(slot));
}

void UIControl::OnEnable() {
  if (!fieldviews::Attached()) fieldviews::Attach(&m_FieldReports);
}

// Detaches only its own listener, so one that was attached in its place keeps receiving the
// reports.
void UIControl::OnDisable() {
  if (fieldviews::Attached() == &m_FieldReports) fieldviews::Attach(nullptr);
}

// When another root has published itself in the meantime, Instance already points to that one and
// must survive the end of this one.
void UIControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::GameObject* UIControl::GetViewObject(ViewType vt) const {
  const auto* view = m_ViewDic.Get(vt);
  return view ? view->get() : nullptr;
}

// The header only forward-declares the view classes, so the getters are defined here, where the
// includes complete them. Nothing is cached: each call repeats the table and component lookup.
SettingsView* UIControl::GetSettingsView() const { return GetView<SettingsView>(ViewType::SettingsView); }
PhilanthropistView* UIControl::GetPhilanthropistView() const {
  return GetView<PhilanthropistView>(ViewType::PhilanthropistView);
}

TopButtonBarView* UIControl::GetTopButtonBarView() const {
  return GetView<TopButtonBarView>(ViewType::TopButtonBarView);
}
BuildingsView* UIControl::GetBuildingsView() const { return GetView<BuildingsView>(ViewType::BuildingsView); }
BuffsView* UIControl::GetBuffsView() const { return GetView<BuffsView>(ViewType::BuffsView); }
AchievementsView* UIControl::GetAchievementsView() const {
  return GetView<AchievementsView>(ViewType::AchievementsView);
}
ButtonBarView* UIControl::GetButtonBarView() const { return GetView<ButtonBarView>(ViewType::ButtonBarView); }
Button2BarView* UIControl::GetButton2BarView() const { return GetView<Button2BarView>(ViewType::Button2BarView); }
BaseBarView* UIControl::GetBaseBarView() const { return GetView<BaseBarView>(ViewType::BaseBarView); }
MatchOffView* UIControl::GetMatchOffView() const { return GetView<MatchOffView>(ViewType::MatchOffView); }
MonstersView* UIControl::GetMonstersView() const { return GetView<MonstersView>(ViewType::MonstersView); }
FloatingView* UIControl::GetFloatingView() const { return GetView<FloatingView>(ViewType::FloatingView); }
SmallGameView* UIControl::GetSmallGameView() const { return GetView<SmallGameView>(ViewType::SmallGameView); }
ActivityView* UIControl::GetActivityView() const { return GetView<ActivityView>(ViewType::ActivityView); }
MessageView* UIControl::GetMessageView() const { return GetView<MessageView>(ViewType::MessageView); }
TipsView* UIControl::GetTipsView() const { return GetView<TipsView>(ViewType::TipsView); }
InfomationView* UIControl::GetInfomationView() const { return GetView<InfomationView>(ViewType::InfomationView); }
FullView* UIControl::GetFullView() const { return GetView<FullView>(ViewType::FullView); }
NoviceGuideView* UIControl::GetNoviceGuideView() const { return GetView<NoviceGuideView>(ViewType::NoviceGuideView); }

// The walk shows and hides in list order, so the chosen panel may appear before later ones are
// hidden. For SettingsView, the fourth entry, three panels get Show(false), then it gets
// Show(true), then the last five get Show(false).
void UIControl::ViewClose(ViewType type) {
  for (ViewType panel : kLowerPanels)
    if (auto* view = GetView<LowerPanelView>(panel)) view->Show(panel == type);
}

void UIControl::ViewShow(ViewType type) {
  ViewClose(type);
  if (TipsView* tips = GetTipsView()) tips->Close();
}

// Activates the two objects directly instead of going through ViewClose, so the other lower panels
// keep their state.
void UIControl::ShowNoviceGame() {
  for (ViewType slot : {ViewType::SettingsView, ViewType::ButtonBarView})
    if (engine::GameObject* view = GetViewObject(slot)) view->SetActive(true);
}

// The strip's object is switched as a whole, while the two bars receive the flag and decide
// themselves what to hide.
void UIControl::StartMatch(bool flag) {
  if (engine::GameObject* strip = GetViewObject(ViewType::MonstersView)) strip->SetActive(flag);
  if (BaseBarView* bar = GetBaseBarView()) bar->StartMatch(flag);
  if (TopButtonBarView* bar = GetTopButtonBarView()) bar->StartMatch(flag);
}

void UIControl::Init(ViewType type, std::string_view name) {
  if (engine::GameObject* child = toolkit::DirectChild(gameObject(), name)) m_ViewDic.emplace(type, child->handle());
}
