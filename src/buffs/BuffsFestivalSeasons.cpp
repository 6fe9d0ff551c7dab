// The buffs of the festival seasons and random events from 70001 on, one list
// per owner (four seasons have a first, Special list that they sell in order,
// and a second one). Every row is unlocked or dropped by its owner only. Most
// lists are built by one rule from their line of the table below: each row
// raises all mines by its percentage; a list is priced up a ladder of powers of
// ten, by a list of prices, or at 1 gold for the drops that their owner buys at
// once. The four Special first lists are written out row by row.
#include <string>
#include <utility>
#include <vector>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRowRules.h"
#include "buffs/BuffTexts.h"
#include "buffs/FestivalBlocks.h"
#include "buffs/BuffsMineWords.h"

namespace {

struct SeasonList {
  int firstId;
  BuffType type;
  std::vector<int> percents;  // each row's gain in id order; one value for every row
  const char* firstPrice;     // the first row's price; "1" for drops
  int exponentStep;           // the price's step is 10^exponentStep; 0: every row costs firstPrice
  std::vector<StaticText> names;
  std::vector<const char*> prices = {};  // a list of its own, in place of the ladder
};

const std::vector<int> kDropSmall = {2, 5, 10, 20};
const std::vector<int> kDropLarge = {2, 5, 8, 10};
const std::vector<int> kBlessing = {4, 5, 6, 8, 9, 10};

const std::vector<SeasonList> kSeasonLists = {
    // GameLaborDay (10006)
    {70001, BuffType::Ordinary, {10}, "5.1E+31", 2,
     {"劳动手套`勞動手套`Work gloves", "铁锹`鐵鍬`Shovel", "扳手`扳手`Wrench", "安全帽`安全帽`Hard hat",
      "工具箱`工具箱`Toolbox", "劳动奖章`勞動獎章`Labour medal", "劳模奖杯`勞模獎盃`Model worker's trophy"}},
    // GameChildrenDay (10007)
    {70101, BuffType::Ordinary, {10}, "6.1E+14", 2,
     {"纸风车`紙風車`Paper pinwheel", "彩色气球`彩色氣球`Colourful balloon", "积木`積木`Building blocks",
      "陀螺`陀螺`Spinning top", "跳绳`跳繩`Skipping rope", "风筝`風箏`Kite", "玻璃弹珠`玻璃彈珠`Glass marbles",
      "泡泡棒`泡泡棒`Bubble wand", "布娃娃`布娃娃`Rag doll", "小木马`小木馬`Rocking horse",
      "万花筒`萬花筒`Kaleidoscope", "拼图`拼圖`Jigsaw puzzle", "玩具火车`玩具火車`Toy train",
      "魔方`魔方`Magic cube", "蜡笔`蠟筆`Crayons", "棒棒糖`棒棒糖`Lollipop", "泰迪熊`泰迪熊`Teddy bear",
      "儿童乐园`兒童樂園`Playground"}},
    // GameDuanFestival (10008)
    {70201, BuffType::Ordinary, {10}, "5.5E+42", 2,
     {"粽子`粽子`Rice dumpling", "龙舟`龍舟`Dragon boat", "艾草`艾草`Mugwort", "香囊`香囊`Scented sachet",
      "五彩绳`五彩繩`Five-colour thread", "雄黄酒`雄黃酒`Realgar wine", "龙舟鼓`龍舟鼓`Dragon boat drum"}},
    // GameWorldHealthDay (10009), second list
    {70213, BuffType::Ordinary, {10}, "4.7E+43", 2,
     {"新鲜苹果`新鮮蘋果`Fresh apple", "绿茶`綠茶`Green tea", "瑜伽垫`瑜伽墊`Yoga mat", "哑铃`啞鈴`Dumbbell",
      "跑鞋`跑鞋`Running shoes", "急救箱`急救箱`First aid kit", "健康证书`健康證書`Health certificate"}},
    // GameNationalDay (10011), second list
    {70406, BuffType::Ordinary, {10}, "", 0,
     {"国旗`国旗`National Flag", "彩旗`彩旗`Bunting", "花篮`花籃`Flower basket", "礼炮`禮炮`Salute cannon",
      "鼓乐队`鼓樂隊`Marching band", "和平鸽`和平鴿`Dove of peace", "红灯笼`紅燈籠`Red lantern",
      "庆典彩车`慶典彩車`Parade float", "金色长城`金色長城`Golden Great Wall"},
     {"1E+47", "1E+49", "1E+51", "1E+53", "1E+55", "1E+56", "1E+57", "1E+58", "1E+59"}},
    // GameElectronicFestival (10012)
    {70530, BuffType::Ordinary, {10}, "1E+55", 1,
     {"收音机`收音機`Radio", "磁带`磁帶`Cassette tape", "随身听`隨身聽`Portable cassette player",
      "游戏机`遊戲機`Game console", "电子表`電子錶`Digital watch", "计算器`計算器`Calculator",
      "寻呼机`尋呼機`Pager", "显像管电视`顯像管電視`Tube television"}},
    // GameFestival10013, Halloween
    {70554, BuffType::Ordinary, {10}, "1E+55", 1,
     {"南瓜灯`南瓜燈`Jack-o'-lantern", "糖果袋`糖果袋`Candy bag", "女巫帽`女巫帽`Witch hat",
      "魔法扫帚`魔法掃帚`Broomstick", "黑猫`黑貓`Black cat", "蝙蝠翅膀`蝙蝠翅膀`Bat wings",
      "骷髅面具`骷髏面具`Skull mask", "幽灵披风`幽靈披風`Ghost cloak"}},
    // GameFestival10014, Easter
    {70570, BuffType::Ordinary, {10}, "3E+56", 1,
     {"彩蛋`彩蛋`Painted egg", "复活节兔`復活節兔`Easter bunny", "彩蛋篮`彩蛋籃`Egg basket", "小黄鸡`小黃雞`Chick",
      "郁金香`鬱金香`Tulip", "胡萝卜蛋糕`胡蘿蔔蛋糕`Carrot cake", "巧克力蛋`巧克力蛋`Chocolate egg",
      "金蛋`金蛋`Golden egg"}},
    // GameFestival10015, Christmas
    {70578, BuffType::Ordinary, {10}, "1.225E+66", 1,
     {"圣诞树`聖誕樹`Christmas tree", "圣诞袜`聖誕襪`Christmas stocking", "铃铛`鈴鐺`Jingle bell",
      "姜饼人`薑餅人`Gingerbread man", "驯鹿`馴鹿`Reindeer", "雪花水晶球`雪花水晶球`Snow globe",
      "圣诞礼物`聖誕禮物`Christmas present", "圣诞雪橇`聖誕雪橇`Santa's sleigh"}},
    // GameFestival10016, random diamond event
    {70586, BuffType::Ordinary, kDropSmall, "1", 0,
     {"璀璨钻石碎片`璀璨钻石碎片`Radiant Diamond Fragments", "钻石原石`鑽石原石`Rough diamond",
      "钻石戒指`鑽石戒指`Diamond ring", "钻石王冠`鑽石王冠`Diamond crown"}},
    // GameFestival10017, random meteor event
    {70614, BuffType::Ordinary, kDropSmall, "1", 0,
     {"流星碎片`流星碎片`Meteor shard", "陨铁`隕鐵`Meteoric iron", "星尘`星塵`Stardust",
      "流星雨`流星雨`Meteor shower"}},
    // GameFestival10018, random angel event
    {70634, BuffType::Ordinary, kDropSmall, "1", 0,
     {"天使羽毛`天使羽毛`Angel feather", "天使光环`天使光環`Halo", "天使竖琴`天使豎琴`Angel's harp",
      "天使之翼`天使之翼`Angel wings"}},
    // GameFestival10019, Lantern Festival
    {70638, BuffType::Ordinary, {10}, "6E+68", 1,
     {"汤圆`湯圓`Sweet rice ball", "花灯`花燈`Festive lantern", "灯谜`燈謎`Lantern riddle",
      "兔子灯`兔子燈`Rabbit lantern", "走马灯`走馬燈`Revolving lantern", "舞狮`舞獅`Lion dance",
      "龙灯`龍燈`Dragon lantern", "孔明灯`孔明燈`Sky lantern"}},
    // GameFestival10020, lucky-cat event, second list
    {70658, BuffType::Ordinary, kDropSmall, "1", 0,
     {"小鱼干`小魚乾`Dried fish", "猫薄荷`貓薄荷`Catnip", "毛线球`毛線球`Ball of yarn",
      "猫抓板`貓抓板`Scratching post"}},
    // GameFestival10021, World Bee Day
    {70678, BuffType::Ordinary, {10}, "8E+71", 1,
     {"蜂蜜`蜂蜜`Honey", "蜂巢`蜂巢`Honeycomb", "蜂王浆`蜂王漿`Royal jelly", "蜂蜡`蜂蠟`Beeswax",
      "花粉`花粉`Pollen", "蜂箱`蜂箱`Beehive", "工蜂`工蜂`Worker bee", "蜂后`蜂后`Queen bee"}},
    // GameFestival10022, frog event
    {70694, BuffType::Ordinary, kDropSmall, "1", 0,
     {"荷叶`荷葉`Lotus leaf", "小蝌蚪`小蝌蚪`Tadpole", "青蛙王子`青蛙王子`Frog prince", "金蟾`金蟾`Golden toad"}},
    // GameFestival10023, fortune-stick event
    {70706, BuffType::Ordinary, kDropSmall, "1", 0,
     {"签筒`籤筒`Fortune-stick tube", "上上签`上上籤`Best fortune", "平安符`平安符`Peace charm",
      "福袋`福袋`Lucky bag"}},
    // GameFestival10024, moon event
    {70710, BuffType::Ordinary, kDropLarge, "1", 0,
     {"新月`新月`New moon", "上弦月`上弦月`First-quarter moon", "满月`滿月`Full moon", "月光石`月光石`Moonstone"}},
    // GameFestival10025, three-goats festival
    {70714, BuffType::Biscuit, {3, 3, 5, 5, 7, 7, 10, 10}, "1E+76", 1,
     {"羊毛`羊毛`Wool", "羊角`羊角`Ram's horn", "羊铃`羊鈴`Goat bell", "羊奶`羊奶`Goat milk",
      "牧羊犬`牧羊犬`Sheepdog", "青青牧场`青青牧場`Green pasture", "三羊开泰`三羊開泰`Three Goats of Fortune",
      "金羊毛`金羊毛`Golden fleece"}},
    // GameFestival10026, jellyfish event
    {70730, BuffType::Ordinary, kDropLarge, "1", 0,
     {"小水母`小水母`Little jellyfish", "月亮水母`月亮水母`Moon jellyfish", "霓虹水母`霓虹水母`Neon jellyfish",
      "水母女王`水母女王`Jellyfish queen"}},
    // GameFestival10027, International Dog Day
    {70742, BuffType::Biscuit, {3, 3, 5, 5, 7, 7, 8, 8}, "4E+78", 1,
     {"肉骨头`肉骨頭`Meaty bone", "狗狗项圈`狗狗項圈`Dog collar", "飞盘`飛盤`Frisbee", "狗窝`狗窩`Kennel",
      "牵引绳`牽引繩`Leash", "狗粮`狗糧`Dog food", "导盲犬`導盲犬`Guide dog", "金毛犬`金毛犬`Golden retriever"}},
    // GameFestival10028, cloud event
    {70758, BuffType::Ordinary, kDropLarge, "1", 0,
     {"白云`白雲`White cloud", "彩云`彩雲`Rosy cloud", "祥云`祥雲`Auspicious cloud", "七彩云`七彩雲`Rainbow cloud"}},
    // GameFestival10029, Double Ninth Festival
    {70768, BuffType::Biscuit, {3, 3, 5, 5, 7, 7, 8, 8}, "2E+79", 1,
     {"菊花`菊花`Chrysanthemum", "茱萸`茱萸`Dogwood sprig", "重阳糕`重陽糕`Double Ninth cake",
      "菊花酒`菊花酒`Chrysanthemum wine", "登高望远`登高望遠`Climbing the heights", "龙头拐杖`龍頭拐杖`Dragon-head cane",
      "长寿面`長壽麵`Longevity noodles", "寿桃`壽桃`Longevity peach"}},
    // GameFestival10030, cat-lunch event
    {70782, BuffType::Ordinary, kDropLarge, "1", 0,
     {"猫饭`貓飯`Cat rice bowl", "鱼罐头`魚罐頭`Canned fish", "猫咪便当`貓咪便當`Kitty bento",
      "豪华猫餐`豪華貓餐`Deluxe cat feast"}},
    // GameFestival10031, toast event
    {70798, BuffType::Ordinary, kDropLarge, "1", 0,
     {"吐司片`吐司片`Slice of toast", "黄油吐司`黃油吐司`Buttered toast", "果酱吐司`果醬吐司`Jam toast",
      "厚切吐司`厚切吐司`Thick-cut toast"}},
    // GameFestival10032, snake-year festival, second list
    {70826, BuffType::Ordinary, {2, 3, 4, 5, 6, 7, 8}, "1E+81", 1,
     {"蛇年春联`蛇年春聯`Snake-year couplets", "灵蛇灯笼`靈蛇燈籠`Snake lantern", "玉蛇挂件`玉蛇掛件`Jade snake pendant",
      "蛇年窗花`蛇年窗花`Paper-cut snake", "灵蛇糕`靈蛇糕`Snake cake", "蛇年福字`蛇年福字`Fortune character",
      "金蛇`金蛇`Golden snake"}},
    // GameFestival10033, zombie mother's blessing
    {70848, BuffType::Ordinary, kBlessing, "1", 0,
     {"僵尸妈妈的围裙`殭屍媽媽的圍裙`Zombie Mother's Apron", "僵尸妈妈的汤勺`殭屍媽媽的湯勺`Zombie Mother's Ladle",
      "僵尸妈妈的毛线针`殭屍媽媽的毛線針`Zombie Mother's Knitting Needles",
      "僵尸妈妈的摇篮曲`殭屍媽媽的搖籃曲`Zombie Mother's Lullaby",
      "僵尸妈妈的饼干`殭屍媽媽的餅乾`Zombie Mother's Cookies",
      "僵尸妈妈的祝福`殭屍媽媽的祝福`Zombie Mother's Blessing"}},
    // GameFestival10034, zombie father's blessing
    {70862, BuffType::Ordinary, kBlessing, "1", 0,
     {"僵尸爸爸的领带`殭屍爸爸的領帶`Zombie Father's Tie", "僵尸爸爸的公文包`殭屍爸爸的公文包`Zombie Father's Briefcase",
      "僵尸爸爸的烟斗`殭屍爸爸的煙斗`Zombie Father's Pipe", "僵尸爸爸的报纸`殭屍爸爸的報紙`Zombie Father's Newspaper",
      "僵尸爸爸的铁锤`殭屍爸爸的鐵錘`Zombie Father's Hammer", "僵尸爸爸的祝福`殭屍爸爸的祝福`Zombie Father's Blessing"}},
    // GameFestival10035, bloodthirsty zombie's blessing
    {70898, BuffType::Ordinary, kBlessing, "1", 0,
     {"嗜血僵尸的獠牙`嗜血殭屍的獠牙`Bloodthirsty Zombie's Fang", "嗜血僵尸的利爪`嗜血殭屍的利爪`Bloodthirsty Zombie's Claw",
      "嗜血僵尸的血瓶`嗜血殭屍的血瓶`Bloodthirsty Zombie's Blood Vial",
      "嗜血僵尸的锁链`嗜血殭屍的鎖鏈`Bloodthirsty Zombie's Chains",
      "嗜血僵尸的怒吼`嗜血殭屍的怒吼`Bloodthirsty Zombie's Roar",
      "嗜血僵尸的祝福`嗜血殭屍的祝福`Bloodthirsty Zombie's Blessing"}},
    // GameFestival10036, dark bat's blessing
    {70914, BuffType::Ordinary, kBlessing, "1", 0,
     {"暗夜蝙蝠的翅膀`暗夜蝙蝠的翅膀`Dark Bat's Wing", "暗夜蝙蝠的回声`暗夜蝙蝠的回聲`Dark Bat's Echo",
      "暗夜蝙蝠的尖牙`暗夜蝙蝠的尖牙`Dark Bat's Fang", "暗夜蝙蝠的夜幕`暗夜蝙蝠的夜幕`Dark Bat's Night Veil",
      "暗夜蝙蝠的洞穴`暗夜蝙蝠的洞穴`Dark Bat's Cave", "暗夜蝙蝠的祝福`暗夜蝙蝠的祝福`Dark Bat's Blessing"}},
    // GameFestival10037, bloodthirsty bat's blessing
    {70928, BuffType::Ordinary, kBlessing, "1", 0,
     {"嗜血蝙蝠的血翼`嗜血蝙蝠的血翼`Bloodthirsty Bat's Blood Wing", "嗜血蝙蝠的獠牙`嗜血蝙蝠的獠牙`Bloodthirsty Bat's Fang",
      "嗜血蝙蝠的红眼`嗜血蝙蝠的紅眼`Bloodthirsty Bat's Red Eye",
      "嗜血蝙蝠的夜啸`嗜血蝙蝠的夜嘯`Bloodthirsty Bat's Night Shriek",
      "嗜血蝙蝠的血月`嗜血蝙蝠的血月`Bloodthirsty Bat's Blood Moon",
      "嗜血蝙蝠的祝福`嗜血蝙蝠的祝福`Bloodthirsty Bat's Blessing"}},
    // GameFestival10038, venom spider's blessing
    {70950, BuffType::Ordinary, kBlessing, "1", 0,
     {"月之蛛丝`月之蛛絲`Moonsilk Veil`月糸", "毒蛛獠牙`毒蛛獠牙`Venom Fang`毒牙", "银色蛛网`銀色蛛網`Silver Web`銀の蜘蛛の巣",
      "毒液瓶`毒液瓶`Venom Vial`毒液の瓶", "蛛卵`蛛卵`Spider Egg`蜘蛛の卵",
      "毒蛛的祝福`毒蛛的祝福`Venom Spider's Blessing`毒蜘蛛の祝福"}},
    // GameFestival10039, spider queen's blessing
    {70969, BuffType::Ordinary, kBlessing, "1", 0,
     {"蛛后王冠`蛛后王冠`Spider Queen's Crown`蜘蛛女王の冠", "蛛后权杖`蛛后權杖`Spider Queen's Sceptre`蜘蛛女王の王笏",
      "蛛后长袍`蛛后長袍`Spider Queen's Robe`蜘蛛女王の衣", "蛛后丝线`蛛后絲線`Spider Queen's Thread`蜘蛛女王の糸",
      "蛛后宝座`蛛后寶座`Spider Queen's Throne`蜘蛛女王の玉座",
      "蛛后的祝福`蛛后的祝福`Spider Queen's Blessing`蜘蛛女王の祝福"}},
    // GameFestival10040, elder ghost's blessing
    {70990, BuffType::Ordinary, kBlessing, "1", 0,
     {"老鬼的灯笼`老鬼的燈籠`Elder Ghost's Lantern`老いた幽霊の提灯", "老鬼的铃铛`老鬼的鈴鐺`Elder Ghost's Bell`老いた幽霊の鈴",
      "老鬼的旧书`老鬼的舊書`Elder Ghost's Old Book`老いた幽霊の古書",
      "老鬼的怀表`老鬼的懷錶`Elder Ghost's Pocket Watch`老いた幽霊の懐中時計",
      "老鬼的叹息`老鬼的嘆息`Elder Ghost's Sigh`老いた幽霊のため息",
      "老鬼的祝福`老鬼的祝福`Elder Ghost's Blessing`老いた幽霊の祝福"}},
    // GameFestival10041, random tarot event
    {71023, BuffType::Ordinary, kDropLarge, "1", 0,
     {"愚者`愚者`The Fool`愚者", "魔术师`魔術師`The Magician`魔術師", "命运之轮`命運之輪`Wheel of Fortune`運命の輪",
      "混沌核`混沌核`Core of Chaos`混沌ノ核"}},
};

buffs::NumberText ListPrice(const SeasonList& list, std::size_t i) {
  if (!list.prices.empty()) return list.prices.at(i);
  if (list.exponentStep == 0) return list.firstPrice;
  return PowerOfTenStep(list.firstPrice, list.exponentStep, static_cast<int>(i) + 1);
}

void BuildSeasonList(BuffsConfig& config, const SeasonList& list) {
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    const int id = list.firstId + static_cast<int>(i);
    const int percent = EachOrPerRow(list.percents, list.names.size(), i);
    BuffRow row;
    row.id = id;
    row.type = list.type;
    row.name = list.names[i];
    row.effects[0] = AllMinesGain(percent);
    row.conditions[0] = OwnedByFeature();
    row.desc = FestivalMinesDesc(id, percent);
    row.buyCoin = ListPrice(list, i);
    AddBuffRow(config, std::move(row));
  }
}

// ---- the Special first lists, sold in order by their season ------------------

BuffRow FirstListRow(int id, TextForms name, TextForms desc, buffs::NumberText price) {
  BuffRow row;
  row.id = id;
  row.type = BuffType::Special;
  row.name = std::move(name);
  row.conditions[0] = OwnedByFeature();
  row.desc = std::move(desc);
  row.buyCoin = price;
  return row;
}

// GameWorldHealthDay: the miners, at 4.7E+38 × 1000^(k − 1).
void WorldHealthDayFirstList(BuffsConfig& config) {
  struct Step {
    StaticText name;
    int percent;
  };
  const Step steps[] = {{"维生素`維生素`Vitamins", 5},
                        {"晨跑`晨跑`Morning run", 8},
                        {"均衡膳食`均衡膳食`Balanced diet", 10},
                        {"充足睡眠`充足睡眠`Sound sleep", 12},
                        {"健康体检`健康體檢`Health check-up", 15}};
  int k = 1;
  for (const Step& step : steps) {
    const std::string n = std::to_string(step.percent);
    BuffRow row = FirstListRow(70207 + k, step.name,
                               "矿工生产力提高" + n + "%`礦工生產力提高" + n + "%`Miners are " + n + "% more efficient.",
                               PowerOfTenStep("4.7E+38", 3, k));
    row.effects[0] = {EffectType::BuildingProduce, "1001", buffs::PercentFactor(step.percent)};
    AddBuffRow(config, std::move(row));
    ++k;
  }
}

// GameNationalDay: fireworks priced in minutes of production (by id, at purchase)
// that pay more minutes of idle gold; their stored price is 1.
void NationalDayFirstList(BuffsConfig& config) {
  struct Firework {
    StaticText name;
    int grantMinutes, priceMinutes;
  };
  const Firework fireworks[] = {{"烟花棒`煙花棒`Sparkler", 10, 1},
                                {"冲天炮`沖天炮`Sky rocket", 15, 2},
                                {"礼花弹`禮花彈`Firework shell", 20, 4},
                                {"烟花秀`煙花秀`Firework show", 30, 10},
                                {"璀璨烟花`璀璨煙花`Dazzling fireworks", 60, 30}};
  int id = 70401;
  for (const Firework& f : fireworks) {
    const std::string grant = std::to_string(f.grantMinutes), price = std::to_string(f.priceMinutes);
    const std::string zh = "您将获得" + grant + "分钟挂机金币奖金。烟花购买价格为" + price + "分钟矿山产出。";
    AddBuffRow(config, FirstListRow(id++, f.name,
                                    zh + "`" + zh + "`You will receive a " + grant +
                                        " minute hang up gold coin bonus. The purchase price of fireworks is " +
                                        price + " minute" + (f.priceMinutes == 1 ? "" : "s") + " of mine output.",
                                    "1"));
  }
}

// GameFestival10020: each lucky cat raises one of mines 1001 to 1004 by 5 levels
// and costs 10, 20, 30 or 40 minutes of production (by id, at purchase).
void LuckyCatFirstList(BuffsConfig& config) {
  const StaticText names[] = {"招财猫爪`招財貓爪`Lucky cat's paw", "招财猫铃`招財貓鈴`Lucky cat's bell",
                         "招财猫`招財貓`Lucky cat", "金招财猫`金招財貓`Golden lucky cat"};
  for (int k = 1; k <= 4; ++k) {
    const BuffMineWords& w = MineWordsOf(1000 + k);
    const std::string english = LowerFirst(w.plural);
    const std::string zh = "您将立刻获得5个" + std::string(w.simplified) + "。购买价格为" + std::to_string(10 * k) +
                           "分钟矿山产出。";
    AddBuffRow(config, FirstListRow(70653 + k, names[k - 1],
                                    zh + "`" + zh + "`You will immediately receive 5 " + english + ".", "1"));
  }
}

// GameFestival10032: price cuts and output, bought in order by the season.
void SnakeYearFirstList(BuffsConfig& config) {
  BuffRow mines = FirstListRow(70823, "灵蛇令牌`靈蛇令牌`Snake token",
                               "所有矿山价格降低1%。`所有礦山價格降低1%。`All mines are 1% cheaper.", "2015");
  mines.effects[0] = {EffectType::BuildingTotalPricePro, "0", "0.99"};
  BuffRow upgrades = FirstListRow(70824, "蛇年红包`蛇年紅包`Snake-year red envelope",
                                  "所有升级价格降低3%。`所有升級價格降低3%。`All upgrades are 3% cheaper.", "7777777");
  upgrades.effects[0] = {EffectType::BuffTotalPricePro, "0", "0.97"};
  BuffRow output = FirstListRow(70825, "金蛇献瑞`金蛇獻瑞`Golden snake's blessing", buffs::MinesMoreEfficient(10, false),
                                "999999999");
  output.effects[0] = {EffectType::BuildingTotalProducePro, "0", "1.1"};
  for (BuffRow* row : {&mines, &upgrades, &output}) {
    row->conditions[0] = OwnedByFeature("0", "1");
    AddBuffRow(config, std::move(*row));
  }
}

}  // namespace

std::vector<BuffBlock> FestivalSeasonBlocks() {
  std::vector<BuffBlock> blocks = {{70208, WorldHealthDayFirstList},
                                   {70401, NationalDayFirstList},
                                   {70654, LuckyCatFirstList},
                                   {70823, SnakeYearFirstList}};
  for (const SeasonList& list : kSeasonLists)
    blocks.push_back({list.firstId, [&list](BuffsConfig& config) { BuildSeasonList(config, list); }});
  return blocks;
}
