#pragma once
// What the pages of the small-game window share: the model's manager, the redraw
// once per game second, closing the window, and closing the dialogs a page may
// have opened when it hides.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/state/TSEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/feedback/GameEventBus.h"
#include "toolkit/CallbackFun.h"

class SmallGameManager;

class SmallGamePage : public engine::Component {
 public:
  // Closes every dialog of the dialog layer (toasts stay).
  void OnDisable() override;
  // Closes the small-game window.
  void Close() { CloseWindow(); }
  // The same for an answer that outlives its page (an ad, a server reply).
  static void CloseWindow();

 protected:
  // The run's small games; null before the start-up road made them.
  static SmallGameManager* Manager();
  // True once per game second: when the player state's game second has reached
  // UpdataTimer, which then moves to the next second.
  bool IsNewSecond();
  // A button that spends price magic bottles: it calls fn with the click sound and
  // shows the price against the bottles held.
  static void BindBottleButton(engine::GameObject* button, int price, CallbackFun fn);
  // Shows or hides go when it is there.
  static void SetActive(const engine::Handle<engine::GameObject>& go, bool active);
  // The page's meter: the slider "Bar" and its label "Bar/Text".
  void BindBar();
  void DrawBar(float share, const std::string& text);

  float UpdataTimer = 0;
  engine::Handle<engine::GameObject> m_Bar;
  engine::Handle<engine::GameObject> m_BarText;
};

// A page that draws itself (Show) whenever it is enabled and, while it is shown,
// on every game event of its list.
class FollowingPage : public SmallGamePage {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Show() = 0;

 protected:
  explicit FollowingPage(std::initializer_list<TSEvent> follows) : m_Follows(follows) {}

 private:
  std::vector<TSEvent> m_Follows;
  engine::GameEventSubscription m_Events;
};
