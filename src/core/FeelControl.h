#pragma once
// The sound and feedback hub: one object that survives every scene load and plays
// the game's music and sounds on the audio sources of its children, and starts the
// feedback sequences of its feedback children. Short effects go to the first idle
// one of five pooled sources; when all five play, the sound is dropped. The popup
// sounds have a source of their own that never overlaps itself.

#include "config/AudioClipType.h"
#include "core/FeelManagerType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

namespace engine {
class AudioSource;
}

class FeelControl : public engine::Component {
 public:
  // The live hub; null before the first scene creates it.
  static FeelControl* Instance;

  // The hub object "FeelControl" with its eight children, their sources and the
  // restart's feedback player. Built once, by the start scene: while a hub lives,
  // this answers it.
  static FeelControl* Create();

  void Awake() override;
  void OnDestroy() override;

  // The child of that key, or null.
  engine::GameObject* GetStackFeedback(FeelManagerType type) const;

  // Restarts the looping music from the beginning with the sound table's clip of
  // the type (also when it is the one playing); a type without a clip silences it.
  void SetBackgroundMusicLoop(AudioClipType type);
  // Plays the sound table's clip of the type; a type without a clip plays nothing.
  void SetClickAudioSource(AudioClipType type);
  // Plays the clip on the first idle pooled source (ClickAudioSource1 to 5).
  void SetClickAudioSource(const engine::AudioClip* clip);
  // Plays the clip on the popup source (ClickAudioSource0) unless it is playing.
  void SetClickAudioSource0(const engine::AudioClip* clip);
  // Applies the player's music and effect settings to the music and pooled
  // sources: the one volume (VolumeMusic / 100) to all, BGMusic and ClickMusic
  // other than 0 mute the music and the effects. Nothing while no save is loaded.
  void ClickAudioSourceState();
  // Applies the popup sound's volume and mute switch to the popup source.
  void ClickAudioSourceState0();
  // Plays the feedback sequence of that child; LoadingMain's ends by loading "Main".
  void LoadScene(FeelManagerType type);

  // The children by key, in key order.
  engine::OrderedMap<FeelManagerType, engine::Handle<engine::GameObject>> m_Dic;

 private:
  engine::AudioSource* Source(FeelManagerType type) const;
};
