// The ten heroes and the quality table. Names hold their language forms
// separated by '`'; the descriptions have one Simplified Chinese form.
#include "config/RolesConfig.h"

namespace {

constexpr int kQualityLevels = 37;  // levels 0 to 36

// Percent of mine output that reaching a quality level adds: nothing up to 12,
// then 2, 3, 4 and 5 in bands of six levels.
int QualityPro(int level) {
  if (level <= 12) return 0;
  // Integer division makes the bands: level 18 gives 2 + 5 / 6 = 2, level 19 gives 2 + 6 / 6 = 3,
  // and level 36 gives 2 + 23 / 6 = 5. Without the early return above, levels 8 to 12 would give
  // 2, because their quotient truncates to 0.
  return 2 + (level - 13) / 6;
}

}  // namespace

void RolesConfig::InitRoleRows() {
  InitRoles(101, "女战士`女戰士`Female warrior", TalentType::Empty, 0,
            "女战士，性格坚强而热情。立志成为一名优秀的狩猎人。\n基础天赋：<color=#4BA9DA>无</color>\n获得方式：默认解锁。",
            "PF Quillane - Iron Armor F");
  InitRoles(102, "男战士`男戰士`Male warrior", TalentType::Empty, 0,
            "男战士，性格冷静而果断。努力保护兽魂大陆的和平。\n基础天赋：<color=#4BA9DA>无</color>\n获得方式：默认解锁。",
            "PF Quillane - Blacksmith");
  // A mine-output talent is a fraction, so 0.02 is the 2% in the description. The description is
  // fixed text, so the two must be changed together.
  InitRoles(103, "女法师`女法師`Female mage", TalentType::Gold, 0.02,
            "女法师，性格温柔而梦幻。爱好发现兽魂大陆上的奇妙和神秘。\n"
            "基础天赋：<color=#4BA9DA>解锁以后矿山产出额外增加2%</color>\n获得方式：登录第3天获得。",
            "PF Quillane - Witch");
  InitRoles(104, "角斗士`角鬥士`Gladiator", TalentType::Gold, 0.03,
            "角斗士，性格沉默而坚韧。一直努力想要改变自己的命运。\n"
            "基础天赋：<color=#4BA9DA>解锁以后矿山产出额外增加3%</color>\n获得方式：登录第10天获得。",
            "PF Quillane - Viking");
  InitRoles(105, "女青蛙`女青蛙`Miss Frog", TalentType::Gold, 0.04,
            "青蛙小姐，性格活泼而好奇。害怕雨天，会一直带着雨伞。\n"
            "基础天赋：<color=#4BA9DA>解锁以后矿山产出额外增加4%</color>\n获得方式：魔法商店购买获得。",
            "PF Quillane - Raincoat");
  InitRoles(106, "男海盗`男海盜`Male pirate", TalentType::Gold, 0.05,
            "海盗先生，性格狂野而自由。对海洋和冒险有着浓厚的兴趣。\n"
            "基础天赋：<color=#4BA9DA>解锁以后矿山产出额外增加5%</color>\n获得方式：魔法商店购买获得。",
            "PF Quillane - Pirate");
  // An experience talent is a number of points per second, not a fraction: 3 here is the 3 points
  // of the description.
  InitRoles(107, "冰雪女孩", TalentType::Exp, 3,
            "冰雪女孩，性格纯真而温柔。爱好唱歌，她的歌声清澈而动听。\n"
            "基础天赋：<color=#4BA9DA>解锁以后每秒增加角色经验3点</color>\n获得方式：魔法商店购买获得。",
            "PF Quillane - Snow Suit");
  InitRoles(108, "推荐官`推荐官`Referral Officer", TalentType::Gold, 0.06,
            "推荐官，性格调皮而贪玩。兽魂大陆最受欢迎的女孩之一。\n"
            "基础天赋：<color=#4BA9DA>解锁以后矿山产出额外增加6%</color>\n获得方式：请先解锁魔法“正能量传播者”。",
            "PF Quillane - White Hood2");
  InitRoles(109, "沙滩小子`沙灘小子`Beach Boy", TalentType::Exp, 4,
            "沙滩小子，性格乐观而勇敢。热爱游泳和冲浪！\n"
            "基础天赋：<color=#4BA9DA>解锁以后每秒增加角色经验4点，每天可在挑战-领奖界面中领取5把金钥匙。</color>\n"
            "获得方式：魔法商店购买获得",
            "PF Quillane - Beach2");
  // For the challenge talent the value is a factor, 2 for the doubled combat power in the text.
  InitRoles(110, "女仆管家`女仆管家`Maid butler", TalentType::Att, 2,
            "女仆管家，性格温顺而细腻。热衷于打扫，甚至有点洁癖！\n"
            "基础天赋：<color=#4BA9DA>解锁以后获得英雄挑战双倍战斗力。</color>\n获得方式：魔法商店购买获得",
            "PF Quillane - Maid2");
}

void RolesConfig::InitQualityRows() {
  int sum = 0;
  for (int level = 0; level < kQualityLevels; ++level) {
    // The sum grows before the row is stored, so a row's total includes its own level: level 13
    // stores 2 and 2, level 19 stores 3 and 15, level 36 stores 5 and 84.
    sum += QualityPro(level);
    InitRoleQualityInfo(level, QualityPro(level), sum);
  }
}
