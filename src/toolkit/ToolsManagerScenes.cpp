// The main game's scene switch.

#include "platform/engine/Scenes.h"
#include "platform/tween/Tween.h"
#include "toolkit/ToolsManager.h"

void ToolsManager::LoadScene(const std::string& name) {
  // A refused load leaves the current scene running, so its tweens must go on too.
  if (engine::SceneManager::IsRegistered(name)) engine::tween::KillAll();
  engine::SceneManager::LoadScene(name);
}
