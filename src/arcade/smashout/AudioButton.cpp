/*
 * Passes a tap on to AudioManager's switch, then picks the picture again from the flag that the
 * switch has just changed.
 */
#include "arcade/smashout/AudioButton.h"

#include "arcade/smashout/AudioManager.h"

void AudioButton::SetButton() {
  const AudioManager* audio = AudioManager::Instance;
  if (!audio || !spriteButton) return;
  if (efx)
    spriteButton->sprite = audio->IsEfxMute() ? efxOffSprite : efxOnSprite;
  else
    spriteButton->sprite = audio->IsMusicMute() ? musicOffSprite : musicOnSprite;
}

void AudioButton::MusicButtonClicked() {
  if (AudioManager* audio = AudioManager::Instance) {
    audio->MuteMusic();
    audio->PlayEffects(audio->buttonClick);
  }
  SetButton();
}

void AudioButton::EfxButtonClicked() {
  if (AudioManager* audio = AudioManager::Instance) {
    // Switched before the click, so PlayEffects drops the click when the effects have just gone
    // off.
    audio->MuteEfx();
    audio->PlayEffects(audio->buttonClick);
  }
  SetButton();
}
