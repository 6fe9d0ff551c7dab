/*
 * Holds four separate pieces of behaviour. The screenshot routine starts from PlayerDied and
 * spreads its work over several frames, lending the main camera a picture to draw into. The share
 * preview switches between two objects. The reward routine plays its steps in a fixed order, with
 * isRewarding barring a second start and an early close. The daily timer works from one stored
 * time, which ResetNextRewardTime moves forward.
 */
#include "arcade/twinballs/TemplateComponents.h"

#include "arcade/twinballs/CoinManager.h"
#include "arcade/twinballs/PlayerController.h"
#include "arcade/twinballs/SoundManager.h"
#include "arcade/twinballs/Utilities.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "toolkit/Widgets.h"

namespace Gyrolet {

// ---- the screenshot grabber ------------------------------------------------

void ScreenshotSharer::Awake() {
  QV::Singleton<ScreenshotSharer>::Awake();
  // This replaces the GIF default, and without it the check at a death would start no capture.
  sharedImageFormat = ImageFormat::PNG;
}

void ScreenshotSharer::OnEnable() {
  if (GetInstance() != this) return;  // a later copy, on its way out
  PlayerController::PlayerDied.Add(this, [this] {
    if (!disableSharing && (sharedImageFormat == ImageFormat::PNG || sharedImageFormat == ImageFormat::Both))
      StartCoroutine(CRCaptureScreenshot());
  });
}

void ScreenshotSharer::OnDisable() { PlayerController::PlayerDied.Remove(this); }

engine::Routine ScreenshotSharer::CRCaptureScreenshot() {
  co_await engine::WaitForEndOfFrame();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) co_return;
  // The routine owns the picture, so the camera has to let go of it before the routine ends.
  const auto picture = std::make_unique<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), 24);
  // The camera can disappear during the wait, so a handle is kept to find out before it is given
  // back.
  const engine::Handle<engine::Camera> drawing = engine::MakeHandle(camera);
  camera->targetTexture = picture.get();  // it draws into the picture at this frame's end
  co_await engine::NextFrame();
  if (engine::Camera* back = drawing.get()) back->targetTexture = nullptr;
  co_await engine::NextFrame();
  if (!CapturedScreenshot)
    CapturedScreenshot = std::make_unique<engine::Texture2D>(picture->width(), picture->height(),
                                                             engine::TextureFormat::RGB24, false);
  // ReadPixels copies from the active render texture, so the picture is made active just for the
  // copy and then released.
  engine::RenderTexture::SetActive(picture.get());
  CapturedScreenshot->ReadPixels(0, 0, picture->width(), picture->height(), 0, 0);
  CapturedScreenshot->Apply();
  engine::RenderTexture::SetActive(nullptr);
}

// ---- the share preview -----------------------------------------------------

void ShareUIController::ShowStillPreview() {
  // The flag is set even if a preview object is gone, so the toggle follows the last choice and
  // not what is visible.
  showingAnimated = false;
  if (engine::GameObject* still = stillPreview.get()) still->SetActive(true);
  if (engine::GameObject* animated = animatedPreview.get()) animated->SetActive(false);
}

void ShareUIController::ShowAnimatedPreview() {
  showingAnimated = true;
  if (engine::GameObject* still = stillPreview.get()) still->SetActive(false);
  if (engine::GameObject* animated = animatedPreview.get()) animated->SetActive(true);
}

void ShareUIController::ToggleAnimatedPreview() {
  if (showingAnimated)
    ShowStillPreview();
  else
    ShowAnimatedPreview();
}

void ShareUIController::ShareStill() { engine::Debug::Log("TwinBalls share: still picture"); }
void ShareUIController::ShareAnimated() { engine::Debug::Log("TwinBalls share: animated picture"); }

// ---- the reward animation --------------------------------------------------

namespace {

constexpr double kShakeSeconds = 2, kShakeStep = 0.07, kCountStep = 0.03, kRewardedDelay = 0.2, kShowSeconds = 3;
constexpr double kGrowSeconds = 0.5;
constexpr float kGrowTo = 20;

}  // namespace

void RewardUIController::Reward(int rewardValue) {
  // A reward asked for while another plays is dropped, not queued, and its coins are not added.
  if (isRewarding) return;
  isRewarding = true;
  if (engine::GameObject* panel = rewardPanel.get()) panel->SetActive(true);
  StartCoroutine(CRReward(rewardValue));
}

void RewardUIController::Close() {
  if (engine::GameObject* panel = rewardPanel.get(); panel && !isRewarding) panel->SetActive(false);
}

engine::Routine RewardUIController::CRReward(int rewardValue) {
  engine::GameObject* box = giftBox.get();
  const engine::Vector3 size = box ? box->transform().localScale : engine::Vector3::One();
  // Runs by elapsed time, at most 29 shakes in the 2 seconds. Each shake scales the stored size,
  // so the random factors do not build up, and the box is looked up again after each wait because
  // it may be gone.
  for (const double start = engine::Time::time(); engine::Time::time() - start < kShakeSeconds;) {
    if ((box = giftBox.get())) {
      box->transform().localEulerAngles = {0, 0, engine::Random::Range(-10.0f, 10.0f)};
      box->transform().localScale = size * engine::Random::Range(0.9f, 1.3f);
    }
    co_await engine::WaitForSeconds(kShakeStep);
  }
  // The factor rises evenly from 1 to 20: at 0.25 s it is 1 + 19 * 0.5 = 10.5. The last pass
  // starts below 0.5 s and the cap stops it at exactly 20, however long the frame.
  for (double grown = 0; grown < kGrowSeconds;) {
    grown += engine::Time::deltaTime();
    if ((box = giftBox.get())) box->transform().localScale = size * (1 + (kGrowTo - 1) * std::min(1.0, grown / kGrowSeconds));
    co_await engine::NextFrame();
  }
  if ((box = giftBox.get())) {
    box->SetActive(false);
    // The original size is put back while the box is hidden, so the next reward measures the right
    // one.
    box->transform().localScale = size;
  }
  // Counting to 50 takes at least 1.5 s; a value of zero or less skips the count.
  for (int shown = 1; shown <= rewardValue; ++shown) {
    toolkit::SetText(rewardCounter.get(), std::to_string(shown));
    if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->tick);
    co_await engine::WaitForSeconds(kCountStep);
  }
  // The wallet gains the whole sum in one call, so a routine stopped during the count adds
  // nothing.
  if (CoinManager::Instance) CoinManager::Instance->AddCoins(rewardValue);
  co_await engine::WaitForSeconds(kRewardedDelay);
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->rewarded);
  if (engine::GameObject* text = congratsText.get()) text->SetActive(true);
  if (engine::GameObject* burst = sunburst.get()) burst->SetActive(true);
  if (engine::Animator* a = animator.get()) a->SetTrigger("Reward");
  co_await engine::WaitForSeconds(kShowSeconds);
  // Until this point Close leaves the panel open and Reward refuses to start.
  isRewarding = false;
}

// ---- the daily reward timer ------------------------------------------------

double DailyRewardController::TimeUntilReward() const {
  // One reading serves as both the fallback and the reference, so with no stored time the result
  // is 0 and CanRewardNow holds.
  const arcadekit::DateTime now = arcadekit::DateTime::Now();
  return Utilities::GetTime(NEXT_REWARD_TIME_PPK, now).SecondsSince(now);
}

// The upper bound of a whole-number Range is left out, hence the + 1: 20 and 51 give 20 to 50.
int DailyRewardController::GetRandomReward() const { return engine::Random::Range(minRewardValue, maxRewardValue + 1); }

void DailyRewardController::ResetNextRewardTime() {
  // The defaults of 6, 0 and 0 give 21600 seconds.
  const double interval = rewardIntervalHours * 3600.0 + rewardIntervalMinutes * 60.0 + rewardIntervalSeconds;
  Utilities::StoreTime(NEXT_REWARD_TIME_PPK, arcadekit::DateTime::Now().AddSeconds(interval));
}

}  // namespace Gyrolet
