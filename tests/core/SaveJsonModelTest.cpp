// The whole save model in its JSON form: members that the reader must default,
// enumerations, a new game's document and the late-game fixture, each surviving
// write, read and write byte for byte.
#include <cstdlib>
#include <fstream>
#include <string>

#include "LateGameSave.h"
#include "SaveJsonFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/state/ToolsJson.h"

namespace {

std::string Compact(const SavedData& save) { return engine::json::ToJson(save, engine::json::Layout::Compact); }

// Write, read, write: the same bytes in both forms.
void ExpectStableText(const SavedData& save) {
  const std::string compact = Compact(save);
  const std::string pretty = ToolsJson::JsonEncode(save);
  auto fromCompact = ToolsJson::LoadJsonFile3<SavedData>(compact);
  auto fromPretty = ToolsJson::LoadJsonFile3<SavedData>(pretty);
  // Stops this helper before an empty result is dereferenced; the calling test itself goes on, as
  // a fatal assertion only leaves the function it stands in.
  ASSERT_TRUE(fromCompact && fromPretty);
  EXPECT_EQ(Compact(*fromCompact), compact);
  EXPECT_EQ(ToolsJson::JsonEncode(*fromPretty), pretty);
  // Crosses the two forms: a save read from the pretty text must give the compact text too, so the
  // layout carries no data of its own.
  EXPECT_EQ(Compact(*fromPretty), compact);
}

TEST(SaveJsonModel, TheGameStateReadsByNameOrValueAndNothingElse) {
  auto byName = ToolsJson::JsonDecode<SavedData>(R"({"IsGameState":"StopGame"})");
  auto byValue = ToolsJson::JsonDecode<SavedData>(R"({"IsGameState":2})");
  ASSERT_TRUE(byName && byValue);
  EXPECT_EQ(byName->IsGameState, GameState::StopGame);
  EXPECT_EQ(byValue->IsGameState, GameState::StartGame);
  // An unknown name or a null fails the whole document instead of leaving the member at its
  // default.
  EXPECT_FALSE(ToolsJson::JsonDecode<SavedData>(R"({"IsGameState":"Running"})"));
  EXPECT_FALSE(ToolsJson::JsonDecode<SavedData>(R"({"IsGameState":null})"));
  // One above the largest 32-bit int, 2147483647; the reader refuses it and does not wrap or clamp
  // it.
  EXPECT_FALSE(ToolsJson::JsonDecode<SavedData>(R"({"ChestMaxNum1":2147483648})")) << "out of the int range";
}

TEST(SaveJsonModel, MembersTheDocumentLacksKeepTheirConstructionValues) {
  auto save = ToolsJson::JsonDecode<SavedData>(R"({"DataOrder":3.0,"ChestMaxNum2":10})");
  ASSERT_TRUE(save);
  // 12 is the value a new SavedData starts with, while its neighbour ChestMaxNum2 takes the
  // document's 10, so defaults apply member by member.
  EXPECT_EQ(save->ChestMaxNum1, 12);
  EXPECT_EQ(save->ChestMaxNum2, 10);
  EXPECT_EQ(save->AD_Carnival_Num, 1);
  EXPECT_EQ(save->AD_DevilsEye_Num, 1);
  EXPECT_EQ(save->SettingsVibrate, 1);
  EXPECT_EQ(save->SettingsDevilsEyeVolume, 100.0f);
  EXPECT_FALSE(save->Version.has_value());
  // The last 15 characters are exactly the Version member and the closing brace: a member without
  // a value is written as null, not left out.
  EXPECT_EQ(Compact(*save).substr(Compact(*save).size() - 15), R"("Version":null})");
}

TEST(SaveJsonModel, TheUploadFragmentReadsIntoTheWholeModel) {
  auto save = ToolsJson::LoadJsonFile3<SavedData>(FixtureText("upload-fragment.json"));
  ASSERT_TRUE(save);
  EXPECT_EQ(save->DataOrder, 3.0);
  EXPECT_EQ(save->IsGameState, GameState::StartGame);
  EXPECT_EQ(save->PlayerLevel, 2);
  EXPECT_EQ(save->PlayerExp, 1500.0);
  EXPECT_EQ(save->FirstStartTimer, 1700000000);
  EXPECT_EQ(save->SettingsDevilsEyeVolume, 100.0f);
  // The lookups use at(), which throws on a missing key, so each of them also proves that the
  // entry was read, for enum keys as well as for int keys.
  EXPECT_EQ(save->EquipmentDatas.at(EquipmentType::Weapons).ID, "");
  const TaskData& task = save->TaskDatas.at(1);
  EXPECT_EQ(task.ID, 1);
  EXPECT_EQ(task.State, InfoState::U);
  EXPECT_EQ(save->ChestMonster.at(1), 0.0);
  EXPECT_EQ(save->GameDatas.at(GameDataType::MinGameCarnivalTimer), 300.0);
  EXPECT_EQ(save->Version, "");
}

// Gives each test a config in hub and a player with a newly started game in user, whose save is
// reached through SData.
class SaveJsonGameTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadTestAppSettings();
    hub = CreateGameConfig();
    user = CreatePlayerStateWithNewGame();
  }
  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
};

TEST_F(SaveJsonGameTest, ANewGameSurvivesWriteReadWrite) {
  const SavedData& save = *user->SData;
  const std::string text = Compact(save);
  EXPECT_NE(text.find(R"("SettingsDevilsEyeVolume":100.0,)"), std::string::npos);
  // Empty maps are written as {} whatever their key type, although a filled int-keyed map becomes
  // a list of Key and Value pairs, as RoleDatas shows below.
  EXPECT_NE(text.find(R"("CurrencyDatas":{},)"), std::string::npos);
  EXPECT_NE(text.find(R"("BuffNum":{},)"), std::string::npos);
  EXPECT_NE(text.find(R"("TaskDatas":{},)"), std::string::npos) << "an empty int-keyed map";
  EXPECT_NE(text.find(R"("Language":0,)"), std::string::npos);
  EXPECT_NE(text.find(R"("RoleDatas":[{"Key":101,"Value":{"State":"Use","L":1,"QL":0,"AL":0,"FT":0}},)"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with(R"("Version":"1.0.0"})")) << text.substr(text.size() - 40);
  ExpectStableText(save);

  // The same map that was {} above turns into a list once it has an entry, and the negative count
  // is written as it is.
  user->SData->SetBuffNum(70586, -1);
  EXPECT_NE(Compact(*user->SData).find(R"("BuffNum":[{"Key":70586,"Value":-1}],)"), std::string::npos);
}

// The fixture is the upload text of LateGameSave; set BRINDLEWICK_WRITE_FIXTURES
// to write it again after the model changes.
TEST_F(SaveJsonGameTest, ALateGameSaveSurvivesReadAndWriteByteForByte) {
  const std::string built = Compact(LateGameSave(*hub));
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when it is read below. A run that rewrites the fixture therefore compares the built text with
  // itself and passes the next check.
  if (std::getenv("BRINDLEWICK_WRITE_FIXTURES")) std::ofstream(FixturePath("late-game-save.json")) << built;
  const std::string fixture = FixtureText("late-game-save.json");
  EXPECT_EQ(built, fixture) << "the fixture is out of date";

  auto save = ToolsJson::LoadJsonFile3<SavedData>(fixture);
  ASSERT_TRUE(save);
  EXPECT_EQ(Compact(*save), fixture);
  ExpectStableText(*save);
  // The sizes guard against a late-game save that has quietly become smaller, which the byte
  // comparisons would not notice once the fixture was written again.
  EXPECT_EQ(save->BuffDatas.size(), 1551u);
  EXPECT_EQ(save->InheritDatas.size(), 363u);
  EXPECT_EQ(save->AchievementDatas.size(), 26u);
  EXPECT_EQ(save->TaskDatas.size(), 16u);
  EXPECT_EQ(save->MedalDatas.size(), 31u);
  // The name mixes what a writer must escape, namely quotes, a newline, a backslash and the
  // control characters 7 and 1, with UTF-8 characters of two, three and four bytes.
  EXPECT_EQ(save->PlayerName, "Tom \"Two\" Wick\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\nthe 2nd\\\a\x01");
  // 33.3 has no exact binary form, so the text must hold enough digits to lead back to the same
  // float.
  EXPECT_EQ(save->SettingsDevilsEyeVolume, 33.3f);

}

}  // namespace
