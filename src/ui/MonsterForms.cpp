/*
 * Fills the form slots and texts that describe one monster kind, and builds the tabs that choose
 * between kinds. ShowMonster resets the slots before filling them from the kind's forms;
 * AddMonsterTabs copies a template tab for each configured kind and registers the caller's
 * function with that kind's id. Neither keeps state between calls, and both find their objects by
 * child name.
 */
#include "ui/MonsterForms.h"

#include <string>

#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "platform/ui/Image.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace views {

namespace {

constexpr engine::Color kOwnColours{1, 1, 1, 1};
constexpr engine::Color kSilhouette{0, 0, 0, 120.0f / 255};

engine::GameObject* Slot(engine::GameObject* forms, int n) {
  return toolkit::ChildAt(forms, "Image" + std::to_string(n));
}

void Paint(engine::GameObject* slot, const engine::Sprite* icon, engine::Color colour) {
  if (auto* image = slot ? slot->GetComponent<engine::ui::Image>() : nullptr) {
    image->sprite = icon;
    image->color = colour;
  }
}

}  // namespace

void ShowMonster(engine::GameObject* forms, engine::GameObject* description, engine::GameObject* access,
                 const MonsterInfo& kind) {
  // The slots may still show another kind. Without this reset, two forms shown after four would
  // leave slots 3 and 4 visible.
  for (int n = 1; n <= kFormSlots; ++n) {
    engine::GameObject* slot = Slot(forms, n);
    if (!slot) continue;
    slot->SetActive(false);
    toolkit::SetChildActive(slot, "Image", n < kFormSlots);
  }
  const auto& all = kind.GetMonsterFormInfo();
  const MonsterFormInfo* first = kind.GetMonsterFormInfo(0);
  for (std::size_t idx = 0; idx < all.size() && idx < kFormSlots; ++idx) {
    const int n = static_cast<int>(idx) + 1;
    engine::GameObject* slot = Slot(forms, n);
    if (!slot) continue;
    slot->SetActive(true);
    // The last form has no successor to point to: with two forms, slot 2 loses its arrow.
    if (n == static_cast<int>(all.size())) toolkit::SetChildActive(slot, "Image", false);
    toolkit::SetChildText(slot, "Label", all[idx].GetName());
    // A form without its own icon borrows the first form's picture, darkened to a half-transparent
    // black shape.
    if (all[idx].Icon)
      Paint(slot, all[idx].Icon, kOwnColours);
    else
      Paint(slot, first ? first->Icon : nullptr, kSilhouette);
  }
  ToolsUI::SetFunctionTextView(description, TextType::Config158, kind.GetDesc(), "Home", FunctionTextState::Empty);
  ToolsUI::SetFunctionTextView(access, TextType::Config159, kind.GetAccessDesc(), "Tiles", FunctionTextState::Empty);
}

void AddMonsterTabs(engine::GameObject* menu, const std::function<void(int id)>& show) {
  engine::GameObject* tab = toolkit::ChildAt(menu, "Toggle");
  if (!tab) return;
  int n = 0;
  for (const auto& [id, kind] : GameConfig::Instance->m_MonstersConfig->GetMonsterInfos()) {
    engine::GameObject* clone = engine::Instantiate(tab, menu);
    if (!clone) return;
    clone->SetActive(true);
    // Names count from 1 in the config's order, independent of the kind's id.
    clone->SetName("Toggle" + std::to_string(++n));
    if (const MonsterFormInfo* first = kind.GetMonsterFormInfo(0)) toolkit::SetChildSprite(clone, "Icon", first->Icon);
    toolkit::SetChildText(clone, "Label", kind.GetName());
    ToolsManager::OnClickToggleAddListener(clone, show, id, AudioClipType::DefaultButton);
  }
}

}  // namespace views
