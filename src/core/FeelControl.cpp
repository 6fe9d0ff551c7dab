/*
 * Builds one hub object with a child for each FeelManagerType member, then serves requests by
 * looking up a child by key and driving the component on it. Create makes the children first and
 * adds the component last, since Awake fills m_Dic by comparing names with the children already
 * there. Sounds go through Source and feedback sequences through GetStackFeedback; a child that is
 * not found gives null and turns the request into a no-op. Volume and mute come from the save when
 * the two ClickAudioSourceState methods are called.
 */
#include "core/FeelControl.h"

#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/Audio.h"
#include "platform/feedback/FeedbackPlayer.h"

FeelControl* FeelControl::Instance = nullptr;

namespace {

constexpr FeelManagerType kPooledSources[] = {
    FeelManagerType::ClickAudioSource1, FeelManagerType::ClickAudioSource2, FeelManagerType::ClickAudioSource3,
    FeelManagerType::ClickAudioSource4, FeelManagerType::ClickAudioSource5,
};

// The ascension restart: a short beat, so the tap that asked for it is heard, then
// the main scene again.
constexpr double kRestartBeatSeconds = 0.5;
constexpr const char* kRestartScene = "Main";

const engine::AudioClip* ClipOf(AudioClipType type) {
  // Null while there is no config: the music then gets an empty clip, while the effect path stops
  // at its own null test.
  return GameConfig::Instance ? GameConfig::Instance->m_AudioClipConfig->GetAudioClipByType(type) : nullptr;
}

void PlayOn(engine::AudioSource& source, const engine::AudioClip* clip) {
  source.SetClip(clip);
  source.Play();
}

void ApplyVolume(engine::AudioSource* source, bool muted, double volume) {
  if (!source) return;
  // Mute and volume are set separately, so unmuting returns to the chosen level: VolumeMusic 40
  // gives 0.4 whether muted or not.
  source->mute = muted;
  source->SetVolume(volume);
}

void BuildChild(engine::GameObject* hub, FeelManagerType type, std::string_view name) {
  engine::GameObject* child = engine::GameObject::Create(std::string(name), hub);
  if (type == FeelManagerType::LoadingMain) {
    child->AddComponent<engine::FeedbackPlayer>()->Wait(kRestartBeatSeconds).LoadScene(kRestartScene);
    return;
  }
  auto* source = child->AddComponent<engine::AudioSource>();
  if (type == FeelManagerType::BackgroundMusicLoop) {
    source->loop = true;  // and restarts whenever it is enabled again
  } else {
    source->playOnEnable = false;
  }
}

}  // namespace

FeelControl* FeelControl::Create() {
  if (Instance) return Instance;
  engine::GameObject* hub = engine::GameObject::Create("FeelControl");
  for (const auto& member : engine::EnumMembers<FeelManagerType>()) BuildChild(hub, member.value, member.name);
  return hub->AddComponent<FeelControl>();
}

void FeelControl::Awake() {
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  for (const auto& member : engine::EnumMembers<FeelManagerType>())
    for (const auto& child : gameObject().children())
      if (child->name() == member.name) {
        // The first child with the name wins; a member without a child gets no entry, and
        // GetStackFeedback then answers null.
        m_Dic.emplace(member.value, child->handle());
        break;
      }
}

void FeelControl::OnDestroy() {
  // A hub that is no longer the current one must not clear the pointer to another.
  if (Instance == this) Instance = nullptr;
}

engine::GameObject* FeelControl::GetStackFeedback(FeelManagerType type) const {
  const auto* child = m_Dic.Get(type);
  return child ? child->get() : nullptr;
}

engine::AudioSource* FeelControl::Source(FeelManagerType type) const {
  engine::GameObject* child = GetStackFeedback(type);
  return child ? child->GetComponent<engine::AudioSource>() : nullptr;
}

void FeelControl::SetBackgroundMusicLoop(AudioClipType type) {
  engine::AudioSource* music = Source(FeelManagerType::BackgroundMusicLoop);
  if (!music) return;
  // Disabling first makes the later enable a real change, and that change is what starts playback,
  // even when the clip stays the same.
  music->SetEnabled(false);
  music->SetClip(ClipOf(type));
  music->SetEnabled(true);  // plays on enable: from the beginning
}

void FeelControl::SetClickAudioSource(AudioClipType type) { SetClickAudioSource(ClipOf(type)); }

void FeelControl::SetClickAudioSource(const engine::AudioClip* clip) {
  if (!clip) return;
  for (FeelManagerType type : kPooledSources) {
    engine::AudioSource* source = Source(type);
    // Busy sources are passed over so that a running sound is not cut off: with 1 and 2 playing,
    // the clip goes to 3.
    if (!source || source->isPlaying()) continue;
    PlayOn(*source, clip);
    return;
  }
}

void FeelControl::SetClickAudioSource0(const engine::AudioClip* clip) {
  engine::AudioSource* source = Source(FeelManagerType::ClickAudioSource0);
  if (!clip || !source || source->isPlaying()) return;
  PlayOn(*source, clip);
}

void FeelControl::ClickAudioSourceState() {
  UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return;
  const double volume = user->GetSettingsByType(SettingType::VolumeMusic) / 100.0;
  ApplyVolume(Source(FeelManagerType::BackgroundMusicLoop), user->GetSettingsByType(SettingType::BGMusic) != 0,
              volume);
  const bool effectsMuted = user->GetSettingsByType(SettingType::ClickMusic) != 0;
  for (FeelManagerType type : kPooledSources) ApplyVolume(Source(type), effectsMuted, volume);
}

void FeelControl::ClickAudioSourceState0() {
  UserControl* user = UserControl::Instance;
  if (!user || !user->SData) return;
  ApplyVolume(Source(FeelManagerType::ClickAudioSource0), user->SData->SettingsDevilsEyeMusic != 0,
              user->SData->SettingsDevilsEyeVolume / 100.0);
}

void FeelControl::LoadScene(FeelManagerType type) {
  engine::GameObject* child = GetStackFeedback(type);
  // Needs a FeedbackPlayer on the child; BuildChild gives one to LoadingMain alone, so the key of
  // an audio child does nothing here.
  if (auto* player = child ? child->GetComponent<engine::FeedbackPlayer>() : nullptr) player->PlayFeedbacks();
}
