#pragma once
// The template's static services (see arcadekit for those both arcade templates share).

#include "arcade/kit/TemplateUtilities.h"
#include "arcade/tessmove/SoundManager.h"

namespace Tessmove {

struct Utilities : arcadekit::TemplateUtilities<SoundManager> {};

}  // namespace Tessmove
