#pragma once
// The template's static services (see arcadekit for those both arcade templates share).

#include "arcade/kit/TemplateUtilities.h"
#include "arcade/twinballs/SoundManager.h"

namespace Gyrolet {

struct Utilities : arcadekit::TemplateUtilities<SoundManager> {
  static void ContactUs() {}
};

}  // namespace Gyrolet
