/*
 * Toggles the start scene's two pages by switching children of the root on and off; no state is
 * kept besides their active flags, so repeating a call changes nothing.
 */
#include "core/startup/PrivacyControl.h"

#include "platform/engine/GameObject.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

void PrivacyControl::Awake() {
  toolkit::SetChildActive(&gameObject(), "GameDesc", false);
  toolkit::SetChildActive(&gameObject(), "GameDesc1", true);
}

void PrivacyControl::Start() {
  ToolsManager::OnClickAddListener(
      gameObject().FindChild("ButtonPlay"), [this] { ButtonPlay(); }, AudioClipType::DefaultButton);
}

void PrivacyControl::ButtonPlay() { toolkit::SetChildActive(&gameObject(), "GameDesc1", true); }

void PrivacyControl::OnClickIcon16() { toolkit::SetChildActive(&gameObject(), "GameDesc", true); }
