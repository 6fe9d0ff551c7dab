// The seventeen research steps of the monster institute (6301-6318), in the
// order the institute buys them. All are Special: only the institute sells them.
// 6301 opens the institute by its own conditions; 6302 to 6310 are unlocked by
// the institute; 6312 to 6318 share the group "BuyInheritID", so each waits for
// the one before it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "buffs/BuffNumberText.h"
#include "buffs/BuffRowRules.h"
#include "buffs/BuffTexts.h"
#include "buffs/BuffsMineWords.h"

namespace {

BuffRow Step(int id, TextForms name, TextForms desc, const buffs::NumberText& price) {
  BuffRow row;
  row.id = id;
  row.type = BuffType::Special;
  row.name = std::move(name);
  row.desc = std::move(desc);
  row.buyCoin = price;
  return row;
}

// A step the institute unlocks itself; the price doubles step by step from 1E+15.
BuffRow ResearchStep(int id, TextForms name, TextForms desc) {
  BuffRow row = Step(id, std::move(name), std::move(desc), WholeNumberStep(1, 2, id - 6301).Append("E+15"));
  row.conditions[0] = OwnedByFeature("9019", "1");
  return row;
}

void Potion(BuffsConfig& config, int id, StaticText name, const BuffEffectSlot& effect, TextForms desc) {
  BuffRow row = ResearchStep(id, name, std::move(desc));
  row.effects[0] = effect;
  AddBuffRow(config, std::move(row));
}

// One of the last seven steps: miners and one more mine, once its magic-book node is bought.
void Experiment(BuffsConfig& config, int id, StaticText name, int node, int minerGain, int mine,
                const char* price) {
  const BuffMineWords& word = MineWordsOf(mine);
  const buffs::NumberText miners = buffs::WholeNumber(minerGain);
  const std::string lower = LowerFirst(word.english);
  const std::initializer_list<std::string_view> zh = {"矿工产出提升", miners, "%，", word.simplified, "产出提升5%。"};
  BuffRow row = Step(id, name, "", price);  // the description follows from the effects
  row.effects[0] = {EffectType::BuildingProduce, "1001", buffs::PercentFactor(minerGain)};
  row.effects[1] = {EffectType::BuildingProduce, buffs::WholeNumber(mine), "1.05"};
  row.conditions[0] = {UnlockType::BuyInheritID, buffs::WholeNumber(node), "1"};
  row.desc = buffs::JoinPieceForms(
      {zh, zh, {"Miner output increased by ", miners, "%, and ", lower, " output increased by 5%."}});
  AddBuffRow(config, std::move(row));
}

constexpr StaticText kMimicSteps =
    "矿工的基础产出增加0.02。宝箱怪\n以1.25倍的速度出现。`礦工的基礎產出增加0.02。寶箱怪\n以1.25倍的速度出現。`"
    "Each miner gains +0.02 base coins. Mimics appears at 1.25 times the speed.";

}  // namespace

void BuffsConfig::InitMonsterInstituteBuffs() {
  BuffRow institute = Step(6301, "怪兽研究所`怪獸研究所`Monster institute",
                           "建造怪兽研究所。矿工的生产效率\n提升300%。`建造怪獸研究所。礦工的生產效率\n提升300%。`"
                           "Build Monster Institute. Miners are 300% more efficient.",
                           "1E+15");
  institute.effects[0] = {EffectType::BuildingProduce, "1001", "3"};
  institute.conditions[0] = {UnlockType::BuyAchievementID, "20107", "1"};
  institute.conditions[1] = {UnlockType::BuildingLevelUp, "1001", "7"};
  AddBuffRow(*this, std::move(institute));

  Potion(*this, 6302, "魔法药水`魔法藥水`Magic potion", AllMinesGain(1), buffs::MinesMoreEfficient(1, false));
  Potion(*this, 6303, "热情药水`熱情藥水`Enthusiastic potion", AllMinesGain(2), buffs::MinesMoreEfficient(2, false));
  Potion(*this, 6304, "好奇药水`好奇藥水`Curious potion", {EffectType::BuildingProduce, "1001", "2"},
         "矿工生产力翻倍`礦工生產力翻倍`Miners are twice as efficient.");
  Potion(*this, 6305, "趣味药水`趣味藥水`Fun potion", AllMinesGain(3),
         "矿山产出收益加成3%，宝箱怪开始出现。`礦山產出收益加成3%，寶箱怪開始出現。`"
         "Mines are 3% more efficient. Mimics start to appear.");
  // 6306, 6308 and 6310 act through the production recalculation and the mimics, which name them by id.
  Potion(*this, 6306, "宝箱怪制作`寶箱怪製作`Mimic making", {}, kMimicSteps);
  Potion(*this, 6307, "宝箱怪准备`寶箱怪準備`Mimic preparation", AllMinesGain(4), buffs::MinesMoreEfficient(4, false));
  Potion(*this, 6308, "宝箱怪视神经`寶箱怪視神經`Mimic optic nerve", {}, kMimicSteps);
  Potion(*this, 6309, "宝箱怪口腔黏膜`寶箱怪口腔黏膜`Mimic oral mucosa", AllMinesGain(5), buffs::MinesMoreEfficient(5, false));
  BuffRow chewing = ResearchStep(6310, "宝箱怪咀嚼系统`寶箱怪咀嚼系統`Mimic chewing system",
                                 "矿工和水晶的基础产出增加0.05。宝箱怪\n以1.25倍的速度出现。`礦工和水晶的基礎產出增加0.05。"
                                 "寶箱怪\n以1.25倍的速度出現。`Each miner and crystal gains +0.05 base coins. Mimics "
                                 "appears at 1.25 times the speed.");
  chewing.effects[1] = {EffectType::BuildingProducePro, "1010", "0.05"};  // the only row with its first slot empty
  AddBuffRow(*this, std::move(chewing));

  Experiment(*this, 6312, "矿工第一代实验`礦工第一代實驗`Miner's first generation experiment", 7285, 30, 1002, "5E+78");
  Experiment(*this, 6313, "矿工进阶实验`礦工進階實驗`Advanced Miner Experiment", 7287, 30, 1004, "1E+79");
  Experiment(*this, 6314, "矿工培训学院`礦工培訓學院`Miner Training Institute", 7295, 20, 1006, "5E+79");
  Experiment(*this, 6315, "矿工兴趣培养`礦工興趣培養`Miners' interest cultivation", 7316, 20, 1008, "1E+80");
  Experiment(*this, 6316, "矿工技术进步`礦工技術進步`Miners' technological advancement", 7321, 20, 1010, "5E+80");
  Experiment(*this, 6317, "员工洞察力培训`員工洞察力培訓`Employee Insight Training", 7338, 20, 1012, "1E+81");
  Experiment(*this, 6318, "矿工目标激励`礦工目標激勵`Target incentives for miners", 7340, 20, 1014, "5E+81");
}
