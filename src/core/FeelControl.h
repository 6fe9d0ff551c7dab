#pragma once
// The sound and feedback hub: one object that survives every scene load and plays
// the game's sounds on the audio sources of its children. Short effects go to the
// first idle one of five pooled sources; when all five play, the sound is dropped.

#include "config/AudioClipType.h"
#include "core/FeelManagerType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

class FeelControl : public engine::Component {
 public:
  // The live hub; null before the first scene creates it.
  static FeelControl* Instance;

  // Builds the hub object "FeelControl" with its eight children and their sources.
  static FeelControl* Create();

  void Awake() override;
  void OnDestroy() override;

  // The child of that key, or null.
  engine::GameObject* GetStackFeedback(FeelManagerType type) const;

  // Plays the sound table's clip of the type; a type without a clip plays nothing.
  void SetClickAudioSource(AudioClipType type);
  // Plays the clip on the first idle pooled source (ClickAudioSource1 to 5).
  void SetClickAudioSource(const engine::AudioClip* clip);

  // The children by key, in key order.
  engine::OrderedMap<FeelManagerType, engine::Handle<engine::GameObject>> m_Dic;
};
