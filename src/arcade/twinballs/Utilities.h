#pragma once
// The template's static services (see arcadekit for those both arcade templates share).

#include <string>
#include <vector>

#include "arcade/kit/TemplateTime.h"
#include "platform/engine/Routine.h"

namespace Gyrolet {

struct Utilities {
  // Plays the button sound.
  static void ButtonClickSound();
  static std::vector<int> GenerateShuffleIndices(int length);
  static void GoToScene(const std::string& sceneName);
  static void StoreTime(const std::string& ppkey, const arcadekit::DateTime& time);
  static arcadekit::DateTime GetTime(const std::string& ppkey, const arcadekit::DateTime& defaultTime);
  static engine::Routine CRWaitForRealSeconds(float time);
  // The template's links and prompts: nothing to do here.
  static void RateApp() {}
  static void ShowMoreGames() {}
  static void OpenFacebookPage() {}
  static void OpenTwitterPage() {}
  static void ContactUs() {}
};

}  // namespace Gyrolet
