/*
 * Builds the names and descriptions of magic book nodes in Chinese, English and Japanese. A
 * builder looks up a species, tier colour, mine or season, or turns a number into text, and hands
 * its patterns and arguments to FilledName and FilledDesc. Both go through Joined, which fills a
 * pattern form by form and joins the results. Names leave here with three forms, descriptions with
 * four, the Japanese one last and possibly empty. An unknown species or season id throws instead
 * of giving an empty text.
 */
#include "config/InheritBookTexts.h"

#include <array>
#include <stdexcept>
#include <string>

#include "config/MineTexts.h"
#include "config/TextConfigFormat.h"

namespace inheritbook {

namespace {

// oneEn is stored rather than derived because the article varies: "a zombie", but "an orc".
struct Species {
  int id;
  std::string_view hans;
  std::string_view hant;
  // English: the species, and "a <species>" as a sentence names one.
  std::string_view en;
  std::string_view oneEn;
};

// Rows are found by id and not by position, so the jump from 2005 to 2009 needs no filler rows.
constexpr Species kSpecies[] = {
    {2001, "粘液怪", "粘液怪", "Slime", "a slime"},  {2002, "僵尸怪", "僵屍怪", "Zombie", "a zombie"},
    {2003, "蝙蝠", "蝙蝠", "Bat", "a bat"},          {2004, "蜘蛛", "蜘蛛", "Spider", "a spider"},
    {2005, "鬼魂", "鬼魂", "Ghost", "a ghost"},      {2009, "半兽人", "半獸人", "Orc", "an orc"},
};

// Scans the table and returns a reference into it. The table lives as long as the program, so the
// views taken from the result stay valid.
const Species& SpeciesOf(int id) {
  for (const Species& s : kSpecies)
    if (s.id == id) return s;
  // An id without a row, such as 2006, ends here, so a forgotten species stops the building of the
  // node.
  throw std::logic_error("no texts for monster species " + std::to_string(id));
}

// Has no Japanese name, since TierLabel passes an empty fourth form.
struct TierColour {
  std::string_view hans;
  std::string_view hant;
  std::string_view en;
};

// Position is meaning here: the row at index 0 belongs to tier 1 and the one at index 19 to tier
// 20. Inserting a row in the middle renames the tiers after it.
constexpr std::array<TierColour, 20> kTierColours{{
    {"透明", "透明", "Transparent"}, {"白色", "白色", "White"},         {"青色", "青色", "Turquoise"},
    {"绿色", "綠色", "Green"},       {"黄色", "黃色", "Yellow"},        {"粉色", "粉色", "Pink"},
    {"蓝色", "藍色", "Blue"},        {"橘色", "橘色", "Orange"},        {"咖色", "咖色", "Coffee"},
    {"紫色", "紫色", "Purple"},      {"红色", "紅色", "Red"},           {"绿茶", "綠茶", "Green Tea"},
    {"巧克力豆", "巧克力豆", "Chocolate Beans"},                         {"彩色", "彩色", "Colour"},
    {"玫瑰", "玫瑰", "Rose"},        {"玉石", "玉石", "Jade"},          {"萤火虫", "螢火蟲", "Firefly"},
    {"柠檬水", "檸檬水", "Lemonade"}, {"薰衣草", "薰衣草", "Lavender"},  {"金盏花", "金盞花", "Marigold"},
}};

// What an ascension keeps of a season with the node: its upgrades, only those
// of its second list, or its upgrades and its experience.
enum class Kept { Upgrades, SecondList, UpgradesAndExperience };

// A season whose nodes have ids from 7369 on needs ja filled in. Its name goes into a Japanese
// sentence that isn't empty by itself, so the check in Book::Node can't tell that the name is
// missing.
struct Season {
  int id;
  std::string_view hans;
  std::string_view hant;
  std::string_view en;
  std::string_view ja;
  Kept kept;
};

// The id selects the row; kept selects the sentence that KeepDesc returns for the season.
constexpr Season kSeasons[] = {
    {9003, "春节", "春節", "Spring Festival", "", Kept::SecondList},
    {9004, "中秋节", "中秋節", "Mid-Autumn Festival", "", Kept::Upgrades},
    {9005, "七夕", "七夕", "Valentine's Day", "", Kept::Upgrades},
    {9006, "中元节", "中元節", "Zhongyuan Festival", "", Kept::Upgrades},
    {9007, "购物节", "購物節", "Shopping Festival", "", Kept::Upgrades},
    {10006, "劳动节", "勞動節", "Labor Day", "", Kept::Upgrades},
    {10007, "儿童节", "兒童節", "Children's Day", "", Kept::Upgrades},
    {10008, "端午节", "端午節", "Dragon Boat Festival", "", Kept::Upgrades},
    {10009, "世界卫生日", "世界衛生日", "World Health Day", "", Kept::SecondList},
    {10011, "国庆节", "國慶節", "National Day", "", Kept::SecondList},
    {10012, "复古电子节", "復古電子節", "Retro Electronics Festival", "", Kept::Upgrades},
    {10013, "万圣节", "萬聖節", "Halloween", "", Kept::Upgrades},
    {10014, "复活节", "復活節", "Easter", "", Kept::Upgrades},
    {10015, "圣诞节", "聖誕節", "Christmas", "", Kept::Upgrades},
    // The diamond event's node names it alike in both Chinese forms.
    {10016, "随机钻石事件", "随机钻石事件", "Random Diamond Event", "", Kept::Upgrades},
    {10017, "随机流星事件", "隨機流星事件", "Random Meteor Event", "", Kept::Upgrades},
    {10018, "随机天使事件", "隨機天使事件", "Random Angel Event", "", Kept::Upgrades},
    {10019, "元宵节", "元宵節", "Lantern Festival", "", Kept::UpgradesAndExperience},
    {10020, "招财猫随机事件", "招財貓隨機事件", "Random Lucky Cat Event", "", Kept::SecondList},
    {10021, "世界蜜蜂日", "世界蜜蜂日", "World Bee Day", "", Kept::Upgrades},
    {10022, "青蛙随机事件", "青蛙隨機事件", "Random Frog Event", "", Kept::Upgrades},
    {10023, "求签随机事件", "求籤隨機事件", "Random Fortune Event", "", Kept::Upgrades},
    {10024, "月亮随机事件", "月亮隨機事件", "Random Moon Event", "", Kept::Upgrades},
    {10025, "三羊开泰", "三羊開泰", "Three Goats", "", Kept::Upgrades},
    {10026, "水母随机事件", "水母隨機事件", "Random Jellyfish Event", "", Kept::Upgrades},
    {10027, "国际小狗日", "國際小狗日", "International Dog Day", "", Kept::Upgrades},
    {10028, "云朵随机事件", "雲朵隨機事件", "Random Cloud Event", "", Kept::Upgrades},
    {10029, "重阳节", "重陽節", "Double Ninth Festival", "", Kept::Upgrades},
    {10030, "猫咪午餐随机事件", "貓咪午餐隨機事件", "Random Cat Lunch Event", "", Kept::Upgrades},
    {10031, "吐司随机事件", "吐司隨機事件", "Random Toast Event", "", Kept::Upgrades},
    {10032, "巳巳如意", "巳巳如意", "Year of the Snake", "", Kept::SecondList},
    {10033, "僵尸妈妈的祝福", "僵屍媽媽的祝福", "Zombie Mother's Blessing", "", Kept::Upgrades},
    {10034, "僵尸爸爸的祝福", "僵屍爸爸的祝福", "Zombie Father's Blessing", "", Kept::Upgrades},
    {10035, "僵尸嗜血的祝福", "僵屍嗜血的祝福", "Bloodthirsty Zombie's Blessing", "", Kept::Upgrades},
    {10036, "暗黑蝙蝠的祝福", "暗黑蝙蝠的祝福", "Dark Bat's Blessing", "", Kept::Upgrades},
    {10037, "嗜血蝙蝠的祝福", "嗜血蝙蝠的祝福", "Bloodthirsty Bat's Blessing", "", Kept::Upgrades},
    {10038, "毒液蜘蛛的祝福", "毒液蜘蛛的祝福", "Venomous Spider's Blessing", "毒グモの祝福", Kept::Upgrades},
    {10039, "不死蛛后的祝福", "不死蛛後的祝福", "Undead Spider Queen's Blessing", "不死のクモ女王の祝福",
     Kept::Upgrades},
    {10040, "长者鬼魂的祝福", "長者鬼魂的祝福", "Elderly Ghost's Blessing", "長老ゴーストの祝福", Kept::Upgrades},
    {10041, "随机塔罗牌事件", "隨機塔羅牌事件", "Random Tarot Event", "ランダムタロットイベント", Kept::Upgrades},
};

// Serves both SeasonOpen and SeasonKeep, so one row covers the two nodes of a season.
const Season& SeasonOf(int id) {
  for (const Season& s : kSeasons)
    if (s.id == id) return s;
  throw std::logic_error("no texts for season " + std::to_string(id));
}

// Language order of the joined text. Names take the first three entries, so Japanese must stay
// last, and Book::Node counts on the same order when it cuts a description.
constexpr std::string_view Texts::*kForms[] = {&Texts::hans, &Texts::hant, &Texts::en, &Texts::ja};
constexpr std::size_t kNameForms = 3;
constexpr std::size_t kDescForms = 4;

// The first count forms of pattern, each filled from the same forms of the
// arguments when there are any (else taken as they stand), joined by '`'.
std::string Joined(std::size_t count, const Texts& pattern, const Texts* first = nullptr,
                   const Texts* second = nullptr) {
  // Sized for the largest count, the four description forms; a name leaves the last slot unused.
  textformat::FilledForm filled[std::size(kForms)];
  // Form i of the pattern meets form i of each argument, so languages don't mix. With a first
  // argument but no second, {1} is filled with an empty text.
  for (std::size_t i = 0; i < count; ++i)
    filled[i] = first ? textformat::FilledForm{pattern.*kForms[i], {first->*kForms[i], second ? second->*kForms[i] : ""}, 2}
                      : textformat::FilledForm{pattern.*kForms[i]};
  return textformat::JoinFilled({filled, count});
}

}  // namespace

// For texts that need no filling. A description given in three forms still gets a fourth, empty
// one, so its joined text ends in the separator.
NodeText::NodeText(const Texts& nameForms, const Texts& descForms)
    : name(Joined(kNameForms, nameForms)), desc(Joined(kDescForms, descForms)) {}

// For a name that is already filled and joined while the description is still a set of forms.
NodeText::NodeText(std::string nameForms, const Texts& descForms)
    : name(std::move(nameForms)), desc(Joined(kDescForms, descForms)) {}

// Greedy conversion: takes the largest value that still fits, again and again. 14 gives X, leaves
// 4 and then gives IV. Zero or less gives an empty text.
std::string Roman(int n) {
  // Must run from large to small, with 9 and 4 as entries of their own; otherwise 9 would come out
  // as VIIII.
  static constexpr std::pair<int, const char*> kDigits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  std::string text;
  for (const auto& [value, digits] : kDigits)
    for (; n >= value; n -= value) text += digits;
  return text;
}

// For arguments that read alike in every language, such as numbers and Roman numerals.
Texts Same(std::string_view text) { return {text, text, text, text}; }

// When the caller gives no second argument, the default has four empty views, so passing its
// address is fine and {1} becomes empty.
std::string FilledName(const Texts& pattern, const Texts& first, const Texts& second) {
  return Joined(kNameForms, pattern, &first, &second);
}

std::string FilledDesc(const Texts& pattern, const Texts& first, const Texts& second) {
  return Joined(kDescForms, pattern, &first, &second);
}

// The same forms serve twice: as they stand for the name, and as the argument of the description.
NodeText MonsterUnlock(std::string_view hans, std::string_view hant, std::string_view en) {
  const Texts name{hans, hant, en, ""};
  return {Joined(kNameForms, name), FilledDesc({"解锁怪兽：{0}。", "解鎖怪獸：{0}。", "Unlocks the monster {0}.", ""}, name)};
}

// The English description makes the plural by adding s to the plain name: 2003 gives "Bats earn
// 10% more gold."
NodeText MonsterGold(int species) {
  const Species& s = SpeciesOf(species);
  const Texts of{s.hans, s.hant, s.en, ""};
  return {FilledName({"{0}之力", "{0}之力", "{0} Power", ""}, of),
          FilledDesc({"{0}的收益提高10%。", "{0}的收益提高10%。", "{0}s earn 10% more gold.", ""}, of)};
}

// Title and sentence need different English forms, so two argument sets are built: 2009 gives "Orc
// Fury" and "Automatically trigger an orc's attack."
NodeText AutoAttack(int species) {
  const Species& s = SpeciesOf(species);
  return {FilledName({"{0}的怒火", "{0}的怒火", "{0} Fury", ""}, {s.hans, s.hant, s.en, ""}),
          FilledDesc({"自动触发{0}的攻击。", "自動觸發{0}的攻擊。", "Automatically trigger {0}'s attack.", ""},
                     {s.hans, s.hant, s.oneEn, ""})};
}

// percent is the share after the purchase, for display. The factor that the effect applies is
// passed separately where the node is added.
NodeText OfflineShare(const Texts& name, int percent) {
  return {Joined(kNameForms, name),
          FilledDesc({"关闭游戏后，矿山的离线收益提升至产出的{0}%。", "關閉遊戲後，礦山的離線收益提升至產出的{0}%。",
                      "While the game is closed, the mines earn {0}% of their output.", ""},
                     Same(std::to_string(percent)))};
}

// Takes hours for the text, while the node's effect value is in seconds; the two have to be kept
// in step by hand.
NodeText OfflineTime(const Texts& name, int hours) {
  return {Joined(kNameForms, name),
          FilledDesc({"关闭游戏后，您可享受{0}小时优质金币离线收益时间。", "關閉遊戲後，您可享受{0}小時優質金幣離線收益時間。",
                      "You retain optimal mine output while the game isclosed for a total of {0} hours.", ""},
                     Same(std::to_string(hours)))};
}

// factor is a text, so it shows exactly as the caller wrote it, "0.05" or "0.1".
NodeText ChallengeBoots(int n, std::string_view factor) {
  return {FilledName({"疾行之靴 {0}", "疾行之靴 {0}", "Boots of Haste {0}", ""}, Same(Roman(n))),
          FilledDesc({"英雄挑战的离线奖励系数提高{0}。", "英雄挑戰的離線獎勵係數提高{0}。",
                      "Raises the offline reward factor of the hero challenge by {0}.", ""},
                     Same(factor))};
}

NodeText UniversalSolution(int n) {
  return {FilledName({"万能解决方案 {0}", "萬能解決方案 {0}", "Universal Solution {0}", ""}, Same(Roman(n))),
          {"解锁商店中的18个新道具。", "解鎖商店中的18個新道具。", "Unlocks 18 new upgrades in the store.", ""}};
}

// The number goes into both name and description, so it is kept in a local string that outlives
// both fills.
NodeText Study(int n) {
  const std::string number = std::to_string(n);
  return {FilledName({"研究课题{0}", "研究課題{0}", "Study {0}", ""}, Same(number)),
          FilledDesc({"开启怪兽研究所的第{0}项研究。", "開啟怪獸研究所的第{0}項研究。",
                      "Opens study {0} of the Monster Institute.", ""},
                     Same(number))};
}

NodeText RaidLimit(int n, int seconds) {
  return {FilledName({"加速器扩容 {0}", "加速器擴容 {0}", "Accelerator Capacity {0}", ""}, Same(Roman(n))),
          FilledDesc({"突袭加速器的上限提高到{0}秒。", "突襲加速器的上限提高到{0}秒。",
                      "Raises the limit of the raid accelerator to {0} seconds.", ""},
                     Same(std::to_string(seconds)))};
}

// Accepts tiers 1 to 20. Tier 0 becomes a huge index after the cast and tier 21 gives index 20;
// at() throws for both.
NodeText TierLabel(int tier) {
  const TierColour& c = kTierColours.at(static_cast<std::size_t>(tier - 1));
  return {FilledName({"阶层解放：{0}", "階層解放：{0}", "Unshackled Tier: {0}", ""}, {c.hans, c.hant, c.en, ""}),
          FilledDesc({"解放第{0}阶层的商店道具。", "解放第{0}階層的商店道具。", "Unshackles the upgrades of tier {0}.", ""},
                     Same(std::to_string(tier)))};
}

// Tier 1 maps to the first mine text and each further tier to the next id, hence the minus 1.
NodeText TierMine(int tier) {
  const MineText& m = MineTextOf(kFirstMineText - 1 + tier);
  const Texts of{m.hans, m.hant, m.en, ""};
  return {FilledName({"{0}阶层", "{0}階層", "{0} Tier", ""}, of),
          FilledDesc({"解放{0}组的阶层道具。", "解放{0}組的階層道具。", "Unshackles the tier upgrades of the {0} group.", ""},
                     of)};
}

// The name uses both arguments, mine and chain numeral; the description names only the mine. The
// Japanese mine name matters just for the description, as names stop at three forms.
NodeText QualityCap(int mine, int chain) {
  const MineText& m = MineTextOf(mine);
  const Texts of{m.hans, m.hant, m.en, m.ja};
  return {FilledName({"{0}品质上限 {1}", "{0}品質上限 {1}", "{0} Quality Cap {1}", ""}, of, Same(Roman(chain))),
          FilledDesc({"{0}的品质上限提高10级。", "{0}的品質上限提高10級。", "Raises the quality cap of {0} by 10.",
                      "{0}の品質上限が10上がる。"},
                     of)};
}

NodeText Refinement(int n) {
  return {FilledName({"精炼石 {0}", "精煉石 {0}", "Refinement Stone {0}", ""}, Same(Roman(n))),
          {"矿山品质加成提高10%。", "礦山品質加成提高10%。", "Multiplies the mine quality bonus by 1.1.", ""}};
}

// Has a Japanese description because supply nodes occur on both sides of the id from which that
// form is kept.
NodeText Supply(int n) {
  return {FilledName({"{0}号补给箱", "{0}號補給箱", "Supply Crate {0}", ""}, Same(std::to_string(n))),
          {"解锁商店中的一组新道具。", "解鎖商店中的一組新道具。", "Unlocks a new chain of upgrades in the store.",
           "ストアで新しいアップグレードの系列を解放する。"}};
}

// The season's own name is the node's name, unfilled; only the description has a pattern.
NodeText SeasonOpen(int season) {
  const Season& s = SeasonOf(season);
  const Texts of{s.hans, s.hant, s.en, s.ja};
  return {Joined(kNameForms, of), FilledDesc({"在活动中开启{0}。", "在活動中開啟{0}。", "Opens {0} among the activities.",
                                              "{0}をアクティビティに追加する。"},
                                             of)};
}

namespace {

// What the keep node of a season keeps, in every form.
Texts KeepDesc(Kept kept) {
  // Returns a pattern with {0} still in it, for SeasonKeep to fill. Two of the three patterns have
  // no Japanese form, so a season of those kinds can't have its keeper at node 7369 or later
  // without one being added.
  switch (kept) {
    case Kept::SecondList:
      return {"转生后保留上一轮{0}第二组道具。", "轉生後保留上一輪{0}第二組道具。",
              "Keep the second list of {0} items of the previous round after reincarnation.", ""};
    case Kept::UpgradesAndExperience:
      return {"转生后保留上一轮{0}道具和经验。", "轉生後保留上一輪{0}道具和經驗。",
              "Keep the previous round of {0} items and experience after reincarnation.", ""};
    // Leaves the switch for the return below, the one pattern with a Japanese form.
    case Kept::Upgrades: break;
  }
  return {"转生后保留上一轮{0}道具。", "轉生後保留上一輪{0}道具。",
          "Keep the previous round of {0} items after reincarnation.", "転生後も、{0}のアイテムは保持される。"};
}

}  // namespace

// One row of kSeasons decides both the name in the title and which sentence is used.
NodeText SeasonKeep(int season) {
  const Season& s = SeasonOf(season);
  const Texts of{s.hans, s.hant, s.en, s.ja};
  return {FilledName({"{0}的回忆", "{0}的回憶", "Memories of {0}", ""}, of), FilledDesc(KeepDesc(s.kept), of)};
}

}  // namespace inheritbook
