/*
 * Binds the widgets found by path under "View" to the stored options, in both directions. Start
 * looks up the handles and lets the SetUp helpers show each stored value and attach a Callback
 * method; that method later writes the player's choice back and, for sound, tells FeelControl
 * about it. The shared state is the SavedData reached through Save(), and the handles have to be
 * filled before the helper that uses them runs. A new language, logout and the erasure first ask
 * through TipsView, and the answer arrives in a second method.
 */
#include "ui/SettingsView.h"

#include <cmath>
#include <string_view>

#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "core/net/VersionCheck.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "toolkit/Rounding.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/DonateView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

constexpr int kLastFrameRateChoice = 3;
// The places of a slider's value, times 100, that are kept: a float's digits beyond
// them are its binary rounding, not the player's choice.
constexpr int kVolumePlaces = 5;

UserControl* User() { return UserControl::Instance; }
// Null both without a UserControl and while it holds no SavedData, so a non-null result also
// proves User() non-null. The callbacks below rely on this when they test Save() and then call
// User()-> unguarded.
SavedData* Save() { return User() ? User()->SData.get() : nullptr; }

// A missing object and an object without the component T both end as a handle made from null, so
// callers test the handle once before use.
template <class T>
engine::Handle<T> WidgetAt(GameObject* root, std::string_view path) {
  GameObject* object = toolkit::ChildAt(root, path);
  return engine::MakeHandle(object ? object->GetComponent<T>() : nullptr);
}

engine::Handle<GameObject> ObjectAt(GameObject* root, std::string_view path) {
  return engine::MakeHandle(toolkit::ChildAt(root, path));
}

// The rounding must come before any truncation. A slider at 0.29f is really 0.28999999, which
// times 100 gives 28.999999; cut to an int that would be 28, while rounding to 5 places first
// gives 29.
double SliderPercent(float value) { return toolkit::RoundHalfEven(static_cast<double>(value) * 100, kVolumePlaces); }

void ApplySounds() {
  if (FeelControl* sounds = FeelControl::Instance) sounds->ClickAudioSourceState();
}
void ApplyPopupSound() {
  if (FeelControl* sounds = FeelControl::Instance) sounds->ClickAudioSourceState0();
}

engine::ui::Toggle* RadioButton(GameObject* holder, int index) {
  GameObject* button = toolkit::ChildAt(holder, "RadioButton" + std::to_string(index));
  return button ? button->GetComponent<engine::ui::Toggle>() : nullptr;
}

// The radio button "RadioButton" + index of the holder switched on from code, the
// other count - 1 off: the group switches the others off only while it is shown.
void TurnOn(GameObject* holder, int index, int count) {
  if (engine::ui::Toggle* chosen = RadioButton(holder, index)) chosen->SetIsOn(true);
  for (int other = 0; other < count; ++other)
    if (engine::ui::Toggle* toggle = other == index ? nullptr : RadioButton(holder, other))
      toggle->SetIsOnWithoutNotify(false);
}

// Each button passes its own index to func, so the index in the name "RadioButton2" is also the
// value 2 that gets stored.
void BindRadioButtons(GameObject* holder, int count, CallbackFun2 func) {
  for (int index = 0; index < count; ++index)
    ToolsManager::OnClickToggleAddListener(toolkit::ChildAt(holder, "RadioButton" + std::to_string(index)), func,
                                           index, AudioClipType::DefaultButton);
}

// For "  AB12\n" first is 2 and the last kept character is at 5, so 5 - 2 + 1 = 4 characters are
// copied: "AB12".
std::string Trimmed(const std::string& text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  // Text of blanks only has no first character to keep; without this return, substr would throw on
  // the position npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void SettingsView::Start() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  // Without "View" nothing is bound, and Show does nothing either, since it tests the same handle.
  if (!m_View) return;
  m_View->SetActive(false);
  m_Content = ObjectAt(m_View.get(), "Scroll View/Viewport/Content");
  m_Information = ObjectAt(m_Content.get(), "Information");
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_Information.get(), "Button"), [this] { CallbackInformation(); },
                                   AudioClipType::DefaultButton);
  SetUpLanguage();
  toolkit::SetChildText(m_View.get(), "Title/Text", toolkit::GetText(TextType::ButtonSettings));
  SetUpSounds();
  SetUpRadioGroups();
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_Content.get(), "ButtonDel/Button"), TextType::Text21,
                                   [this] { CallbackButtonDel(); }, AudioClipType::DefaultButton);
  // Both calls follow SetUpSounds and pass no values, so FeelControl is told once at the start and
  // again after each change.
  ApplySounds();
  ApplyPopupSound();
  SetUpLabels();
  m_Monaters = ObjectAt(m_Content.get(), "Monaters/ToggleOnOff");
  m_TextObj = ObjectAt(m_Content.get(), "TextObj/ToggleOnOff");
  ToolsManager::OnClickAddListener(m_Monaters.get(), [this] { CallbackMonaters(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(m_TextObj.get(), [this] { CallbackTextObj(); }, AudioClipType::DefaultButton);
  if (const SavedData* save = Save()) {
    Draw(save->SettingsMonsters, m_Monaters.get());
    Draw(save->SettingsFloatingObj, m_TextObj.get());
  }
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_Content.get(), "CDK/InputField/ButtonCheck"), [this] { CDK(); },
                                   AudioClipType::DefaultButton);
  SetUpAccount();
  toolkit::SetChildActive(m_Content.get(), "IOSTips", false);
  ShowCDK();
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_Content.get(), "ButtonLogout/Button"), TextType::Text2,
                                   [this] { CallbackButtonLogout(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_Content.get(), "ButtonDonate/Button"), TextType::ButtonDonate,
                                   [this] { CallbackButtonDonate(); }, AudioClipType::DefaultButton);
  toolkit::SetChildActive(m_Content.get(), "GM", false);
  ToolsUI::SetPost(&gameObject());
}

// Shows the stored language in the dropdown, first replacing a missing or -1 entry by the game's
// current language. The pointer leads into the save's own map, so the assignment through it is
// already the store.
void SettingsView::SetUpLanguage() {
  m_Language = WidgetAt<engine::ui::Dropdown>(m_Content.get(), "Language/Dropdown");
  SavedData* save = Save();
  if (!save || !m_Language) return;
  m_Language->onValueChanged.AddListener([this](int value) { CallbackLanguage(value); });
  int* language = save->Settings.Get(SettingType::Language);
  if (!language) language = &save->Settings.insert_or_assign(SettingType::Language, -1);
  if (*language == -1) *language = ToolsManager::GetCurrentGameLanguage();
  // The value is stored before it is shown: if SetValue notifies, CallbackLanguage finds the shown
  // and stored language equal and opens no confirmation.
  m_Language->SetValue(*language);
}

// The handles are filled even without a save; only showing values and binding need one. Volumes
// are stored as percentages and the sliders run on fractions, hence the division by 100: a stored
// 29 becomes 0.29, which CallbackVolume turns back into 29.
void SettingsView::SetUpSounds() {
  m_Volume = WidgetAt<engine::ui::Slider>(m_Content.get(), "Volume/Slider");
  m_AllSounds = ObjectAt(m_Content.get(), "AllSounds/ToggleOnOff");
  m_AllMusic = ObjectAt(m_Content.get(), "AllMusic/ToggleOnOff");
  m_DevilsEyeVolume = WidgetAt<engine::ui::Slider>(m_Content.get(), "DevilsEyeVolume/Slider");
  m_DevilsEyeMusic = ObjectAt(m_Content.get(), "DevilsEyeMusic/ToggleOnOff");
  m_Vibrate = ObjectAt(m_Content.get(), "Vibrate/ToggleOnOff");
  const SavedData* save = Save();
  if (!save) return;
  if (m_Volume) {
    m_Volume->onValueChanged.AddListener([this](float value) { CallbackVolume(value); });
    m_Volume->SetValue(static_cast<float>(User()->GetSettingsByType(SettingType::VolumeMusic)) / 100);
  }
  ToolsManager::OnClickAddListener(m_AllSounds.get(), [this] { CallbackAllSounds(); }, AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(m_AllMusic.get(), [this] { CallbackAllMusic(); }, AudioClipType::DefaultButton);
  // These two switches are read through GetSettingsByType, while the popup sound and vibration
  // below are plain fields of SavedData; their callbacks differ in the same way.
  Draw(User()->GetSettingsByType(SettingType::BGMusic), m_AllSounds.get());
  Draw(User()->GetSettingsByType(SettingType::ClickMusic), m_AllMusic.get());
  if (m_DevilsEyeVolume) {
    m_DevilsEyeVolume->onValueChanged.AddListener([this](float value) { CallbackDevilsEyeVolume(value); });
    m_DevilsEyeVolume->SetValue(save->SettingsDevilsEyeVolume / 100);
  }
  ToolsManager::OnClickAddListener(m_DevilsEyeMusic.get(), [this] { CallbackDevilsEyeMusic(); },
                                   AudioClipType::DefaultButton);
  ToolsManager::OnClickAddListener(m_Vibrate.get(), [this] { CallbackVibrate(); }, AudioClipType::DefaultButton);
  Draw(save->SettingsDevilsEyeMusic, m_DevilsEyeMusic.get());
  Draw(save->SettingsVibrate, m_Vibrate.get());
}

void SettingsView::SetUpRadioGroups() {
  m_FpsUnits = ObjectAt(m_Content.get(), "FpsUnits/RadioButtonHolder");
  m_NumericalUnits = ObjectAt(m_Content.get(), "NumericalUnits/RadioButtonHolder");
  const SavedData* save = Save();
  if (!save) return;
  const int fps = save->SettingsFpsUnits;
  // Stored values 0 to 2 light their own button; anything else, such as -1 or 7, lights the last
  // one, 3. This happens before BindRadioButtons, so lighting a button does not reach the
  // callbacks bound below.
  TurnOn(m_FpsUnits.get(), fps >= 0 && fps < kLastFrameRateChoice ? fps : kLastFrameRateChoice,
         kLastFrameRateChoice + 1);
  // Called by hand because the listeners are not bound yet; this is what applies the stored frame
  // rate when the panel starts.
  CallbackFpsUnits(fps);
  BindRadioButtons(m_FpsUnits.get(), kLastFrameRateChoice + 1, [this](int value) { CallbackFpsUnits(value); });
  // Any non-zero notation counts as 1, so exactly one of the two buttons is lit.
  TurnOn(m_NumericalUnits.get(), User()->GetSettingsByType(SettingType::NumericalUnits) != 0 ? 1 : 0, 2);
  BindRadioButtons(m_NumericalUnits.get(), 2, [this](int value) { CallbackNumericalUnits(value); });
}

// Paths are relative to m_Content. The texts are written once, which is enough because a confirmed
// language change ends the run.
void SettingsView::SetUpLabels() {
  struct Label {
    const char* path;
    TextType text;
  };
  static constexpr Label kLabels[] = {
      {"Volume/Text", TextType::Text9},
      {"AllSounds/Text", TextType::Text10},
      {"AllMusic/Text", TextType::Text11},
      {"Window/Text", TextType::Text12},
      {"Window/RadioButtonHolder/RadioButton0/Label", TextType::Text13},
      {"Window/RadioButtonHolder/RadioButton1/Label", TextType::Text14},
      {"NumericalUnits/Text", TextType::Text15},
      {"NumericalUnits/RadioButtonHolder/RadioButton0/Label", TextType::Text16},
      {"NumericalUnits/RadioButtonHolder/RadioButton1/Label", TextType::Text17},
      {"Language/Text", TextType::Text18},
  };
  for (const Label& label : kLabels) toolkit::SetChildText(m_Content.get(), label.path, toolkit::GetText(label.text));
}

void SettingsView::SetUpAccount() {
  GameObject* tapMoment = toolkit::ChildAt(m_Information.get(), "ButtonTapMoment");
  ToolsManager::OnClickAddListener(tapMoment, [this] { CallbackButtonTapMoment(); }, AudioClipType::DefaultButton);
  if (tapMoment) tapMoment->SetActive(false);
  const UserControl* user = User();
  if (!user) return;
  const std::string app = engine::Application::version();
  const std::string& server = user->m_Timestamp.Version;
  const TextConfig& texts = toolkit::Texts();
  // A newer server version selects a text that takes both versions; otherwise the text takes the
  // app's alone. Without a UserControl the label keeps what it had, as the method has already
  // returned.
  toolkit::SetChildText(m_View.get(), "Version",
                        net::IsServerVersionNewer(server, app) ? texts.GetText(TextType::WPText167, app, server)
                                                               : texts.GetText(TextType::Version, app));
}

// Only a real change of visibility goes on, so repeating the same call does not fold an opened
// account text. The component's own object is left alone; only "View" is switched.
void SettingsView::Show(bool active) {
  if (!m_View || m_View->activeSelf() == active) return;
  m_View->SetActive(active);
  HideAccount();
}

void SettingsView::ShowCDK() { toolkit::SetChildActive(m_Content.get(), "CDK", true); }

void SettingsView::HideAccount() {
  toolkit::SetChildActive(m_Information.get(), "Button", true);
  toolkit::SetChildActive(m_Information.get(), "Text", false);
}

// Swaps the button for the text holding the user name and, on a second line, the GUID. The text
// stays until Show next changes the visibility and HideAccount swaps them back.
void SettingsView::CallbackInformation() {
  toolkit::SetChildActive(m_Information.get(), "Button", false);
  toolkit::SetChildActive(m_Information.get(), "Text", true);
  if (const UserControl* user = User())
    toolkit::SetChildText(m_Information.get(), "Text", UserControl::GetUserName() + "\n" + user->GetGUID());
}

// The option is changed in place through the reference, so a caller passing a save field has
// stored it already. Any non-zero value turns into 0, not only 1.
void SettingsView::Flip(int& option, GameObject* toggle) {
  option = option == 0 ? 1 : 0;
  Draw(option, toggle);
}

void SettingsView::Draw(int option, GameObject* toggle) {
  toolkit::SetChildActive(toggle, "ToggleOn", option == 0);
  toolkit::SetChildActive(toggle, "ToggleOff", option != 0);
}

void SettingsView::CallbackAllSounds() {
  if (!Save()) return;
  // Flip needs an int it can refer to, so it works on a local copy that must be written back. The
  // write comes before ApplySounds, which is given no value of its own.
  int option = User()->GetSettingsByType(SettingType::BGMusic);
  Flip(option, m_AllSounds.get());
  User()->SetSettingsByType(SettingType::BGMusic, option);
  ApplySounds();
}

void SettingsView::CallbackAllMusic() {
  if (!Save()) return;
  int option = User()->GetSettingsByType(SettingType::ClickMusic);
  Flip(option, m_AllMusic.get());
  User()->SetSettingsByType(SettingType::ClickMusic, option);
  ApplySounds();
}

void SettingsView::CallbackDevilsEyeMusic() {
  if (SavedData* save = Save()) {
    Flip(save->SettingsDevilsEyeMusic, m_DevilsEyeMusic.get());
    ApplyPopupSound();
  }
}

void SettingsView::CallbackVibrate() {
  if (SavedData* save = Save()) Flip(save->SettingsVibrate, m_Vibrate.get());
}

void SettingsView::CallbackMonaters() {
  if (SavedData* save = Save()) Flip(save->SettingsMonsters, m_Monaters.get());
}

void SettingsView::CallbackTextObj() {
  if (SavedData* save = Save()) Flip(save->SettingsFloatingObj, m_TextObj.get());
}

// Serves both the radio buttons and the start. The value is stored as it is, while the range test
// guards the array index: 2 sets 30 frames, and a value outside 0 to 3 leaves the target rate
// unchanged.
void SettingsView::CallbackFpsUnits(int value) {
  if (SavedData* save = Save()) save->SettingsFpsUnits = value;
  if (value >= 0 && value <= kLastFrameRateChoice)
    engine::Application::SetTargetFrameRate(kFrameRates[static_cast<std::size_t>(value)]);
}

void SettingsView::CallbackNumericalUnits(int value) {
  if (Save()) User()->SetSettingsByType(SettingType::NumericalUnits, value);
}

// Keeps whole percents only: after the rounding in SliderPercent, 0.335 gives 33.5 and is stored
// as 33.
void SettingsView::CallbackVolume(float value) {
  if (!Save()) return;
  User()->SetSettingsByType(SettingType::VolumeMusic, static_cast<int>(std::trunc(SliderPercent(value))));
  ApplySounds();
}

// Unlike the music volume this one keeps its fraction, so 0.335 is stored as 33.5.
void SettingsView::CallbackDevilsEyeVolume(float value) {
  if (SavedData* save = Save()) {
    save->SettingsDevilsEyeVolume = static_cast<float>(SliderPercent(value));
    ApplyPopupSound();
  }
}

// Stores nothing yet: the chosen value travels through the confirmation and comes back as the
// double in CallbackSetLanguage. A value equal to the stored one is ignored, which also ends the
// call caused by resetting the dropdown.
void SettingsView::CallbackLanguage(int value) {
  if (!Save() || value == User()->GetSettingsByType(SettingType::Language)) return;
  TipsView* tips = UIControl::CurrentTipsView();
  if (!tips) return;
  const TextConfig& texts = toolkit::Texts();
  tips->ShowConfirmLanguage(texts.GetTextLanguage(TextType::Text18, value), texts.GetTextLanguage(TextType::Text34, value),
                            [this](CallbackType type, double chosen) { CallbackSetLanguage(type, chosen); }, value);
}

void SettingsView::CallbackSetLanguage(CallbackType type, double value) {
  if (!Save()) return;
  if (type == CallbackType::Confirm) {
    User()->SetSettingsByType(SettingType::Language, static_cast<int>(value));
    User()->QuitAfterUpload("SetLanguage");
    return;
  }
  // Any answer but Confirm puts the dropdown back to the stored language, since the player's pick
  // had already changed what it shows.
  if (m_Language) m_Language->SetValue(User()->GetSettingsByType(SettingType::Language));
}

void SettingsView::CallbackButtonLogout() {
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowConfirm2(toolkit::GetText(TextType::WPText171), toolkit::GetText(TextType::WPText172),
                       toolkit::GetText(TextType::WoZaiXiangXiang), 0,
                       [this](CallbackType type, double value) { LogoutGame(type, value); }, 0);
}

void SettingsView::LogoutGame(CallbackType type, double /*value*/) {
  // Only Cancel stops here; every other answer logs out.
  if (type == CallbackType::Cancel || !User()) return;
  // The upload carries the player's id, which the run keeps; the next start asks
  // for the agreement and the sign-in again.
  User()->QuitAfterUpload("切换账号");
  engine::StoreLogin::Logout();
  engine::PlayerPrefs::DeleteAll();
}

// Uses the same prompt as logout, but with kEraseExtraPresses instead of 0: 2 presses beyond the
// first make 3 before the erasure is confirmed.
void SettingsView::CallbackButtonDel() {
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowConfirm2(toolkit::GetText(TextType::Config139), toolkit::GetText(TextType::QueDingShanChu),
                       toolkit::GetText(TextType::WoZaiXiangXiang), kEraseExtraPresses,
                       [this](CallbackType type, double value) { DelGame(type, value); }, 0);
}

// Erases nothing itself; it only moves the game to the state DelReStartGame.
void SettingsView::DelGame(CallbackType type, double /*value*/) {
  if (type != CallbackType::Cancel && User()) User()->SetGameState(GameState::DelReStartGame);
}

void SettingsView::CDK() {
  UserControl* user = User();
  // A true result from Check drops the tap. The test stands before the field is read, so it covers
  // taps on an empty field too.
  if (!user || user->m_ClickDelayManager.Check("CDK", kGiftCodeTapSeconds)) return;
  GameObject* field = toolkit::ChildAt(m_Content.get(), "CDK/InputField");
  auto* input = field ? field->GetComponent<engine::ui::InputField>() : nullptr;
  const std::string code = input ? Trimmed(input->text()) : std::string();
  // An empty field asks the server nothing.
  if (!code.empty()) user->GetSubmitCheck(code);
}

void SettingsView::CallbackButtonDonate() { DonateView::Open(); }

// Takes the same upload-then-quit path as LogoutGame, but leaves the store sign-in and the
// preferences as they are.
void SettingsView::QuitGame(CallbackType type, double /*value*/) {
  if (type != CallbackType::Cancel && User()) User()->QuitAfterUpload("Quit");
}

void SettingsView::ShowGM() {
  GameObject* gm = toolkit::ChildAt(m_Content.get(), "GM");
  if (!gm) return;
  gm->SetActive(true);
  ToolsManager::OnClickAddListener(toolkit::ChildAt(gm, "InputField/ButtonCheck"), [this] { GM(); },
                                   AudioClipType::DefaultButton);
}
