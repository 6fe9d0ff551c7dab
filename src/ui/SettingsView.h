#pragma once
// The settings panel (slot SettingsView), a lower panel of "Main": the language
// (a change is confirmed, uploaded and ends the run), the music and popup-sound
// volumes and switches, vibration, the floating numbers, the frame rate, the
// number notation, the account, the app version, the gift code, logout, the
// erasure of the save and the button that opens the credits. Every option lives in
// the save; the panel keeps none of its own. Its first frame runs at every load of
// "Main" and applies the stored frame rate.
//
// The switches store 0 for on and 1 for off. "AllSounds" switches the music
// (BGMusic), "AllMusic" the sound effects (ClickMusic).
//
// Leaving the run (a new language, logout, QuitGame) uploads the save and quits
// once the server stored it (UserControl::QuitAfterUpload).

#include <string>

#include "core/ads/CallbackType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "ui/LowerPanelView.h"

class SettingsView : public LowerPanelView {
 public:
  // The target frame rates of the frame-rate choices 0 to 3.
  static constexpr int kFrameRates[] = {60, 45, 30, 144};
  // Presses of the erase confirmation beyond the first.
  static constexpr int kEraseExtraPresses = 2;
  static constexpr int kGiftCodeTapSeconds = 3;

  // The set-up, with "View" hidden.
  void Start() override;
  void Show(bool active) override;
  // Shows the gift-code block.
  void ShowCDK();

  void CallbackInformation();
  void CallbackAllSounds();
  void CallbackAllMusic();
  void CallbackDevilsEyeMusic();
  void CallbackVibrate();
  void CallbackMonaters();
  void CallbackTextObj();
  void CallbackFpsUnits(int value);
  void CallbackNumericalUnits(int value);
  // The language dropdown's change and the answer of its confirmation.
  void CallbackLanguage(int value);
  void CallbackSetLanguage(CallbackType type, double value);
  void CallbackVolume(float value);
  void CallbackDevilsEyeVolume(float value);
  void CallbackButtonLogout();
  void LogoutGame(CallbackType type, double value);
  void CallbackButtonDel();
  void DelGame(CallbackType type, double value);
  // The gift code of the input field, trimmed, to the server.
  void CDK();
  // Opens the credits page of the full-screen layer.
  void CallbackButtonDonate();
  void QuitGame(CallbackType type, double value);
  // The developer block is not part of the game: nothing to show or do.
  void ShowGM();
  void GM() {}
  void CallbackButtonTapMoment() {}

  engine::Handle<engine::GameObject> m_View;
  engine::Handle<engine::GameObject> m_Content;
  engine::Handle<engine::GameObject> m_Information;
  engine::Handle<engine::ui::Dropdown> m_Language;
  engine::Handle<engine::ui::Slider> m_Volume;
  engine::Handle<engine::ui::Slider> m_DevilsEyeVolume;
  engine::Handle<engine::GameObject> m_AllSounds;
  engine::Handle<engine::GameObject> m_AllMusic;
  engine::Handle<engine::GameObject> m_DevilsEyeMusic;
  engine::Handle<engine::GameObject> m_Vibrate;
  engine::Handle<engine::GameObject> m_Monaters;
  engine::Handle<engine::GameObject> m_TextObj;
  engine::Handle<engine::GameObject> m_FpsUnits;
  engine::Handle<engine::GameObject> m_NumericalUnits;

 private:
  void SetUpLanguage();
  void SetUpSounds();
  void SetUpRadioGroups();
  void SetUpLabels();
  void SetUpAccount();
  // Flips a stored switch and draws it: "ToggleOn" for 0, "ToggleOff" for 1.
  static void Flip(int& option, engine::GameObject* toggle);
  static void Draw(int option, engine::GameObject* toggle);
  // The panel's visibility changed: the account's button again, its text hidden.
  void HideAccount();
};
