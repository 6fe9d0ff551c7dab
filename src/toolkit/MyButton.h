#pragma once
// A button that repeats its callback while it is held: once at the press, then
// every Delay seconds of game time until release, pointer exit or a callback
// that answers false. The two-value callback wins once it has been set.

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "toolkit/CallbackFun.h"

class MyButton : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerExitHandler {
 public:
  void OnCallBack(CallbackButtonFun1 func, int value1);
  void OnCallBack(CallbackButtonFun2 func, int value1, int value2);

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void Update() override;

  CallbackButtonFun1 m_CallbackFun1;
  CallbackButtonFun2 m_CallbackFun2;
  int m_Value1 = 0;
  int m_Value2 = 0;
  // The repeat is running.
  bool IsDown = false;
  // Seconds between calls while held.
  double Delay = 0.5;
  // Game time of the last call.
  double LastDownTime = 0;

 private:
  void Call();
};
