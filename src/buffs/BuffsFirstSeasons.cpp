// The buffs of the first five seasons (6402-6907): the Spring Festival's two
// lists, the Mid-Autumn mooncakes and jade hares, and the Zhongyuan,
// Valentine's Day and Shopping Festival lists. Their features unlock them.
#include <array>
#include <string>
#include <utility>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRowRules.h"
#include "buffs/BuffTexts.h"
#include "buffs/BuffsMineWords.h"

namespace {

// Fills only the first effect slot and the first condition slot, so callers overwrite or add slots
// on the returned row before they pass it to AddBuffRow. The name and description are taken by
// value and moved into the row.
BuffRow SeasonRow(int id, BuffType type, TextForms name, const BuffEffectSlot& effect, TextForms desc,
                  const buffs::NumberText& price) {
  BuffRow row;
  row.id = id;
  row.type = type;
  row.name = std::move(name);
  row.effects[0] = effect;
  row.conditions[0] = OwnedByFeature();
  row.desc = std::move(desc);
  row.buyCoin = price;
  return row;
}

// Pair this with TwiceAsEfficient for the same mine id: one sets the factor and the other the
// text, and nothing ties the two together.
BuffEffectSlot Doubled(int mine) { return {EffectType::BuildingProduce, buffs::WholeNumber(mine), "2"}; }

std::string TwiceAsEfficient(int mine) {
  // MineWordsOf throws for a mine it doesn't know. For mine 1002 the English form comes out as
  // "Coals are twice as efficient.", built from the plural; the two Chinese forms have no plural
  // and use the plain word. Backticks separate the language forms.
  const BuffMineWords& w = MineWordsOf(mine);
  return std::string(w.simplified) + "产量翻倍`" + std::string(w.traditional) + "產量翻倍`" + std::string(w.plural) +
         " are twice as efficient.";
}

constexpr StaticText kMonstersTenPercent =
    "怪兽额外获得10%矿山产出`怪獸額外獲得10%礦山產出`Kill monsters gains +10% of your mine output.";

// Spring Festival: the first list (Special, bought in order by the season) costs
// 2525 × 3^(k − 1), its last row apart; the second list shares one price.
void SpringFestival(BuffsConfig& config) {
  // The description is a TextForms, not a StaticText, because some of the texts are built at run
  // time from mine words or a percentage.
  struct Dish {
    StaticText name;
    BuffEffectSlot effect;
    TextForms desc;
  };
  // A dish's position decides its id and price, so inserting or moving an entry renumbers those
  // after it. The lantern must stay at 6405 and the Kung Pao shrimps at 6410, because other code
  // refers to them by id.
  const Dish dishes[] = {
      {"灌汤包`灌湯包`Soup dumplings", AllMinesGain(1), buffs::MinesMoreEfficient(1, false)},
      {"烧卖`燒賣`Shaomai", AllMinesGain(1), buffs::MinesMoreEfficient(1, false)},
      {"蒸饺`蒸餃`Steamed Dumplings", AllMinesGain(3), buffs::MinesMoreEfficient(3, false)},
      // Raises the candle rate; the production recalculation names it by id.
      {"红豆灯笼`紅豆燈籠`Red Bean Lantern", {},
       "蜡烛的加成比率从0.04提升至0.042。`蠟燭的加成比率從0.04提升至0.042。`Candles' rate rises from 0.04 to 0.042."},
      {"红烧狮子头`紅燒獅子頭`Braised pork balls in gravy", Doubled(1001), TwiceAsEfficient(1001)},
      {"响油鳝丝`響油鱔絲`Shredded eel with oil", Doubled(1002), TwiceAsEfficient(1002)},
      {"油爆虾`油爆蝦`Fried Shrimps", Doubled(1003), TwiceAsEfficient(1003)},
      {"东坡肉`東坡肉`Dongpo Pork", Doubled(1004), TwiceAsEfficient(1004)},
      // Raises the Mid-Autumn drop chance; that season names it by id.
      {"宫保虾球`宮保蝦球`Kung Pao Shrimps", {},
       "中秋月饼出现的概率提升。`中秋月餅出現的機率提升。`Moon cakes appear more often in the Mid-Autumn Festival."},
      {"咕噜肉`咕嚕肉`Gumoooo", {EffectType::BuildingTotalPricePro, "0", "0.99"},
       "矿山价格降低1%。`礦山價格降低1%。`Mines cost -1%."},
      {"鸿运当头`鴻運當頭`Lucky Strike", {EffectType::BuffTotalPricePro, "0", "0.95"},
       "升级价格降低5%。`升級價格降低5%。`Upgrades cost -5%."},
      {"富贵花开`富貴花開`Rich flowers", {EffectType::MonsterTotalProducePro, "0", "1.1"}, kMonstersTenPercent},
      {"金玉满堂`金玉滿堂`True ciopper door", AllMinesGain(15), buffs::MinesMoreEfficient(15, false)},
      {"五福鱼`五福魚`Five-flavored fish", AllMinesGain(15), buffs::MinesMoreEfficient(15, false)},
  };
  // The id also gives the price step: 6402 is step 1 and costs 2525, 6404 is step 3 and costs 2525
  // × 9 = 22725, and the fourteenth dish, 6415, costs 2525 × 3^13 = 4025665575.
  int id = 6402;
  for (const Dish& dish : dishes) {
    BuffRow row = SeasonRow(id, BuffType::Special, dish.name, dish.effect, dish.desc,
                            WholeNumberStep(2525, 3, id - 6401));
    // Replaces the condition set by SeasonRow. Row 6416 below gets the same one, so the whole
    // Special list shares it.
    row.conditions[0] = OwnedByFeature("0", "1");
    AddBuffRow(config, std::move(row));
    ++id;
  }
  // Built outside the loop because it has three effects and a fixed price. Step 15 of the rule
  // would give only 12076996725.
  BuffRow fortunes = SeasonRow(6416, BuffType::Special, "财源广进`財源廣進`Amass fortunes", AllMinesGain(20),
                               "矿山产出收益加成20%，矿山价格降低1%，升级价格降低2%。`礦山產出收益加成20%，礦山價格降低1%，"
                               "升級價格降低2%。`Mines are 20% more efficient. Mines cost -1%. Upgrades cost -2%.",
                               "2525252525252520");
  // The factors 0.99 and 0.98 are the -1% and -2% of the description. Slot 0 already holds the 20%
  // gain, so these must go to slots 1 and 2.
  fortunes.effects[1] = {EffectType::BuildingTotalPricePro, "0", "0.99"};
  fortunes.effects[2] = {EffectType::BuffTotalPricePro, "0", "0.98"};
  fortunes.conditions[0] = OwnedByFeature("0", "1");
  AddBuffRow(config, std::move(fortunes));

  const StaticText elements[] = {"金元素`金元素`Golden element", "木元素`木元素`Wooden element",
                            "水元素`水元素`Water element",  "火元素`火元素`Fire element",
                            "土元素`土元素`Soil element",   "风元素`風元素`Wind element",
                            "雷元素`雷元素`Thunder element"};
  // Continues directly after 6416, so the seven elements take 6417 to 6423. They are Ordinary rows
  // and keep the condition that SeasonRow gives them.
  id = 6417;
  for (StaticText name : elements)
    AddBuffRow(config, SeasonRow(id++, BuffType::Ordinary, name, AllMinesGain(2), buffs::MinesMoreEfficient(2, false),
                                 "252525252525"));
}

// Mid-Autumn: twelve mooncakes at 999 × 2^(k − 1), eight jade hares at 530909559 × 3^(k − 1).
void MidAutumn(BuffsConfig& config) {
  const StaticText mooncakes[] = {"中秋月饼`中秋月餅`Moon cake",
                             "五仁月饼`五仁月餅`Five-kernel moon cake",
                             "莲蓉月饼`蓮蓉月餅`Lotus paste moon cake",
                             "豆沙月饼`豆沙月餅`Red bean moon cake",
                             "蛋黄月饼`蛋黃月餅`Egg yolk moon cake",
                             "冰皮月饼`冰皮月餅`Snow skin moon cake",
                             "鲜肉月饼`鮮肉月餅`Fresh meat moon cake",
                             "枣泥月饼`棗泥月餅`Jujube paste moon cake",
                             "水果月饼`水果月餅`Fruit moon cake",
                             "火腿月饼`火腿月餅`Ham moon cake",
                             "流心月饼`流心月餅`Custard moon cake",
                             "绿茶蛋黄月饼`綠茶蛋黃月餅`Green tea egg yolk moon cake"};
  // Counts from 1 because it feeds both the id and the price step: the first cake is 6501 at 999,
  // the twelfth is 6512 at 999 × 2^11 = 2045952.
  int k = 1;
  for (StaticText name : mooncakes) {
    AddBuffRow(config, SeasonRow(6500 + k, BuffType::Ordinary, name, AllMinesGain(1), buffs::MinesMoreEfficient(1, false),
                                 WholeNumberStep(999, 2, k)));
    ++k;
  }

  // Two effect slots are enough for every hare. An empty first slot marks a row whose effect is
  // applied elsewhere by id.
  struct Hare {
    BuffEffectSlot effect, effect2;
    TextForms desc;
  };
  // 6515, 6517 and 6518 act through the mimics, the season and the purchase, which name them by id.
  const Hare hares[] = {
      {{EffectType::GoldenCookiesPro, "0", "0.95"}, {},
       "恶魔之眼出现的频率增加5%。`惡魔之眼出現的頻率增加5%。`Monster eyes appear 5% more often."},
      {{EffectType::BuildingTotalPricePro, "0", "0.99"}, {EffectType::BuffTotalPricePro, "0", "0.99"},
       "升级和矿山价格降低1%。`升級和礦山價格降低1%。`Upgrades and mines cost -1%."},
      {{}, {}, "宝箱怪的收益提升5%。`寶箱怪的收益提升5%。`Mimics are 5% more efficient."},
      {{EffectType::MonsterTotalProducePro, "0", "1.1"}, {}, kMonstersTenPercent},
      {{}, {}, "其他月饼出现的频率提升10%。`其他月餅出現的頻率提升10%。`Other mooncakes appear 10% more frequently."},
      {{}, {},
       "您将立刻获得当前金币的5%。`您將立刻獲得當前金幣的5%。`You will immediately get 5% of the current gold coins."},
      {AllMinesGain(5), {}, buffs::MinesMoreEfficient(5, false)},
      {AllMinesGain(9), {}, buffs::MinesMoreEfficient(9, false)},
  };
  // Restarts for the price steps, while the id base 6512 makes the hares follow the last mooncake:
  // 6513 to 6520. The eighth costs 530909559 × 3^7 = 1161099205533. Reordering the hares would
  // detach the ids that other code names.
  k = 1;
  for (const Hare& hare : hares) {
    const std::string n = std::to_string(k);
    BuffRow row = SeasonRow(6512 + k, BuffType::Ordinary, "玉兔" + n + "号`玉兔" + n + "號`Jade Hare No." + n,
                            hare.effect, hare.desc, WholeNumberStep(530909559, 3, k));
    // SeasonRow sets slot 0 only. Just hare 2, row 6514, has a second effect; for the others this
    // stores an empty slot.
    row.effects[1] = hare.effect2;
    // Hare 4, the monster bonus row, is tied to 9016 instead of the default condition. The test is
    // on the id, so it must follow the row if the list is reordered.
    if (row.id == 6516) row.conditions[0] = OwnedByFeature("9016", "1");
    AddBuffRow(config, std::move(row));
    ++k;
  }
}

// Three seasons of seven rows that each raise all mines by 2%.
struct TwoPercentList {
  // The seven rows take consecutive ids from here, for example 6801 to 6807.
  int firstId;
  std::array<StaticText, 7> names;
  const char* firstPrice;
  int exponentStep;  // 0: every row costs the first price
};

const std::array<TwoPercentList, 3> kTwoPercentLists = {{
    {6701,
     {"苹果祭品`蘋果祭品`Apple sacrifice", "香蕉祭品`香蕉祭品`Banana sacrifice", "糕点供品`糕點供品`Pastry offering",
      "主食祭品`主食祭品`Staple food sacrifice", "面食祭品`麵食祭品`Pasta sacrifice",
      "饺子祭品`餃子祭品`Dumpling sacrifice", "肉类祭品`肉類祭品`Meat sacrifice"},
     "444444444444 ", 0},  // the price text carries a trailing blank
    {6801,
     {"玫瑰花束`玫瑰花束`Rose bouquet", "爱的氛围`愛的氛圍`Love atmosphere", "粉色礼物`粉色禮物`Pink gift",
      "粉色甜甜圈`粉色甜甜圈`Pink donut", "甜蜜蛋糕`甜蜜蛋糕`Sweet cake", "惊喜蛋糕`驚喜蛋糕`Surprise cake",
      "微醺饮品`微醺飲品`Tipsy drink"},
     "1E+6", 3},
    {6901,
     {"平价购物篮`平價購物籃`Cheap shopping basket", "高档购物篮`高檔購物籃`High-end shopping basket",
      "顶级奢华购物篮`頂級奢華購物籃`Top luxury shopping basket", "普通卡`普通卡`General card",
      "钻石卡`鑽石卡`Diamond card", "黑卡`黑卡`Black card", "购物券`購物券`Shopping ticket"},
     "1E+6", 3},
}};

void TwoPercentSeason(BuffsConfig& config, const TwoPercentList& list) {
  int k = 1;
  for (StaticText name : list.names) {
    // With step 0 the price text is passed on unchanged, including any blank in it. Otherwise the
    // step function receives k, which starts at 1 for the first row.
    const buffs::NumberText price =
        list.exponentStep == 0 ? list.firstPrice : PowerOfTenStep(list.firstPrice, list.exponentStep, k);
    AddBuffRow(config, SeasonRow(list.firstId + k - 1, BuffType::Ordinary, name, AllMinesGain(2),
                                 buffs::MinesMoreEfficient(2, false), price));
    ++k;
  }
}

}  // namespace

void BuffsConfig::InitFirstSeasonBuffs() {
  // The order here adds the rows in ascending id order, from 6402 to 6907.
  SpringFestival(*this);
  MidAutumn(*this);
  for (const TwoPercentList& list : kTwoPercentLists) TwoPercentSeason(*this, list);
}
