/*
 * Passes the tap to the current GameManager; without one, nothing happens.
 */
#include "arcade/fifteen/Restart.h"

#include "arcade/fifteen/GameManager.h"

void Restart::OnMouseDown() {
  if (GameManager::Instance) GameManager::Instance->Restart();
}
