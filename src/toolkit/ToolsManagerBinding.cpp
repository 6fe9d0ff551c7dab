// The click binders of buttons and toggles.

#include <optional>
#include <utility>

#include "config/GameConfig.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace {

using engine::GameObject;

// What every listener does: nothing without a callback, else the sound, then the call.
CallbackFun ClickListener(CallbackFun call, AudioClipType type) {
  // The closure owns the callback, so the emptiness test is made at each click, not when the
  // button is bound.
  return [call = std::move(call), type] {
    if (!call) return;
    toolkit::PlaySound(type);
    call();
  };
}

// The callback with copies of its values; empty when the callback is.
template <class F, class... V>
CallbackFun WithValues(F func, V... values) {
  // The lambda below would count as a callback even around an empty func: ClickListener's test
  // would pass, the sound would play and the empty func would be called. Returning an empty
  // callback keeps that test meaningful.
  if (!func) return {};
  return [func = std::move(func), values...] { func(values...); };
}

// A scene object held weakly: a listener never keeps a pointer to a destroyed object.
engine::Handle<GameObject> Weak(GameObject* go) { return go ? go->handle() : engine::Handle<GameObject>{}; }

// Leaves the shown text alone for TextType::Empty, without a game configuration, or when there is
// no child "Text" with a Text component. It takes a reference, so callers must have ruled out a
// null object first.
void SetLabel(GameObject& tr, TextType name) {
  if (name == TextType::Empty || !GameConfig::Instance) return;
  GameObject* label = tr.FindChild("Text");
  if (auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr)
    text->text = GameConfig::Instance->m_TextConfig->GetText(name);
}

// Null for a null object or one without a Button. A non-null result therefore proves that tr is
// not null, which BindButton and OnClickAddListener1 rely on when they dereference it.
engine::ui::Button* ClearButton(GameObject* tr) {
  auto* button = tr ? tr->GetComponent<engine::ui::Button>() : nullptr;
  if (button) button->onClick.RemoveAllListeners();
  return button;
}

// The toggle's counterpart of ClearButton: it drops the listeners of earlier bindings, so binding
// again replaces them instead of stacking a second one.
engine::ui::Toggle* ClearToggle(GameObject* tr) {
  auto* toggle = tr ? tr->GetComponent<engine::ui::Toggle>() : nullptr;
  if (toggle) toggle->onValueChanged.RemoveAllListeners();
  return toggle;
}

// The path shared by the OnClickAddListener overloads. Listeners are replaced, so a view may bind
// the same button on each refresh and one click still runs one callback. A label of nullopt skips
// SetLabel altogether.
void BindButton(GameObject* tr, std::optional<TextType> label, CallbackFun call, AudioClipType type) {
  CallbackFun listener = ClickListener(std::move(call), type);
  engine::ui::Button* button = ClearButton(tr);
  if (!button) return;
  if (label) SetLabel(*tr, *label);
  // Added even when the callback is empty: the old listeners are gone by then, and the new one
  // does nothing on a click.
  button->onClick.AddListener(std::move(listener));
}

void BindToggle(GameObject* tr, CallbackFun call, AudioClipType type) {
  CallbackFun listener = ClickListener(std::move(call), type);
  if (engine::ui::Toggle* toggle = ClearToggle(tr))
    toggle->onValueChanged.AddListener([listener = std::move(listener)](bool isOn) {
      // The event carries the new state. Only a change to on plays the sound and runs the
      // callback; switching off is silent.
      if (isOn) listener();
    });
}

}  // namespace

// For callers that add their own listener: the button comes back cleared and labelled, or null
// when there is none. No click sound is attached here.
engine::ui::Button* ToolsManager::OnClickAddListener1(GameObject* tr, TextType name) {
  engine::ui::Button* button = ClearButton(tr);
  if (button) SetLabel(*tr, name);
  return button;
}

engine::ui::Button* ToolsManager::OnRemoveAllListeners(GameObject* tr) { return ClearButton(tr); }

// Binds without touching the button's label.
void ToolsManager::OnClickAddListener(GameObject* tr, CallbackFun func, AudioClipType type) {
  BindButton(tr, std::nullopt, std::move(func), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, TextType name, CallbackFun func, AudioClipType type) {
  BindButton(tr, name, std::move(func), type);
}

// funType is copied into the listener now, so each click passes the value given at binding time.
void ToolsManager::OnClickAddListener(GameObject* tr, TextType name, CallbackFunType func, FunType funType,
                                      AudioClipType type) {
  BindButton(tr, name, WithValues(std::move(func), funType), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, TextType name, CallbackFunGo func, GameObject* go,
                                      AudioClipType type) {
  CallbackFun call;
  // The handle is resolved at click time. When go has been destroyed, or was null from the start,
  // func is still called, so it must accept a null object. The test on func keeps call empty for
  // an empty func, as WithValues does.
  if (func) call = [func = std::move(func), go = Weak(go)] { func(go.get()); };
  BindButton(tr, name, std::move(call), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, TextType name, CallbackFunGoID func, GameObject* go, int value1,
                                      AudioClipType type) {
  CallbackFun call;
  // Only the object is looked up again at the click; value1 is the copy taken at binding.
  if (func) call = [func = std::move(func), go = Weak(go), value1] { func(go.get(), value1); };
  BindButton(tr, name, std::move(call), type);
}

// A click passes the number as it was at binding: bound with 5, func gets 5 even if the caller's
// variable has changed since. Bind again to pass a new one.
void ToolsManager::OnClickAddListener(GameObject* tr, CallbackFun2 func, int value1, AudioClipType type) {
  BindButton(tr, std::nullopt, WithValues(std::move(func), value1), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, TextType name, CallbackFun2 func, int value1,
                                      AudioClipType type) {
  BindButton(tr, name, WithValues(std::move(func), value1), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, TextType name, CallbackFun3 func, int value1, int value2,
                                      AudioClipType type) {
  // The values reach func in the order given here: 3 and 7 become func(3, 7).
  BindButton(tr, name, WithValues(std::move(func), value1, value2), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, CallbackFun3 func, int value1, int value2, AudioClipType type) {
  BindButton(tr, std::nullopt, WithValues(std::move(func), value1, value2), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, CallbackFun10 func, int value1, int value2, int value3,
                                      AudioClipType type) {
  BindButton(tr, std::nullopt, WithValues(std::move(func), value1, value2, value3), type);
}

void ToolsManager::OnClickAddListener(GameObject* tr, CallbackFun9 func, UnlockType unlockType, int id,
                                      AudioClipType type) {
  BindButton(tr, std::nullopt, WithValues(std::move(func), unlockType, id), type);
}

// Returns the emptied toggle for callers that need a listener of their own, as
// ToolsUI::SetUpgradeView does; null without a Toggle.
engine::ui::Toggle* ToolsManager::OnClickToggleAddListener1(GameObject* tr) { return ClearToggle(tr); }

void ToolsManager::OnClickToggleAddListener(GameObject* tr, CallbackFun func, AudioClipType type) {
  BindToggle(tr, std::move(func), type);
}

void ToolsManager::OnClickToggleAddListener(GameObject* tr, CallbackFun2 func, int value, AudioClipType type) {
  BindToggle(tr, WithValues(std::move(func), value), type);
}

void ToolsManager::OnClickToggleAddListener(GameObject* tr, CallbackFun7 func, ViewType vi, GameObject* go,
                                            AudioClipType type) {
  CallbackFun call;
  // As with the buttons, go is held weakly and func must cope with null once the object is gone.
  if (func) call = [func = std::move(func), vi, go = Weak(go)] { func(vi, go.get()); };
  BindToggle(tr, std::move(call), type);
}

void ToolsManager::OnClickToggleAddListener(GameObject* tr, CallbackFun8 func, const std::string& data,
                                            AudioClipType type) {
  // WithValues takes its values by value, so the listener holds its own copy of the string and the
  // caller's may go away after this call.
  BindToggle(tr, WithValues(std::move(func), data), type);
}
