/*
 * Sends the title screen's clicks to the sound manager, which is looked up at each click, so a
 * click does nothing while there is none.
 */
#include "arcade/fifteen/TitleUI.h"

#include "arcade/fifteen/GameManager.h"
#include "arcade/fifteen/SoundManager.h"
#include "toolkit/ToolsManager.h"

namespace {

void Bind(const engine::Handle<engine::GameObject>& button, void (SoundManager::*call)()) {
  if (!button) return;
  // The method pointer is captured by value, since the listener outlives this call.
  ToolsManager::OnClickAddListener(button.get(), [call] {
    if (SoundManager::Instance) (SoundManager::Instance->*call)();
  }, AudioClipType::Empty);
}

}  // namespace

void TitleUI::Start() {
  // Without a game manager the sound counts as on, so soundOn shows and soundOff is hidden.
  const bool on = !GameManager::Instance || GameManager::Instance->soundOn;
  if (soundOn) soundOn->SetActive(on);
  if (soundOff) soundOff->SetActive(!on);
  Bind(soundOn, &SoundManager::DisableSound);
  Bind(soundOff, &SoundManager::EnableSound);
  if (playButton) ToolsManager::OnClickAddListener(playButton.get(), [this] { PlayGame(); }, AudioClipType::Empty);
}

void TitleUI::PlayGame() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
}
