#pragma once
// The listeners the ad wrapper gives the SDK: one for loads, and the set attached
// to every shown video. They reach the wrapper through a weak reference.

#include <memory>

#include "platform/sdk/AdSdk.h"

class AdSdkManager;

namespace ads {

using WrapperRef = std::weak_ptr<AdSdkManager*>;

struct AdListeners {
  explicit AdListeners(const WrapperRef& wrapper);

  std::shared_ptr<engine::RewardAdLoadListener> load;
  std::shared_ptr<engine::RewardAdListener> interaction;
  std::shared_ptr<engine::RewardAdListener> again;
  std::shared_ptr<engine::AdDownloadListener> download;
  std::shared_ptr<engine::AdInteractionListener> adInteraction;
  std::shared_ptr<engine::PlayAgainController> againController;
};

// Whether the calling thread is the one that created the wrapper, for trace lines.
const char* ThreadNote();

}  // namespace ads
