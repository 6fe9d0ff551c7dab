#include "ui/UIControl.h"

#include "ui/TipsView.h"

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

}  // namespace

void UIControl::Awake() {
  Instance = this;
  m_Canvas = engine::MakeHandle(gameObject().GetComponent<engine::ui::Canvas>());
  for (ViewType slot : kChildSlots) Init(slot, engine::EnumToName(slot));
}

void UIControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

TipsView* UIControl::GetTipsView() const { return GetView<TipsView>(ViewType::TipsView); }

void UIControl::Init(ViewType type, std::string_view name) {
  for (const auto& child : gameObject().children())
    if (child->name() == name) {
      m_ViewDic.emplace(type, child->handle());
      return;
    }
}
