// The save document: its value forms on the save's own members, the upload
// text and reading documents that differ from the record.
#include <gtest/gtest.h>

#include <string>

#include "SaveJsonFixture.h"
#include "core/state/ToolsJson.h"

namespace {

std::string Compact(const SavedData& save) { return engine::json::ToJson(save, engine::json::Layout::Compact); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SaveJson, MembersAreWrittenInTheirFormsAndOrder) {
  SavedData save;
  save.PlayerName = "\xC3\xA9\xE2\x82\xAC";
  // More digits than the writer keeps: doubles are written with at most 15 significant digits, so
  // this one becomes 1.23456789012346E+17.
  save.CombatAttNum = 123456789012345678.0;
  save.Coins.Add(CoinType::GoldenCoin, 1e15);
  save.Coins.Add(CoinType::GoldenCoinSum, 2500);
  save.InheritDatas.Add(7001, InheritData{InfoState::U});
  save.AchievementDatas[UnlockType::CumulativeLogin].Add(18010, AchievementData{InfoState::B, RewardType::G});
  // The three numbers show three forms: the int 3 has no fraction, the whole double 1500 gets a
  // .0, and 0.00001 switches to the exponent form 1E-05.
  save.BuildingDatas.Add(1001, BuildingData{3, 1500, 0.00001});
  const std::string text = Compact(save);

  EXPECT_TRUE(text.starts_with(R"({"DataOrder":0.0,"IsGameState":"Empty","OpenID":"","Name":"",)"
                               R"("PlayerName":"\u00e9\u20ac","PlayerLevel":0,"PlayerExp":0.0,)")) << text;
  EXPECT_TRUE(Contains(text, R"("CombatAttNum":1.23456789012346E+17,"BluePotion2":0.0,)")) << text;
  EXPECT_TRUE(Contains(text, R"("Coins":{"GoldenCoin":1E+15,"GoldenCoinSum":2500.0},)")) << text;
  EXPECT_TRUE(Contains(text, R"("InheritDatas":[{"Key":7001,"Value":{"S":"U"}}],)")) << text;
  // Both map forms nested: the outer map has enum keys and becomes an object with the names as
  // members, while the inner one has int keys and becomes a list of Key and Value pairs.
  EXPECT_TRUE(Contains(text, R"("AchievementDatas":{"CumulativeLogin":[{"Key":18010,"Value":{"S":"B","T":"G"}}]},)"))
      << text;
  EXPECT_TRUE(Contains(text, R"("BattleDatas":{"L":1,"RL":1,"AD":1,"CC":0,"VC":0,"FC":0},)")) << text;
  EXPECT_TRUE(Contains(text, R"("RoleDatas":{},"BuildingStatisticsDatas":{},)")) << text;
  EXPECT_TRUE(Contains(text, R"("SettingsDevilsEyeVolume":100.0,)")) << text;
  EXPECT_TRUE(Contains(text, R"("CurrencyDatas":{},"DecomposeNum":0,)")) << text;
  EXPECT_TRUE(text.ends_with(R"("BuffNum":{},"BuildingDatas":[{"Key":1001,"Value":{"L":3,"CO":1500.0,"LCO":1E-05}}],)"
                             R"("MonsterDatas":{},"BuffDatas":{},"ChestMonster":{},"GameDatas":{},"Version":null})"))
      << text;
}

// Provides the two names that SaveJsonFile2 needs from its second template argument, a static
// Instance pointer and SetPlayerData, and keeps what was handed over for the test to inspect.
struct Receiver {
  static Receiver* Instance;
  void SetPlayerData(std::string data, bool flag) {
    text = std::move(data);
    uploaded = flag;
  }
  std::string text;
  bool uploaded = false;
};
// A static member that is not inline needs this definition outside the class, or the program would
// not link.
Receiver* Receiver::Instance = nullptr;

TEST(SaveJson, TheUploadTextHasNoWhitespaceButTextValuesKeepTheirs) {
  SavedData save;
  save.PlayerName = "a b\nc";
  Receiver receiver;
  // SaveJsonFile2 gets only the type Receiver, so it has to find the object through Instance,
  // which must be set before the call.
  Receiver::Instance = &receiver;
  ToolsJson::SaveJsonFile2<SavedData, Receiver>(save, true);
  // The receiver is local to this test, so the static pointer must not outlive it.
  Receiver::Instance = nullptr;

  EXPECT_TRUE(receiver.uploaded);
  EXPECT_TRUE(receiver.text.starts_with(R"({"DataOrder":0.0,"IsGameState":"Empty","OpenID":"","Name":"",)"
                                        R"("PlayerName":"a b\nc","PlayerLevel":0,)"))
      << receiver.text;
  // Removes the one text value that contains a space, so any whitespace found afterwards would lie
  // between the members. The name's line break needs no removal: it is written as a backslash and
  // an n.
  std::string outsideStrings = receiver.text;
  outsideStrings.erase(outsideStrings.find("a b"), 3);
  EXPECT_EQ(outsideStrings.find_first_of(" \n\t\r"), std::string::npos);
  auto read = ToolsJson::LoadJsonFile3<SavedData>(receiver.text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->PlayerName, "a b\nc");
}

TEST(SaveJson, TheUploadFragmentReads) {
  auto save = ToolsJson::LoadJsonFile3<SavedData>(FixtureText("upload-fragment.json"));
  ASSERT_TRUE(save);
  EXPECT_EQ(save->PlayerName, "");
  // Reads the exponent form with its 15 digits, the same form in which the writer puts out a
  // number of this size.
  EXPECT_EQ(save->Coins.at(CoinType::GoldenCoin), 1.23456789012346E+17);
  EXPECT_EQ(save->Coins.at(CoinType::GoldenCoinSum), 2500.5);
  EXPECT_EQ(save->InheritDatas.at(7001).S, InfoState::U);
  EXPECT_EQ(save->InheritDatas.at(7002).S, InfoState::N);
  // The first at() picks the group by its enum key and the second the record by its int key, so
  // both map forms are read in one lookup.
  const AchievementData& login = save->AchievementDatas.at(UnlockType::CumulativeLogin).at(18010);
  EXPECT_EQ(login.S, InfoState::B);
  EXPECT_EQ(login.T, RewardType::G);
  EXPECT_EQ(save->Settings.at(SettingType::FullscreenMode), 1);
  EXPECT_EQ(save->BattleDatas.L, 1);
}

TEST(SaveJson, MembersTheDocumentLacksKeepTheirConstructionValues) {
  // Each record is given only some of its members. The defaults must hold inside a nested record
  // and inside records built for map entries, not just at the top level: L becomes 7 while RL and
  // AD stay 1.
  auto save = ToolsJson::JsonDecode<SavedData>(
      R"({"BattleDatas":{"L":7},"RoleDatas":[{"Key":101,"Value":{"State":"Use"}}],
          "MonsterDatas":[{"Key":2001,"Value":{"K":5}}]})");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->BattleDatas.L, 7);
  EXPECT_EQ(save->BattleDatas.RL, 1);
  EXPECT_EQ(save->BattleDatas.AD, 1);
  EXPECT_EQ(save->RoleDatas.at(101).State, InfoState::Use);
  EXPECT_EQ(save->RoleDatas.at(101).L, 1);
  EXPECT_EQ(save->MonsterDatas.at(2001).K, 5);
  EXPECT_EQ(save->MonsterDatas.at(2001).P, 1.0);
}

TEST(SaveJson, UnknownMembersAreIgnoredAndEnumerationsReadByNameOrValue) {
  auto plain = ToolsJson::JsonDecode<SavedData>(R"({"MagicArrayNum":3})");
  auto extra = ToolsJson::JsonDecode<SavedData>(R"({"Foo":1,"MagicArrayNum":3,"Bar":{"Baz":[null]}})");
  ASSERT_TRUE(plain && extra);
  // Comparing the whole texts covers every member at once: the unknown ones, even a nested object
  // holding a list, must leave no trace in the save.
  EXPECT_EQ(Compact(*extra), Compact(*plain));

  auto byValue = ToolsJson::JsonDecode<SavedData>(R"({"BuffDatas":[{"Key":3001,"Value":{"S":3}}]})");
  ASSERT_TRUE(byValue);
  EXPECT_EQ(byValue->BuffDatas.at(3001).S, InfoState::B);
  // Only unknown member names are skipped. An unknown enumeration name fails the whole document,
  // both as a value here and as a map key in the next check.
  EXPECT_FALSE(ToolsJson::JsonDecode<SavedData>(R"({"BuffDatas":[{"Key":3001,"Value":{"S":"Running"}}]})"));
  EXPECT_FALSE(ToolsJson::JsonDecode<SavedData>(R"({"Settings":{"Running":1}})"));
}

TEST(SaveJson, EmptyAndUnreadableTextsAnswerNone) {
  EXPECT_FALSE(ToolsJson::JsonDecode<SavedData>(""));
  EXPECT_FALSE(ToolsJson::LoadJsonFile3<SavedData>(""));
  // A repeated member is refused rather than letting the first or the last value win.
  EXPECT_FALSE(ToolsJson::LoadJsonFile3<SavedData>(R"({"MagicArrayNum":1,"MagicArrayNum":2})"));
  EXPECT_FALSE(ToolsJson::LoadJsonFile3<SavedData>(R"({"Coins":{"GoldenCoin":"lots"}})"));
  // A record may lack members, but a map entry may not lack its Value; the reader gives no save at
  // all instead of one with a default record under 7001.
  EXPECT_FALSE(ToolsJson::LoadJsonFile3<SavedData>(R"({"InheritDatas":[{"Key":7001}]})"));
}

}  // namespace
