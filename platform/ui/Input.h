#pragma once
// Pointer input of the UI as the player's touches bring it, injected by tests and the
// headless driver at an object (by path, "UIControl/ButtonBarView/Button") or at a
// screen point.
//
// An event goes to the first object, from the target up through its parents, that
// has an active and enabled component handling it, and to every such component of
// that object (so a tap on a button's label reaches the button). Enter and exit reach
// the target and every parent. Paths find active objects only: an inactive or missing
// object takes nothing and the call answers false. Widgets decide themselves whether
// they are interactable: a click on a button that is not does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine::ui {

struct Input {
  // A tap: pointer down, pointer up and click. True when a click handler took it.
  static bool Click(std::string_view path);
  static bool Click(GameObject* target);
  static bool PointerDown(std::string_view path);
  static bool PointerUp(std::string_view path);
  static bool PointerEnter(std::string_view path);
  static bool PointerExit(std::string_view path);
  // A drag: begin, any number of moves by a screen delta, end.
  static bool BeginDrag(std::string_view path);
  static bool Drag(std::string_view path, Vector2 delta);
  static bool EndDrag(std::string_view path);

  // Widgets used as the player would: nothing happens (false) when the widget is
  // missing, inactive or not interactable.
  static bool SetSliderValue(std::string_view path, float value);
  static bool SelectOption(std::string_view path, int index);
  // Types the text into an input field and ends the edit.
  static bool EnterText(std::string_view path, const std::string& text);

  // The objects whose graphics (ray targets) lie under a screen point, the one drawn
  // on top first: higher canvas sorting order, then later siblings and children.
  static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
  static bool IsPointerOverUI(Vector2 screenPoint) { return !RaycastAll(screenPoint).empty(); }
  // The same at the device pointer's position (DeviceInput::mousePosition).
  static std::vector<GameObject*> RaycastAtPointer();
  static bool IsPointerOverUI() { return !RaycastAtPointer().empty(); }
  // A tap on the topmost object under the point.
  static bool ClickAt(Vector2 screenPoint);
};

}  // namespace engine::ui
