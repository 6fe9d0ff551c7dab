// The statistics book, enabled as a page of the full-screen layer: its tabs and
// their cells, the counts and the level, a buff's tier, the monster forms' strip,
// the page counter and the close.
#include <gtest/gtest.h>

#include <string>

#include "buffs/BuffsConfig.h"
#include "config/AchievementsConfig.h"
#include "config/MonstersConfig.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "smallgames/SmallGamesFixture.h"
#include "ui/FullView.h"
#include "ui/StatisticsView.h"

namespace {

// Activating the page object makes the book build its first tab from the save and the config. The
// tests then call the tab, cell and page callbacks, mostly directly, and compare labels, icons and
// cells with the same config data. Save records must be changed before the call that builds the
// cells or counts from them. The book's m_Flag holds the open tab, m_FlagNum the page and
// m_ViewDic the cells by id, which a rebuild replaces.
class StatisticsTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
  }
  // Loads "Main" and enables the book.
  StatisticsView& Enable() {
    // The scene comes first, because Page() searches below the UIControl it creates. The returned
    // reference belongs to that scene and must not be used after another load.
    LoadMain();
    Page()->SetActive(true);
    return Book();
  }
  static engine::GameObject* Page() {
    return UIControl::Instance->GetFullView()->gameObject().FindChild(StatisticsView::kPageName);
  }
  static StatisticsView& Book() { return *Page()->GetComponent<StatisticsView>(); }
  static engine::GameObject* At(const std::string& path) { return Page()->FindChild("View/" + path); }
  static std::string TextOf(const std::string& path) { return TextAt(Page(), ("View/" + path).c_str()); }
  static bool IsOn(engine::GameObject* object) { return object->GetComponent<engine::ui::Toggle>()->isOn(); }
  // The cells standing under the grid, the hidden template aside.
  static int Cells() {
    int cells = 0;
    // Cells of an earlier build can still hang under the grid after being marked destroyed, so
    // they are skipped along with hidden children.
    for (const auto& child : At("Scroll View/Viewport/Content")->children())
      if (child->activeSelf() && !child->IsDestroyed()) ++cells;
    return cells;
  }
  static const GameConfig& Config() { return *GameConfig::Instance; }
  static int FirstAchievementId() { return Config().m_AchievementsConfig->GetAchByIdx(0)->ID; }
};

TEST_F(StatisticsTest, EnablingShowsTheAchievementsWithTheirCountAndLevel) {
  // Sets the first 60 records to U, the state counted as reached. Once 60 is hit the loops run on
  // without changing anything. The label expects exactly 60, so no other record may start out as
  // reached.
  int reached = 0;
  for (auto& [kind, group] : Save().AchievementDatas)
    for (auto& [id, record] : group)
      if (reached < 60) {
        record.S = InfoState::U;
        ++reached;
      }
  StatisticsView& book = Enable();
  EXPECT_EQ(book.m_Flag, 1);
  // Tied to the config table: adding or removing an achievement changes this number, the label
  // below and both cell counts.
  EXPECT_EQ(Config().m_AchievementsConfig->GetCount(), 813);
  const TextConfig& texts = *Config().m_TextConfig;
  EXPECT_EQ(TextOf("Panel1/PanelNumber/Text"), texts.GetText(TextType::Config75, 60, 813));
  EXPECT_EQ(TextOf("Panel1/AchievementsLevel/Text"), texts.GetText(TextType::Config77, 3));
  EXPECT_EQ(Cells(), 813);
  EXPECT_TRUE(IsOn(book.m_ViewDic.begin()->second.get()));
  EXPECT_EQ(book.m_ViewDic.begin()->first, FirstAchievementId());
  EXPECT_TRUE(At("Panel1")->activeSelf());
  EXPECT_FALSE(At("Obj3")->activeSelf());
  EXPECT_EQ(TextOf("Panel1/AchievementsButton/Text"), Text(TextType::Config106));

  // Every enabling starts again at the achievements.
  book.CallbackToggle3();
  // The same page object is hidden and shown again without a new load, so the return to tab 1
  // comes from the enabling itself.
  Page()->SetActive(false);
  Page()->SetActive(true);
  runner.Frames(1);
  EXPECT_EQ(book.m_Flag, 1);
  EXPECT_TRUE(IsOn(At("Menu/Toggle1")));
  EXPECT_FALSE(IsOn(At("Menu/Toggle3")));
  EXPECT_EQ(Cells(), 813) << "only the tab's own cells";
}

TEST_F(StatisticsTest, AReachedAchievementShowsItsIconAndARewardedOneItsDot) {
  const AchievementInfo& first = *Config().m_AchievementsConfig->GetAchByIdx(0);
  AchievementData& record = *Save().AchievementDatas.Get(first.unlockType)->Get(first.ID);
  // Set before Enable(), since the cells take the dot from the record when they are built. The
  // second achievement is left alone and must show none.
  record.T = RewardType::M;
  Enable();
  engine::GameObject* cell = Book().m_ViewDic.begin()->second.get();
  EXPECT_EQ(cell->name(), std::to_string(first.ID));
  EXPECT_EQ(cell->FindChild("Background/Image")->GetComponent<engine::ui::Image>()->sprite, first.Icon);
  EXPECT_TRUE(cell->FindChild("Background/RedDot")->activeSelf());
  EXPECT_FALSE(Book().m_ViewDic.Get(Config().m_AchievementsConfig->GetAchByIdx(1)->ID)->get()->FindChild(
      "Background/RedDot")->activeSelf());
}

TEST_F(StatisticsTest, TheBuffsTabCountsTheBoughtAndShowsABuffsTier) {
  StatisticsView& book = Enable();
  // Every tier lifted, and a buff with a tier label.
  user->SetEffectDataValue(EffectType::HierarchyLabel, 0, 20);
  user->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, 20);
  // Takes the first buff in the save that has both a config entry and a tier label. 0 means none
  // was found, which the ASSERT below turns into a clear stop.
  int tiered = 0;
  for (const auto& [id, record] : Save().BuffDatas)
    if (const BuffInfo* buff = Config().m_BuffsConfig->GetBuffInfosByID(id);
        buff && Config().m_BuffsConfig->GetHierarchyLabelInfos(*buff)) {
      tiered = id;
      break;
    }
  ASSERT_NE(tiered, 0);
  // B is the state the tab counts as bought. The label expects 1, so this has to be the only such
  // record, and it must be set before CallbackToggle2() counts.
  Save().BuffDatas.Get(tiered)->S = InfoState::B;
  book.CallbackToggle2();
  runner.Frames(1);
  EXPECT_EQ(book.m_FlagMaxNum, StatisticsView::kBuffPages);
  EXPECT_EQ(TextOf("Panel2/PanelNumber/Text"),
            Config().m_TextConfig->GetText(TextType::Config75, 1, static_cast<int>(Save().BuffDatas.size())));
  EXPECT_EQ(Cells(), static_cast<int>(Save().BuffDatas.size()));

  book.ClickToggle2(tiered);
  const BuffInfo& buff = *Config().m_BuffsConfig->GetBuffInfosByID(tiered);
  const HierarchyLabelInfo& tier = *Config().m_BuffsConfig->GetHierarchyLabelInfos(buff);
  EXPECT_TRUE(At("Panel2/Label2")->activeSelf());
  EXPECT_EQ(TextOf("Panel2/Label2/Text"), tier.GetName());
  // The tier's description takes a value from the buff, so it has to be built with this buff's
  // targetVal2.
  EXPECT_EQ(TextOf("Panel2/Label2/Text2"), tier.GetDesc(buff.targetVal2));
  EXPECT_EQ(TextOf("Panel2/Name"), buff.GetName());
  EXPECT_EQ(TextOf("Panel2/FunctionText/Title/Text"), buff.GetDesc());
  EXPECT_EQ(book.m_ViewDic.Get(tiered)->get()->FindChild("Background/Image")->GetComponent<engine::ui::Image>()->sprite,
            buff.Icon);
}

TEST_F(StatisticsTest, AMonsterShowsASlotPerFormTheLastWithoutAnArrow) {
  // A form without an icon of its own.
  MonsterFormInfo& third = GameConfig::Instance->m_MonstersConfig->m_MonsterInfos.Get(2001)->Forms.at(2);
  const engine::Sprite* kept = third.Icon;
  // Changed before the strip is built, so the third form has to fall back. The config is shared
  // with other tests, which is why the old icon is kept.
  third.Icon = nullptr;
  StatisticsView& book = Enable();
  book.CallbackToggle3();
  EXPECT_TRUE(At("Obj3")->activeSelf());
  // The monsters stand in Obj3 and not in the grid, so the achievement cells must be gone and no
  // new ones added.
  EXPECT_EQ(Cells(), 0);
  const std::string strip = "Obj3/GameObject/MonsterForm/";
  // Slot n shows form n - 1 of the list: three forms fill Image1 to Image3 and leave Image4
  // hidden. The inner Image of a slot is the arrow to the next form.
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(At(strip + "Image" + std::to_string(n))->activeSelf()) << n;
  EXPECT_FALSE(At(strip + "Image4")->activeSelf());
  EXPECT_TRUE(At(strip + "Image2/Image")->activeSelf());
  EXPECT_FALSE(At(strip + "Image3/Image")->activeSelf()) << "the last form has no arrow";
  const MonsterInfo& slime = *Config().m_MonstersConfig->GetMonsterInfosByID(2001);
  const auto* silhouette = At(strip + "Image3")->GetComponent<engine::ui::Image>();
  // Without an icon the slot borrows the first form's and tints it black at 120/255, about 47
  // percent opacity, which leaves a silhouette. Slots with their own icon stay white.
  EXPECT_EQ(silhouette->sprite, slime.Forms[0].Icon);
  EXPECT_EQ(silhouette->color, (engine::Color{0, 0, 0, 120.0f / 255}));
  EXPECT_EQ(At(strip + "Image1")->GetComponent<engine::ui::Image>()->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(TextOf(strip + "Image2/Label"), slime.Forms[1].GetName());
  EXPECT_EQ(TextOf("Obj3/GameObject/Desc/FunctionText1/Title/Text"), Text(TextType::Config158));
  EXPECT_EQ(TextOf("Obj3/GameObject/Desc/FunctionText2/Desc"), slime.GetAccessDesc());
  // Puts the shared config back. Only EXPECT checks stand since the change, so a failed one does
  // not skip this line.
  third.Icon = kept;

  book.ClickToggle3(2002);
  // Monster 2002 has a fourth form, so the slot hidden before appears. That also makes the next
  // check telling, as an emptied or reset strip would hide it again.
  EXPECT_TRUE(At(strip + "Image4")->activeSelf());
  book.ClickToggle3(4242);  // no such monster: the strip stays
  EXPECT_TRUE(At(strip + "Image4")->activeSelf());
}

TEST_F(StatisticsTest, ThePageCounterStaysWithinTheTabsPages) {
  StatisticsView& book = Enable();
  // Set directly to the last page, so a single turn tests the upper end.
  book.m_FlagNum = StatisticsView::kAchievementPages;
  const engine::GameObject* cell = book.m_ViewDic.begin()->second.get();
  book.TurnButton(1);
  EXPECT_EQ(book.m_FlagNum, StatisticsView::kAchievementPages);
  EXPECT_EQ(book.m_ViewDic.begin()->second.get(), cell) << "not rebuilt";
  book.m_FlagNum = 1;
  book.TurnButton(-1);
  EXPECT_EQ(book.m_FlagNum, 1);
  book.TurnButton(1);
  EXPECT_EQ(book.m_FlagNum, 2);
  // The kept pointer is only compared as an address. After the rebuild its cell may be gone, so it
  // must not be dereferenced.
  EXPECT_NE(book.m_ViewDic.begin()->second.get(), cell) << "rebuilt";
}

TEST_F(StatisticsTest, TheCloseHidesTheBook) {
  Enable();
  ASSERT_TRUE(engine::ui::Input::Click(At("ButtonX")));
  // Closing deactivates the page and leaves the object in the scene, so Page() still finds it
  // here.
  EXPECT_FALSE(Page()->activeSelf());
}

}  // namespace
