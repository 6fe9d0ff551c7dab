/*
 * Keeps one registered view at a time over a shared backdrop. Awake must run first, as it fills
 * the map that the opening, closing and lookup calls read. Opening a view closes the registered
 * ones, then puts up the backdrop and last the view itself.
 */
#include "ui/FullView.h"

#include "platform/ui/Button.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"

namespace {

// The children the layer registers, in this order.
constexpr FullViewType kViews[] = {
    FullViewType::WindowBg,           FullViewType::InheritsView,          FullViewType::EquipmentView,
    FullViewType::NoviceGuideEndView, FullViewType::ShowAchieviementsView, FullViewType::ShowBuffsView,
    FullViewType::ShowMonstersView,   FullViewType::MonstersUnlockView,    FullViewType::CreateView,
};

}  // namespace

void FullView::Awake() {
  // The enum name doubles as the child's name, so renaming just one of them leaves that view
  // unregistered and ShowView does nothing for it.
  for (FullViewType type : kViews) InitFullView(type, toolkit::DirectChild(gameObject(), engine::EnumToName(type)));
}

void FullView::Start() {
  engine::GameObject* backdrop = GetFullViewDic(FullViewType::WindowBg);
  ToolsManager::OnClickAddListener(backdrop, [this] { Close(); }, AudioClipType::DefaultButton);
  toolkit::SetChildText(backdrop, "Name", toolkit::GetText(TextType::Text1));
}

void FullView::ShowView(FullViewType type, bool flag) { ShowPage(GetFullViewDic(type), flag); }

void FullView::ShowPage(engine::GameObject* view, bool flag) {
  if (!view) return;
  // Has to come before the backdrop is activated, because Close hides the backdrop too.
  Close();
  if (engine::GameObject* backdrop = GetFullViewDic(FullViewType::WindowBg)) {
    backdrop->SetActive(true);
    if (auto* button = backdrop->GetComponent<engine::ui::Button>()) button->SetInteractable(flag);
  }
  if (flag && UIControl::Instance)
    if (SmallGameView* window = UIControl::Instance->GetSmallGameView()) window->Close();
  view->SetActive(true);
}

void FullView::ShowCreateView() {
  if (engine::GameObject* view = GetFullViewDic(FullViewType::CreateView)) view->SetActive(true);
}

void FullView::Close() {
  for (const auto& [type, child] : m_FullViewDic)
    if (child) child->SetActive(false);
}

engine::GameObject* FullView::GetFullViewDic(FullViewType type) const {
  // Null covers both a type that was never registered and a child destroyed since.
  const auto* child = m_FullViewDic.Get(type);
  return child ? child->get() : nullptr;
}

void FullView::InitFullView(FullViewType type, engine::GameObject* t) {
  if (t) m_FullViewDic.emplace(type, t->handle());
}
