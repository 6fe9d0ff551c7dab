// The seven monster species. Texts hold their language forms separated by '`'
// (Simplified Chinese, Traditional Chinese, English); the per-form columns are
// comma lists with one entry per form.
#include <string>

#include "config/MonstersConfig.h"
#include "toolkit/TextConcat.h"

namespace {

// The attribute text of a fighting species: the Simplified Chinese form fills in
// the form's numbers ({0} experience, {1} earning ability); the other two forms
// quote fixed numbers.
std::string FightingAttributeDesc(std::string_view sc, std::string_view tc, std::string_view en,
                                  std::string_view exp, std::string_view ability) {
  // The '`' that opens the second and third EXP pieces marks where a language form starts; losing
  // one would merge two languages. exp and ability are spliced only into the Traditional Chinese
  // and English forms, while the Simplified Chinese one carries {0} and {1} as literal
  // placeholders. For the zombie, "2" and "35%" give "EXP : 2" and "Basic earning ability: 35%" in
  // English.
  return toolkit::Concat(
      {"EXP ：{0}\n击杀价值：", sc, "收益能力 x 矿山每秒产出\n基础收益能力：{1}\n"
       "可通过购买魔法、角色装备、商店道具提升怪兽基础收益能力。\n可通过提升矿山每秒产出提高怪兽价值。"
       "`EXP ：", exp, "\n擊殺價值：", tc, "收益能力 x 礦山每秒產出\n基礎收益能力：", ability, "\n"
       "可通過購買魔法、角色裝備、商店道具提升怪獸基礎收益能力。\n可通過提升礦山每秒產出提高怪獸價值。"
       "`EXP : ", exp, "\nKilling value: earning ability of ", en, " x mine output per second\n"
       "Basic earning ability: ", ability, "\n"
       "You can improve the basic earning ability of monsters by purchasing magics, equipments and ungrades.\n"
       "You can increase the monster value by increasing the output per second of the mine."});
}

// No form has a {0} or {1} here, so the mimic row passes this text directly instead of calling
// FightingAttributeDesc. The formula is only displayed, so a changed factor must be edited in all
// three forms. Read as written, 10 mimics with a coefficient of 1 give 0.05 * (10 * 1.1 * 1 - 1) =
// 0.5 times the mine output per second.
constexpr StaticText kMimicAttributeDesc =
    "EXP：0\n每秒产出：0.05 * 矿山每秒产出 * ( 宝箱怪数量 * 1.1 * 产出系数 - 1 )\n"
    "同时，拥有的宝箱怪越多，获得的金币也越多。\n购买魔法和升级可以提升宝箱怪的产出速度、产出数量和产出系数。"
    "`EXP：0\n每秒產出：0.05 * 礦山每秒產出 * ( 寶箱怪數量 * 1.1 * 產出係數 - 1 )\n"
    "同時，擁有的寶箱怪越多，獲得的金幣也越多。\n購買魔法和升級可以提升寶箱怪的產出速度、產出數量和產出係數。"
    "`EXP：0\nOutput per second：0.05 * Mine output per second * ( num of Mimics * 1.1 * Output coefficient - 1 )\n"
    "At the same time, the more Mimics you have, the more gold coins you can get.\n"
    "Buying magics and ungrades can increase the output speed, number of output, and output coefficients of Mimics.";

}  // namespace

// Within one call, entry k of each comma list belongs to form k, so the experience, earning
// ability, template, form name and two closing lists must keep the same length. Form names nest
// two separators, ',' between forms and '`' between languages, so a name can contain neither. The
// mimic row spells out "0,0,0,0" because its four forms need four entries even when all are zero.
void MonstersConfig::InitMonsterRows() {
  // The attribute text quotes a step here: "1 > 1.1" and "25% > 30%" are the first two entries of
  // the experience and ability lists. The other fighting species quote the first entry alone.
  // These strings are typed by hand, so a change to either list must be repeated in them.
  InitMonsters(2001, "粘液怪`粘液怪`Slime", "1,1.1,1.2", "10", "1", "0.25,0.30,0.35",
               "PF Slime - Green,PF Slime - Ice,PF Slime - Magma", 0.981f, MonsterType::melee,
               "兽魂大陆上最低级的怪兽种族。\n 特点：生命力顽强，可以无限复制，行动缓慢。是大陆上兽魂数量最多的低级怪兽。"
               "`獸魂大陸上最低級的怪獸種族。\n 特點：生命力頑強，可以無限複製，行動緩慢。是大陸上獸魂數量最多的低級怪獸。"
               "`The lowest monster species in the Beast Soul continent. \n Features: It has tenacious vitality, can be "
               "copied indefinitely, and moves slowly. It is the lower-level monster with the largest number of animal "
               "spirits in the mainland.",
               "默认解锁 > 默认解锁`默認解鎖 > 默認解鎖`Default unlock > Default unlock",
               FightingAttributeDesc("粘液怪", "粘液怪", "Slime", "1 > 1.1", "25% > 30%"),
               "初级粘液怪`初級粘液怪`Junior Slime,高级粘液怪`高級粘液怪`Senior Slime,恶魔粘液怪`惡魔粘液怪`Devil Slime",
               "粘液融合,粘液吞噬,粘液繁殖", "粘液祝福,粘液收割,粘液炼金");
  // The form names are spread over two adjacent literals that join into one string. The comma
  // before the first closing quote separates Zombie Mother from Zombie Father; without it the two
  // would fuse, leaving three names for four forms.
  InitMonsters(2002, "僵尸怪`僵屍怪`Zombie", "2,2.2,2.4,2.6", "1700000", "18000", "0.35,0.40,0.45,0.50",
               "PF Zombie - A,PF Zombie - B,PF Zombie - C,PF Zombie - D", 0.981f, MonsterType::melee,
               "人死后不得安息而化为僵尸。\n 特点：没有人性，没有理智。靠吸收月光与鲜血获得能量。"
               "`人死後不得安息而化為僵屍。\n 特點：沒有人性，沒有理智。靠吸收月光與鮮血獲得能量。"
               "`People die without turning into zombies. \n Features: no human nature, no reason. Energy is obtained "
               "by absorbing the moon's light and blood.",
               "购买魔法：僵尸怪`購買魔法：僵屍怪`Purchase magic: Zombie",
               FightingAttributeDesc("僵尸怪", "僵屍怪", "Zombie", "2", "35%"),
               "僵尸怪幼儿`僵屍怪幼兒`Zombie Baby,僵尸怪妈妈`僵屍怪媽媽`Zombie Mother,"
               "僵尸怪爸爸`僵屍怪爸爸`Zombie Father,嗜血僵尸怪`嗜血僵屍怪`Bloodthirsty Zombie",
               "僵尸陷阱,僵尸感染,僵尸腐化,僵尸狂暴", "僵尸贩卖,僵尸掠夺,僵尸勒索,僵尸领地");
  // Experience grows by a tenth of the first form's value per form, here 3, 3.3, 3.6, and earning
  // ability by 0.05.
  InitMonsters(2003, "蝙蝠`蝙蝠`Bat", "3,3.3,3.6", "6000000000000000", "243200000000", "0.40,0.45,0.50",
               "PF Bat - Black,PF Bat - Brown,PF Bat - Purple", 1.5f, MonsterType::melee,
               "属于飞行类高级怪兽。\n 特点：来去无踪，极难捕捉。是福气的象征。"
               "`屬於飛行類高級怪獸。\n 特點：來去無蹤，極難捕捉。是福氣的象徵。"
               "`It belongs to the flying high monster. \n Features: haunting, extremely difficult to capture. It is a "
               "symbol of the blessing.",
               "购买魔法：蝙蝠`購買魔法：蝙蝠`Purchase magic: Bat",
               FightingAttributeDesc("蝙蝠", "蝙蝠", "Bat", "3", "40%"),
               "飞天蝙蝠`飛天蝙蝠`Flying Bat,暗黑蝙蝠`暗黑蝙蝠`Dark Bat,嗜血蝙蝠`嗜血蝙蝠`Bloodthirsty Bat",
               "蝙蝠之力,蝙蝠之智,蝙蝠之灵", "蝙蝠之影,蝙蝠之翼,蝙蝠之血");
  InitMonsters(2004, "蜘蛛`蜘蛛`Spider", "4,4.4,4.8", "78000000000000000", "2130000000000", "0.45,0.50,0.55",
               "PF Spider - A,PF Spider - B,PF Spider - C", 1.017f, MonsterType::melee,
               "属于节肢类高级怪兽。\n 特点：样貌丑陋，擅长织网。是勇士前进路上的羁绊。"
               "`屬於節肢類高級怪獸。\n 特點：樣貌醜陋，擅長織網。是勇士前進路上的羈絆。"
               "`It belongs to the arthropod higher monster. \n Features: ugly, good at weaving. It is the fetter on "
               "the way of the warrior.",
               "购买魔法：蜘蛛`購買魔法：蜘蛛`Purchase magic: Spider",
               FightingAttributeDesc("蜘蛛", "蜘蛛", "Spider", "4", "45%"),
               "织网蜘蛛`織網蜘蛛`Weaving Spider,毒液蜘蛛`毒液蜘蛛`Venomous Spider,"
               "不死蛛后`不死蛛後`Undead Spider Queen",
               "蜘蛛之爪,蜘蛛之皮,蜘蛛之眼", "蜘蛛之网,蜘蛛之毒,蜘蛛之噬");
  // A third form would need an entry in six places: experience, earning ability, templates, form
  // names and the two closing lists, which hold one language and so no '`'.
  InitMonsters(2005, "鬼魂`鬼魂`Ghost", "5,5.5", "940000000000000000", "18120000000000", "0.50,0.55",
               "PF Ghost - Blue,PF Ghost - White", 1.635f, MonsterType::melee,
               "因某种原因不愿转世的人类灵魂。\n 特点：心怀怨恨或执念，不愿转世，渐渐化为怨灵。"
               "`因某種原因不願轉世的人類靈魂。\n 特點：心懷怨恨或執念，不願轉世，漸漸化為怨靈。"
               "`A human soul that is unwilling to reincarnate for some reason. \n Features: with resentment or "
               "attachment, and unwilling to reincarnate and gradually form resentment.",
               "购买魔法：鬼魂`購買魔法：鬼魂`Purchase magic: Ghost",
               FightingAttributeDesc("鬼魂", "鬼魂", "Ghost", "5", "50%"),
               "鬼魂宝宝`鬼魂寶寶`Ghost Baby,长者鬼魂`長者鬼魂`Elderly Ghost", "鬼魂之息,鬼魂之怨", "鬼魂之祭,鬼魂之咒");
  // The id jumps from 2005 to 2009, so an id cannot be worked out from a row's position. The first
  // amount is larger than an unsigned 64-bit integer can hold, about 1.8 * 10^19, so it has to be
  // passed as text.
  InitMonsters(2009, "半兽人`半獸人`ORC", "6,7,8", "5300000000000000000000000", "1150000000000000",
               "0.55,0.60,0.65", "PF Orc - A,PF Orc - B,PF Orc - C", 0.985f, MonsterType::melee,
               "实验室研究出的物种，由人类与动物细胞混合培育而成。\n 特点：行动迟缓，却拥有令人窒息的爆发力。"
               "`實驗室研究出的物種，由人類與動物細胞混合培育而成。\n 特點：行動遲緩，卻擁有令人窒息的爆發力。"
               "`It is a laboratory research species, human and animal cells mixed to produce organisms. \n Specially: "
               "slow in action, but with suffocating explosive force.",
               "在魔法商店中获得。`在魔法商店中獲得。`Obtained in the magic store.",
               FightingAttributeDesc("半兽人", "半獸人", "ORC", "6", "55%"),
               "呆萌半兽人`呆萌半獸人`Dumb ORC,暴力半兽人`暴力半獸人`Violent ORC,狂热半兽人`狂熱半獸人`Crazy ORC",
               "半兽人之光,半兽人之勇,半兽人之命", "半兽人之狩,半兽人之王,半兽人之神");
  // The mimics: their names and templates pair up as listed (the wooden mimic wears the iron template).
  InitMonsters(2010, "宝箱怪`寶箱怪`Mimics", "0,0,0,0", "0", "0", "0,0,0,0",
               "PF Mimic - Golden,PF Mimic - Iron,PF Mimic - Silver,PF Mimic - Wooden", 0.991f, MonsterType::melee,
               "它不是天然的怪兽，而是实验室研究出的物种，原型是蝙蝠。\n 特点：金币寄生虫。喜欢吞食金币，"
               "拥有一个金属复制胃，可以无限复制金币。"
               "`它不是天然的怪獸，而是實驗室研究出的物種，原型是蝙蝠。\n 特點：金幣寄生蟲。喜歡吞食金幣，"
               "擁有一個金屬複製胃，可以無限複製金幣。"
               "`It is not a natural monster, but a laboratory research species. Native to bats. \n Features: gold "
               "coin parasite. Like to swallow gold coins, have a metal copy stomach, can copy unlimited gold coins.",
               "通过怪兽研究所的研究获得。`通過怪獸研究所的研究獲得。`Obtained through the research of Monster Institute.",
               kMimicAttributeDesc,
               "宝箱怪`寶箱怪`Mimic,木制宝箱怪`木制寶箱怪`Wooden Mimic,铁质宝箱怪`鐵質寶箱怪`Iron Mimic,"
               "银质宝箱怪`銀質寶箱怪`Silver Mimic",
               "宝箱怪,宝箱怪,宝箱怪,宝箱怪", "宝箱怪,宝箱怪,宝箱怪,宝箱怪");
}
