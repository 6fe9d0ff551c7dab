#pragma once
// The three choosers of how the home screen looks and sounds: the background
// (GameBG), the jukebox (GameMusic) and the alert sound of a golden-coin popup
// (GameGoldMusic). Each offers four options; the choice is a player setting
// (GameBGIdx, GameMusicIdx, GameGoldMusicIdx) applied again at every load of
// "Main". Each gets its activity entry once its inherit node is bought.
//
// A stored index that names no option (a missing setting reads -1) plays and
// shows nothing: the jukebox's setter ignores it and keeps the setting as it
// is (-1 alone silences the music, for the arcade scenes), and the alert sound
// answers no clip.

#include <array>
#include <string>

#include "config/AudioClipType.h"
#include "platform/engine/Resources.h"
#include "smallgames/core/SmallGame.h"

// How many options each chooser offers (index 0 to 3).
inline constexpr int kChooserOptions = 4;

class GameBG : public SmallGame {
 public:
  GameBG() : SmallGame(9013, 0) {}

  // With node 7004 bought: the activity entry, and every background may be shown
  // as chosen.
  void Start();
  void OnClick();
  int GetBGIdx() const;
  // Shows background idx and stores it, when idx is an option other than the
  // current one; anything else changes nothing.
  void SetBGIdx(int idx);
  int GetBGCount() const { return m_BGCount; }

  int m_BGCount = 0;
};

class GameMusic : public SmallGame {
 public:
  static constexpr int kSilence = -1;

  GameMusic() : SmallGame(9014, 0) {}

  // With node 7008 bought: the activity entry.
  void Start();
  void OnClick();
  // kSilence stops the music without touching the setting; an option restarts the
  // music loop with its track and stores it; any other index does nothing.
  void SetMusic(int idx);
  // The option's display name; empty for an index that names none.
  std::string GetName(int idx) const;

  std::array<AudioClipType, kChooserOptions> m_List = {AudioClipType::BG1, AudioClipType::BG2, AudioClipType::BG3,
                                                       AudioClipType::BG4};
};

class GameGoldMusic : public SmallGame {
 public:
  GameGoldMusic() : SmallGame(9008, 0) {}

  // With node 7093 bought: the activity entry; in every case the setting is
  // stored again as it is.
  void Start();
  void OnClick();
  // Stores option idx (nothing is played); an index that names none is not stored.
  void SetMusic(int idx);
  // The chosen option's clip; null when the setting names no option.
  const engine::AudioClip* GetMusic() const;
  std::string GetName(int idx) const;
  // The option's clip type; Empty for an index that names none.
  AudioClipType GetAudioClipType(int idx) const;

  std::array<AudioClipType, kChooserOptions> m_List = {AudioClipType::Click1, AudioClipType::Click2,
                                                       AudioClipType::Click3, AudioClipType::Click4};
};
