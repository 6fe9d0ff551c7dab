#pragma once
// The notice board (GamePaper), opened by the top bar's notice button. Its notice
// tab opens the notice address the server's time reply publishes and puts out the
// button's red dot for the day; its gift tab grants 5 magic bottles once per day
// number, stamped only once the server confirmed them, and carries the four
// player-group links. It always opens on the notice tab.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "smallgames/core/SmallGamePage.h"

class GamePaperView : public FollowingPage {
 public:
  static constexpr int kGiftBottles = 5;

  GamePaperView() : FollowingPage({}) {}

  void Awake() override;
  void Show() override;
  // 1 shows the notice tab, anything else the gift tab.
  void ButtonClick(int idx);
  // The notice: the day's stamp, the notice address, the red dot.
  void ButtonPlay1();
  // The day's gift, asked of the server.
  void ButtonPlay2();
  // The server's answer to the gift: on "OK" the counter shows the bottles and the
  // day is stamped; otherwise nothing changes.
  static void CallbackTask(bool ret, const std::string& str, int magicBottle);

  engine::Handle<engine::GameObject> m_View1;
  engine::Handle<engine::GameObject> m_View2;

 private:
  engine::GameObject* GiftButton() const;
};
