/*
 * Checks the state after the frame's updates and switches off its own object.
 */
#include "arcade/smashout/MenuLeavesOnPlay.h"

#include "arcade/smashout/UIManager4.h"
#include "platform/engine/GameObject.h"

void MenuLeavesOnPlay::LateUpdate() {
  if (uIManager && uIManager->GetGameState4() == GameState4::PLAYING) gameObject().SetActive(false);
}
