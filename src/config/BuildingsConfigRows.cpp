// The twenty mines in the order of play. Names and descriptions hold the forms
// Simplified Chinese, Traditional Chinese, English, separated by '`'; the Chinese
// descriptions break between their two sentences.
#include "config/BuildingsConfig.h"

namespace {
// Passed for all twenty rows. It holds no '`', so unlike the names it carries a single form.
constexpr const char* kQualityDesc = "品质描述";
}  // namespace

// Adds the rows in the order that GetBuildingInfosByIdx counts them, so index 0 is mine 1001 and
// moving a call moves the mine. The id is also part of the icon path and the key of the player's
// saved records, so it must stay unique and unchanged. Prices must stay above 0: GetTargetLevel
// divides by them, and a price of 0 makes the levels free.
void BuildingsConfig::Init() {
  // Worked price: the first level costs 15 and the second 15 x 1.1487, about 17.23, so both
  // together cost about 32.23. With 100 gold and no levels, GetTargetLevel gets about 4.97 and
  // returns 4; five levels would cost about 100.87.
  InitBuildings(1001, "矿工`礦工`Miner", "15", "0.1",
                "日夜辛勤挖掘矿石的矿工。\n雇佣的矿工越多，挖出的矿石就越多。`日夜辛勤挖掘礦石的礦工。\n僱傭的礦工越多，挖出的礦石就越多。`Hardworking miners who dig for ore day and night. The more miners you hire, the more ore comes out of the ground.",
                kQualityDesc);
  // Before multipliers one level earns its price back in 100 / 4 = 25 seconds, against 15 / 0.1 =
  // 150 for the mine above. Later rows take longer again, from about 37 seconds for mine 1003.
  InitBuildings(1002, "煤炭`煤炭`Coals", "100", "4",
                "古代植物埋藏在地下逐渐形成的固体可燃矿产。\n被誉为黑色的金子。`古代植物埋藏在地下逐漸形成的固體可燃礦產。\n被譽為黑色的金子。`Solid combustible minerals gradually formed by ancient plants buried underground. It is known as black gold.",
                kQualityDesc);
  InitBuildings(1003, "黑曜岩`黑曜岩`Obsidians", "1100", "30",
                "熔岩迅速冷却后形成的天然玻璃。\n它锋利的边缘曾被用作刀刃。`熔岩迅速冷卻後形成的天然玻璃。\n它鋒利的邊緣曾被用作刀刃。`A natural glass formed when lava cools quickly. Its sharp edges were once used as blades.",
                kQualityDesc);
  InitBuildings(1004, "铜块`銅塊`Copper nuggets", "12000", "170",
                "在岩石中发现的天然铜块。\n它质地柔软，容易塑形。`在岩石中發現的天然銅塊。\n它質地柔軟，容易塑形。`Lumps of native copper found in the rock. They are soft and easy to shape.",
                kQualityDesc);
  InitBuildings(1005, "铜锭`銅錠`Copper ingots", "130000", "888",
                "熔化后浇铸成条的铜。\n工匠们用它打造工具和钱币。`熔化後澆鑄成條的銅。\n工匠們用它打造工具和錢幣。`Copper melted down and cast into bars. Craftsmen turn them into tools and coins.",
                kQualityDesc);
  InitBuildings(1006, "银块`銀塊`Silver nuggets", "1400000", "4480",
                "从深层矿脉中挖出的银块。\n它在灯光下闪着白光。`從深層礦脈中挖出的銀塊。\n它在燈光下閃著白光。`Bright lumps of silver dug from deep veins. They shine white under the lamp.",
                kQualityDesc);
  InitBuildings(1007, "银锭`銀錠`Silver ingots", "20000000", "23400",
                "精炼后铸成锭的白银。\n数百年来商人们都把它当作货币。`精煉後鑄成錠的白銀。\n數百年來商人們都把它當作貨幣。`Refined silver cast into ingots. Merchants have trusted it as money for centuries.",
                kQualityDesc);
  InitBuildings(1008, "金块`金塊`Golden nuggets", "330000000", "123200",
                "从岩石中冲刷出来的沉甸甸的金块。\n每个矿工都梦想着找到一块。`從岩石中沖刷出來的沉甸甸的金塊。\n每個礦工都夢想著找到一塊。`Heavy nuggets of gold washed out of the rock. Every miner dreams of finding one.",
                kQualityDesc);
  // The first price above 2147483647, the largest 32-bit int. Prices have to be carried as double
  // all the way from here.
  InitBuildings(1009, "金锭`金錠`Golden ingots", "5100000000", "676000",
                "铸成闪亮金条的纯金。\n各国都把它珍藏在国库里。`鑄成閃亮金條的純金。\n各國都把它珍藏在國庫裡。`Pure gold cast into shining bars. Kingdoms keep them in their treasuries.",
                kQualityDesc);
  InitBuildings(1010, "珍珠`珍珠`Pearls", "75000000000", "3840000",
                "在贝壳里慢慢长成的宝石。\n它柔和的光泽受到全世界的喜爱。`在貝殼裡慢慢長成的寶石。\n它柔和的光澤受到全世界的喜愛。`Gems that grow slowly inside shells. Their soft glow is loved all over the world.",
                kQualityDesc);
  InitBuildings(1011, "水晶`水晶`Crystals", "1000000000000", "22000000",
                "生长在隐秘洞穴中的透明石英。\n光线在其中折射出彩虹。`生長在隱秘洞穴中的透明石英。\n光線在其中折射出彩虹。`Clear quartz that grows in hidden caves. Light breaks into rainbows inside it.",
                kQualityDesc);
  InitBuildings(1012, "托帕石原石`托帕石原石`Topazes", "14000000000000", "130000000",
                "仍裹在岩石中的托帕石原石。\n经过切割才能显出金黄的色彩。`仍裹在岩石中的托帕石原石。\n經過切割才能顯出金黃的色彩。`Rough topaz stones still wrapped in rock. Only cutting reveals their golden colour.",
                kQualityDesc);
  InitBuildings(1013, "托帕石`托帕石`Cut topazes", "170000000000000", "773999999.999999",
                "经巧手切割打磨的托帕石。\n它像阳光一样闪耀。`經巧手切割打磨的托帕石。\n它像陽光一樣閃耀。`Topaz cut and polished by skilled hands. It sparkles like sunlight.",
                kQualityDesc);
  // The rate is one millionth below 774000000. A double still keeps that difference at this size,
  // so rounding the text would change the value.
  InitBuildings(1014, "绿宝石原石`綠寶石原石`Emeralds", "2100000000000000", "4640000000",
                "深藏在群山之中的绿宝石原石。\n它的绿色是春天的颜色。`深藏在群山之中的綠寶石原石。\n它的綠色是春天的顏色。`Rough emeralds hidden deep in the mountains. Their green is the colour of spring.",
                kQualityDesc);
  // The last price below 2^53, about 9E+15, up to which a double holds every whole number. Near
  // the next row's 2.6E+16 doubles are 4 apart, so smaller differences between prices are lost.
  InitBuildings(1015, "蓝宝石原石`藍寶石原石`Sapphires", "26000000000000000", "29400000000",
                "坚硬而稀有的蓝宝石原石。\n它的蓝色像大海一样深邃。`堅硬而稀有的藍寶石原石。\n它的藍色像大海一樣深邃。`Rough sapphires, as hard as they are rare. Their blue is as deep as the sea.",
                kQualityDesc);
  InitBuildings(1016, "红宝石原石`紅寶石原石`Rubies", "310000000000000000", "180000000000",
                "在高温高压下诞生的红宝石原石。\n它的红色像火焰一样燃烧。`在高溫高壓下誕生的紅寶石原石。\n它的紅色像火焰一樣燃燒。`Rough rubies born of great heat and pressure. Their red burns like fire.",
                kQualityDesc);
  // From here prices are written with an exponent. 7.1E+19 would not fit even an unsigned 64-bit
  // integer, which ends near 1.8E+19.
  InitBuildings(1017, "祖母绿宝石`祖母綠寶石`Cut emeralds", "7.1E+19", "1100000000000",
                "切割成无瑕宝石的祖母绿。\n国王们把它镶在王冠上。`切割成無瑕寶石的祖母綠。\n國王們把它鑲在王冠上。`Emeralds cut into flawless gems. Kings set them in their crowns.",
                kQualityDesc);
  InitBuildings(1018, "蓝宝石`藍寶石`Cut sapphires", "1.2E+22", "8300000000000",
                "切割得能捕捉每一缕光线的蓝宝石。\n它是智慧的象征。`切割得能捕捉每一縷光線的藍寶石。\n它是智慧的象徵。`Sapphires cut to catch every ray of light. They are a symbol of wisdom.",
                kQualityDesc);
  InitBuildings(1019, "红宝石`紅寶石`Cut rubies", "1.9E+24", "64000000000000",
                "被切割成宝石之王的红宝石。\n一颗就价值连城。`被切割成寶石之王的紅寶石。\n一顆就價值連城。`Rubies cut into the king of gems. A single stone is worth a fortune.",
                kQualityDesc);
  // With the highest base price, this mine is the first to run out of range: a single level passes
  // the largest double near level 4680, before the power in GetBuyCoin does at about 5120. The
  // price is then infinite.
  InitBuildings(1020, "钻石`鑽石`Diamonds", "3.2E+26", "540000000000000",
                "在地球深处形成的世界上最坚硬的宝石。\n它永恒不变。`在地球深處形成的世界上最堅硬的寶石。\n它永恆不變。`The hardest stone in the world, formed deep inside the earth. It lasts forever.",
                kQualityDesc);
}
