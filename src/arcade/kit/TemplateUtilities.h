#pragma once
// The static services of an arcade template, for its sound manager (its Instance, its
// button sound and PlayEffect): the button sound, scene loads, the shuffled order, the
// stored times, the real-time wait, and the template's links and prompts, which do
// nothing here.

#include <string>
#include <vector>

#include "arcade/kit/TemplateServices.h"
#include "arcade/kit/TemplateTime.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scenes.h"

namespace arcadekit {

template <class Sounds>
struct TemplateUtilities {
  // Plays the button sound.
  static void ButtonClickSound() {
    if (Sounds* sound = Sounds::Instance) sound->PlayEffect(sound->button);
  }
  static std::vector<int> GenerateShuffleIndices(int length) { return arcadekit::GenerateShuffleIndices(length); }
  // A plain scene load: the running tweens go on.
  static void GoToScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }
  static void StoreTime(const std::string& ppkey, const DateTime& time) { arcadekit::StoreTime(ppkey, time); }
  static DateTime GetTime(const std::string& ppkey, const DateTime& defaultTime) {
    return arcadekit::GetTime(ppkey, defaultTime);
  }
  static engine::Routine CRWaitForRealSeconds(float time) { return arcadekit::CRWaitForRealSeconds(time); }
  static void RateApp() {}
  static void ShowMoreGames() {}
  static void OpenFacebookPage() {}
  static void OpenTwitterPage() {}
};

}  // namespace arcadekit
