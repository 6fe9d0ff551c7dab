#pragma once
// The panels of the start scene: the first-launch notice, its agreement panel with
// the two agreement texts, and the description overlay.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

// The notice: "ButtonPlay1" closes it, "ButtonPlay2" accepts and goes on to "Login",
// "Button1" and "Button2" open agreement text 1 or 2.
class GameDesc1View : public engine::Component {
 public:
  // Binds the buttons; a stored sign-in skips the notice at once.
  void Awake() override;
  void OnEnable() override {}
  void Show() {}

  // Hides the notice and loads "Login".
  void Open();
  void Close();
  void Button1();
  void Button2();

  // The agreement panel (carrying GameAgreementView).
  engine::Handle<engine::GameObject> m_GameAgreement;

 private:
  void ShowAgreement(int flag);
};

// The agreement panel: "ScrollViewConversation1" and "ScrollViewConversation2", one
// shown at a time, and "ButtonPlay" to close.
class GameAgreementView : public engine::Component {
 public:
  void Awake() override;
  // Shows the panel with text 1 when flag is 1, otherwise text 2.
  void Show(int flag);
  void Close();
};

// The description overlay: "ButtonDesc2" (hidden) and "ButtonPlay" to close.
class GameDescView : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override {}
  void Show() {}
  void Close();
};
