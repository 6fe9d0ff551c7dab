/*
 * Passes hover events on to the information view, which is looked up again at each event; the
 * panel is shown under this object's name but closed by its type alone.
 */
#include "toolkit/ButtonEvent.h"

#include "platform/engine/GameObject.h"
#include "ui/InfomationView.h"
#include "ui/UIControl.h"

namespace {

InfomationView* Information() { return UIControl::Instance ? UIControl::Instance->GetInfomationView() : nullptr; }

}  // namespace

void ButtonEvent::OnPointerEnter(engine::ui::PointerEventData&) {
  if (InfomationView* view = Information())
    view->ShowInfomation(gameObject().name(), m_InfomationType, &gameObject(), m_Dir);
}

void ButtonEvent::OnPointerExit(engine::ui::PointerEventData&) {
  if (InfomationView* view = Information()) view->Close(m_InfomationType);
}
