/*
 * Puts monster icons on a minimap, lets them walk to the base and switches a danger sign. Start
 * resolves the children and the ranges AddMonster draws from; until then the template handle is
 * empty and no icon appears. Each icon is a copy of the hidden template and is destroyed when its
 * walk ends.
 */
#include "ui/MapView.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsTween.h"
#include "toolkit/Widgets.h"

using engine::GameObject;

namespace {

engine::Handle<GameObject> ChildHandle(const GameObject* parent, std::string_view name) {
  return engine::MakeHandle(parent ? toolkit::DirectChild(*parent, name) : nullptr);
}

}  // namespace

void MapView::Start() {
  m_View = ChildHandle(&gameObject(), "View");
  m_Base = ChildHandle(m_View.get(), "Base");
  m_Item = ChildHandle(m_View.get(), "Item");
  m_TipsDanger = ChildHandle(m_View.get(), "TipsDanger");
  m_Panel = ChildHandle(m_View.get(), "Panel");
  if (GameObject* item = m_Item.get()) item->SetActive(false);
  x = {topLeft.x, topRight.x};
  y = {BottomLeft.y, topLeft.y};
}

void MapView::AddMonster(const MonsterInfo& info) {
  const float atX = ToolsManager::GetRandom(x.first, x.second);
  const float atY = ToolsManager::GetRandom(y.first, y.second);
  GameObject* icon = m_Item && m_Panel ? engine::Instantiate(m_Item.get(), m_Panel.get()) : nullptr;
  if (!icon) return;
  if (auto* rect = engine::ui::GetRectTransform(icon)) rect->SetAnchoredPosition({atX, atY});
  // Monster 2001 is drawn with its form 1, others with form 0.
  const MonsterFormInfo* form = info.GetMonsterFormInfo(info.ID == 2001 ? 1 : 0);
  toolkit::SetSprite(icon, form ? form->Icon : nullptr);
  icon->SetActive(true);
  // Without a base there is no target, so the icon stays where it appeared.
  if (!m_Base) return;
  // The tween keeps a handle, not a pointer, so an icon destroyed during its walk is skipped on
  // arrival.
  engine::Handle<GameObject> walker = icon->handle();
  engine::tween::Move(icon->transform(), m_Base->transform().position(), kWalkSeconds).OnComplete([walker] {
    if (GameObject* arrived = walker.get()) engine::Destroy(arrived);
  });
}

void MapView::ShowTipsDanger(bool state) {
  GameObject* sign = m_TipsDanger.get();
  if (!sign) return;
  if (!state) {
    sign->SetActive(false);
    return;
  }
  toolkit::SetSprite(sign, ToolsManager::ResourcesLoadSprite("Art/UI/Map/tips_danger"));
  sign->SetActive(true);
  ToolsTween::TweenFade(sign, 0.5f, 1, -1, 1);
}
