#pragma once
// The rewarded-video ad SDK's stand-in: start-up with its configuration, loading a
// video for a placement, showing it with its listeners, releasing it. Every listener
// call arrives on the main thread in a later frame. A shown video "plays" for the
// app setting "AdPlaySeconds" of the engine's real time (or what a test scripts),
// then reports as scripted: watched and closed, skipped and closed, or a video
// error. The configuration (with its personal data) is kept in the process only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AdSegmentInfo {
  std::string userId, channel, subChannel, userValueGroup;
  int age = 0;
  std::string gender;
  std::vector<std::pair<std::string, std::string>> custom;
};

struct AdMediationConfig {
  std::string localConfig;  // the SDK's own enciphered text, passed as stored
  AdSegmentInfo segment;
};

struct AdPrivacyConfig {
  bool canUseLocation = true;
  double latitude = 0, longitude = 0;
  bool canUsePhoneState = true;
  bool canUseWifiState = true;
  bool canUseAppList = true;
  bool canUseExternalStorage = true;
  bool canUseAndroidId = true;
  // Mediation privacy flags.
  bool canUseDeviceId = false;
  bool limitPersonalAds = false;
  bool programmaticRecommend = false;
  bool forbidAdvertisingId = false;
};

struct AdConfig {
  std::string appId;
  std::string appName;
  bool mediation = false;
  bool debug = false;
  AdMediationConfig mediationConfig;
  AdPrivacyConfig privacy;
};

struct AdSlot {
  std::string placementId;
  std::string userId;  // the player's id, reported back to the ad platform
  int orientation = 0;
  bool defaultMediationSlot = true;
};

class RewardVideoAd;

// The interaction listener of a shown video (also the listener of a repeated video).
class RewardAdListener {
 public:
  virtual ~RewardAdListener() = default;
  virtual void OnAdShow() {}
  virtual void OnAdVideoBarClick() {}
  virtual void OnAdClose() {}
  virtual void OnVideoComplete() {}
  virtual void OnVideoSkip() {}
  virtual void OnVideoError() {}
  virtual void OnRewardArrived(bool /*valid*/, int /*rewardType*/, const std::string& /*extraInfo*/) {}
};

class RewardAdLoadListener {
 public:
  virtual ~RewardAdLoadListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
};

// Downloads of advertised apps; the stand-in never starts one.
class AdDownloadListener {
 public:
  virtual ~AdDownloadListener() = default;
  virtual void OnIdle() {}
  virtual void OnDownloadFinished(const std::string& /*fileName*/) {}
};

class AdInteractionListener {
 public:
  virtual ~AdInteractionListener() = default;
  virtual void OnAdEvent(int /*code*/, const std::string& /*info*/) {}
};

struct PlayAgainAnswer {
  bool allowed = false;
  std::string rewardName;
  std::string rewardAmount;
};

// Asked whether a repeated video may follow, with the repeat count on offer.
class PlayAgainController {
 public:
  virtual ~PlayAgainController() = default;
  virtual void GetPlayAgainCondition(int nextPlayAgainCount, std::function<void(PlayAgainAnswer)> answer) = 0;
};

class RewardVideoAd : public std::enable_shared_from_this<RewardVideoAd> {
 public:
  explicit RewardVideoAd(AdSlot slot) : slot_(std::move(slot)) {}

  void SetInteractionListener(std::shared_ptr<RewardAdListener> listener) { listener_ = std::move(listener); }
  void SetAgainListener(std::shared_ptr<RewardAdListener> listener) { againListener_ = std::move(listener); }
  void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) { downloadListener_ = std::move(listener); }
  void SetAdInteractionListener(std::shared_ptr<AdInteractionListener> listener) { adListener_ = std::move(listener); }
  void SetPlayAgainController(std::shared_ptr<PlayAgainController> controller) { againController_ = std::move(controller); }

  // Plays the video once; a released or already shown video does nothing.
  void Show();
  // Releases the video: nothing more reaches its listeners.
  void Dispose();
  bool disposed() const { return disposed_; }
  const AdSlot& slot() const { return slot_; }
  // What the mediation reports about the shown video.
  std::string MediationInfo() const;

 private:
  using Call = void (*)(RewardAdListener&);
  // Calls the listener after delay seconds unless the video was released meanwhile.
  void Deliver(double delay, const std::shared_ptr<RewardAdListener>& listener, Call call);
  // Plays a watched video to its end on the listener: shown, completed, reward.
  void PlayWatched(double seconds, const std::shared_ptr<RewardAdListener>& listener, double startDelay);
  // After a watched video: a repeated one when the controller allows it, then the close.
  void AfterWatched(double seconds);

  AdSlot slot_;
  bool shown_ = false;
  bool disposed_ = false;
  std::shared_ptr<RewardAdListener> listener_, againListener_;
  std::shared_ptr<AdDownloadListener> downloadListener_;
  std::shared_ptr<AdInteractionListener> adListener_;
  std::shared_ptr<PlayAgainController> againController_;
};

struct AdSdk {
  // Starts the SDK; done(success, message) arrives in a later frame.
  static void Init(const AdConfig& config, std::function<void(bool success, const std::string& message)> done);
  // Loads a rewarded video; fails (OnError) unless the SDK started successfully.
  static void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardAdLoadListener> listener,
                                bool callbackOnMainThread = true);
};

// What tests script and read back. Reset before each test that uses ads.
struct AdScript {
  enum class Outcome { Close, Skip, Error };
  static void Reset();
  static void SetOutcome(Outcome outcome);
  // How long a video plays; below 0: the app setting "AdPlaySeconds".
  static void SetPlaySeconds(double seconds);
  static void SetInitSucceeds(bool succeeds);
  static void SetLoadFails(bool fails);
  // Offers a repeated video with this count after a watched one (0: none).
  static void SetPlayAgainCount(int count);
  static const AdConfig& LastConfig();
  static const AdSlot& LastSlot();
  static int LoadCount();
  static int ShowCount();
  // The controller's last answer to a repeated-video offer.
  static const PlayAgainAnswer& LastPlayAgainAnswer();
};

}  // namespace engine
