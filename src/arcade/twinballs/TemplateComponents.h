#pragma once
// The game template's components that a TwinBalls visit does not reach: the screenshot
// grabber (live: it captures the main camera at each death), the share preview and the
// reward animation that nothing opens, the daily reward timer that nothing asks, and
// the holders of settings for ads, scores, achievements, the back button and ratings.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Textures.h"
#include "toolkit/AndroidBackButtonHandler.h"
#include "toolkit/Singleton.h"

namespace Gyrolet {

enum class ImageFormat : int { PNG = 0, GIF = 1, Both = 2 };

// Keeps its object across scene loads (a later copy removes itself). At each death, unless
// sharing is switched off or the format has no still picture, it draws the main camera into
// a picture of the screen's size, gives the camera back the next frame and on the one
// after copies the picture into CapturedScreenshot (made once: RGB, no mipmaps).
class ScreenshotSharer : public QV::Singleton<ScreenshotSharer> {
 public:
  bool disableSharing = false;
  ImageFormat sharedImageFormat = ImageFormat::GIF;
  std::string shareMessage = "Awesome! I've just scored [score] in [AppName]! [#AppName]";
  std::string pngFilename = "screenshot";
  std::unique_ptr<engine::Texture2D> CapturedScreenshot;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CRCaptureScreenshot();
};

// The preview of the captured picture, still or animated; sharing only writes a trace.
class ShareUIController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> stillPreview, animatedPreview;
  bool showingAnimated = false;

  void ShowStillPreview();
  void ShowAnimatedPreview();
  void ToggleAnimatedPreview();
  void ShareStill();
  void ShareAnimated();
};

// A gift box that shakes, grows and opens on a reward, counting it up before the wallet gains it.
class RewardUIController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> rewardPanel, giftBox, rewardCounter, congratsText, sunburst;
  engine::Handle<engine::Animator> animator;
  bool isRewarding = false;

  void Reward(int rewardValue);
  // Hides the panel unless a reward plays.
  void Close();

 private:
  engine::Routine CRReward(int rewardValue);
};

// The next daily reward's time, stored as StoreTime writes it, kept across scene loads;
// nothing asks for a reward.
class DailyRewardController : public QV::Singleton<DailyRewardController> {
 public:
  static constexpr const char* NEXT_REWARD_TIME_PPK = "TPKIT_NEXT_DAILY_REWARD_TIME";

  int rewardIntervalHours = 6, rewardIntervalMinutes = 0, rewardIntervalSeconds = 0;
  int minRewardValue = 20, maxRewardValue = 50;

  // Seconds until the next reward is due (now when none is stored).
  double TimeUntilReward() const;
  bool CanRewardNow() const { return TimeUntilReward() <= 0; }
  // A reward from minRewardValue to maxRewardValue, both included.
  int GetRandomReward() const;
  // The next reward is due one interval from now.
  void ResetNextRewardTime();
};

// Settings of the template's ads, kept across scene loads; it shows none.
class AdDisplayer : public QV::Singleton<AdDisplayer> {
 public:
  enum class BannerPosition : int { Top = 0, Bottom = 1 };
  bool showBannerAd = true;
  BannerPosition bannerAdPosition = BannerPosition::Bottom;
  bool showInterstitialAd = true;
  int gamesPerInterstitial = 3;
  float showInterstitialDelay = 2;
  bool showRewardedAd = true;
  int rewardedAdCoins = 50;
};

// Holders of settings and texts that do nothing.
class ScoreReporter : public engine::Component {
 public:
  std::string leaderboardName = "Score";
};

class AchievementUnlocker : public engine::Component {
 public:
  struct ScoreAchievement {
    std::string achievementName;
    int scoreToUnlock = 0;
  };
  std::vector<ScoreAchievement> scoreAchievements{{"Pass 10", 10}, {"Pass 50", 50}, {"Pass 100", 100}};
};

// The exit question of the device's back button: the main game's holder of its texts.
using AndroidBackButtonHandler = ::AndroidBackButtonHandler;

class RatingRequester : public engine::Component {
 public:
  int firstRequestAfterGames = 2;
  int requestEveryGames = 10;
  int firstRequestAfterDays = 14;
  int requestEveryDays = 14;
};

}  // namespace Gyrolet
