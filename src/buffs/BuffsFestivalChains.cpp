// The 47 festival inherit chains (70301-71022), all Biscuit. A chain's head
// needs its magic-book node and a gold threshold; each next row needs the row
// before it bought and a threshold one step higher. The price equals the
// threshold, except where a chain gives its own first price. Each chain is one
// themed set of names, head first.
#include <string>
#include <utility>
#include <vector>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRowRules.h"
#include "buffs/BuffTexts.h"
#include "buffs/FestivalBlocks.h"

namespace {

// Turns a table of chain descriptions into buff rows, one row per name. FestivalChainBlocks wraps
// each table entry in a block that holds the entry's first id and a callback, and creates no rows
// itself. InitFestivalBuffs merges these blocks with the season blocks, sorts them by first id and
// runs the callbacks of the requested part. Each callback enters BuildChain, which derives ids,
// gains, conditions, texts and prices from the entry and adds the rows to the config. The table is
// constant and is the only state the callbacks share.
struct Chain {
  // Row i gets the id firstId + i, so the chain occupies one unbroken run of ids. The same number
  // is the key by which InitFestivalBuffs sorts the chain among the season lists.
  int firstId;
  // Only the head's condition uses this; the later rows are tied to the row before them instead.
  int node;
  // Held as text in scientific notation, because the amounts start at 5E+46 and lie far beyond a
  // 64-bit integer. It points to a string literal, so the chain has nothing to free.
  const char* firstThreshold;
  // With 2 each row asks for 100 times the gold of the row before it, with 1 ten times. The price
  // climbs by the same step, including where firstPrice is set.
  int exponentStep;           // the threshold's step is 10^exponentStep
  // Needs either a single value or exactly as many values as there are names. When a name is added
  // to a chain with a full list, a percentage has to be added at the same position.
  std::vector<int> percents;  // each row's gain in chain order; one value for every row
  // The number of names sets the length of the chain. Each name holds its language forms separated
  // by backticks: simplified Chinese, traditional Chinese, English and, in some chains, Japanese.
  // The order of the forms matters, and so does the order of the names, since the position of a
  // name decides its id, threshold and gain.
  std::vector<StaticText> names;
  // Stays last and has a default, so entries that charge their threshold can leave it out. The
  // entries are filled by position, so a new field placed further up would shift the values of
  // every entry.
  const char* firstPrice = nullptr;  // the head's price when it is not the threshold; steps alike
};

// The runs of ids interlock with those of the season lists, so a chain can't simply grow at its
// end. The chain at 70523 has seven names and ends at 70529; an eighth name would produce 70530,
// which is already the first row of a season list. The order of the entries here does not decide
// the order of the rows, because the blocks are sorted by first id later.
const std::vector<Chain> kChains = {
    {70301, 7219, "5E+46", 2, {10},
     {"沙滩海岛`沙滩海岛`Beach Island", "椰子树`椰子樹`Coconut palm", "七彩贝壳`七彩貝殼`Rainbow seashell",
      "冲浪板`衝浪板`Surfboard", "遮阳伞`遮陽傘`Beach umbrella", "海边灯塔`海邊燈塔`Seaside lighthouse",
      "珊瑚礁`珊瑚礁`Coral reef"}},
    {70308, 7220, "5E+49", 2, {10},
     {"雪山之巅`雪山之巔`Snowy Summit", "登山杖`登山杖`Trekking pole", "冰镐`冰鎬`Ice axe",
      "营地帐篷`營地帳篷`Base-camp tent", "登山绳`登山繩`Climbing rope", "高山杜鹃`高山杜鵑`Alpine rhododendron",
      "峰顶旗帜`峰頂旗幟`Summit flag"}},
    {70501, 7223, "1E+52", 2, {10},
     {"森林秘境`森林秘境`Secret Forest", "古树年轮`古樹年輪`Ancient tree rings", "萤火虫灯`螢火蟲燈`Firefly lamp",
      "金色松果`金色松果`Golden pine cone", "林间小屋`林間小屋`Forest cabin"}},
    {70506, 7224, "1E+52", 1, {10},
     {"沙漠绿洲`沙漠綠洲`Desert Oasis", "骆驼铃`駱駝鈴`Camel bell", "仙人掌`仙人掌`Cactus", "沙漏`沙漏`Hourglass",
      "金字塔`金字塔`Pyramid", "沙丘`沙丘`Sand dune", "驼队`駝隊`Caravan", "绿洲清泉`綠洲清泉`Oasis spring",
      "海市蜃楼`海市蜃樓`Mirage", "星空沙海`星空沙海`Starlit sand sea", "沙漠玫瑰`沙漠玫瑰`Desert rose"}},
    {70517, 7226, "3E+51", 2, {10},
     {"深海之城`深海之城`Deep-sea City", "潜水钟`潛水鐘`Diving bell", "夜光水母`夜光水母`Glowing jellyfish",
      "沉船宝箱`沉船寶箱`Shipwreck chest", "海底火山`海底火山`Undersea volcano", "深渊珍珠`深淵珍珠`Abyssal pearl"}},
    {70523, 7227, "2E+52", 2, {10},
     {"天空之城`天空之城`Castle in the Sky", "热气球`熱氣球`Hot-air balloon", "棉花云`棉花雲`Cotton cloud",
      "飞艇`飛艇`Airship", "彩虹桥`彩虹橋`Rainbow bridge", "风之塔`風之塔`Tower of Wind",
      "浮空岛`浮空島`Floating island"}},
    {70538, 7251, "5E+55", 1, {10},
     {"冰雪王国`冰雪王國`Ice Kingdom", "冰晶`冰晶`Ice crystal", "雪橇`雪橇`Sled", "冰雕`冰雕`Ice sculpture",
      "雪人`雪人`Snowman", "极光`極光`Aurora", "冰屋`冰屋`Igloo", "帝企鹅`帝企鵝`Emperor penguin",
      "冰霜王冠`冰霜王冠`Frost crown"}},
    {70547, 7252, "1E+59", 1, {10},
     {"火山熔岩`火山熔岩`Volcanic Lava", "火山灰`火山灰`Volcanic ash", "熔岩石`熔岩石`Lava rock",
      "硫磺泉`硫磺泉`Sulphur spring", "火山口`火山口`Crater", "岩浆之心`岩漿之心`Heart of magma",
      "火山神殿`火山神殿`Volcano temple"}},
    {70562, 7256, "5E+60", 1, {10},
     {"星际空间站`星際空間站`Space Station", "宇航服`宇航服`Spacesuit", "火箭推进器`火箭推進器`Rocket booster",
      "太阳能板`太陽能板`Solar panel", "卫星天线`衛星天線`Satellite dish", "月球车`月球車`Moon rover",
      "星际航图`星際航圖`Star chart", "曲速引擎`曲速引擎`Warp drive"}},
    {70590, 7263, "8E+61", 1, {10},
     {"甜点工坊`甜點工坊`Dessert Workshop", "马卡龙`馬卡龍`Macaron", "泡芙`泡芙`Cream puff",
      "提拉米苏`提拉米蘇`Tiramisu", "舒芙蕾`舒芙蕾`Soufflé", "千层蛋糕`千層蛋糕`Mille crêpe cake",
      "巧克力喷泉`巧克力噴泉`Chocolate fountain", "皇家蛋糕`皇家蛋糕`Royal cake"}},
    {70598, 7264, "8E+62", 1, {10},
     {"音乐殿堂`音樂殿堂`Hall of Music", "竖琴`豎琴`Harp", "小提琴`小提琴`Violin", "长笛`長笛`Flute",
      "定音鼓`定音鼓`Timpani", "三角铁`三角鐵`Triangle", "管风琴`管風琴`Pipe organ",
      "指挥棒`指揮棒`Conductor's baton"}},
    {70606, 7265, "2E+64", 1, {10},
     {"古老图书馆`古老圖書館`Ancient Library", "羊皮卷`羊皮卷`Parchment scroll", "羽毛笔`羽毛筆`Quill pen",
      "墨水瓶`墨水瓶`Inkwell", "丝绸书签`絲綢書籤`Silk bookmark", "地球仪`地球儀`Globe", "星象仪`星象儀`Orrery",
      "禁忌之书`禁忌之書`Forbidden tome"}},
    {70618, 7274, "2E+65", 1, {10},
     {"空中花园`空中花園`Hanging Garden", "藤蔓拱门`藤蔓拱門`Vine arch", "向日葵`向日葵`Sunflower",
      "花园喷泉`花園噴泉`Garden fountain", "蝴蝶兰`蝴蝶蘭`Moth orchid", "玻璃温室`玻璃溫室`Glass greenhouse",
      "园丁剪`園丁剪`Garden shears", "百花园`百花園`Garden of a hundred flowers"}},
    {70626, 7275, "8E+66", 1, {10},
     {"海盗港湾`海盜港灣`Pirate Cove", "藏宝图`藏寶圖`Treasure map", "船锚`船錨`Anchor", "弯刀`彎刀`Cutlass",
      "鹦鹉`鸚鵡`Parrot", "船舵`船舵`Ship's wheel", "海盗旗`海盜旗`Jolly Roger", "幽灵船`幽靈船`Ghost ship"}},
    {70646, 7280, "5E+67", 1, {10},
     {"梦幻马戏团`夢幻馬戲團`Dream Circus", "小丑鼻`小丑鼻`Clown nose", "杂耍球`雜耍球`Juggling balls",
      "独轮车`獨輪車`Unicycle", "火圈`火圈`Ring of fire", "空中飞人`空中飛人`Trapeze", "驯兽鞭`馴獸鞭`Tamer's whip",
      "马戏大篷`馬戲大篷`Big top"}},
    {70662, 7283, "5E+68", 1, {10},
     {"蒸汽工坊`蒸汽工坊`Steam Workshop", "黄铜齿轮`黃銅齒輪`Brass gear", "发条`發條`Clockwork spring",
      "蒸汽阀`蒸汽閥`Steam valve", "压力表`壓力錶`Pressure gauge", "怀表`懷錶`Pocket watch",
      "机械臂`機械臂`Mechanical arm", "蒸汽机车`蒸汽機車`Steam locomotive"}},
    {70670, 7286, "1E+70", 1, {6, 6, 8, 8, 10, 10, 12, 12},
     {"茶道`茶道`Way of Tea", "嫩芽茶叶`嫩芽茶葉`Tender tea leaves", "紫砂壶`紫砂壺`Clay teapot",
      "青瓷茶杯`青瓷茶杯`Celadon teacup", "茶筅`茶筅`Tea whisk", "高山茶园`高山茶園`Mountain tea garden",
      "老茶馆`老茶館`Old teahouse", "极品红茶`極品紅茶`Finest black tea"}},
    {70686, 7291, "8E+70", 1, {6, 6, 8, 8, 10, 10, 12, 12},
     {"骑士城堡`騎士城堡`Knight's Castle", "长剑`長劍`Longsword", "纹章盾`紋章盾`Crested shield",
      "板甲`板甲`Plate armour", "战马`戰馬`Warhorse", "骑枪`騎槍`Lance", "军旗`軍旗`War banner",
      "圆桌`圓桌`Round table"}},
    // The head's rows rise by one percent a step; the last row says 12% in every
    // form, so it gives 1.12.
    {70698, 7294, "2E+72", 1, {4, 5, 6, 7, 8, 9, 10, 12},
     {"天文台`天文台`Observatory", "星盘`星盤`Astrolabe", "彗星`彗星`Comet", "星座图`星座圖`Constellation chart",
      "日晷`日晷`Sundial", "天文望远镜`天文望遠鏡`Astronomical telescope", "星云`星雲`Nebula",
      "银河`銀河`Milky Way"}},
    {70722, 7305, "8E+76", 1, {3, 3, 4, 4, 5, 5, 8, 8},
     {"武林大会`武林大會`Martial Arts Tournament", "木人桩`木人樁`Wooden dummy", "太极扇`太極扇`Tai chi fan",
      "双节棍`雙節棍`Nunchaku", "铁布衫`鐵布衫`Iron shirt", "少林棍`少林棍`Shaolin staff",
      "武功秘籍`武功秘籍`Secret manual", "绝世神功`絕世神功`Peerless kung fu"}},
    {70734, 7308, "1E+78", 1, {3, 3, 4, 4, 5, 5, 8, 8},
     {"环球列车`環球列車`Round-the-World Train", "车票`車票`Train ticket", "站台`站台`Platform", "铁轨`鐵軌`Rails",
      "信号灯`信號燈`Signal lamp", "卧铺车厢`臥鋪車廂`Sleeping car", "餐车`餐車`Dining car",
      "终点站`終點站`Terminus"}},
    {70750, 7313, "1E+79", 1, {3, 3, 4, 4, 5, 5, 8, 8},
     {"魔法学院`魔法學院`Magic Academy", "魔杖`魔杖`Wand", "咒语书`咒語書`Spellbook", "占卜球`占卜球`Scrying orb",
      "魔药瓶`魔藥瓶`Potion bottle", "巫师斗篷`巫師斗篷`Wizard's cloak", "炼金炉`煉金爐`Alchemy furnace",
      "贤者之石`賢者之石`Philosopher's stone"}},
    {70762, 7317, "2E+81", 1, {4, 4, 5, 5, 8, 8},
     {"美食厨房`美食廚房`Gourmet Kitchen", "主厨菜刀`主廚菜刀`Chef's knife", "铁锅`鐵鍋`Wok",
      "竹蒸笼`竹蒸籠`Bamboo steamer", "秘制酱料`秘製醬料`Secret sauce", "满汉全席`滿漢全席`Imperial feast"}},
    {70776, 7320, "2E+81", 1, {4, 4, 5, 5, 8, 8},
     {"西部小镇`西部小鎮`Frontier Town", "牛仔帽`牛仔帽`Cowboy hat", "马靴`馬靴`Riding boots", "套索`套索`Lasso",
      "警长徽章`警長徽章`Sheriff's badge", "淘金盘`淘金盤`Gold pan"},
     "5E+81"},  // this chain costs 2.5 × its thresholds
    {70786, 7324, "1E+82", 1, {4, 4, 5, 5, 8, 8},
     {"大剧院`大劇院`Grand Theatre", "戏票`戲票`Theatre ticket", "脸谱`臉譜`Opera mask", "天鹅绒幕布`天鵝絨幕布`Velvet curtain",
      "聚光灯`聚光燈`Spotlight", "谢幕`謝幕`Curtain call"}},
    {70792, 7325, "1E+77", 1, {4, 4, 5, 5, 8, 8},
     {"巨龙巢穴`巨龍巢穴`Dragon's Lair", "龙鳞`龍鱗`Dragon scale", "龙牙`龍牙`Dragon fang", "龙蛋`龍蛋`Dragon egg",
      "龙息`龍息`Dragon breath", "巨龙宝藏`巨龍寶藏`Dragon's hoard"}},
    {70802, 7329, "4E+79", 1, {4, 5, 6, 8, 10},
     {"童话小镇`童話小鎮`Fairy-tale Town", "水晶鞋`水晶鞋`Glass slipper", "魔镜`魔鏡`Magic mirror",
      "南瓜马车`南瓜馬車`Pumpkin carriage", "睡美人城堡`睡美人城堡`Sleeping Beauty's castle"}},
    {70807, 7333, "1E+77", 1, {3, 3, 5, 5, 7, 7, 8, 8},
     {"忍者村`忍者村`Ninja Village", "手里剑`手裏劍`Shuriken", "苦无`苦無`Kunai", "烟雾弹`煙霧彈`Smoke bomb",
      "忍者刀`忍者刀`Ninja sword", "忍术卷轴`忍術卷軸`Ninjutsu scroll", "飞爪`飛爪`Grappling hook",
      "影分身`影分身`Shadow clone"}},
    {70815, 7335, "2E+80", 1, {3, 3, 5, 5, 7, 7, 8, 8},
     {"游乐园`遊樂園`Amusement Park", "旋转木马`旋轉木馬`Carousel", "摩天轮`摩天輪`Ferris wheel",
      "过山车`過山車`Roller coaster", "碰碰车`碰碰車`Bumper cars", "鬼屋`鬼屋`Haunted house",
      "棉花糖`棉花糖`Cotton candy", "花车巡游`花車巡遊`Float parade"}},
    {70833, 7339, "3E+77", 1, {3, 3, 5, 5, 7, 7, 8, 8},
     {"维京长船`維京長船`Viking Longship", "维京头盔`維京頭盔`Viking helmet", "战斧`戰斧`Battle axe",
      "符文石`符文石`Rune stone", "蜂蜜酒`蜂蜜酒`Mead", "木圆盾`木圓盾`Round shield", "战争号角`戰爭號角`War horn",
      "英灵殿`英靈殿`Valhalla"}},
    {70841, 7341, "5E+73", 1, {3, 5, 5, 7, 7, 8, 8},
     {"热带雨林`熱帶雨林`Rainforest", "藤蔓`藤蔓`Liana", "巨嘴鸟`巨嘴鳥`Toucan", "树蛙`樹蛙`Tree frog",
      "猪笼草`豬籠草`Pitcher plant", "丛林神庙`叢林神廟`Jungle temple", "黄金面具`黃金面具`Golden mask"}},
    {70854, 7345, "1E+73", 1, {3, 3, 5, 5, 7, 7, 8, 8},
     {"古罗马竞技场`古羅馬競技場`Colosseum", "桂冠`桂冠`Laurel wreath", "战车`戰車`Chariot",
      "角斗士之盾`角鬥士之盾`Gladiator's shield", "罗马石柱`羅馬石柱`Roman column", "引水渠`引水渠`Aqueduct",
      "罗马银币`羅馬銀幣`Denarius", "凯旋门`凱旋門`Triumphal arch"}},
    {70868, 7349, "9E+78", 1, {2, 3, 4, 5, 6, 7, 8, 9, 10},
     {"蓬莱仙岛`蓬萊仙島`Isle of Penglai", "仙鹤`仙鶴`Red-crowned crane", "灵芝`靈芝`Lingzhi",
      "仙丹`仙丹`Elixir pill", "拂尘`拂塵`Horsetail whisk", "宝葫芦`寶葫蘆`Magic gourd", "八卦镜`八卦鏡`Bagua mirror",
      "云海`雲海`Sea of clouds", "天宫`天宮`Celestial palace"}},
    {70877, 7351, "8E+80", 1, {3, 4, 5, 6, 7, 8, 9, 10},
     {"机器人工厂`機器人工廠`Robot Factory", "螺丝钉`螺絲釘`Screw", "电路板`電路板`Circuit board",
      "传感器`傳感器`Sensor", "机械手`機械手`Robot hand", "能量核心`能量核心`Power core",
      "智能芯片`智能晶片`Smart chip", "巨型机甲`巨型機甲`Giant mech"}},
    {70885, 7353, "4E+80", 1, {4, 5, 6, 7, 8, 9, 10},
     {"亚特兰蒂斯`亞特蘭蒂斯`Atlantis", "三叉戟`三叉戟`Trident", "海神像`海神像`Statue of the sea god",
      "人鱼之泪`人魚之淚`Mermaid's tear", "海螺号角`海螺號角`Conch horn", "水晶宫`水晶宮`Crystal palace",
      "失落王冠`失落王冠`Lost crown"}},
    {70892, 7355, "8E+81", 1, {5, 6, 7, 8, 9, 10},
     {"时光长廊`時光長廊`Corridor of Time", "古钟`古鐘`Ancient clock", "时光沙漏`時光沙漏`Sands of time",
      "时间齿轮`時間齒輪`Gear of time", "记忆碎片`記憶碎片`Memory shard", "永恒之钟`永恆之鐘`Eternal clock"}},
    {70904, 7359, "8E+79", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {"糖果王国`糖果王國`Candy Kingdom", "彩虹糖`彩虹糖`Rainbow drops", "软糖熊`軟糖熊`Gummy bear",
      "太妃糖`太妃糖`Toffee", "姜饼屋`薑餅屋`Gingerbread house", "巧克力河`巧克力河`Chocolate river",
      "拐杖糖`拐杖糖`Candy cane", "果冻山`果凍山`Jelly hill", "糖霜城堡`糖霜城堡`Frosting castle",
      "糖果王冠`糖果王冠`Candy crown"}},
    {70920, 7362, "2E+82", 1, {3, 4, 5, 6, 7, 8, 9, 10},
     {"丝绸之路`絲綢之路`Silk Road", "丝绸`絲綢`Silk", "香料`香料`Spices", "青花瓷`青花瓷`Blue-and-white porcelain",
      "集市`集市`Bazaar", "波斯地毯`波斯地毯`Persian rug", "琉璃盏`琉璃盞`Glazed cup",
      "通关文牒`通關文牒`Travel pass"}},
    {70934, 7367, "3.8E+81", 1, {3, 4, 5, 6, 7, 8, 9, 10},
     {"赛博都市`賽博都市`Cyber City", "霓虹灯牌`霓虹燈牌`Neon sign", "全息投影`全息投影`Hologram",
      "悬浮车`懸浮車`Hover car", "机械义肢`機械義肢`Cyber limb", "数据芯片`數據晶片`Data chip",
      "量子电脑`量子電腦`Quantum computer", "天际线`天際線`Skyline"}},
    {70942, 7368, "4E+83", 1, {3, 4, 5, 6, 7, 8, 9, 10},
     {"凤凰涅槃`鳳凰涅槃`Phoenix Rebirth", "凤羽`鳳羽`Phoenix feather", "火种`火種`Ember",
      "梧桐枝`梧桐枝`Parasol tree branch", "凤鸣`鳳鳴`Phoenix song", "涅槃之火`涅槃之火`Fire of rebirth",
      "不死鸟之心`不死鳥之心`Heart of the phoenix", "凤冠`鳳冠`Phoenix crown"}},
    {70956, 7371, "8E+84", 1, {4, 5, 6, 7, 8, 9, 10},
     {"樱花庭院`櫻花庭院`Sakura Courtyard`桜の庭", "樱花`櫻花`Cherry blossom`桜", "纸伞`紙傘`Paper umbrella`和傘",
      "石灯笼`石燈籠`Stone lantern`石灯籠", "锦鲤`錦鯉`Koi`錦鯉", "茶室`茶室`Tea room`茶室",
      "鸟居`鳥居`Torii gate`鳥居"}},
    {70963, 7373, "8E+83", 1, {10},
     {"星之海`星之海`Sea of Stars`星の海", "星砂`星砂`Star sand`星の砂", "海星`海星`Starfish`ヒトデ",
      "星光贝`星光貝`Starlight shell`星光の貝", "流星珊瑚`流星珊瑚`Meteor coral`流星珊瑚",
      "星海之冠`星海之冠`Crown of the Star Sea`星海の冠"}},
    {70975, 7377, "3E+84", 1, {3, 4, 5, 6, 7, 8, 9, 10},
     {"蘑菇森林`蘑菇森林`Mushroom Forest`キノコの森", "红伞菇`紅傘菇`Fly agaric`ベニテングタケ",
      "发光蘑菇`發光蘑菇`Glowing mushroom`光るキノコ", "松露`松露`Truffle`トリュフ",
      "蘑菇小屋`蘑菇小屋`Mushroom house`キノコの家", "孢子云`孢子雲`Spore cloud`胞子の雲",
      "蘑菇精灵`蘑菇精靈`Mushroom sprite`キノコの精", "蘑菇王`蘑菇王`Mushroom king`キノコの王"}},
    {70983, 7378, "6E+85", 1, {5, 6, 7, 8, 9, 10, 10},
     {"雷霆神殿`雷霆神殿`Temple of Thunder`雷の神殿", "雷石`雷石`Thunderstone`雷石", "闪电`閃電`Lightning bolt`稲妻",
      "雷鼓`雷鼓`Thunder drum`雷太鼓", "风暴之眼`風暴之眼`Eye of the storm`嵐の目", "雷神之锤`雷神之錘`Thunder hammer`雷槌",
      "九天神雷`九天神雷`Heavenly thunder`天雷"}},
    {70996, 7382, "3E+85", 1, {3, 4, 5, 6, 7, 8, 9, 10},
     {"梦境`夢境`Dreamland`夢の国", "羽毛枕`羽毛枕`Feather pillow`羽毛枕",
      "捕梦网`捕夢網`Dreamcatcher`ドリームキャッチャー", "安眠曲`安眠曲`Sleep song`子守唄",
      "梦之泡`夢之泡`Dream bubble`夢の泡", "星星夜灯`星星夜燈`Star night-light`星のランプ",
      "月亮船`月亮船`Moon boat`月の舟", "美梦成真`美夢成真`Dreams come true`夢の実現"}},
    {71004, 7383, "8E+85", 1, {3, 4, 5, 6, 7, 8, 9, 10},
     {"皇家宝库`皇家寶庫`Royal Treasury`王家の宝物庫", "金条`金條`Gold bar`金の延べ棒", "宝石匣`寶石匣`Jewel case`宝石箱",
      "权杖`權杖`Sceptre`王笏", "王座`王座`Throne`玉座", "玉玺`玉璽`Royal seal`玉璽", "王冠`王冠`Crown`王冠",
      "宝库钥匙`寶庫鑰匙`Treasury key`宝物庫の鍵"}},
    {71012, 7384, "1E+83", 1, {1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10},
     {"实验室`實驗室`Laboratory`実験室", "试管`試管`Test tube`試験管", "烧杯`燒杯`Beaker`ビーカー",
      "锥形瓶`錐形瓶`Conical flask`三角フラスコ", "酒精灯`酒精燈`Spirit lamp`アルコールランプ",
      "滴管`滴管`Dropper`スポイト", "天平`天平`Balance`天秤", "培养皿`培養皿`Petri dish`シャーレ",
      "离心机`離心機`Centrifuge`遠心分離機", "元素周期表`元素週期表`Periodic table`周期表",
      "显微镜`顯微鏡`Microscope`顕微鏡"}},
};

// Adds the rows of one chain to the config, head first. A row refers to its predecessor by id
// alone and nothing is looked up in the config, so the chain can be built whatever rows are
// already there.
void BuildChain(BuffsConfig& config, const Chain& chain) {
  for (std::size_t i = 0; i < chain.names.size(); ++i) {
    // Counts from 1 because PowerOfTenStep multiplies by the step k − 1 times: the head, with k =
    // 1, keeps the first value unchanged.
    const int k = static_cast<int>(i) + 1;
    // Ids must stay consecutive within a chain, since the purchase condition below finds the
    // previous row as id − 1.
    const int id = chain.firstId + static_cast<int>(i);
    // The chain at 70670 lists 6, 6, 8, 8 and so on, so its third row (i = 2) gets 8. A chain that
    // lists only 10 gets 10 in every row.
    const int percent = EachOrPerRow(chain.percents, chain.names.size(), i);
    // For the chain at 70301, with 5E+46 and a step of 2, the second row (k = 2) needs 5E+48 and
    // the seventh 5E+58.
    const buffs::NumberText threshold = PowerOfTenStep(chain.firstThreshold, chain.exponentStep, k);
    // A new row for each pass, so that no condition or text carries over from the previous one;
    // the old row has been moved from by then.
    BuffRow row;
    row.id = id;
    row.type = BuffType::Biscuit;
    row.name = chain.names[i];
    // The gain and the description below take the same percent, which keeps the text in line with
    // the effect when the table changes. A percent of 12 stands for a factor of 1.12.
    row.effects[0] = AllMinesGain(percent);
    row.conditions[0] = {UnlockType::BuildingTotalGetCoin, "0", threshold};
    // The head 70301 asks for node 7219, while 70302 asks for buff 70301, and so on down the
    // chain. Without the test on i the head would ask for the id just before the chain, which
    // belongs to no row of it. Both branches name BuffConditionSlot because a bare braced list
    // can't be an operand of the conditional operator.
    row.conditions[1] = i == 0 ? BuffConditionSlot{UnlockType::BuyInheritID, buffs::WholeNumber(chain.node), "1"}
                               : BuffConditionSlot{UnlockType::BuyBuffID, buffs::WholeNumber(id - 1), "1"};
    row.desc = FestivalMinesDesc(id, percent);
    // A null firstPrice means that the row costs its threshold. Otherwise the price climbs its own
    // ladder with the same step, so its ratio to the threshold holds in every row: the chain at
    // 70776 needs 2E+81 and costs 5E+81 at its head, then needs 2E+82 and costs 5E+82.
    row.buyCoin = chain.firstPrice ? PowerOfTenStep(chain.firstPrice, chain.exponentStep, k) : threshold;
    // Has to come last in the pass, because the move hands over the row's contents.
    AddBuffRow(config, std::move(row));
  }
}

}  // namespace

// Returns one block per chain, not yet built. InitFestivalBuffs splits its work between whole
// blocks, so the rows of one chain are always built in the same part. The table is filled during
// the program's static initialization, so this must not be called from the initializer of a global
// in another source file, where the table might still be empty.
std::vector<BuffBlock> FestivalChainBlocks() {
  std::vector<BuffBlock> blocks;
  // The callback keeps a reference to the table entry and runs after this function has returned.
  // That holds because the loop variable is itself a reference into kChains, which is constant and
  // lives as long as the program. Looping by value would leave each callback with a reference to a
  // copy that no longer exists.
  for (const Chain& chain : kChains)
    blocks.push_back({chain.firstId, [&chain](BuffsConfig& config) { BuildChain(config, chain); }});
  return blocks;
}
