#include "toolkit/MyButton.h"

#include <utility>

#include "platform/engine/Time.h"

namespace {

// Summed frame times reach the interval up to rounding; count that as reached.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

void MyButton::OnCallBack(CallbackButtonFun1 func, int value1) {
  m_CallbackFun1 = std::move(func);
  m_Value1 = value1;
  Delay = 0.5;
}

void MyButton::OnCallBack(CallbackButtonFun2 func, int value1, int value2) {
  m_CallbackFun2 = std::move(func);
  m_Value1 = value1;
  m_Value2 = value2;
  Delay = 0.5;
}

void MyButton::OnPointerDown(engine::ui::PointerEventData&) {
  IsDown = true;
  LastDownTime = engine::Time::time();
  Call();
}

void MyButton::OnPointerUp(engine::ui::PointerEventData&) { IsDown = false; }

void MyButton::OnPointerExit(engine::ui::PointerEventData&) { IsDown = false; }

void MyButton::Update() {
  if (!IsDown) return;
  double now = engine::Time::time();
  if (now - LastDownTime + kTimeEpsilon < Delay) return;
  LastDownTime = now;
  Call();
}

// A copy is called: the callback may bind the button again (a panel redraw) and so
// replace itself while it runs.
void MyButton::Call() {
  if (m_CallbackFun2) {
    CallbackButtonFun2 call = m_CallbackFun2;
    IsDown = call(m_Value1, m_Value2);
  } else if (m_CallbackFun1) {
    CallbackButtonFun1 call = m_CallbackFun1;
    IsDown = call(m_Value1);
  }
}
