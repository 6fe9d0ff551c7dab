/*
 * Runs a cycle around one held video: Init starts the SDK, its answer triggers a load,
 * OnVideoLoaded stores the video, ShowReward shows it, and a close loads the next. rewardAd is the
 * state that the steps share; it is empty from the start of a load until the video arrives, and
 * requests in that gap find nothing to show. Outcomes leave through ReportOutcome, after the
 * wrapper has updated its own state.
 */
#include "core/ads/AdSdkManager.h"

#include <utility>

#include "core/ads/AdSdkListeners.h"
#include "core/state/UserControl.h"
#include "platform/base/AppSettings.h"
#include "toolkit/OutLog.h"

std::thread::id AdSdkManager::MainThreadId;
int AdSdkManager::MNowPlayAgainCount = 0;
int AdSdkManager::MNextPlayAgainCount = 0;

namespace {

constexpr const char* kAppTitle = "Brindlewick";

std::string RewardPlacementId() { return engine::AppSettings::GetString("AdRewardPlacementId"); }
std::string MediationPlacementId() { return engine::AppSettings::GetString("AdMediationPlacementId"); }

void ReportOutcome(bool closed) {
  if (UserControl::Instance) UserControl::Instance->SDKCallbackAD(closed);
}

}  // namespace

// m_Self is declared before m_Listeners and so is built first; the listeners take their weak
// reference from it and would get an empty one in the opposite order.
AdSdkManager::AdSdkManager()
    : m_Self(std::make_shared<AdSdkManager*>(this)), m_Listeners(std::make_unique<ads::AdListeners>(m_Self)) {
  MainThreadId = std::this_thread::get_id();
}

// Clears the shared pointer's target, so a callback that has already locked it finds null instead
// of a destroyed wrapper.
AdSdkManager::~AdSdkManager() { *m_Self = nullptr; }

void AdSdkManager::Init(std::string playerId) {
  // Stored before the SDK starts, because the start-up answer loads a video at once and LoadReward
  // copies this id into the slot.
  m_PlayerId = std::move(playerId);
  engine::AdConfig config;
  config.appId = engine::AppSettings::GetString("AdAppId");
  config.appName = kAppTitle;
  config.mediation = true;
  config.debug = false;
  config.mediationConfig = GetMediationConfig();
  config.privacy = GetPrivacyConfiguration();
  engine::AdSdk::Init(config, [self = std::weak_ptr<AdSdkManager*>(m_Self)](bool success, const std::string& message) {
    if (auto wrapper = self.lock(); wrapper && *wrapper) (*wrapper)->SdkInitCallback(success, message);
  });
}

void AdSdkManager::SdkInitCallback(bool success, const std::string& message) {
  OutLog::Log(std::string("AdSdk start-up ") + (success ? "succeeded: " : "failed: ") + message + " (" +
              ads::ThreadNote() + ")");
  LoadRewardAd();  // also after a failed start: the load then fails on its own
}

engine::AdMediationConfig AdSdkManager::GetMediationConfig() const {
  engine::AdMediationConfig mediation;
  mediation.localConfig = engine::AppSettings::GetString("AdMediationConfig");  // the SDK's own text, as stored
  mediation.segment.userId = "sample-user";
  mediation.segment.channel = "sample-channel";
  mediation.segment.subChannel = "sample-sub-channel";
  mediation.segment.userValueGroup = "sample-value-group";
  mediation.segment.age = 18;
  mediation.segment.gender = "male";
  mediation.segment.custom = {{"customKey", "customValue"}};
  return mediation;
}

engine::AdPrivacyConfig AdSdkManager::GetPrivacyConfiguration() const {
  engine::AdPrivacyConfig privacy;
  privacy.canUseLocation = false;
  privacy.latitude = 39.4;
  privacy.longitude = 115.7;
  privacy.canUsePhoneState = false;
  // Wi-Fi state, app list, external storage and Android id stay at the SDK's defaults (on).
  privacy.canUseDeviceId = false;
  privacy.limitPersonalAds = false;
  privacy.programmaticRecommend = false;
  privacy.forbidAdvertisingId = false;
  return privacy;
}

// Both placements fill the same rewardAd, so loading from one releases a video held from the
// other.
void AdSdkManager::LoadRewardAd() { LoadReward(RewardPlacementId()); }
void AdSdkManager::LoadMediationRewardAd() { LoadReward(MediationPlacementId()); }

void AdSdkManager::LoadReward(const std::string& placementId) {
  // Released before the new request goes out, so CheckRewardAd is false until OnVideoLoaded runs.
  DisposeAds();
  engine::AdSlot slot;
  slot.placementId = placementId;
  slot.userId = m_PlayerId;
  slot.orientation = 0;
  slot.defaultMediationSlot = true;
  engine::AdSdk::LoadRewardVideoAd(slot, m_Listeners->load, /*callbackOnMainThread=*/true);
}

void AdSdkManager::ShowRewardAd() { ShowReward(); }
void AdSdkManager::ShowMediationRewardAd() { ShowReward(); }

void AdSdkManager::ShowReward() {
  if (!rewardAd) return;
  rewardAd->SetInteractionListener(m_Listeners->interaction);
  rewardAd->SetAgainListener(m_Listeners->again);
  rewardAd->SetDownloadListener(m_Listeners->download);
  rewardAd->SetAdInteractionListener(m_Listeners->adInteraction);
  rewardAd->SetPlayAgainController(m_Listeners->againController);
  // Set before Show, so that a close or error reported from inside that call has the last word and
  // leaves the flag false.
  m_IsShow = true;
  rewardAd->Show();
}

void AdSdkManager::DisposeAds() {
  // Makes a repeated release harmless: the first call empties the pointer and the next one returns
  // here.
  if (!rewardAd) return;
  rewardAd->Dispose();
  rewardAd.reset();
}

void AdSdkManager::OnVideoLoaded(std::shared_ptr<engine::RewardVideoAd> ad) { rewardAd = std::move(ad); }

void AdSdkManager::OnVideoClosed() {
  m_IsShow = false;
  // The next video comes from the rewarded placement, whichever placement the closed one came
  // from. The load is requested before the outcome is reported, so it is already under way when
  // the game reacts.
  if (rewardAd) LoadRewardAd();  // releases the watched video first
  ReportOutcome(true);           // skipped or watched to the end alike
}

void AdSdkManager::OnVideoError() {
  m_IsShow = false;
  // A failed video cannot be shown again: let it go, so the next request says
  // that no video is ready instead of waiting on it. No new load starts here.
  DisposeAds();
  ReportOutcome(false);
}
