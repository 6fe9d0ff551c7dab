#pragma once
// The app's wrapper of the rewarded-video ad SDK: starts it with the app's
// configuration, keeps one loaded video, shows it with the game's listeners and
// loads the next one after a closed video. The listeners hand the outcome of a
// shown video to UserControl::SDKCallbackAD: true when it closed (watched or
// skipped), false on a video error.

#include <memory>
#include <string>
#include <thread>

#include "platform/sdk/AdSdk.h"

namespace ads {
struct AdListeners;
}

class AdSdkManager {
 public:
  AdSdkManager();
  ~AdSdkManager();
  AdSdkManager(const AdSdkManager&) = delete;
  AdSdkManager& operator=(const AdSdkManager&) = delete;

  // Starts the SDK. playerId (the player's id at the game server) is the user id
  // of every video loaded from then on. Whether the start succeeds or not, its
  // answer loads the first video.
  void Init(std::string playerId);
  void SdkInitCallback(bool success, const std::string& message);

  // Load a video for the rewarded placement (or the second placement), first
  // releasing the one held; the video is held from the moment it arrives.
  void LoadRewardAd();
  void LoadMediationRewardAd();
  // True while a video is held.
  bool CheckRewardAd() const { return rewardAd != nullptr; }
  // Show the held video with the game's listeners; nothing when none is held.
  void ShowRewardAd();
  void ShowMediationRewardAd();
  // Releases the held video.
  void DisposeAds();

  engine::AdMediationConfig GetMediationConfig() const;
  engine::AdPrivacyConfig GetPrivacyConfiguration() const;

  // What the listeners report.
  void OnVideoLoaded(std::shared_ptr<engine::RewardVideoAd> ad);
  void OnVideoClosed();
  void OnVideoError();

  std::shared_ptr<engine::RewardVideoAd> rewardAd;
  // True from the show of a video until it closes or fails.
  bool m_IsShow = false;
  // The thread that created the wrapper; the trace lines say whether a listener
  // call arrives on it.
  static std::thread::id MainThreadId;
  // The SDK's counters of repeated videos: the one playing and the one offered next.
  static int MNowPlayAgainCount;
  static int MNextPlayAgainCount;

 private:
  void LoadReward(const std::string& placementId);
  void ShowReward();

  std::string m_PlayerId;
  // The listeners hold the wrapper weakly through this, so a call that arrives
  // after the wrapper is gone reaches nobody.
  std::shared_ptr<AdSdkManager*> m_Self;
  std::unique_ptr<ads::AdListeners> m_Listeners;
};
