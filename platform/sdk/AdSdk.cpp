/*
 * Plays out scripted ad sessions against one process-wide state, which AdScript fills and reads
 * back. Listeners are called from calls queued with sdk::Later, so a load can succeed only once
 * Init's own queued call has set started. Show lays out the events of one video on that queue; a
 * watched video then goes on to AfterWatched, which settles a repeat before the close is reported.
 */
#include "platform/sdk/AdSdk.h"

#include "platform/base/AppSettings.h"
#include "platform/sdk/SdkCallbacks.h"

namespace engine {

namespace {

struct AdState {
  AdConfig config;
  AdSlot lastSlot;
  bool started = false;
  bool initSucceeds = true;
  bool loadFails = false;
  AdScript::Outcome outcome = AdScript::Outcome::Close;
  double playSeconds = -1;
  int playAgainCount = 0;
  int loads = 0;
  int shows = 0;
  PlayAgainAnswer lastAnswer;
};

AdState& State() {
  static AdState state;
  return state;
}

double PlaySeconds() {
  if (State().playSeconds >= 0) return State().playSeconds;
  return static_cast<double>(AppSettings::GetInt("AdPlaySeconds", 5));
}

}  // namespace

// The queued call shares ownership of the ad and the listener, so both outlive the wait. disposed_
// is read when the call comes due, which lets a later Dispose silence it. shared_from_this needs
// an ad that a shared_ptr already owns.
void RewardVideoAd::Deliver(double delay, const std::shared_ptr<RewardAdListener>& listener, Call call) {
  if (!listener) return;
  sdk::Later(
      [self = shared_from_this(), listener, call] {
        if (!self->disposed_) call(*listener);
      },
      delay);
}

void RewardVideoAd::PlayWatched(double seconds, const std::shared_ptr<RewardAdListener>& listener, double startDelay) {
  Deliver(startDelay, listener, [](RewardAdListener& l) { l.OnAdShow(); });
  // Completion is queued before the reward because both are due together: with 5 seconds and no
  // start delay, the show is due at 0 and these two at 5.
  Deliver(startDelay + seconds, listener, [](RewardAdListener& l) { l.OnVideoComplete(); });
  Deliver(startDelay + seconds, listener, [](RewardAdListener& l) { l.OnRewardArrived(true, 0, "{}"); });
}

void RewardVideoAd::Show() {
  if (shown_ || disposed_) return;
  shown_ = true;
  ++State().shows;
  const double seconds = PlaySeconds();
  switch (State().outcome) {
    case AdScript::Outcome::Error:
      Deliver(0, listener_, [](RewardAdListener& l) { l.OnAdShow(); });
      // With 5 seconds the error is due at 2.5, and no OnAdClose follows it.
      Deliver(seconds / 2, listener_, [](RewardAdListener& l) { l.OnVideoError(); });
      return;
    case AdScript::Outcome::Skip:
      Deliver(0, listener_, [](RewardAdListener& l) { l.OnAdShow(); });
      Deliver(seconds / 2, listener_, [](RewardAdListener& l) { l.OnVideoSkip(); });
      Deliver(seconds / 2, listener_, [](RewardAdListener& l) { l.OnAdClose(); });
      return;
    case AdScript::Outcome::Close:
      PlayWatched(seconds, listener_, 0);
      // Queued behind the reward, so the repeat or the close comes after it.
      sdk::Later(
          [self = shared_from_this(), seconds] {
            if (!self->disposed_) self->AfterWatched(seconds);
          },
          seconds);
      return;
  }
}

void RewardVideoAd::AfterWatched(double seconds) {
  const int offered = State().playAgainCount;
  if (offered <= 0 || !againController_) {
    Deliver(0, listener_, [](RewardAdListener& l) { l.OnAdClose(); });
    return;
  }
  // The controller must call the answer, since the close is queued only from there. A repeat does
  // not come back to AfterWatched, so it leads to no further offer.
  againController_->GetPlayAgainCondition(offered, [self = shared_from_this(), seconds](PlayAgainAnswer answer) {
    State().lastAnswer = answer;
    double closeDelay = 0;
    if (answer.allowed && self->againListener_) {
      self->PlayWatched(seconds, self->againListener_, 0);
      closeDelay = seconds;
    }
    // The close goes to the first listener even after a repeat, delayed by the repeat's length.
    self->Deliver(closeDelay, self->listener_, [](RewardAdListener& l) { l.OnAdClose(); });
  });
}

void RewardVideoAd::Dispose() { disposed_ = true; }

std::string RewardVideoAd::MediationInfo() const {
  return R"({"network":"local stand-in","placement":")" + slot_.placementId + R"(","ecpm":"0"})";
}

void AdSdk::Init(const AdConfig& config, std::function<void(bool success, const std::string& message)> done) {
  State().config = config;
  // Fixed when Init is called, while loadFails is read when the load answers.
  const bool succeeds = State().initSucceeds && !config.appId.empty();
  sdk::Later([succeeds, done = std::move(done)] {
    State().started = succeeds;
    if (done) done(succeeds, succeeds ? "started" : "the ad SDK did not start");
  });
}

void AdSdk::LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardAdLoadListener> listener,
                              bool /*callbackOnMainThread: the stand-in always calls on the main thread*/) {
  ++State().loads;
  State().lastSlot = slot;
  sdk::Later([slot, listener] {
    if (!listener) return;
    if (!State().started) return listener->OnError(-1, "the ad SDK is not started");
    if (State().loadFails || slot.placementId.empty()) return listener->OnError(20001, "no ad to fill the placement");
    auto ad = std::make_shared<RewardVideoAd>(slot);
    listener->OnRewardVideoAdLoad(ad);
    // Waits one more frame, so a listener that disposes of the ad on load hears nothing further.
    sdk::Later([ad, listener] {
      if (!ad->disposed()) listener->OnRewardVideoCached(ad);
    });
  });
}

// Also clears started, so Init must run again before a load succeeds. Calls already queued stay
// queued.
void AdScript::Reset() { State() = {}; }
void AdScript::SetOutcome(Outcome outcome) { State().outcome = outcome; }
void AdScript::SetPlaySeconds(double seconds) { State().playSeconds = seconds; }
void AdScript::SetInitSucceeds(bool succeeds) { State().initSucceeds = succeeds; }
void AdScript::SetLoadFails(bool fails) { State().loadFails = fails; }
void AdScript::SetPlayAgainCount(int count) { State().playAgainCount = count; }
const AdConfig& AdScript::LastConfig() { return State().config; }
const AdSlot& AdScript::LastSlot() { return State().lastSlot; }
int AdScript::LoadCount() { return State().loads; }
int AdScript::ShowCount() { return State().shows; }
const PlayAgainAnswer& AdScript::LastPlayAgainAnswer() { return State().lastAnswer; }

}  // namespace engine
