// The settings panel on "Main" against the local game server: the language with its
// confirmation and the upload before the quit, the volumes, switches and frame rate,
// the account line and the version, the erasure, logout, the gift code and the
// credits it opens.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "smallgames/SmallGamesFixture.h"
#include "ui/DonateView.h"
#include "ui/FullView.h"
#include "ui/SettingsView.h"

namespace {

using gameserver::Endpoint;

// The tests work the panel through simulated input: each opens it, selects, drags, types or taps
// at an object path, then reads the outcome from the save, the labels, the application state or
// the server's copy. Starting values go into the save before Open(), because the panel takes them
// over while it opens. Requests to the server end some frames later, so a test waits with
// Answered() or RunFramesUntil() before it checks their effect. This prefix is for Input, whose
// paths start at the scene root.
const std::string kContent = "UIControl/SettingsView/View/Scroll View/Viewport/Content/";

// The helpers look the view up through UIControl::Instance on each call and keep no pointer, since
// Open() loads the scene again and some tests call it more than once.
class SettingsTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
  }

  // Loads "Main", closes its offline page and opens the panel.
  void Open() {
    LoadMain();
    Collect();
    UIControl::Instance->ViewShow(ViewType::SettingsView);
  }
  static SettingsView& Panel() { return *UIControl::Instance->GetSettingsView(); }
  // The object at path, shown or hidden.
  static engine::GameObject* Object(const std::string& path) {
    // The same place as kContent without its first two parts, because the search starts at the
    // view's own object. A change to the hierarchy has to be made in both strings.
    return UIControl::Instance->GetViewObject(ViewType::SettingsView)->FindChild("View/Scroll View/Viewport/Content/" + path);
  }
  static bool TapAt(const std::string& path) { return engine::ui::Input::Click(kContent + path); }
  static std::string LabelAt(const std::string& path) { return Object(path)->GetComponent<engine::ui::Text>()->text; }
  int Setting(SettingType type) const { return user->GetSettingsByType(type); }
  // A quit is only recorded as a flag here, so the test goes on running and can still look at the
  // save and the server afterwards.
  static bool Quitting() { return engine::Application::State().quitRequested; }
  static engine::GameObject* Question(TipsType type) { return UIControl::Instance->GetTipsView()->GetTipsDic(type); }
  static bool Asked(TipsType type) { return Question(type)->activeSelf(); }
  // True needs both halves: the on picture shown and the off picture hidden. Any other combination
  // gives false, including both shown or both hidden.
  static bool SwitchShowsOn(const std::string& row) {
    return Object(row + "/ToggleOnOff/ToggleOn")->activeSelf() && !Object(row + "/ToggleOnOff/ToggleOff")->activeSelf();
  }
};

TEST_F(SettingsTest, ANewSavesLanguageShowsAndStoresTheFirst) {
  // The language is an index into the dropdown, so -1 matches no option. Opening has to replace it
  // with 0 in the dropdown and in the save alike.
  Save().Settings.insert_or_assign(SettingType::Language, -1);
  Open();
  EXPECT_EQ(Panel().m_Language->value(), 0);
  EXPECT_EQ(Setting(SettingType::Language), 0);
  EXPECT_EQ(TextAt(UIControl::Instance->GetViewObject(ViewType::SettingsView), "View/Title/Text"),
            Text(TextType::ButtonSettings));
}

TEST_F(SettingsTest, TheSameLanguageAsksNothingAndAnotherAsksInItsOwnWords) {
  Open();
  const std::string dropdown = kContent + "Language/Dropdown";
  // The panel already stands at language 0, so this selection changes nothing and must not raise
  // the question.
  ASSERT_TRUE(engine::ui::Input::SelectOption(dropdown, 0));
  EXPECT_FALSE(Asked(TipsType::Confirm));

  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  // The question is worded in the language being picked, not the one in use, so the expected texts
  // are fetched with an explicit language index. Option 2 uses form 2, while option 3 falls back
  // to form 0.
  struct Case {
    int language;
    std::string title, text;
  };
  // Japanese has no form of these texts: the first form stands.
  const Case cases[] = {{2, "Language", texts.GetTextLanguage(TextType::Text34, 2)},
                        {3, texts.GetTextLanguage(TextType::Text18, 0), texts.GetTextLanguage(TextType::Text34, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(engine::ui::Input::SelectOption(dropdown, c.language));
    ASSERT_TRUE(Asked(TipsType::Confirm));
    EXPECT_EQ(TextAt(Question(TipsType::Confirm), "Title"), c.title);
    EXPECT_EQ(TextAt(Question(TipsType::Confirm), "Text"), c.text);
    // The cancel also prepares the next round: with the dropdown back at 0 and the question
    // closed, the next selection counts as a change again.
    ASSERT_TRUE(engine::ui::Input::Click(Question(TipsType::Confirm)->FindChild("ButtonCancel")));
    EXPECT_EQ(Panel().m_Language->value(), 0) << "cancel restores the dropdown";
    EXPECT_EQ(Setting(SettingType::Language), 0);
    EXPECT_FALSE(Asked(TipsType::Confirm));
  }
}

TEST_F(SettingsTest, AConfirmedLanguageIsUploadedBeforeTheAppQuits) {
  Open();
  // Requests begun while loading are settled first, so the wait further down depends on the
  // confirmed change alone.
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(engine::ui::Input::SelectOption(kContent + "Language/Dropdown", 2));
  ASSERT_TRUE(engine::ui::Input::Click(Question(TipsType::Confirm)->FindChild("ButtonConfirm")));
  EXPECT_EQ(Setting(SettingType::Language), 2);
  // No frame has run since the click, so the new language is already in the save while its upload
  // is still open. A quit at this point could lose the change.
  EXPECT_FALSE(Quitting()) << "not before the server stored it";
  ASSERT_TRUE(RunFramesUntil([] { return Quitting(); }));
  EXPECT_EQ(*ServerCopy().Settings.Get(SettingType::Language), 2);
}

TEST_F(SettingsTest, TheSlidersStoreTheirValueTimesAHundred) {
  Open();
  // A float holds 0.57 as slightly less than 0.57, so cutting the exact product to an int would
  // store 56. The expected 57 needs rounding.
  ASSERT_TRUE(engine::ui::Input::SetSliderValue(kContent + "Volume/Slider", 0.57f));
  EXPECT_EQ(Setting(SettingType::VolumeMusic), 57) << "0.57 as a float times 100 is 56.99999...";
  // This volume lives in a float field of the save rather than in the Settings map, so 0.573 has
  // to arrive as 57.3, neither 57 nor 58.
  ASSERT_TRUE(engine::ui::Input::SetSliderValue(kContent + "DevilsEyeVolume/Slider", 0.573f));
  EXPECT_FLOAT_EQ(Save().SettingsDevilsEyeVolume, 57.3f) << "not cut to a whole number";
}

TEST_F(SettingsTest, TheSwitchesFlipTheirOptionAndShowIt) {
  // For these options 0 means on and 1 means off. The two start with different values so that a
  // mix-up shows: the "AllSounds" row works BGMusic and the "AllMusic" row works ClickMusic.
  user->SetSettingsByType(SettingType::BGMusic, 0);
  user->SetSettingsByType(SettingType::ClickMusic, 1);
  Open();
  EXPECT_TRUE(SwitchShowsOn("AllSounds"));
  EXPECT_FALSE(SwitchShowsOn("AllMusic"));
  EXPECT_EQ(LabelAt("AllSounds/Text"), Text(TextType::Text10));
  ASSERT_TRUE(TapAt("AllSounds/ToggleOnOff"));
  EXPECT_EQ(Setting(SettingType::BGMusic), 1) << "the music";
  EXPECT_FALSE(SwitchShowsOn("AllSounds"));
  ASSERT_TRUE(TapAt("AllMusic/ToggleOnOff"));
  EXPECT_EQ(Setting(SettingType::ClickMusic), 0) << "the sound effects";
  EXPECT_TRUE(SwitchShowsOn("AllMusic"));

  // A row paired with the save field it flips, as a pointer to member, so one loop can read four
  // different fields. The row strings are object names and must match the scene letter for letter.
  struct Case {
    const char* row;
    int SavedData::*option;
  };
  const Case cases[] = {{"DevilsEyeMusic", &SavedData::SettingsDevilsEyeMusic},
                        {"Vibrate", &SavedData::SettingsVibrate},
                        {"Monaters", &SavedData::SettingsMonsters},
                        {"TextObj", &SavedData::SettingsFloatingObj}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The start value is read, not assumed, so the check holds from either side. From 0 the row
    // shows on, the tap stores 1 and the row then shows off.
    const int before = Save().*c.option;
    EXPECT_EQ(SwitchShowsOn(c.row), before == 0);
    ASSERT_TRUE(TapAt(std::string(c.row) + "/ToggleOnOff"));
    EXPECT_EQ(Save().*c.option, before == 0 ? 1 : 0);
    EXPECT_EQ(SwitchShowsOn(c.row), before != 0);
  }
}

TEST_F(SettingsTest, TheStoredFrameRateIsAppliedAtEveryLoadOfMain) {
  Save().SettingsFpsUnits = 2;
  // A rate other than the expected one is set first, so the 30 below can only come from applying
  // stored choice 2.
  engine::Application::SetTargetFrameRate(60);
  Open();
  EXPECT_EQ(engine::Application::State().targetFrameRate, 30);
  EXPECT_TRUE(Object("FpsUnits/RadioButtonHolder/RadioButton2")->GetComponent<engine::ui::Toggle>()->isOn());

  ASSERT_TRUE(TapAt("FpsUnits/RadioButtonHolder/RadioButton3"));
  EXPECT_EQ(Save().SettingsFpsUnits, 3);
  EXPECT_EQ(engine::Application::State().targetFrameRate, 144);
  EXPECT_FALSE(Object("FpsUnits/RadioButtonHolder/RadioButton2")->GetComponent<engine::ui::Toggle>()->isOn());

  // 45 is a rate that neither choice tested above produces, so finding it unchanged after the load
  // shows that no rate was applied for 7.
  Save().SettingsFpsUnits = 7;
  engine::Application::SetTargetFrameRate(45);
  Open();
  EXPECT_EQ(engine::Application::State().targetFrameRate, 45) << "a choice outside the four changes nothing";
  EXPECT_EQ(Save().SettingsFpsUnits, 7);
  // The radio group still shows a button, yet the save keeps its 7: what the group displays is not
  // written back on opening.
  EXPECT_TRUE(Object("FpsUnits/RadioButtonHolder/RadioButton3")->GetComponent<engine::ui::Toggle>()->isOn());
}

TEST_F(SettingsTest, TheNumberNotationIsStoredAndAMissingOneShowsScientific) {
  // A missing entry is not the same as 0, which is a real choice, the one RadioButton0 stores.
  // Without an entry the panel shows button 1.
  Save().Settings.erase(SettingType::NumericalUnits);
  Open();
  EXPECT_TRUE(Object("NumericalUnits/RadioButtonHolder/RadioButton1")->GetComponent<engine::ui::Toggle>()->isOn());
  ASSERT_TRUE(TapAt("NumericalUnits/RadioButtonHolder/RadioButton0"));
  EXPECT_EQ(Setting(SettingType::NumericalUnits), 0);
}

TEST_F(SettingsTest, TheAccountLineShowsTheIdUntilThePanelCloses) {
  Open();
  ASSERT_TRUE(TapAt("Information/Button"));
  EXPECT_FALSE(Object("Information/Button")->activeSelf());
  EXPECT_EQ(LabelAt("Information/Text"), "\n" + user->GetGUID());
  // Showing another view closes the panel, and the scene is not loaded again in between. The
  // button's return is therefore the panel's own reset and not a fresh scene.
  UIControl::Instance->ViewShow(ViewType::BuildingsView);
  UIControl::Instance->ViewShow(ViewType::SettingsView);
  EXPECT_TRUE(Object("Information/Button")->activeSelf());
  EXPECT_FALSE(Object("Information/Text")->activeSelf());
}

TEST_F(SettingsTest, TheVersionLineNamesANewerServerVersion) {
  struct Case {
    const char* server;
    std::string shown;
  };
  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  // The parts compare as numbers: 1.2.9 is older than 1.2.10, although as plain text it would sort
  // after it. A server version that is no number, like "soon", counts as not newer.
  const Case cases[] = {{"1.3.0", texts.GetText(TextType::WPText167, "1.2.10", "1.3.0")},
                        {"1.2.9", texts.GetText(TextType::Version, "1.2.10")},
                        {"soon", texts.GetText(TextType::Version, "1.2.10")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    // The app's own version is one side of the comparison and m_Timestamp.Version the other. Both
    // must stand before Open() fills the line.
    LoadAppSettingsWith({{"ServerBaseUrl", server.BaseUrl()}, {"Version", "1.2.10"}});
    user->m_Timestamp.Version = c.server;
    Open();
    EXPECT_EQ(TextAt(UIControl::Instance->GetViewObject(ViewType::SettingsView), "View/Version"), c.shown);
  }
}

TEST_F(SettingsTest, TheEraseTakesThreePressesACancelKeepsTheSaveAndAFailingServerTheGame) {
  Open();
  ASSERT_TRUE(Answered());
  // A marker entry: whether it is still there tells if the stored preferences were cleared.
  engine::PlayerPrefs::SetString("LoginState", "TapTap");
  engine::GameObject* question = Question(TipsType::Confirm2);
  ASSERT_TRUE(TapAt("ButtonDel/Button"));
  ASSERT_TRUE(engine::ui::Input::Click(question->FindChild("ButtonConfirm")));
  // The cancel comes after one confirm and must reset the count. The next round checks the game
  // state before each of its three presses, so a press carried over would show as an erasure one
  // press early.
  ASSERT_TRUE(engine::ui::Input::Click(question->FindChild("ButtonCancel")));
  EXPECT_EQ(Save().IsGameState, GameState::StartGame);
  EXPECT_FALSE(Asked(TipsType::Confirm2));

  // Only one ClearUser request fails, so the same three presses can succeed in the last round
  // without touching the faults again.
  server->Faults().Set(Endpoint::ClearUser, {.status = 500, .times = 1});
  ASSERT_TRUE(TapAt("ButtonDel/Button"));
  for (int press = 0; press < 3; ++press) {
    EXPECT_EQ(Save().IsGameState, GameState::StartGame) << press;
    ASSERT_TRUE(engine::ui::Input::Click(question->FindChild("ButtonConfirm")));
  }
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Save().IsGameState, GameState::StartGame) << "the failing server keeps the game";
  EXPECT_FALSE(Quitting());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("LoginState"));

  // After the failure the button has to work again from the start, with three new presses.
  ASSERT_TRUE(TapAt("ButtonDel/Button"));
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(engine::ui::Input::Click(question->FindChild("ButtonConfirm")));
  ASSERT_TRUE(RunFramesUntil([] { return Quitting(); }));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginState"));
}

TEST_F(SettingsTest, ALogoutUploadsForgetsTheStoredSettingsAndQuits) {
  Open();
  ASSERT_TRUE(Answered());
  engine::PlayerPrefs::SetString("LoginState", "TapTap");
  // Kept before the logout, since the upload raises the order by one. Finding order + 1 on the
  // server after the quit shows that this upload arrived.
  const double order = Save().DataOrder;
  ASSERT_TRUE(TapAt("ButtonLogout/Button"));
  ASSERT_TRUE(engine::ui::Input::Click(Question(TipsType::Confirm2)->FindChild("ButtonCancel")));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("LoginState"));

  ASSERT_TRUE(TapAt("ButtonLogout/Button"));
  EXPECT_EQ(TextAt(Question(TipsType::Confirm2), "Title"), Text(TextType::WPText171));
  ASSERT_TRUE(engine::ui::Input::Click(Question(TipsType::Confirm2)->FindChild("ButtonConfirm")));
  // Checked before any further frame: the confirm clears the preferences at once, while the quit
  // waits for the upload.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginState"));
  ASSERT_TRUE(RunFramesUntil([] { return Quitting(); }));
  EXPECT_EQ(ServerCopy().DataOrder, order + 1) << "stored before the quit";
}

TEST_F(SettingsTest, AGiftCodeIsSentTrimmedOnceWithinThreeGameSeconds) {
  ASSERT_TRUE(server->AddGiftCode({"AB12", "MagicBottle", "0", "5", 0}));
  Open();
  ASSERT_TRUE(Answered());
  const int bottles = user->UData.MagicBottle;
  // The baseline for the request count, so only requests sent after this point matter.
  const int sent = server->Faults().Requests(Endpoint::SubmitCheck);
  ASSERT_TRUE(engine::ui::Input::EnterText(kContent + "CDK/InputField", " AB12 "));
  // Two taps with no frame between them, so no game time passes and the second falls within the
  // three seconds. Only one request may go out.
  ASSERT_TRUE(TapAt("CDK/InputField/ButtonCheck"));
  ASSERT_TRUE(TapAt("CDK/InputField/ButtonCheck"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server->Faults().Requests(Endpoint::SubmitCheck), sent + 1);
  EXPECT_EQ(user->UData.MagicBottle, bottles + 5) << "the code as the server knows it";
  EXPECT_EQ(LastToast().title, Text(TextType::InformationTitle));
}

TEST_F(SettingsTest, TheCreditsButtonOpensThePageWithEveryTextAndItsCloseHidesIt) {
  Open();
  EXPECT_EQ(LabelAt("ButtonDonate/Button/Text"), Text(TextType::ButtonDonate));
  ASSERT_TRUE(TapAt("ButtonDonate/Button"));
  engine::GameObject* page = engine::GameObject::Find("UIControl/FullView/DonateView");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "View/Version"), GameConfig::Instance->m_TextConfig->GetText(TextType::Version, "1.0.0"));
  EXPECT_EQ(TextAt(page, "View/Title"), Text(TextType::Donate1));
  // A few labels stand for their groups. In Title3 the unnumbered Text holds Donate7_1, so the
  // numbers run one apart and Text14 holds Donate7_15.
  EXPECT_EQ(TextAt(page, "View/Title3/Text"), Text(TextType::Donate7_1));
  EXPECT_EQ(TextAt(page, "View/Title3/Text14"), Text(TextType::Donate7_15));
  EXPECT_EQ(TextAt(page, "View/Title4/Text3"), Text(TextType::Donate16));
  ASSERT_TRUE(engine::ui::Input::Click("UIControl/FullView/DonateView/View/ButtonX"));
  EXPECT_FALSE(page->activeSelf());
  // Looked up by path, where finding nothing means the backdrop is gone along with the page.
  EXPECT_FALSE(engine::GameObject::Find("UIControl/FullView/WindowBg"));
}

}  // namespace
