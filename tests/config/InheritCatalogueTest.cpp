/*
 * Pins the shipped table of inherit nodes as data: its order, its prerequisite graph, effects,
 * prices and texts. The fixture takes the table from a game config and gives the tests short ways
 * to read a node, a price or the sequence of ids. Totals are cross-checked between sections, so
 * adding or changing a node usually means updating several expectations together. How bought nodes
 * act on a save is not tested here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "config/InheritsConfig.h"
#include "core/PlayerStateFixture.h"

namespace {

// Expands inclusive ranges in the order given, without sorting: {7138, 7141}, {7168, 7168}, {7160,
// 7167} yields 7168 before 7160. A single id is written as a range with equal ends.
std::vector<int> Ids(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> ids;
  for (const auto& [first, last] : ranges)
    for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

class InheritCatalogueTest : public testing::Test {
 protected:
  void SetUp() override { table = CreateGameConfig()->m_InheritsConfig.get(); }

  const InheritInfo& Node(int id) const {
    // The id must be in the table. The check is an EXPECT because gtest's ASSERT macros only work
    // in functions that return void.
    const InheritInfo* node = table->GetInheritInfosByID(id);
    EXPECT_NE(node, nullptr) << id;
    return *node;
  }
  double Price(int id) const { return Node(id).BuyCoin; }
  // Ids as the table iterates them, which is not numeric order, so this shows a moved row that a
  // lookup by id would miss.
  std::vector<int> TableOrder() const {
    std::vector<int> ids;
    for (const auto& [id, node] : table->GetInheritInfos()) ids.push_back(id);
    return ids;
  }

  // Not owned; the game config holds the table.
  const InheritsConfig* table = nullptr;
};

TEST_F(InheritCatalogueTest, NodesStandInTheTableOrder) {
  EXPECT_EQ(TableOrder(), Ids({{7138, 7141}, {7168, 7168}, {7160, 7167}, {7169, 7170}, {7001, 7002}, {7004, 7004},
                               {7008, 7008}, {7010, 7032}, {7038, 7038}, {7033, 7037}, {7041, 7074}, {7085, 7087},
                               {7091, 7110}, {7112, 7126}, {7128, 7136}, {7142, 7145}, {7171, 7171}, {7146, 7159},
                               {7172, 7386}}));
}

TEST_F(InheritCatalogueTest, PrerequisitesFormOneTreeRootedInTheBook) {
  const auto& nodes = table->GetInheritInfos();
  ASSERT_EQ(nodes.size(), 363u);
  // The 0 stands for no prerequisite. No node has that id, so the code below has to skip the root
  // or the 0.
  EXPECT_EQ(Node(InheritsConfig::kRootID).NeedID, std::vector<int>{0});

  // The twelve nodes with more than one prerequisite, in the listed order of their needs. With the
  // 350 single ones and the root they make up the 363 nodes.
  const std::map<int, std::vector<int>> several = {
      {7008, {7004, 7093}},       {7029, {7025, 7014}},       {7030, {7029, 7027, 7020}},
      {7031, {7030, 7028, 7021}}, {7094, {7091, 7097}},       {7097, {7095, 7096}},
      {7117, {7125, 7126}},       {7122, {7113, 7114, 7115, 7116}}, {7131, {7128, 7024}},
      {7134, {7132, 7028}},       {7136, {7135, 7134}},       {7154, {7012, 7023}}};
  // How many nodes name each id as a prerequisite. An id that nobody needs gets no key, and the
  // leaf count below relies on that.
  std::map<int, int> dependants;
  int single = 0;
  for (const auto& [id, node] : nodes) {
    if (id == InheritsConfig::kRootID) continue;
    if (node.NeedID.size() == 1) {
      ++single;
    } else {
      // at() throws for a node missing from the list, so a new node with several prerequisites, or
      // with none, fails the test.
      EXPECT_EQ(node.NeedID, several.at(id)) << id;
    }
    for (int need : node.NeedID) {
      EXPECT_NE(table->GetInheritInfosByID(need), nullptr) << id << " needs " << need;
      ++dependants[need];
    }
  }
  EXPECT_EQ(single, 350);

  // Steps from the root along the longest chain of prerequisites.
  std::map<int, int> depth;
  // Takes the longest path by recursing through every prerequisite, and keeps each result in depth
  // so that shared ancestors are worked out once. It is a std::function because the lambda calls
  // itself. The recursion stops only at the root, so returning for every node shows that the
  // prerequisites hold no cycle and lead back to the book.
  std::function<int(int)> stepsTo = [&](int id) -> int {
    if (id == InheritsConfig::kRootID) return 0;
    if (auto it = depth.find(id); it != depth.end()) return it->second;
    int steps = 0;
    for (int need : Node(id).NeedID) steps = std::max(steps, stepsTo(need) + 1);
    return depth[id] = steps;
  };
  int longest = 0, deepest = 0, leaves = 0;
  for (const auto& [id, node] : nodes) {
    // The strict comparison keeps the first node in table order among those of equal depth.
    if (stepsTo(id) > longest) {
      longest = stepsTo(id);
      deepest = id;
    }
    if (!dependants.contains(id)) ++leaves;
  }
  EXPECT_EQ(longest, 38);
  EXPECT_EQ(deepest, 7379);
  EXPECT_EQ(leaves, 60);
  // The root and the seasons' node 7105 are each the prerequisite of nine nodes, more than any other.
  int most = 0;
  std::vector<int> busiest;
  for (const auto& [id, count] : dependants) {
    // A higher count restarts the list and an equal one joins it. The map runs in rising id, so
    // ties come out sorted.
    if (count > most) busiest.clear();
    if (count >= most) {
      most = count;
      busiest.push_back(id);
    }
  }
  EXPECT_EQ(most, 9);
  EXPECT_EQ(busiest, (std::vector<int>{7001, 7105}));

  // Nodes listed before one of their prerequisites; the unlock pass does not mind.
  std::map<int, std::size_t> position;
  // The size is read before the insertion, so the first node gets position 0.
  for (const auto& [id, node] : nodes) position.emplace(id, position.size());
  std::vector<std::pair<int, int>> early;
  // The root's 0 is skipped because position.at(0) would throw. The first pair found is 7138,
  // which opens the table although it needs 7001.
  for (const auto& [id, node] : nodes)
    for (int need : node.NeedID)
      if (need != 0 && position.at(need) > position.at(id)) early.emplace_back(id, need);
  EXPECT_EQ(early, (std::vector<std::pair<int, int>>{
                       {7138, 7001}, {7008, 7093}, {7041, 7055}, {7094, 7097}, {7117, 7125}, {7117, 7126}, {7118, 7133}}));
}

TEST_F(InheritCatalogueTest, EffectKindsAndValues) {
  // ids and values run in parallel: values[k] belongs to ids[k].
  struct Family {
    EffectType kind;
    std::vector<int> ids;
    std::vector<double> values;
  };
  // Every node with an effect is listed, 100 in all. For UnlockMonsterID the value packs two
  // numbers: 2002.1 is monster 2002 with its first form. The ids there are written in rising
  // order, not table order, so 7168 lines up with 2009.1.
  const Family families[] = {
      {EffectType::UnlockMonsterID, Ids({{7138, 7141}, {7160, 7170}}),
       {2002.1, 2003.1, 2004.1, 2005.1, 2002.2, 2002.3, 2002.4, 2003.2, 2003.3, 2004.2, 2004.3, 2005.2, 2009.1, 2009.2,
        2009.3}},
      {EffectType::OfflineRevenuePro, {7010, 7011, 7012, 7013, 7014, 7015, 7020, 7021},
       {1.1667, 1.1429, 1.125, 1.1111, 1.1, 1.091, 1.0833, 1.077}},
      {EffectType::OfflineRevenueBestSecondTime, Ids({{7022, 7028}}), {21600, 32400, 43200, 54000, 64800, 75600, 86400}},
      {EffectType::Qimeila, {7031}, {1}},
      {EffectType::CandlePricePro, {7017}, {0.9}},
      {EffectType::HierarchyLabel, Ids({{7041, 7054}, {7247, 7248}, {7253, 7253}, {7284, 7284}, {7288, 7288}, {7328, 7328}}),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {EffectType::HierarchyLabelBuilding, Ids({{7056, 7074}}),
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {EffectType::OmnipotentMiner, {7055}, {20}},
      {EffectType::GoldenCookiesPro, {7085}, {0.95}},
      {EffectType::GoldenCookiesLoadTimePro, {7086, 7092}, {1.05, 1.05}},
      {EffectType::TotalPricePro, {7095}, {0.99}},
      {EffectType::BuffTotalPricePro, {7096}, {0.99}},
      {EffectType::GlitterVeilProduce, Ids({{7099, 7103}}), {5, 10, 5, 5, 5}},
      {EffectType::TotalProducePro, {7112, 7117, 7132, 7133, 7134, 7136, 7173, 7176},
       {1.1, 1.1, 1.2, 1.2, 1.2, 1.2, 1.1, 1.1}},
      {EffectType::MonsterOneProduce, {7122, 7142, 7143, 7144, 7145, 7171}, {2001, 2002, 2003, 2004, 2005, 2009}},
      {EffectType::MinerInitLevel, {7123}, {5}},
      {EffectType::MonsterTotalProducePro, {7128}, {1.1}},
      {EffectType::MonsterTypeProduce, {7129, 7130}, {0.05, 0.05}},
  };
  std::set<int> withEffect;
  for (const Family& family : families) {
    SCOPED_TRACE(engine::EnumToName(family.kind));
    // Guards the shared index below against running past the shorter list.
    ASSERT_EQ(family.ids.size(), family.values.size());
    for (std::size_t k = 0; k < family.ids.size(); ++k) {
      EXPECT_EQ(Node(family.ids[k]).EffectType, family.kind) << family.ids[k];
      EXPECT_EQ(Node(family.ids[k]).DataValue, family.values[k]) << family.ids[k];
      withEffect.insert(family.ids[k]);
    }
  }
  // The nodes outside the families must have no effect kind, so an effect added to the table but
  // not listed above fails here. 363 nodes less the 100 listed leaves 263.
  int empty = 0;
  for (const auto& [id, node] : table->GetInheritInfos()) {
    if (withEffect.contains(id)) continue;
    ++empty;
    EXPECT_EQ(node.EffectType, EffectType::Empty) << id;
    // 7016 carries a value although its kind is Empty.
    EXPECT_EQ(node.DataValue, id == 7016 ? 0.1 : 0) << id;
  }
  EXPECT_EQ(empty, 263);

  // Kinds that set a value list their nodes in rising value, so the last one
  // applied is the highest bought.
  for (EffectType kind : {EffectType::HierarchyLabel, EffectType::HierarchyLabelBuilding,
                          EffectType::OfflineRevenueBestSecondTime, EffectType::MinerInitLevel}) {
    // Starting at 0 also requires the first value of each kind to be positive.
    double last = 0;
    for (const auto& [id, node] : table->GetInheritInfos())
      if (node.EffectType == kind) {
        EXPECT_GT(node.DataValue, last) << id;
        last = node.DataValue;
      }
  }
}

// Every price is listed; where a family's prices follow a formula, the listed
// values are checked against it.
TEST_F(InheritCatalogueTest, ListedPricesMatchTheirFamiliesFormulas) {
  // The tolerance is relative because the prices checked with it run from about 1e9 to beyond
  // 1e23. Near 2e21 neighbouring doubles are already 262144 apart, so no single absolute tolerance
  // would suit both ends.
  const auto near = [](double listed, double formula) { return std::abs(listed - formula) <= formula * 1e-12; };
  const int offlineShare[] = {7010, 7011, 7012, 7013, 7014, 7015, 7020, 7021};
  // Both families use powers of 7, but the second starts one power later: 7010 costs 1, while 7022
  // costs 7. At i = 0, 7021 + i would be 7021, which belongs to the first family.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Price(offlineShare[i]), std::pow(7, i)) << offlineShare[i];
    if (i > 0) {
      EXPECT_EQ(Price(7021 + i), std::pow(7, i)) << "best offline time " << 7021 + i;
    }
  }
  EXPECT_EQ(Price(7031), std::pow(7, 9));
  EXPECT_EQ(Price(7185), std::pow(3, 6));
  EXPECT_EQ(Price(7186), std::pow(3, 14));
  EXPECT_EQ(Price(7187), std::pow(3, 18));
  // A power of 7.5 is not whole for most tiers: tier 2 gives about 1810193359.8. Hence a tolerance
  // of 10 instead of equality.
  for (int tier = 1; tier <= 14; ++tier)
    EXPECT_NEAR(Price(7040 + tier), 1e7 * std::pow(tier, 7.5), 10) << "tier " << tier;
  for (int tier = 2; tier <= 19; ++tier)
    EXPECT_TRUE(near(Price(7054 + tier), 1.5e7 * std::pow(tier, 7))) << "tier mine " << tier;
  // Tier 20 is checked by itself because the formula would give 1.92e16.
  EXPECT_EQ(Price(7074), 1.9185e16);
  // The first quality chain (mines 1002 to 1020), the second at 14000 times the first.
  for (int n = 1; n <= 19; ++n) {
    const int first = 7189 + n;
    if (n <= 17) {
      EXPECT_TRUE(near(Price(first), 1.5e8 * std::pow(n + 2, 7))) << first;
      EXPECT_TRUE(near(Price(first), 10 * Price(7054 + n + 2))) << first;
    }
    EXPECT_TRUE(near(Price(first + 38), 14000 * Price(first))) << first + 38;
  }
  EXPECT_EQ(Price(7207), 1.9185e17);
  EXPECT_EQ(Price(7208), 2.6859e17);
  for (int i = 0; i <= 5; ++i) EXPECT_TRUE(near(Price(7266 + i), 2e21 * std::pow(2.5, i))) << 7266 + i;
  // News ticker nodes: numbers of 11 to 16 sevens.
  const int news[] = {7104, 7151, 7172, 7211, 7212, 7213};
  // For k = 0 this is 7 * (10^11 - 1) / 9 = 77777777777, eleven sevens.
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(near(Price(news[k]), 7 * (std::pow(10, 11 + k) - 1) / 9)) << news[k];

  // Starting from infinity lets the first price replace it. The cheapest ids are collected in
  // table order.
  double lowest = INFINITY, highest = 0;
  std::vector<int> cheapest;
  for (const auto& [id, node] : table->GetInheritInfos()) {
    lowest = std::min(lowest, node.BuyCoin);
    highest = std::max(highest, node.BuyCoin);
    if (node.BuyCoin == 1) cheapest.push_back(id);
  }
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 5e26);
  EXPECT_EQ(Price(7379), 5e26);
  EXPECT_EQ(cheapest, (std::vector<int>{7001, 7010, 7154}));
}

TEST_F(InheritCatalogueTest, TextsInTheirFormsAndTheTellingRows) {
  // Compares whole sets of forms, so two nodes may share the name in one language as long as
  // another form differs.
  std::set<std::vector<std::string>> names;
  for (const auto& [id, node] : table->GetInheritInfos()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(node.Name.size(), 3u);
    // From 7369 on the description has a fourth form while the name keeps three, so index 3 may
    // only be read on descriptions of those nodes.
    EXPECT_EQ(node.Desc.size(), id >= 7369 ? 4u : 3u);
    for (const auto* forms : {&node.Name, &node.Desc})
      for (const std::string& form : *forms) EXPECT_FALSE(form.empty());
    EXPECT_TRUE(names.insert(node.Name).second) << "name given twice";
    ASSERT_NE(node.Icon, nullptr);
    EXPECT_EQ(node.Icon->path(), "Art/Inherits/" + std::to_string(id));
  }
  // True picks the name and false the description. The result is a copy, so indexing it directly
  // is fine within one expression.
  const auto text = [&](int id, bool name) { return name ? Node(id).Name : Node(id).Desc; };
  EXPECT_EQ(text(7001, true), (std::vector<std::string>{"逝去之书", "逝去之書", "Book of Ascending"}));
  EXPECT_EQ(text(7022, true), (std::vector<std::string>{"奶油南瓜汤", "奶油南瓜湯", "Pumpkin soup"}));
  EXPECT_EQ(text(7022, false)[2], "You retain optimal mine output while the game isclosed for a total of 6 hours.");
  EXPECT_EQ(text(7138, true), (std::vector<std::string>{"僵尸怪幼儿", "僵屍怪幼兒", "Zombie Monster Toddler"}));
  // Forms may be identical: the first two are the same text here.
  EXPECT_EQ(text(7261, true), (std::vector<std::string>{"随机钻石事件", "随机钻石事件", "Random Diamond Event"}));
  EXPECT_EQ(text(7262, true), (std::vector<std::string>{"钻石的定数", "钻石的定数", "The Definite Number of Diamonds"}));
  EXPECT_EQ(text(7262, false)[2], "Keep the previous round of random diamond event items after reincarnation.");
  EXPECT_EQ(text(7386, false)[3], "転生後も、ランダムタロットイベントのアイテムは保持される。");
  EXPECT_EQ(text(7123, false)[2], "You start with 5 miners.");
  EXPECT_EQ(text(7218, false)[2], "Mimics explode into 10% more coins.");
}

}  // namespace
