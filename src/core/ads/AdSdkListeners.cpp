/*
 * Turns the calls of the ad SDK into trace lines and, for the few that matter, into calls on
 * AdSdkManager. A loaded video, a close and a video error go through WithWrapper to the wrapper's
 * OnVideoLoaded, OnVideoClosed and OnVideoError, which change its state and report the outcome.
 * The listeners for repeated videos hold no wrapper reference at all. AdListeners makes the whole
 * set once, and the wrapper attaches the same objects to each video it shows.
 */
#include "core/ads/AdSdkListeners.h"

#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "core/ads/AdSdkManager.h"
#include "toolkit/OutLog.h"

namespace ads {

namespace {

void Trace(const std::string& line) { OutLog::Log("AdSdk " + line + " (" + ThreadNote() + ")"); }

// Calls fn with the wrapper when it still exists.
void WithWrapper(const WrapperRef& wrapper, const std::function<void(AdSdkManager&)>& fn) {
  // Two tests are needed: lock fails once the wrapper's shared pointer is freed, and the inner
  // pointer is null when the destructor has cleared it while another holder still keeps the shared
  // pointer alive.
  if (auto self = wrapper.lock(); self && *self) fn(**self);
}

class LoadListener : public engine::RewardAdLoadListener {
 public:
  explicit LoadListener(WrapperRef wrapper) : wrapper_(std::move(wrapper)) {}
  void OnError(int code, const std::string& message) override {
    Trace("load error " + std::to_string(code) + ": " + message);
  }
  void OnRewardVideoAdLoad(std::shared_ptr<engine::RewardVideoAd> ad) override {
    Trace("video loaded");
    WithWrapper(wrapper_, [&ad](AdSdkManager& m) { m.OnVideoLoaded(std::move(ad)); });
  }
  // Leaves the wrapper alone: a video counts as held from the load report, not from this one.
  void OnRewardVideoCached(std::shared_ptr<engine::RewardVideoAd>) override { Trace("video cached"); }

 private:
  WrapperRef wrapper_;
};

// The shown video's listener: the close and the error are the outcomes; the rest
// is traced only. The reward is granted on the close, not on the reward report.
class InteractionListener : public engine::RewardAdListener {
 public:
  explicit InteractionListener(WrapperRef wrapper) : wrapper_(std::move(wrapper)) {}
  void OnAdShow() override {
    WithWrapper(wrapper_, [](AdSdkManager& m) {
      // The details are read from the wrapper's held video, so this line is traced only while the
      // wrapper exists.
      Trace("shown: " + (m.rewardAd ? m.rewardAd->MediationInfo() : std::string("no video held")));
    });
  }
  void OnAdVideoBarClick() override { Trace("bar clicked"); }
  void OnAdClose() override {
    Trace("closed");
    WithWrapper(wrapper_, [](AdSdkManager& m) { m.OnVideoClosed(); });
  }
  void OnVideoComplete() override { Trace("completed"); }
  void OnVideoSkip() override { Trace("skipped"); }
  void OnVideoError() override {
    Trace("video error");
    WithWrapper(wrapper_, [](AdSdkManager& m) { m.OnVideoError(); });
  }
  void OnRewardArrived(bool valid, int rewardType, const std::string& extraInfo) override {
    Trace("reward " + std::string(valid ? "valid" : "invalid") + " type " + std::to_string(rewardType) + " " +
          extraInfo);
  }

 private:
  WrapperRef wrapper_;
};

// A repeated video grants nothing in the game: every call is traced only.
class AgainListener : public engine::RewardAdListener {
 public:
  void OnAdShow() override { Trace("repeat shown"); }
  void OnAdVideoBarClick() override { Trace("repeat bar clicked"); }
  void OnAdClose() override { Trace("repeat closed"); }
  void OnVideoComplete() override { Trace("repeat completed"); }
  void OnVideoSkip() override { Trace("repeat skipped"); }
  void OnVideoError() override { Trace("repeat video error"); }
  void OnRewardArrived(bool valid, int, const std::string&) override {
    Trace(std::string("repeat reward ") + (valid ? "valid" : "invalid"));
  }
};

// Allows every repeated video the SDK offers, naming the count in gold.
class AgainController : public engine::PlayAgainController {
 public:
  void GetPlayAgainCondition(int nextPlayAgainCount, std::function<void(engine::PlayAgainAnswer)> answer) override {
    // The counter is static, so the controller can record it without a reference to the wrapper.
    AdSdkManager::MNextPlayAgainCount = nextPlayAgainCount;
    Trace("repeat offered " + std::to_string(nextPlayAgainCount));
    // A count of 2 answers true with "金币" and "2个". The test comes first because calling an empty
    // std::function throws.
    if (answer) answer({true, "金币", std::to_string(nextPlayAgainCount) + "个"});
  }
};

}  // namespace

// Shared ownership lets the SDK keep a listener longer than the wrapper lives. The download and
// ad-interaction listeners are plain base objects, so this code adds no reaction to their events.
AdListeners::AdListeners(const WrapperRef& wrapper)
    : load(std::make_shared<LoadListener>(wrapper)),
      interaction(std::make_shared<InteractionListener>(wrapper)),
      again(std::make_shared<AgainListener>()),
      download(std::make_shared<engine::AdDownloadListener>()),
      adInteraction(std::make_shared<engine::AdInteractionListener>()),
      againController(std::make_shared<AgainController>()) {}

const char* ThreadNote() {
  // Before any wrapper is built, MainThreadId is the default id, which matches no running thread,
  // so the answer is "not the main thread".
  return std::this_thread::get_id() == AdSdkManager::MainThreadId ? "main thread" : "not the main thread";
}

}  // namespace ads
