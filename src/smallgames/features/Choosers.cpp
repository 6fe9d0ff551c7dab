/*
 * Keeps the player's choice of background, music and alert sound. Each Start adds an entry whose
 * tap opens the chooser's page, and the page's toggles call the setters. Setters and lookups check
 * the index with IsOption, and the choice itself lives in the player settings, not in these
 * objects.
 */
#include "smallgames/features/Choosers.h"

#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/SceneControl.h"

namespace {

constexpr int kBGNode = 7004;
constexpr int kMusicNode = 7008;
constexpr int kGoldMusicNode = 7093;

// Guards each read of the m_List arrays, which hold kChooserOptions entries: 3 passes, -1 and 4 do
// not.
bool IsOption(int idx) { return idx >= 0 && idx < kChooserOptions; }

int Setting(SettingType type) { return UserControl::Instance ? UserControl::Instance->GetSettingsByType(type) : -1; }

void Store(SettingType type, int value) {
  if (UserControl::Instance) UserControl::Instance->SetSettingsByType(type, value);
}

std::string ClipName(AudioClipType type) {
  return GameConfig::Instance ? GameConfig::Instance->m_AudioClipConfig->GetAudioClipName(type) : std::string();
}

}  // namespace

void GameBG::Start() {
  // Leaving here keeps m_BGCount at 0.
  if (!InheritBought(kBGNode)) return;
  AddActivityEntry([this] { OnClick(); });
  m_BGCount = kChooserOptions - 1;
}

void GameBG::OnClick() { ShowPage(FunType::GameBG); }

int GameBG::GetBGIdx() const { return Setting(SettingType::GameBGIdx); }

void GameBG::SetBGIdx(int idx) {
  // Tapping the current choice again ends here, so the scene is not set twice.
  if (!IsOption(idx) || idx == GetBGIdx()) return;
  // With no scene at hand the choice is still stored.
  if (SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr)
    scene->SetBG(idx);
  Store(SettingType::GameBGIdx, idx);
}

void GameMusic::Start() { StartActivityEntry(kMusicNode, [this] { OnClick(); }); }

void GameMusic::OnClick() { ShowPage(FunType::GameMusic); }

void GameMusic::SetMusic(int idx) {
  // This must come before the IsOption test, which would turn -1 away.
  if (idx == kSilence) {
    if (FeelControl::Instance) FeelControl::Instance->SetBackgroundMusicLoop(AudioClipType::Empty);
    return;
  }
  if (!IsOption(idx)) return;
  if (FeelControl::Instance) FeelControl::Instance->SetBackgroundMusicLoop(m_List[idx]);
  Store(SettingType::GameMusicIdx, idx);
}

std::string GameMusic::GetName(int idx) const { return IsOption(idx) ? ClipName(m_List[idx]) : std::string(); }

void GameGoldMusic::Start() {
  StartActivityEntry(kGoldMusicNode, [this] { OnClick(); });
  Store(SettingType::GameGoldMusicIdx, Setting(SettingType::GameGoldMusicIdx));
}

void GameGoldMusic::OnClick() { ShowPage(FunType::GameGoldMusic); }

void GameGoldMusic::SetMusic(int idx) {
  if (IsOption(idx)) Store(SettingType::GameGoldMusicIdx, idx);
}

const engine::AudioClip* GameGoldMusic::GetMusic() const {
  const AudioClipType type = GetAudioClipType(Setting(SettingType::GameGoldMusicIdx));
  // An unset choice of -1 becomes Empty in GetAudioClipType and ends here as null.
  if (type == AudioClipType::Empty || !GameConfig::Instance) return nullptr;
  return GameConfig::Instance->m_AudioClipConfig->GetAudioClipByType(type);
}

std::string GameGoldMusic::GetName(int idx) const { return IsOption(idx) ? ClipName(m_List[idx]) : std::string(); }

AudioClipType GameGoldMusic::GetAudioClipType(int idx) const { return IsOption(idx) ? m_List[idx] : AudioClipType::Empty; }
