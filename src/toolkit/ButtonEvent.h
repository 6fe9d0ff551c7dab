#pragma once
// The hover hook of a button that has an information panel: entering the button
// asks the UI root's information view to show it, leaving asks it to close.
// Without an information view nothing happens.

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "toolkit/Direction.h"
#include "ui/InfomationType.h"

class ButtonEvent : public engine::Component,
                    public engine::ui::IPointerEnterHandler,
                    public engine::ui::IPointerExitHandler {
 public:
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

  // Set with the template.
  Direction m_Dir = Direction::up;
  InfomationType m_InfomationType = InfomationType::ItemNameInfo;
};
