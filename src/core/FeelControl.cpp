#include "core/FeelControl.h"

#include <string>

#include "config/GameConfig.h"
#include "platform/engine/Audio.h"

FeelControl* FeelControl::Instance = nullptr;

namespace {

constexpr FeelManagerType kPooledSources[] = {
    FeelManagerType::ClickAudioSource1, FeelManagerType::ClickAudioSource2, FeelManagerType::ClickAudioSource3,
    FeelManagerType::ClickAudioSource4, FeelManagerType::ClickAudioSource5,
};

}  // namespace

FeelControl* FeelControl::Create() {
  engine::GameObject* hub = engine::GameObject::Create("FeelControl");
  for (const auto& member : engine::EnumMembers<FeelManagerType>()) {
    engine::GameObject* child = engine::GameObject::Create(std::string(member.name), hub);
    if (member.value == FeelManagerType::LoadingMain) continue;  // its feedback player comes with the sequences
    auto* source = child->AddComponent<engine::AudioSource>();
    if (member.value == FeelManagerType::BackgroundMusicLoop) {
      source->loop = true;  // and restarts whenever it is enabled again
    } else {
      source->playOnEnable = false;
    }
  }
  return hub->AddComponent<FeelControl>();
}

void FeelControl::Awake() {
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  for (const auto& member : engine::EnumMembers<FeelManagerType>())
    for (const auto& child : gameObject().children())
      if (child->name() == member.name) {
        m_Dic.emplace(member.value, child->handle());
        break;
      }
}

void FeelControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::GameObject* FeelControl::GetStackFeedback(FeelManagerType type) const {
  const auto* child = m_Dic.Get(type);
  return child ? child->get() : nullptr;
}

void FeelControl::SetClickAudioSource(AudioClipType type) {
  if (!GameConfig::Instance) return;
  SetClickAudioSource(GameConfig::Instance->m_AudioClipConfig->GetAudioClipByType(type));
}

void FeelControl::SetClickAudioSource(const engine::AudioClip* clip) {
  if (!clip) return;
  for (FeelManagerType type : kPooledSources) {
    engine::GameObject* child = GetStackFeedback(type);
    auto* source = child ? child->GetComponent<engine::AudioSource>() : nullptr;
    if (!source || source->isPlaying()) continue;
    source->SetClip(clip);
    source->Play();
    return;
  }
}
