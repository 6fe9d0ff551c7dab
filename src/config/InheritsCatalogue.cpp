// The magic book's 363 nodes in table order: one call per node with its texts,
// effect, prerequisites and price in magic coins. The table order is mostly id
// order; the monster unlocks come first, ahead of the root 7001.
#include <stdexcept>
#include <string>
#include <utility>

#include "config/InheritBookTexts.h"
#include "config/InheritsConfig.h"

using namespace inheritbook;

namespace {

// The descriptions from this node on carry a Japanese form.
constexpr int kFirstJapaneseDesc = 7369;

// The description without its Japanese form: the first three forms.
void CutToThreeForms(std::string& desc) {
  std::size_t at = std::string::npos;  // the search starts at npos + 1, the first character
  // After the third round, at stands on the separator before the Japanese form. Of "a`b`c`d" the
  // part "a`b`c" remains.
  for (int separators = 0; separators < 3; ++separators) {
    at = desc.find('`', at + 1);
    // Fewer than three separators means there is no fourth form to drop, so the text stays as it
    // is.
    if (at == std::string::npos) return;
  }
  // Cuts at the separator itself, so the result doesn't end in one.
  desc.resize(at);
}

// Thin front for the table while its rows are built: it settles how many language forms a
// description keeps and passes the rest on. It only refers to the table, which must outlive it.
class Book {
 public:
  explicit Book(InheritsConfig& table) : table_(table) {}

  // value, needs and price travel as text. needs is a comma-separated list of node ids, and an id
  // in it may belong to a node that is added later. text is taken by value so that its strings can
  // be trimmed and then moved.
  void Node(int id, NodeText text, EffectType type, const char* value, const char* needs, const char* price) {
    // The id alone decides, not whether a Japanese text was supplied: below the limit such a text
    // is dropped, from the limit on it is required.
    const bool japanese = id >= kFirstJapaneseDesc;
    if (!japanese)
      CutToThreeForms(text.desc);
    else if (text.desc.ends_with('`'))
      throw std::logic_error("node " + std::to_string(id) + " lacks the Japanese form of its description");
    // The texts are moved out here, so the checks on text.desc have to come first.
    table_.InitInherits(id, std::move(text.name), type, value, std::move(text.desc), needs, price);
  }
  // A node whose feature tests it by id: no effect of its own.
  void Gate(int id, NodeText text, const char* needs, const char* price) {
    // Numbers in the texts of such a node are for reading only: the row carries the value 0, so
    // changing a percentage or a time there changes no effect.
    Node(id, std::move(text), EffectType::Empty, "0", needs, price);
  }

 private:
  InheritsConfig& table_;
};

constexpr EffectType kUnlockMonster = EffectType::UnlockMonsterID;
// Takes the species id as its value, so the 10% in the text of those nodes isn't part of their
// rows.
constexpr EffectType kMonsterGold = EffectType::MonsterOneProduce;
// Takes the ratio of the new offline share to the one before it, not the share itself.
constexpr EffectType kOfflineShare = EffectType::OfflineRevenuePro;
// Takes seconds, while the texts speak of hours.
constexpr EffectType kOfflineTime = EffectType::OfflineRevenueBestSecondTime;
constexpr EffectType kTier = EffectType::HierarchyLabel;
constexpr EffectType kTierMine = EffectType::HierarchyLabelBuilding;
constexpr EffectType kOutput = EffectType::TotalProducePro;
constexpr EffectType kVeil = EffectType::GlitterVeilProduce;

// ---- monster unlocks, the root and the first features ------------------------

void MonsterUnlocks(Book& b) {
  // The value is the species id, a dot and the form, here form 1 of species 2002. The prerequisite
  // 7001 is the root, which is added only after this group.
  b.Node(7138, MonsterUnlock("僵尸怪幼儿", "僵屍怪幼兒", "Zombie Monster Toddler"), kUnlockMonster, "2002.1", "7001", "2");
  b.Node(7139, MonsterUnlock("飞天蝙蝠", "飛天蝙蝠", "Flying Bat"), kUnlockMonster, "2003.1", "7138", "10000");
  b.Node(7140, MonsterUnlock("织网蜘蛛", "織網蜘蛛", "Weaving Spider"), kUnlockMonster, "2004.1", "7139", "150000");
  b.Node(7141, MonsterUnlock("鬼魂宝宝", "鬼魂寶寶", "Ghost Baby"), kUnlockMonster, "2005.1", "7140", "1500000");
  // The first forms make one line from species to species: 7138, 7139, 7140, 7141, then this node.
  b.Node(7168, MonsterUnlock("呆萌半兽人", "呆萌半獸人", "Dumb Orc"), kUnlockMonster, "2009.1", "7141", "20000000");
  // Further forms branch off the first form of their own species and follow each other: 7138,
  // 7160, 7161, 7162 for species 2002.
  b.Node(7160, MonsterUnlock("僵尸怪妈妈", "僵屍怪媽媽", "Zombie Mother"), kUnlockMonster, "2002.2", "7138", "3500");
  b.Node(7161, MonsterUnlock("僵尸怪爸爸", "僵屍怪爸爸", "Zombie Father"), kUnlockMonster, "2002.3", "7160", "500000");
  b.Node(7162, MonsterUnlock("嗜血僵尸怪", "嗜血僵屍怪", "Bloodthirsty Zombie"), kUnlockMonster, "2002.4", "7161",
         "3E+13");
  // Branches off 7139, the first form of species 2003, and not off the zombie line above.
  b.Node(7163, MonsterUnlock("暗黑蝙蝠", "暗黑蝙蝠", "Dark Bat"), kUnlockMonster, "2003.2", "7139", "12000000000");
  b.Node(7164, MonsterUnlock("嗜血蝙蝠", "嗜血蝙蝠", "Bloodthirsty Bat"), kUnlockMonster, "2003.3", "7163", "1.2E+14");
  b.Node(7165, MonsterUnlock("毒液蜘蛛", "毒液蜘蛛", "Venomous Spider"), kUnlockMonster, "2004.2", "7140",
         "150000000000");
  b.Node(7166, MonsterUnlock("不死蛛后", "不死蛛後", "Undead Spider Queen"), kUnlockMonster, "2004.3", "7165",
         "1.7E+15");
  b.Node(7167, MonsterUnlock("长者鬼魂", "長者鬼魂", "Elderly Ghost"), kUnlockMonster, "2005.2", "7141", "1.6E+12");
  b.Node(7169, MonsterUnlock("暴力半兽人", "暴力半獸人", "Violent Orc"), kUnlockMonster, "2009.2", "7168", "2E+13");
  b.Node(7170, MonsterUnlock("狂热半兽人", "狂熱半獸人", "Crazy Orc"), kUnlockMonster, "2009.3", "7169", "2E+16");
}

void RootAndFeatures(Book& b) {
  // The root of the tree: the groups below start from it, directly or through other nodes.
  b.Gate(7001,
         {{"逝去之书", "逝去之書", "Book of Ascending"},
          {"如果你选择打开魔法书，将失去现在的所有。但你将获得魔法觉醒的力量，在商店获得收益x2的道具，并获得在魔法商店购物的资格。",
           "如果你選擇打開魔法書，將失去現在的所有。但你將獲得魔法覺醒的力量，在商店獲得收益x2的道具，並獲得在魔法商店購物的資格。",
           "If you choose to open the magic book, you will lose everything you have now. But you will gain the power "
           "of magic awakening, gain upgrade with doubled income in the store, and gain the qualification of shopping "
           "in the magic store."}},
         "0", "1");
  b.Gate(7002,
         {{"时间沙漏", "時間沙漏", "Hourglass"},
          {"每次购买双倍速度额外增加15分钟。", "每次購買雙倍速度額外增加15分鐘。",
           "Every double-speed purchase lasts 15 minutes longer."}},
         "7001", "999");
  b.Gate(7004,
         {{"风景画", "風景畫", "Landscape Painting"},
          {"开启背景选择。", "開啟背景選擇。", "Opens the background selector."}},
         "7001", "99");
  // Needs two nodes, the background selector and the monster-eye sounds. The second, 7093, is
  // added in a later group.
  b.Gate(7008,
         {{"点唱机", "點唱機", "Jukebox"},
          {"开启点唱机，可以选择背景音乐。", "開啟點唱機，可以選擇背景音樂。", "Opens the jukebox to choose the music."}},
         "7004,7093", "99999999999");
}

// ---- offline earnings, candles and research: 7010 to 7038 --------------------

void OfflineAndCandles(Book& b) {
  // Each value is the new share divided by the previous one: 35 / 30 is 1.1667 and, on the next
  // node, 40 / 35 is 1.1429. Changing one share therefore means changing its own value and that of
  // the next node. The prices are powers of 7, from 1 up.
  b.Node(7010, OfflineShare({"热可可", "熱可可", "Hot cocoa"}, 35), kOfflineShare, "1.1667", "7001", "1");
  b.Node(7011, OfflineShare({"蜂蜜松饼", "蜂蜜鬆餅", "Honey muffin"}, 40), kOfflineShare, "1.1429", "7010", "7");
  b.Node(7012, OfflineShare({"奶酪蛋糕", "奶酪蛋糕", "Cheesecake"}, 45), kOfflineShare, "1.125", "7011", "49");
  b.Node(7013, OfflineShare({"苹果派", "蘋果派", "Apple pie"}, 50), kOfflineShare, "1.1111", "7012", "343");
  b.Node(7014, OfflineShare({"肉桂卷", "肉桂捲", "Cinnamon roll"}, 55), kOfflineShare, "1.1", "7013", "2401");
  // 60 / 55, rounded up to 1.091. The line goes on with 7020 further down.
  b.Node(7015, OfflineShare({"焦糖布丁", "焦糖布丁", "Caramel pudding"}, 60), kOfflineShare, "1.091", "7014", "16807");
  // The achievement bonus reads nothing of its value.
  b.Node(7016,
         {{"成就之光", "成就之光", "Light of Achievement"},
          {"每达成一个成就，所有矿山的产出都会提升。", "每達成一個成就，所有礦山的產出都會提升。",
           "Every achievement reached raises the output of all mines."}},
         EffectType::Empty, "0.1", "7014", "9000");
  // A factor on the price: 0.9 leaves 90% of it.
  b.Node(7017,
         {{"廉价蜡烛", "廉價蠟燭", "Cheap Candles"},
          {"蜡烛道具的价格降低10%。", "蠟燭道具的價格降低10%。", "Candle upgrades are 10% cheaper."}},
         EffectType::CandlePricePro, "0.9", "7016", "9000000000");
  b.Gate(7018,
         {{"矿工的烛光", "礦工的燭光", "Miners' Candlelight"},
          {"每购买一个蜡烛道具，矿工的产出都会提升。", "每購買一個蠟燭道具，礦工的產出都會提升。",
           "Every bought candle upgrade raises the output of the miners."}},
         "7016", "9000000000");
  b.Gate(7019,
         {{"荣耀矿工", "榮耀礦工", "Glorious Miners"},
          {"每提升一个成就等级，矿工的产出都会提升。", "每提升一個成就等級，礦工的產出都會提升。",
           "Every rank of achievements raises the output of the miners."}},
         "7018", "900000000000");
  // Continues the line from 7015: 65 / 60 is 1.0833, and the price is again 7 times the one
  // before, 16807 * 7 = 117649.
  b.Node(7020, OfflineShare({"蓝莓果酱", "藍莓果醬", "Blueberry jam"}, 65), kOfflineShare, "1.0833", "7015", "117649");
  b.Node(7021, OfflineShare({"枫糖浆", "楓糖漿", "Maple syrup"}, 70), kOfflineShare, "1.077", "7020", "823543");
  // Its texts are written out with the hours in them. The value is 6 * 3600 = 21600 seconds.
  b.Node(7022,
         {{"奶油南瓜汤", "奶油南瓜湯", "Pumpkin soup"},
          {"关闭游戏后，您可享受6小时优质金币离线收益时间。", "關閉遊戲後，您可享受6小時優質金幣離線收益時間。",
           "You retain optimal mine output while the game isclosed for a total of 6 hours."}},
         kOfflineTime, "21600", "7010", "7");
  // The hours given for the text and the seconds given as the value must agree: 9 * 3600 = 32400.
  // Each step of this line adds three hours.
  b.Node(7023, OfflineTime({"蘑菇浓汤", "蘑菇濃湯", "Mushroom soup"}, 9), kOfflineTime, "32400", "7022", "49");
  b.Node(7024, OfflineTime({"番茄炖菜", "番茄燉菜", "Tomato stew"}, 12), kOfflineTime, "43200", "7023", "343");
  b.Node(7025, OfflineTime({"烤鸡腿", "烤雞腿", "Roast drumstick"}, 15), kOfflineTime, "54000", "7024", "2401");
  b.Node(7026, OfflineTime({"牛肉馅饼", "牛肉餡餅", "Beef pie"}, 18), kOfflineTime, "64800", "7025", "16807");
  b.Node(7027, OfflineTime({"海鲜饭", "海鮮飯", "Seafood paella"}, 21), kOfflineTime, "75600", "7026", "117649");
  // The end of the line: 24 * 3600 = 86400 seconds.
  b.Node(7028, OfflineTime({"丰收盛宴", "豐收盛宴", "Harvest feast"}, 24), kOfflineTime, "86400", "7027", "823543");
  // Joins the two offline lines: it needs both a time node, 7025, and a share node, 7014.
  b.Gate(7029, UniversalSolution(1), "7025,7014", "222222");
  b.Gate(7030, UniversalSolution(2), "7029,7027,7020", "2222222");
  // One effect type stands for all three changes in the text, so the 14%, the 27 hours and the 2%
  // aren't in the row. It needs the ends of both offline lines, 7028 and 7021, and the second
  // universal solution.
  b.Node(7031,
         {{"奇美拉", "奇美拉", "Chimera"},
          {"离线收益提高14%，优质离线收益时间延长至27小时，协同道具的价格降低2%。",
           "離線收益提高14%，優質離線收益時間延長至27小時，協同道具的價格降低2%。",
           "Offline earnings rise by 14%, optimal offline output lasts 27 hours and coordination upgrades are 2% "
           "cheaper."}},
         EffectType::Qimeila, "1", "7030,7028,7021", "40353607");
  b.Gate(7032,
         {{"研究笔记", "研究筆記", "Research Notes"},
          {"研究的冷却时间缩短为十分之一。", "研究的冷卻時間縮短為十分之一。", "Research cool-down is divided by 10."}},
         "7001", "500");
  // Hangs on the research notes, not on the root, so it can't be bought before them.
  b.Gate(7038,
         {{"一键购买", "一鍵購買", "Buy All"},
          {"开启商店的一键购买按钮。", "開啟商店的一鍵購買按鈕。", "Opens the buy-all button of the upgrade shop."}},
         "7032", "900000");
}

void RaidAccelerator(Book& b) {
  b.Gate(7033,
         {{"突袭加速器", "突襲加速器", "Raid Accelerator"},
          {"开启突袭加速器，每次击杀怪兽都会积累加速时间。", "開啟突襲加速器，每次擊殺怪獸都會積累加速時間。",
           "Opens the raid accelerator: every kill banks accelerated time."}},
         "7001", "100");
  b.Gate(7034,
         {{"加速齿轮", "加速齒輪", "Accelerator Gear"},
          {"突袭加速器每秒额外积累0.1秒。", "突襲加速器每秒額外積累0.1秒。",
           "The raid accelerator banks 0.1 s more every second."}},
         "7033", "20000");
  // The seconds reach only the description, since a gate passes no value. The three limits, 45, 60
  // and 90, have to be bought in turn.
  b.Gate(7035, RaidLimit(1, 45), "7034", "3000000");
  b.Gate(7036, RaidLimit(2, 60), "7035", "400000000");
  b.Gate(7037, RaidLimit(3, 90), "7036", "50000000000");
}

// ---- tier labels and tier mines: 7041 to 7074 --------------------------------

void Tiers(Book& b) {
  // The tier is given twice, as a number for the text and as the effect value; both must match. Up
  // to tier 14 the price is 1E+7 * tier^7.5: tier 4 gives 1E+7 * 32768 = 327680000000. The
  // prerequisite 7055 is added further down in this function.
  b.Node(7041, TierLabel(1), kTier, "1", "7055", "10000000");
  b.Node(7042, TierLabel(2), kTier, "2", "7041", "1810193360");
  b.Node(7043, TierLabel(3), kTier, "3", "7042", "37879951162");
  b.Node(7044, TierLabel(4), kTier, "4", "7043", "327680000000");
  b.Node(7045, TierLabel(5), kTier, "5", "7044", "1.746928107422E+12");
  b.Node(7046, TierLabel(6), kTier, "6", "7045", "6.857003606358E+12");
  b.Node(7047, TierLabel(7), kTier, "7", "7046", "2.1788899719681E+13");
  b.Node(7048, TierLabel(8), kTier, "8", "7047", "5.9316416015158E+13");
  b.Node(7049, TierLabel(9), kTier, "9", "7048", "1.4348907E+14");
  b.Node(7050, TierLabel(10), kTier, "10", "7049", "3.16227766016838E+14");
  b.Node(7051, TierLabel(11), kTier, "11", "7050", "6.46316344324949E+14");
  b.Node(7052, TierLabel(12), kTier, "12", "7051", "1.24125023966105E+15");
  b.Node(7053, TierLabel(13), kTier, "13", "7052", "2.26242995502823E+15");
  // Tiers 15 to 20 carry this line on in later groups, starting with 7247.
  b.Node(7054, TierLabel(14), kTier, "14", "7053", "3.94421215907324E+15");
  // Opens the tier labels: 7041 needs it, and through 7041 the tier mines do as well.
  b.Node(7055,
         {{"全能矿工大师", "全能礦工大師", "Omnipotent Master"},
          {"全能矿工的效果提升20倍。", "全能礦工的效果提升20倍。", "Multiplies the all-powerful miner effect by 20."}},
         EffectType::OmnipotentMiner, "20", "7032", "15000000");
  // This line starts at tier 2 and branches off the first tier label. Up to tier 19 the price is
  // 1.5E+7 * tier^7: tier 2 gives 1.5E+7 * 128 = 1920000000.
  b.Node(7056, TierMine(2), kTierMine, "2", "7041", "1920000000");
  b.Node(7057, TierMine(3), kTierMine, "3", "7056", "32805000000");
  b.Node(7058, TierMine(4), kTierMine, "4", "7057", "245760000000");
  b.Node(7059, TierMine(5), kTierMine, "5", "7058", "1.171875E+12");
  b.Node(7060, TierMine(6), kTierMine, "6", "7059", "4.19904E+12");
  b.Node(7061, TierMine(7), kTierMine, "7", "7060", "1.2353145E+13");
  b.Node(7062, TierMine(8), kTierMine, "8", "7061", "3.145728E+13");
  b.Node(7063, TierMine(9), kTierMine, "9", "7062", "7.1744535E+13");
  b.Node(7064, TierMine(10), kTierMine, "10", "7063", "1.5E+14");
  b.Node(7065, TierMine(11), kTierMine, "11", "7064", "2.92307565E+14");
  b.Node(7066, TierMine(12), kTierMine, "12", "7065", "5.3747712E+14");
  b.Node(7067, TierMine(13), kTierMine, "13", "7066", "9.41227755E+14");
  b.Node(7068, TierMine(14), kTierMine, "14", "7067", "1.58120256E+15");
  b.Node(7069, TierMine(15), kTierMine, "15", "7068", "2.562890625E+15");
  b.Node(7070, TierMine(16), kTierMine, "16", "7069", "4.02653184E+15");
  b.Node(7071, TierMine(17), kTierMine, "17", "7070", "6.155080095E+15");
  b.Node(7072, TierMine(18), kTierMine, "18", "7071", "9.18330048E+15");
  b.Node(7073, TierMine(19), kTierMine, "19", "7072", "1.3408076085E+16");
  // The last tier mine; the refinement stones continue from it.
  b.Node(7074, TierMine(20), kTierMine, "20", "7073", "1.9185E+16");
}

// ---- monster eyes, prices, butter mixer, news and seasons: 7085 to 7110 -----

void EyesPricesAndMixer(Book& b) {
  // The factor is below 1 although the text promises more eyes; the nodes for a longer stay use
  // factors above 1.
  b.Node(7085,
         {{"恶魔凝视", "惡魔凝視", "Monster Gaze"},
          {"恶魔之眼出现的频率提高5%。", "惡魔之眼出現的頻率提高5%。", "Monster eyes appear 5% more often."}},
         EffectType::GoldenCookiesPro, "0.95", "7001", "77");
  b.Node(7086,
         {{"持久之眼", "持久之眼", "Lasting Eyes"},
          {"恶魔之眼的停留时间延长5%。", "惡魔之眼的停留時間延長5%。", "Monster eyes stay 5% longer."}},
         EffectType::GoldenCookiesLoadTimePro, "1.05", "7085", "777");
  b.Gate(7087,
         {{"恶魔钥匙", "惡魔鑰匙", "Monster Switch"},
          {"开启顶部栏的恶魔钥匙。", "開啟頂部欄的惡魔鑰匙。", "Opens the monster switch on the top bar."}},
         "7085", "999");
  b.Gate(7091,
         {{"钥匙共鸣", "鑰匙共鳴", "Switch Resonance"},
          {"恶魔钥匙开启期间，每个怪兽魔法都会增加产出。", "惡魔鑰匙開啟期間，每個怪獸魔法都會增加產出。",
           "While the monster switch is on, every monster magic adds output."}},
         "7087", "99999");
  // Same effect type and value as 7086, on which it depends, hence "another 5%" in the text.
  b.Node(7092,
         {{"永恒之眼", "永恆之眼", "Everlasting Eyes"},
          {"恶魔之眼的停留时间再延长5%。", "惡魔之眼的停留時間再延長5%。", "Monster eyes stay another 5% longer."}},
         EffectType::GoldenCookiesLoadTimePro, "1.05", "7086", "7777");
  b.Gate(7093,
         {{"恶魔之声", "惡魔之聲", "Monster's Voice"},
          {"开启恶魔之眼音效的选择。", "開啟惡魔之眼音效的選擇。", "Opens the choice of monster-eye sounds."}},
         "7091", "999999");
  // Needs 7097 as well as 7091, so both discounts below have to be bought before it.
  b.Gate(7094,
         {{"双重之眼", "雙重之眼", "Double Eyes"},
          {"恶魔之眼有1%的概率双倍计数。", "惡魔之眼有1%的機率雙倍計數。", "A monster eye has a 1% chance to count double."}},
         "7091,7097", "7777777");
  // Two discounts branch off 7092, this one and 7096, and meet again in 7097, which needs both.
  // 0.99 takes 1% off the price.
  b.Node(7095,
         {{"矿山折扣", "礦山折扣", "Mine Discount"},
          {"矿山的价格降低1%。", "礦山的價格降低1%。", "Mines are 1% cheaper."}},
         EffectType::TotalPricePro, "0.99", "7092", "99999");
  b.Node(7096,
         {{"道具折扣", "道具折扣", "Upgrade Discount"},
          {"商店道具的价格降低1%。", "商店道具的價格降低1%。", "Upgrades are 1% cheaper."}},
         EffectType::BuffTotalPricePro, "0.99", "7092", "99999");
  b.Gate(7097,
         {{"美食折扣", "美食折扣", "Food Discount"},
          {"食物道具的价格降低为五分之一。", "食物道具的價格降低為五分之一。", "Food upgrades are 5 times cheaper."}},
         "7095,7096", "399999");
  b.Gate(7098,
         {{"黄油搅拌器", "黃油攪拌器", "Butter Mixer"},
          {"开启顶部栏的黄油搅拌器。", "開啟頂部欄的黃油攪拌器。", "Opens the butter mixer on the top bar."}},
         "7094", "999999999");
  // One description for five nodes. It holds views of literals, so handing it to each of them
  // costs no lifetime care.
  const Texts veilDesc{"黄油搅拌器的闪耀效果增强。", "黃油攪拌器的閃耀效果增強。", "The butter mixer shines brighter.", ""};
  // Builds the texts of one shining node; only the numeral differs. It captures veilDesc by
  // reference and so is for use inside this function only.
  const auto shine = [&](int n) {
    return NodeText{FilledName({"闪耀黄油 {0}", "閃耀黃油 {0}", "Shining Butter {0}", ""}, Same(Roman(n))),
                    veilDesc};
  };
  // This node and the next both hang on 7098 at the same price. The line goes on from 7100, while
  // the first mixer extension hangs on this one.
  b.Node(7099, shine(1), kVeil, "5", "7098", "14999999985");
  b.Node(7100, shine(2), kVeil, "10", "7098", "14999999985");
  b.Node(7101, shine(3), kVeil, "5", "7100", "149999999985");
  b.Node(7102, shine(4), kVeil, "5", "7101", "1.4999999999985E+13");
  b.Node(7103, shine(5), kVeil, "5", "7102", "1.49999999999998E+15");
  b.Gate(7104,
         {{"新闻特供", "新聞特供", "News Offers"},
          {"第一条新闻播报可以提供商店道具。", "第一條新聞播報可以提供商店道具。", "The first news ticker can offer upgrades."}},
         "7094", "77777777777");
}

void ClassicSeasons(Book& b) {
  // One node opens five seasons, which is why 9003 to 9007 have keeper nodes but no SeasonOpen
  // node. Their names are written out here, so a renamed season in kSeasons has to be changed in
  // this text too.
  b.Gate(7105,
         {{"节日庆典", "節日慶典", "Festival Celebration"},
          {"在活动中开启春节、中秋节、七夕、中元节和购物节。", "在活動中開啟春節、中秋節、七夕、中元節和購物節。",
           "Opens Spring Festival, Mid-Autumn Festival, Valentine's Day, Zhongyuan Festival and Shopping Festival among "
           "the activities."}},
         "7001", "1111");
  // The five blessings hang on 7105 side by side, and each is in turn the prerequisite of its own
  // season's keeper.
  b.Gate(7106,
         {{"中秋节祝福", "中秋節祝福", "Mid-Autumn Blessing"},
          {"中秋节礼物的掉落概率提高10%。", "中秋節禮物的掉落機率提高10%。", "Mid-Autumn Festival gifts drop 10% more often."}},
         "7105", "111111");
  b.Gate(7107,
         {{"春节祝福", "春節祝福", "Spring Festival Blessing"},
          {"春节魔法的掉落概率提高5%。", "春節魔法的掉落機率提高5%。", "Spring Festival magics drop 5% more often."}},
         "7105", "111111");
  b.Gate(7108,
         {{"中元节祝福", "中元節祝福", "Zhongyuan Blessing"},
          {"中元节魔法的掉落概率提高10%。", "中元節魔法的掉落機率提高10%。", "Zhongyuan Festival magics drop 10% more often."}},
         "7105", "111111");
  b.Gate(7109,
         {{"七夕祝福", "七夕祝福", "Valentine's Blessing"},
          {"七夕道具的效果提高50%。", "七夕道具的效果提高50%。", "Valentine's Day upgrades are 50% stronger."}},
         "7105", "111111");
  b.Gate(7110,
         {{"购物节祝福", "購物節祝福", "Shopping Festival Blessing"},
          {"购物节的祝福魔法。", "購物節的祝福魔法。", "A blessing magic of the Shopping Festival."}},
         "7105", "111111");
}

// ---- output potions, store supplies, monster output and mimics: 7112 to 7136

void PotionsAndMimics(Book& b) {
  // The value is a factor: 1.1 stands for the 10% in the text.
  b.Node(7112,
         {{"产出药水", "產出藥水", "Output Potion"},
          {"所有产出提高10%。", "所有產出提高10%。", "All output rises by 10%."}},
         kOutput, "1.1", "7001", "3");
  // The number only names the crate; the node is known by its id. Four crates hang on the first
  // potion, and 7122 needs all four.
  b.Gate(7113, Supply(1), "7112", "24");
  b.Gate(7114, Supply(2), "7112", "20");
  b.Gate(7115, Supply(3), "7112", "26");
  b.Gate(7116, Supply(4), "7112", "30");
  // Placed by id, not by prerequisite: the two mimic nodes it needs follow further down.
  b.Node(7117,
         {{"强效药水", "強效藥水", "Strong Potion"},
          {"所有产出再提高10%。", "所有產出再提高10%。", "All output rises by another 10%."}},
         kOutput, "1.1", "7125,7126", "6666666");
  // A gate, so neither percentage nor the level 10 condition is part of the row; they appear only
  // in its texts.
  b.Gate(7118,
         {{"均衡药水", "均衡藥水", "Balance Potion"},
          {"产出提高5%，所有矿山达到10级后提高6.05%。", "產出提高5%，所有礦山達到10級後提高6.05%。",
           "Output rises by 5%, or by 6.05% once every mine is at level 10 or more."}},
         "7133", "1000000000");
  b.Gate(7119, Supply(5), "7118", "333000000000");
  b.Gate(7120, Supply(6), "7118", "333000000000");
  b.Gate(7121, Supply(7), "7118", "333000000000");
  // The value names the species that gains. Slimes have no unlock node, so this one depends on the
  // four supply crates instead.
  b.Node(7122, MonsterGold(2001), kMonsterGold, "2001", "7113,7114,7115,7116", "50");
  // The value is the starting level itself, not a factor.
  b.Node(7123,
         {{"矿工学徒", "礦工學徒", "Apprentice Miners"},
          {"转生后初始拥有5个矿工。", "轉生後初始擁有5個礦工。", "You start with 5 miners."}},
         EffectType::MinerInitLevel, "5", "7122", "5000");
  b.Gate(7124,
         {{"宝箱怪巢穴", "寶箱怪巢穴", "Mimic Nest"},
          {"宝箱怪出现的速度提高5倍。", "寶箱怪出現的速度提高5倍。", "Mimics appear 5 times as fast."}},
         "7123", "44444");
  b.Gate(7125,
         {{"贪婪宝箱怪", "貪婪寶箱怪", "Greedy Mimics"},
          {"宝箱怪的金币增加5%。", "寶箱怪的金幣增加5%。", "Mimics hold 5% more coins."}},
         "7124", "444444");
  b.Gate(7126,
         {{"宝箱怪仓库", "寶箱怪倉庫", "Mimic Storehouse"},
          {"宝箱怪栏位从8个增加到10个。", "寶箱怪欄位從8個增加到10個。", "10 mimic slots instead of 8."}},
         "7124", "444444");
  b.Node(7128,
         {{"怪兽军团", "怪獸軍團", "Monster Legion"},
          {"所有怪兽的收益提高10%。", "所有怪獸的收益提高10%。", "All monsters earn 10% more gold."}},
         EffectType::MonsterTotalProducePro, "1.1", "7122", "55555");
  // Shared by the two almanac nodes, which have the same effect and differ in numeral,
  // prerequisite and price.
  const Texts almanac{"每解锁一种怪兽，怪兽收益额外提高5%。", "每解鎖一種怪獸，怪獸收益額外提高5%。",
                      "Every unlocked monster species adds 5% to the monster output.", ""};
  // A share per species and not a factor: 0.05 stands for 5%.
  b.Node(7129, {{"怪兽图鉴 I", "怪獸圖鑑 I", "Monster Almanac I"}, almanac}, EffectType::MonsterTypeProduce, "0.05",
         "7128", "555555555");
  b.Node(7130, {{"怪兽图鉴 II", "怪獸圖鑑 II", "Monster Almanac II"}, almanac}, EffectType::MonsterTypeProduce, "0.05",
         "7129", "55555555555");
  // Ties the monster line to the offline time line: besides 7128 it needs the 12-hour node 7024.
  b.Gate(7131,
         {{"矿工议价", "礦工議價", "Miners' Bargain"},
          {"矿工每100级，商店道具的价格降低1%。", "礦工每100級，商店道具的價格降低1%。",
           "Upgrades are 1% cheaper per 100 levels of miners."}},
         "7128,7024", "555555");
  const Texts super{"所有产出提高20%。", "所有產出提高20%。", "All output rises by 20%.", ""};
  // Potions II and III both follow this one. II leads through 7135 to IV, III leads there
  // directly, so IV closes the two branches.
  b.Node(7132, {{"超级药水 I", "超級藥水 I", "Super Potion I"}, super}, kOutput, "1.2", "7117", "100000000");
  b.Node(7133, {{"超级药水 II", "超級藥水 II", "Super Potion II"}, super}, kOutput, "1.2", "7132", "200000000");
  b.Node(7134, {{"超级药水 III", "超級藥水 III", "Super Potion III"}, super}, kOutput, "1.2", "7132,7028", "300000000");
  b.Gate(7135,
         {{"钻木取火", "鑽木取火", "Drill wood to make fire"},
          {"开启每次转生可用一次的三倍产出开关。", "開啟每次轉生可用一次的三倍產出開關。",
           "Opens the triple-output switch, usable once per ascension."}},
         "7133", "400000000");
  b.Node(7136, {{"超级药水 IV", "超級藥水 IV", "Super Potion IV"}, super}, kOutput, "1.2", "7135,7134", "600000000");
  // From here on each species' gold node needs the unlock of that species' first form: 2002 needs
  // 7138.
  b.Node(7142, MonsterGold(2002), kMonsterGold, "2002", "7138", "5000000");
  b.Node(7143, MonsterGold(2003), kMonsterGold, "2003", "7139", "100000000");
  b.Node(7144, MonsterGold(2004), kMonsterGold, "2004", "7140", "1500000000");
  b.Node(7145, MonsterGold(2005), kMonsterGold, "2005", "7141", "15000000000");
  b.Node(7171, MonsterGold(2009), kMonsterGold, "2009", "7168", "200000000000");
}

// ---- season keepers and feature extensions: 7146 to 7159 ---------------------

void KeepersAndExtensions(Book& b) {
  // The order follows the blessings 7106 to 7110, not the season ids: each keeper needs the
  // blessing of its own season.
  b.Gate(7146, SeasonKeep(9004), "7106", "1111111111");
  b.Gate(7147, SeasonKeep(9003), "7107", "1111111111");
  b.Gate(7148, SeasonKeep(9006), "7108", "1111111111");
  b.Gate(7149, SeasonKeep(9005), "7109", "1111111111");
  b.Gate(7150, SeasonKeep(9007), "7110", "1111111111");
  // Continues the news line from 7104, and 7172 follows it in the next group.
  b.Gate(7151,
         {{"头条新闻", "頭條新聞", "Headline News"},
          {"第一条新闻播报提供道具的概率提高。", "第一條新聞播報提供道具的機率提高。",
           "The first news ticker offers upgrades more often."}},
         "7104", "777777777777");
  // The 20 minutes are display text. The 30-minute extension, 7216, builds on this node.
  b.Gate(7152,
         {{"钥匙延时 I", "鑰匙延時 I", "Switch Extension I"},
          {"恶魔钥匙每次开启持续20分钟。", "惡魔鑰匙每次開啟持續20分鐘。", "One opening of the monster switch lasts 20 minutes."}},
         "7091", "999999");
  b.Gate(7153,
         {{"搅拌延时 I", "攪拌延時 I", "Mixer Extension I"},
          {"黄油搅拌器每次开启持续20分钟。", "黃油攪拌器每次開啟持續20分鐘。", "One opening of the butter mixer lasts 20 minutes."}},
         "7099", "1.49999999999999E+14");
  // Costs a single coin but needs nodes of both offline lines: the 45% share and the 9 hours.
  b.Gate(7154,
         {{"正能量", "正能量", "Positive Energy"},
          {"开启正能量功能。", "開啟正能量功能。", "Opens the positive-energy feature."}},
         "7012,7023", "1");
  // Later seasons come in pairs like these: a node that opens the season, and a keeper that needs
  // the opener. Here the opener is 7155 and its keeper 7157.
  b.Gate(7155, SeasonOpen(10006), "7105", "111111111111");
  b.Gate(7156, SeasonOpen(10007), "7105", "222222222222");
  b.Gate(7157, SeasonKeep(10006), "7155", "1.111111111111E+12");
  b.Gate(7158, SeasonKeep(10007), "7156", "2.222222222222E+12");
  b.Gate(7159,
         {{"研究天才", "研究天才", "Research Genius"},
          {"研究的冷却时间再缩短为十分之一。", "研究的冷卻時間再縮短為十分之一。", "Research cool-down is divided by 10 again."}},
         "7125", "4444444444");
}

// ---- 7172 to 7227 ------------------------------------------------------------

void Nodes7172To7227(Book& b) {
  b.Gate(7172,
         {{"新闻存档", "新聞存檔", "News Archive"},
          {"转生后保留上一轮新闻播报道具。", "轉生後保留上一輪新聞播報道具。",
           "Keep the previous round of news ticker items after reincarnation."}},
         "7151", "7.777777777777E+12");
  // Has the same words as the strong potion and serves both concentrated potions.
  const Texts concentrate{"所有产出再提高10%。", "所有產出再提高10%。", "All output rises by another 10%.", ""};
  b.Node(7173, {{"浓缩药水 I", "濃縮藥水 I", "Concentrated Potion I"}, concentrate}, kOutput, "1.1", "7135",
         "666000000000");
  b.Gate(7174, Supply(8), "7173", "3.33E+12");
  b.Gate(7175, Supply(9), "7173", "3.33E+12");
  b.Node(7176, {{"浓缩药水 II", "濃縮藥水 II", "Concentrated Potion II"}, concentrate}, kOutput, "1.1", "7134",
         "6.66E+12");
  b.Gate(7177, Supply(10), "7176", "3.33E+13");
  b.Gate(7178, Supply(11), "7176", "3.33E+13");
  // Slimes have no further forms to unlock, so this one hangs on 7171, the orcs' gold node.
  b.Gate(7179, AutoAttack(2001), "7171", "2.5E+13");
  // The other species need their last form first: 7162 is form 4 of species 2002.
  b.Gate(7180, AutoAttack(2002), "7162", "3E+14");
  b.Gate(7181, AutoAttack(2003), "7164", "1.2E+15");
  b.Gate(7182, AutoAttack(2004), "7166", "1E+16");
  b.Gate(7183, AutoAttack(2005), "7167", "1.7E+16");
  b.Gate(7184, AutoAttack(2009), "7170", "8.5E+16");
  // The factor is given as text for the description only. The three prices are powers of 9: 9^3,
  // 9^7 and 9^9.
  b.Gate(7185, ChallengeBoots(1, "0.05"), "7013", "729");
  b.Gate(7186, ChallengeBoots(2, "0.05"), "7021", "4782969");
  b.Gate(7187, ChallengeBoots(3, "0.1"), "7031", "387420489");
  b.Gate(7188, SeasonOpen(10008), "7105", "1.1111111111111E+13");
  b.Gate(7189, SeasonKeep(10008), "7188", "1.11111111111111E+14");
  // The first chain of quality caps, mines 1002 to 1020.
  b.Gate(7190, QualityCap(1002, 1), "7056", "328050000000");
  // Each cap needs the one for the mine before. Up to mine 1019 the price is ten times that of the
  // tier mine one tier higher: mine 1003 costs 2.4576E+12, against 245760000000 for tier 4.
  b.Gate(7191, QualityCap(1003, 1), "7190", "2.4576E+12");
  b.Gate(7192, QualityCap(1004, 1), "7191", "1.171875E+13");
  b.Gate(7193, QualityCap(1005, 1), "7192", "4.19904E+13");
  b.Gate(7194, QualityCap(1006, 1), "7193", "1.2353145E+14");
  b.Gate(7195, QualityCap(1007, 1), "7194", "3.145728E+14");
  b.Gate(7196, QualityCap(1008, 1), "7195", "7.1744535E+14");
  b.Gate(7197, QualityCap(1009, 1), "7196", "1.5E+15");
  b.Gate(7198, QualityCap(1010, 1), "7197", "2.92307565E+15");
  b.Gate(7199, QualityCap(1011, 1), "7198", "5.3747712E+15");
  b.Gate(7200, QualityCap(1012, 1), "7199", "9.41227755E+15");
  b.Gate(7201, QualityCap(1013, 1), "7200", "1.58120256E+16");
  b.Gate(7202, QualityCap(1014, 1), "7201", "2.562890625E+16");
  b.Gate(7203, QualityCap(1015, 1), "7202", "4.02653184E+16");
  b.Gate(7204, QualityCap(1016, 1), "7203", "6.155080095E+16");
  b.Gate(7205, QualityCap(1017, 1), "7204", "9.18330048E+16");
  b.Gate(7206, QualityCap(1018, 1), "7205", "1.3408076085E+17");
  b.Gate(7207, QualityCap(1019, 1), "7206", "1.9185E+17");
  b.Gate(7208, QualityCap(1020, 1), "7207", "2.6859E+17");
  b.Gate(7209, SeasonOpen(10009), "7105", "4.7474747474747E+13");
  b.Gate(7210, SeasonKeep(10009), "7209", "4.74747474747474E+14");
  // The second channel repeats the line of the first: offer, higher chance, then an archive, each
  // needing the one before.
  b.Gate(7211,
         {{"第二频道", "第二頻道", "Second Channel"},
          {"第二条新闻播报可以提供商店道具。", "第二條新聞播報可以提供商店道具。", "The second news ticker can offer upgrades."}},
         "7172", "7.7777777777777E+13");
  b.Gate(7212,
         {{"黄金时段", "黃金時段", "Prime Time"},
          {"第二条新闻播报提供道具的概率提高。", "第二條新聞播報提供道具的機率提高。",
           "The second news ticker offers upgrades more often."}},
         "7211", "7.77777777777777E+14");
  b.Gate(7213,
         {{"频道存档", "頻道存檔", "Channel Archive"},
          {"转生后保留上一轮第二条新闻播报道具。", "轉生後保留上一輪第二條新聞播報道具。",
           "Keep the previous round of second news ticker items after reincarnation."}},
         "7212", "7.777777777777777E+15");
  b.Gate(7214,
         {{"加速沙漏 I", "加速沙漏 I", "Challenge Hourglass I"},
          {"观看广告的挑战加速额外增加20分钟。", "觀看廣告的挑戰加速額外增加20分鐘。",
           "The rewarded-ad challenge acceleration lasts 20 minutes longer."}},
         "7002", "999999");
  b.Gate(7215,
         {{"加速沙漏 II", "加速沙漏 II", "Challenge Hourglass II"},
          {"观看广告的挑战加速额外增加60分钟。", "觀看廣告的挑戰加速額外增加60分鐘。",
           "The rewarded-ad challenge acceleration lasts 60 minutes longer."}},
         "7214", "999999999");
  // Hangs on the 20-minute extension, so the two are bought in order.
  b.Gate(7216,
         {{"钥匙延时 II", "鑰匙延時 II", "Switch Extension II"},
          {"恶魔钥匙每次开启持续30分钟。", "惡魔鑰匙每次開啟持續30分鐘。", "One opening of the monster switch lasts 30 minutes."}},
         "7152", "9999999");
  b.Gate(7217,
         {{"搅拌延时 II", "攪拌延時 II", "Mixer Extension II"},
          {"黄油搅拌器每次开启持续30分钟。", "黃油攪拌器每次開啟持續30分鐘。", "One opening of the butter mixer lasts 30 minutes."}},
         "7153", "1.49999999999999E+15");
  b.Gate(7218,
         {{"爆裂宝箱怪", "爆裂寶箱怪", "Bursting Mimics"},
          {"宝箱怪爆出的金币增加10%。", "寶箱怪爆出的金幣增加10%。", "Mimics explode into 10% more coins."}},
         "7125", "444444444");
  // Two supply lines start here, from the second and the third pair of boots. They run on side by
  // side through 7223 and 7224 into the later groups.
  b.Gate(7219, Supply(12), "7186", "3.33E+14");
  b.Gate(7220, Supply(13), "7187", "3.33E+15");
  b.Gate(7221, SeasonOpen(10011), "7147", "1E+15");
  b.Gate(7222, SeasonKeep(10011), "7221", "1E+16");
  b.Gate(7223, Supply(14), "7219", "9.99E+14");
  b.Gate(7224, Supply(15), "7220", "9.99E+15");
  // Picks up the raid accelerator line after its 90-second step, 7037.
  b.Gate(7225, RaidLimit(4, 120), "7037", "6E+12");
  b.Gate(7226, Supply(16), "7223", "2.99E+15");
  b.Gate(7227, Supply(17), "7224", "2.99E+16");
}

// ---- 7228 to 7300 ------------------------------------------------------------

void Nodes7228To7300(Book& b) {
  // The second chain of quality caps hangs on the first chain's first node.
  b.Gate(7228, QualityCap(1002, 2), "7190", "4.5927E+15");
  // Each price is 14000 times that of the same mine in the first chain: 2.4576E+12 * 14000 =
  // 3.44064E+16.
  b.Gate(7229, QualityCap(1003, 2), "7228", "3.44064E+16");
  b.Gate(7230, QualityCap(1004, 2), "7229", "1.640625E+17");
  b.Gate(7231, QualityCap(1005, 2), "7230", "5.878656E+17");
  b.Gate(7232, QualityCap(1006, 2), "7231", "1.7294403E+18");
  b.Gate(7233, QualityCap(1007, 2), "7232", "4.4040192E+18");
  b.Gate(7234, QualityCap(1008, 2), "7233", "1.00442349E+19");
  b.Gate(7235, QualityCap(1009, 2), "7234", "2.1E+19");
  b.Gate(7236, QualityCap(1010, 2), "7235", "4.09230591E+19");
  b.Gate(7237, QualityCap(1011, 2), "7236", "7.52467968E+19");
  b.Gate(7238, QualityCap(1012, 2), "7237", "1.317718857E+20");
  b.Gate(7239, QualityCap(1013, 2), "7238", "2.213683584E+20");
  b.Gate(7240, QualityCap(1014, 2), "7239", "3.588046875E+20");
  b.Gate(7241, QualityCap(1015, 2), "7240", "5.637144576E+20");
  b.Gate(7242, QualityCap(1016, 2), "7241", "8.617112133E+20");
  b.Gate(7243, QualityCap(1017, 2), "7242", "1.2856620672E+21");
  b.Gate(7244, QualityCap(1018, 2), "7243", "1.8771306519E+21");
  b.Gate(7245, QualityCap(1019, 2), "7244", "2.6859E+21");
  b.Gate(7246, QualityCap(1020, 2), "7245", "3.76026E+21");
  // Continues the tier labels from 7054 with a new price rule: tiers 15 and 16 each cost twice the
  // tier before.
  b.Node(7247, TierLabel(15), kTier, "15", "7054", "7.88842431814648E+15");
  b.Node(7248, TierLabel(16), kTier, "16", "7247", "1.5776848636293E+16");
  // Openers from here on often hang on the keeper of an older season, here 7149, so keeping one
  // season leads to the next.
  b.Gate(7249, SeasonOpen(10012), "7149", "5.5E+15");
  b.Gate(7250, SeasonKeep(10012), "7249", "5.5E+16");
  b.Gate(7251, Supply(18), "7226", "9.99E+15");
  b.Gate(7252, Supply(19), "7227", "9.99E+16");
  b.Node(7253, TierLabel(17), kTier, "17", "7248", "3.16E+16");
  b.Gate(7254, SeasonOpen(10013), "7157", "5.5E+15");
  b.Gate(7255, SeasonKeep(10013), "7254", "5.5E+16");
  // Starts a further supply line, from the 70% offline share. It continues with 7263, 7264 and
  // 7265.
  b.Gate(7256, Supply(20), "7021", "9.9E+17");
  b.Gate(7257, SeasonOpen(10014), "7148", "9.9E+17");
  b.Gate(7258, SeasonKeep(10014), "7257", "1.99E+18");
  b.Gate(7259, SeasonOpen(10015), "7158", "1.225E+19");
  b.Gate(7260, SeasonKeep(10015), "7259", "1.225E+20");
  b.Gate(7261, SeasonOpen(10016), "7018", "5550000000000");
  // This keeper has a title of its own instead of the "Memories of" pattern, so its texts are
  // written out and SeasonKeep isn't used.
  b.Gate(7262,
         {{"钻石的定数", "钻石的定数", "The Definite Number of Diamonds"},
          {"转生后保留上一轮随机钻石事件道具。", "转生后保留上一轮随机钻石事件道具。",
           "Keep the previous round of random diamond event items after reincarnation."}},
         "7261", "55500000000000");
  b.Gate(7263, Supply(21), "7256", "1.99E+18");
  b.Gate(7264, Supply(22), "7263", "3.99E+18");
  b.Gate(7265, Supply(23), "7264", "1.399E+19");
  // Starts from the last tier mine. Each stone costs 2.5 times the one before: 2E+21, 5E+21,
  // 1.25E+22.
  b.Gate(7266, Refinement(1), "7074", "2E+21");
  b.Gate(7267, Refinement(2), "7266", "5E+21");
  b.Gate(7268, Refinement(3), "7267", "1.25E+22");
  b.Gate(7269, Refinement(4), "7268", "3.125E+22");
  b.Gate(7270, Refinement(5), "7269", "7.8125E+22");
  b.Gate(7271, Refinement(6), "7270", "1.953125E+23");
  // The meteor event hangs on 7018, like the diamond event above and the angel event below, so the
  // three can be opened in any order.
  b.Gate(7272, SeasonOpen(10017), "7018", "5.55E+16");
  b.Gate(7273, SeasonKeep(10017), "7272", "5.55E+18");
  b.Gate(7274, Supply(24), "7252", "2.399E+19");
  b.Gate(7275, Supply(25), "7251", "8.888E+19");
  b.Gate(7276, SeasonOpen(10018), "7018", "5.55E+17");
  b.Gate(7277, SeasonKeep(10018), "7276", "5.55E+19");
  b.Gate(7278, SeasonOpen(10019), "7150", "1.15E+20");
  b.Gate(7279, SeasonKeep(10019), "7278", "1.15E+21");
  b.Gate(7280, Supply(26), "7265", "1.77E+20");
  b.Gate(7281, SeasonOpen(10020), "7262", "5.55E+18");
  b.Gate(7282, SeasonKeep(10020), "7281", "5.55E+20");
  b.Gate(7283, Supply(27), "7274", "4.5E+20");
  b.Node(7284, TierLabel(18), kTier, "18", "7253", "6.32E+16");
  // The studies given by nodes begin at number 11. Each later one needs the study before it.
  b.Gate(7285, Study(11), "7174", "5E+21");
  b.Gate(7286, Supply(28), "7280", "9E+20");
  b.Gate(7287, Study(12), "7285", "1E+22");
  // The doubling ends with tier 18; this tier costs ten times as much as that one.
  b.Node(7288, TierLabel(19), kTier, "19", "7284", "6.32E+17");
  b.Gate(7289, SeasonOpen(10021), "7146", "3.1E+21");
  b.Gate(7290, SeasonKeep(10021), "7289", "3.1E+22");
  b.Gate(7291, Supply(29), "7283", "1.8E+21");
  b.Gate(7292, SeasonOpen(10022), "7277", "5.55E+19");
  b.Gate(7293, SeasonKeep(10022), "7292", "5.55E+21");
  b.Gate(7294, Supply(30), "7275", "3.6E+21");
  b.Gate(7295, Study(13), "7287", "5E+22");
  b.Gate(7296, SeasonOpen(10023), "7273", "5.55E+20");
  b.Gate(7297, SeasonKeep(10023), "7296", "5.55E+22");
  b.Gate(7298, RaidLimit(5, 150), "7225", "7E+18");
  // The third chain of quality caps, mines 1002 to 1015, hangs on the second chain's last node.
  b.Gate(7299, QualityCap(1002, 3), "7246", "4E+23");
  // Needs the keeper of the fortune event, 7297, not just its opener.
  b.Gate(7300, SeasonOpen(10024), "7297", "5.55E+22");
}

// ---- 7301 to 7386 ------------------------------------------------------------

void Nodes7301To7386(Book& b) {
  b.Gate(7301, SeasonKeep(10024), "7300", "5.55E+23");
  // The third chain has its own prices: up to mine 1005 each is 1.5 times the one before, so 6E+23
  // is followed by 9E+23.
  b.Gate(7302, QualityCap(1003, 3), "7299", "6E+23");
  b.Gate(7303, SeasonOpen(10025), "7222", "4.5E+22");
  b.Gate(7304, SeasonKeep(10025), "7303", "4.5E+23");
  b.Gate(7305, Supply(31), "7286", "5E+23");
  b.Gate(7306, SeasonOpen(10026), "7282", "5.55E+21");
  b.Gate(7307, SeasonKeep(10026), "7306", "2.22E+23");
  b.Gate(7308, Supply(32), "7291", "6E+23");
  b.Gate(7309, QualityCap(1004, 3), "7302", "9E+23");
  b.Gate(7310, SeasonOpen(10027), "7250", "6E+22");
  b.Gate(7311, SeasonKeep(10027), "7310", "6E+23");
  b.Gate(7312, QualityCap(1005, 3), "7309", "1.35E+24");
  b.Gate(7313, Supply(33), "7294", "7.5E+23");
  b.Gate(7314, SeasonOpen(10028), "7293", "7.77E+22");
  b.Gate(7315, SeasonKeep(10028), "7314", "7.77E+23");
  b.Gate(7316, Study(14), "7295", "1E+23");
  b.Gate(7317, Supply(34), "7305", "8E+23");
  b.Gate(7318, SeasonOpen(10029), "7255", "8.88E+22");
  b.Gate(7319, SeasonKeep(10029), "7318", "8.88E+23");
  b.Gate(7320, Supply(35), "7308", "9E+23");
  b.Gate(7321, Study(15), "7316", "5E+23");
  b.Gate(7322, SeasonOpen(10030), "7301", "8.5E+22");
  b.Gate(7323, SeasonKeep(10030), "7322", "8.5E+23");
  b.Gate(7324, Supply(36), "7313", "9.5E+23");
  // A short supply line of its own, 7325 and 7329, hanging on crate 10.
  b.Gate(7325, Supply(37), "7177", "5E+22");
  b.Gate(7326, SeasonOpen(10031), "7307", "6.6E+22");
  b.Gate(7327, SeasonKeep(10031), "7326", "6.6E+23");
  // The last tier with a colour in kTierColours; a further tier would need a colour row first, or
  // TierLabel throws.
  b.Node(7328, TierLabel(20), kTier, "20", "7288", "6.32E+20");
  b.Gate(7329, Supply(38), "7325", "8E+22");
  b.Gate(7330,
         {{"双倍钥匙", "雙倍鑰匙", "Double Switch"},
          {"可以用双倍魔法瓶购买双倍的恶魔钥匙时间。", "可以用雙倍魔法瓶購買雙倍的惡魔鑰匙時間。",
           "Double magic bottles buy double monster-switch time."}},
         "7216", "99999999999");
  b.Gate(7331,
         {{"双倍搅拌", "雙倍攪拌", "Double Mixing"},
          {"可以用双倍魔法瓶购买双倍的黄油搅拌器时间。", "可以用雙倍魔法瓶購買雙倍的黃油攪拌器時間。",
           "Double magic bottles buy double butter-mixer time."}},
         "7217", "1.49999999999999E+17");
  // Needs only the 15-hour node 7025, not the second universal solution.
  b.Gate(7332, UniversalSolution(3), "7025", "5E+16");
  // Another supply line, from crate 7, which runs through 7339 and 7349 to 7384.
  b.Gate(7333, Supply(39), "7121", "1E+23");
  b.Gate(7334, QualityCap(1006, 3), "7312", "4E+24");
  b.Gate(7335, Supply(40), "7317", "1E+24");
  b.Gate(7336, SeasonOpen(10032), "7258", "9.99E+22");
  b.Gate(7337, SeasonKeep(10032), "7336", "9.99E+23");
  b.Gate(7338, Study(16), "7321", "1E+24");
  b.Gate(7339, Supply(41), "7333", "1.5E+23");
  b.Gate(7340, Study(17), "7338", "5E+24");
  // The third pair of boots starts a second supply line here, besides the one that begins with
  // 7220.
  b.Gate(7341, Supply(42), "7187", "5.4E+21");
  // Names 5% where its prerequisite 7094 names 1%; as a gate it carries neither number in its row.
  b.Gate(7342,
         {{"幸运之眼", "幸運之眼", "Lucky Eyes"},
          {"恶魔之眼有5%的概率双倍计数。", "惡魔之眼有5%的機率雙倍計數。", "A monster eye has a 5% chance to count double."}},
         "7094", "7.8E+20");
  // The blessing seasons start from the automatic attack of their species, here the zombies' node
  // 7180.
  b.Gate(7343, SeasonOpen(10033), "7180", "5E+22");
  b.Gate(7344, SeasonKeep(10033), "7343", "5E+23");
  b.Gate(7345, Supply(43), "7341", "1E+22");
  b.Gate(7346, QualityCap(1007, 3), "7334", "5.5E+24");
  // Follows the opener of the previous zombie season and not its keeper, so the keepers remain
  // optional side nodes.
  b.Gate(7347, SeasonOpen(10034), "7343", "3E+23");
  b.Gate(7348, SeasonKeep(10034), "7347", "3E+24");
  b.Gate(7349, Supply(44), "7339", "2.25E+23");
  b.Gate(7350, QualityCap(1008, 3), "7346", "7.5E+24");
  b.Gate(7351, Supply(45), "7320", "1.125E+25");
  b.Gate(7352, QualityCap(1009, 3), "7350", "1.7E+25");
  b.Gate(7353, Supply(46), "7335", "1.5E+24");
  b.Gate(7354, QualityCap(1010, 3), "7352", "3.5E+25");
  b.Gate(7355, Supply(47), "7324", "2.25E+24");
  b.Gate(7356, SeasonOpen(10035), "7347", "2E+24");
  b.Gate(7357, SeasonKeep(10035), "7356", "2E+25");
  b.Gate(7358, QualityCap(1011, 3), "7354", "7E+25");
  b.Gate(7359, Supply(48), "7345", "5E+24");
  // The first bat season needs the bats' automatic attack, 7181. The second, 7365, needs this
  // opener.
  b.Gate(7360, SeasonOpen(10036), "7181", "8E+23");
  b.Gate(7361, SeasonKeep(10036), "7360", "8E+24");
  b.Gate(7362, Supply(49), "7359", "7.5E+24");
  b.Gate(7363,
         {{"狂欢延时", "狂歡延時", "Carnival Extension"},
          {"狂欢时刻延长至25秒。", "狂歡時刻延長至25秒。", "The carnival lasts 25 seconds."}},
         "7342", "2.5E+22");
  b.Gate(7364, QualityCap(1012, 3), "7358", "1E+26");
  b.Gate(7365, SeasonOpen(10037), "7360", "6E+24");
  b.Gate(7366, SeasonKeep(10037), "7365", "6E+25");
  b.Gate(7367, Supply(50), "7362", "9.9E+24");
  b.Gate(7368, Supply(51), "7367", "2E+25");
  // The first node that keeps its Japanese description. Its season row therefore has a Japanese
  // name, and so do those of the seasons opened after it.
  b.Gate(7369, SeasonOpen(10038), "7182", "4E+24");
  // Works with a Japanese form because this season keeps just its upgrades, the one kind for which
  // KeepDesc has such a sentence.
  b.Gate(7370, SeasonKeep(10038), "7369", "4E+25");
  b.Gate(7371, Supply(52), "7368", "3E+25");
  // This cap and the two after it lie past the limit, so the Japanese sentence of QualityCap is
  // shown for them and cut for the earlier ones.
  b.Gate(7372, QualityCap(1013, 3), "7364", "2.2E+26");
  b.Gate(7373, Supply(53), "7349", "3.375E+24");
  b.Gate(7374, SeasonOpen(10039), "7369", "3.33E+25");
  b.Gate(7375, SeasonKeep(10039), "7374", "3.3E+26");
  b.Gate(7376, QualityCap(1014, 3), "7372", "3.18E+26");
  b.Gate(7377, Supply(54), "7371", "3.75E+25");
  b.Gate(7378, Supply(55), "7377", "4.98E+25");
  // The third chain stops at mine 1015, while the first two run to 1020.
  b.Gate(7379, QualityCap(1015, 3), "7376", "5E+26");
  // The ghost season follows the same rule as the other species: it needs the ghosts' automatic
  // attack, 7183.
  b.Gate(7380, SeasonOpen(10040), "7183", "2.22E+25");
  b.Gate(7381, SeasonKeep(10040), "7380", "2.22E+26");
  b.Gate(7382, Supply(56), "7378", "7.17E+25");
  b.Gate(7383, Supply(57), "7373", "1.02E+26");
  b.Gate(7384, Supply(58), "7383", "1.66E+26");
  b.Gate(7385, SeasonOpen(10041), "7315", "1.5E+25");
  // Borrows only the title from SeasonKeep and writes out its own description. All four forms must
  // be given, since this id is past the limit and an empty Japanese form would throw.
  b.Gate(7386,
         {SeasonKeep(10041).name,
          {"转生后保留上一轮塔罗牌随机事件道具。", "转生后保留上一轮塔罗牌随机事件道具。",
           "The Random Tarot Event item is kept after Reincarnation.", "転生後も、ランダムタロットイベントのアイテムは保持される。"}},
         "7385", "1.5E+26");
}

}  // namespace

// Fills the table in one pass. A text builder or Book::Node may throw on the way, which points to
// a mistake in the rows themselves.
void InheritsConfig::InitRows() {
  // Paired with StopWaiting at the end; a new group of nodes belongs between the two calls.
  m_Icons.Wait();
  // Room for the nodes below at once (a count that drifts only costs a regrowth).
  constexpr std::size_t kNodes = 363;
  m_InheritInfos.reserve(kNodes);
  // Needed only while the rows are built, and it refers to this very table.
  Book book(*this);
  // The order of these calls is the table order. Prerequisites don't constrain it, since rows name
  // them by id, but moving a call moves its nodes in the table.
  MonsterUnlocks(book);
  RootAndFeatures(book);
  OfflineAndCandles(book);
  RaidAccelerator(book);
  Tiers(book);
  EyesPricesAndMixer(book);
  ClassicSeasons(book);
  PotionsAndMimics(book);
  KeepersAndExtensions(book);
  Nodes7172To7227(book);
  Nodes7228To7300(book);
  Nodes7301To7386(book);
  m_Icons.StopWaiting();
}
