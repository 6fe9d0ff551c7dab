/*
 * Fills the medal table from literal rows, each with one bonus. The local helper in Init spreads
 * that bonus over eight value slots by kind, and InitMedal turns the result into a MedalInfo with
 * its sprite and texts, filed under the id. The effect texts are plain strings that repeat the
 * numbers and running totals, so a changed value or price needs its texts changed too.
 */
#include "config/MedalConfig.h"

#include <array>

#include "config/IconPath.h"
#include "toolkit/ToolsManager.h"

// Each text is kept in the form SetTextLanguage returns and resolved by GetTextLanguage at the
// moment of reading, so callers should use these getters instead of the raw fields.
std::string MedalInfo::GetName() const { return ToolsManager::GetTextLanguage(name); }
std::string MedalInfo::GetDesc() const { return ToolsManager::GetTextLanguage(desc); }
std::string MedalInfo::GetMedalLevel() const { return ToolsManager::GetTextLanguage(medalLevel); }
std::string MedalInfo::GetDescCondition() const { return ToolsManager::GetTextLanguage(descCondition); }
std::string MedalInfo::GetDescAttribute() const { return ToolsManager::GetTextLanguage(descAttribute); }
void MedalInfo::InitName(std::string_view str) { name = ToolsManager::SetTextLanguage(str); }
void MedalInfo::InitDesc(std::string_view str) { desc = ToolsManager::SetTextLanguage(str); }
void MedalInfo::InitMedalLevel(std::string_view str) { medalLevel = ToolsManager::SetTextLanguage(str); }
void MedalInfo::InitDescCondition(std::string_view str) { descCondition = ToolsManager::SetTextLanguage(str); }
void MedalInfo::InitDescAttribute(std::string_view str) { descAttribute = ToolsManager::SetTextLanguage(str); }

void MedalConfig::Init() {
  // Each medal sets the one value of its bonus kind; the other seven stay 0.
  using A = MedalAttType;
  // The row order differs from InitMedal's: here the level label comes before the name, there it
  // follows the description. Both are strings, so a swap would compile unnoticed.
  auto medal = [this](int id, const char* label, const char* name, double price, A kind, double value,
                      const char* desc, const char* condition, const char* effect) {
    std::array<double, 8> values{};
    // Kinds count from 1 and the array from 0: Gold is 2, so its value lands in values[1] and
    // reaches InitMedal as value2. The kind must lie between ChallengeAtt (1) and GoldPro (8);
    // Empty or End would index outside the array.
    values[static_cast<std::size_t>(engine::EnumInt(kind) - 1)] = value;
    InitMedal(id, name, desc, label, condition, effect, price, values[0], values[1], values[2], values[3], values[4],
              values[5], values[6], values[7]);
  };
  // The Gold medals cost 0, and their conditions name a book opening or login days instead of a
  // price. The value is a flat amount per second: 1E+7 is the 10000000 of the text.
  medal(50001, "I-I", "新手之光", 0, A::Gold, 1E+7, "代表着那些勇敢开启魔法书、并取得成功的新手冒险者。",
        "获得条件：开启1次魔法书。", "勋章效果：金币每秒产出+10000000。");
  medal(50002, "I-II", "新手荣耀", 0, A::Gold, 1E+9, "为了庆祝你的坚持，我们为你准备了一些金币加成奖励。",
        "获得条件：累计登陆2天。", "勋章效果：金币每秒产出+1000000000。");
  medal(50003, "I-III", "启航之星", 0, A::Gold, 1E+11, "你的冒险精神令人钦佩！", "获得条件：累计登陆3天。",
        "勋章效果：金币每秒产出+100000000000。");
  // ChallengeAtt values are fractions that add up over the tiers. The texts start from 50%: 0.05
  // gives 55%, another 0.05 gives 60%, 0.1 gives 70% and 0.2 gives 90%.
  medal(50011, "II-I", "神勇的战士", 100, A::ChallengeAtt, 0.05, "勇敢的战士拿起了他的宝剑，勇往直前！",
        "获得条件：消耗100魔法瓶。", "勋章效果：英雄挑战翻出指定英雄攻击时，攻击力额外提升5%，即累计提升55%。");
  medal(50012, "II-II", "不屈的勇士", 200, A::ChallengeAtt, 0.05, "表彰您不畏艰险，勇于挑战！",
        "获得条件：消耗200魔法瓶。", "勋章效果：英雄挑战翻出指定英雄攻击时，攻击力额外提升5%，即累计提升60%。");
  medal(50013, "II-III", "无畏的斗士", 400, A::ChallengeAtt, 0.1, "越战越勇，所向披靡！", "获得条件：消耗400魔法瓶。",
        "勋章效果：英雄挑战翻出指定英雄攻击时，攻击力额外提升10%，即累计提升70%。");
  medal(50014, "II-IV", "传奇的英雄", 800, A::ChallengeAtt, 0.2, "你已经是魂兽大陆的传奇英雄！",
        "获得条件：消耗800魔法瓶。", "勋章效果：英雄挑战翻出指定英雄攻击时，攻击力额外提升20%，即累计提升90%。");
  // Each BattlePro tier adds 0.5 to a base of 100%, so the four texts run 150%, 200%, 250%, 300%.
  medal(50021, "III-I", "生存大师", 100, A::BattlePro, 0.5, "你已经英雄挑战中有一定的生存和适应能力。",
        "获得条件：英雄挑战过350关后消耗100魔法瓶。", "勋章效果：战场加成+50%，总战斗力加成150%。");
  medal(50022, "III-II", "决胜时刻", 200, A::BattlePro, 0.5, "我看出了你需要取得最后胜利的决心和毅力！",
        "获得条件：英雄挑战过400关后消耗200魔法瓶。", "勋章效果：战场加成+50%，总战斗力加成200%。");
  medal(50023, "III-III", "荣耀之光", 400, A::BattlePro, 0.5, "表彰您在游戏中获得的荣誉和成就！",
        "获得条件：英雄挑战过450关后消耗400魔法瓶。", "勋章效果：战场加成+50%，总战斗力加成250%。");
  medal(50024, "III-IV", "破怪之王", 800, A::BattlePro, 0.5, "你已经拥有超强力量和破坏性！",
        "获得条件：英雄挑战过500关后消耗800魔法瓶。", "勋章效果：战场加成+50%，总战斗力加成300%。");
  // EXP values are points per second, not fractions; the totals in the texts are the running sums
  // 1, 2.5, 4.5 and 7.
  medal(50031, "IV-I", "经验光环", 100, A::EXP, 1, "不畏艰辛走到这里，这是属于你的光环！",
        "获得条件：第4轮魔法书启动后消耗100魔法瓶。", "勋章效果：每秒经验值+1，即经验勋章累计经验值+1。");
  medal(50032, "IV-II", "经验加速", 200, A::EXP, 1.5, "经验好像又多了一点！",
        "获得条件：第10轮魔法书启动后消耗200魔法瓶。", "勋章效果：每秒经验值+1.5，即经验勋章累计经验值+2.5。");
  medal(50033, "IV-III", "经验记录者", 400, A::EXP, 2, "时间滴答滴答，记录着你获得的经验！",
        "获得条件：第19轮魔法书启动后消耗400魔法瓶。", "勋章效果：每秒经验值+2，即经验勋章累计经验值+4.5。");
  medal(50034, "IV-IV", "经验征服者", 800, A::EXP, 2.5, "你，就是经验的掌控者！",
        "获得条件：第28轮魔法书启动后消耗800魔法瓶。", "勋章效果：每秒经验值+2.5，即经验勋章累计经验值+7。");
  // GoldenKey values are whole keys per day on top of the 5 the texts imply: 5+1 is 6, then 8, 11
  // and 15. The prices climb 100, 400, 800, 1600, unlike the 100, 200, 400, 800 of the other
  // priced kinds.
  medal(50041, "Ⅴ-I", "英雄之锁", 100, A::GoldenKey, 1, "你好似发现了封存的英雄碎片！",
        "获得条件：拥有英雄“沙滩小子”后消耗100魔法瓶。",
        "勋章效果：沙滩小子每日增加1把金钥匙奖励，每日共计可领取6把金钥匙。");
  medal(50042, "Ⅴ-II", "黄金之匙", 400, A::GoldenKey, 2, "封存的英雄碎片即将觉醒。", "获得条件：消耗400魔法瓶。",
        "勋章效果：沙滩小子每日增加2把金钥匙奖励，每日共计可领取8把金钥匙。");
  medal(50043, "Ⅴ-III", "荣耀碎片", 800, A::GoldenKey, 3, "他们是英雄们的荣耀和传奇！", "获得条件：消耗800魔法瓶。",
        "勋章效果：沙滩小子每日增加3把金钥匙奖励，每日共计可领取11把金钥匙。");
  medal(50044, "Ⅴ-IV", "传奇钥匙", 1600, A::GoldenKey, 4, "你的金钥匙已打开传奇之门。", "获得条件：消耗1600魔法瓶。",
        "勋章效果：沙滩小子每日增加4把金钥匙奖励，每日共计可领取15把金钥匙。");
  // OffLinePro values are factors that multiply, while the texts quote percentage points. From
  // 80%, 1.25 gives 100% (20 points), 1.2 gives 120%, 1.25 gives 150% and 1.3333 gives about 200%.
  // A new tier therefore needs the ratio of the new total to the old one, not the difference.
  medal(50051, "VI-I", "黑曜石寂静奖章", 100, A::OffLinePro, 1.25, "蕴含着无尽静寂之力，悄然增进离线时的珍贵财富。",
        "获得条件：拥有魔法“晚安好梦”后消耗100魔法瓶。", "勋章效果：离线金币收入提升20%，相当于100%的在线金币收益。");
  medal(50052, "VI-II", "黄金沉眠勋章", 200, A::OffLinePro, 1.2, "离线时光流转成黄金，寂静间蕴含着巨大的收益。",
        "获得条件：消耗200魔法瓶。", "勋章效果：离线金币收入提升20%，相当于120%的在线金币收益。");
  medal(50053, "VI-III", "紫晶离线储藏", 400, A::OffLinePro, 1.25, "离线时将财富储存于晶体，呈现非凡增益。",
        "获得条件：消耗400魔法瓶。", "勋章效果：离线金币收入提升30%，相当于150%的在线金币收益。");
  medal(50054, "VI-IV", "钻石之梦徽勋", 800, A::OffLinePro, 1.3333, "凝聚梦幻离线力量，梦醒时惊艳世界。",
        "获得条件：消耗800魔法瓶。", "勋章效果：离线金币收入提升50%，相当于200%的在线金币收益。");
  // MatchPro goes back to adding: 0.05 per tier on the 30% implied by the texts, which gives 35%,
  // 40%, 45% and 50%.
  medal(50061, "VII-I", "神勇斗士", 100, A::MatchPro, 0.05, "奖励勇者称号，不畏强敌，为战友谋取胜利，勇气鼓舞全队。",
        "获得条件：拥有魔法“幻影之靴”后消耗100魔法瓶。",
        "勋章效果：英雄挑战离线挂机收益提升5%，相当于35%的挑战在线收益。");
  medal(50062, "VII-II", "致命之星", 200, A::MatchPro, 0.05, "附赠丰厚奖励，每一击致命，击败敌人赢得额外战利品。",
        "获得条件：消耗200魔法瓶。", "勋章效果：英雄挑战离线挂机收益提升5%，相当于40%的挑战在线收益。");
  medal(50063, "VII-III", "无尽勇者", 400, A::MatchPro, 0.05, "奖励不竭的战利品，持续战斗不止，奖励也随之增多。",
        "获得条件：消耗400魔法瓶。", "勋章效果：英雄挑战离线挂机收益提升5%，相当于45%的挑战在线收益。");
  medal(50064, "VII-IV", "灭世战神", 800, A::MatchPro, 0.05, "赠予特殊技能，战场上毁灭性的力量，让你成为无敌的战争之神。",
        "获得条件：消耗800魔法瓶。", "勋章效果：英雄挑战离线挂机收益提升5%，相当于50%的挑战在线收益。");
  // GoldPro adds 0.5 per tier to 100%, ending at 300% with the fourth medal.
  medal(50071, "VIII-I", "不屈之心", 100, A::GoldPro, 0.5, " 这枚勋章象征着英雄的坚定意志和不屈不挠的心。",
        "获得条件：英雄挑战过100关后消耗100魔法瓶。", "勋章效果：矿产加成+50%,即勋章累计加成x150%。");
  medal(50072, "VIII-II", "不可逆转", 200, A::GoldPro, 0.5, "了英雄战斗的不可逆转性。象征突破极限、摆脱束缚。",
        "获得条件：英雄挑战过200关后消耗200魔法瓶。", "勋章效果：矿产加成+50%,即勋章累计加成x200%。");
  medal(50073, "VIII-III", "绝境逆袭", 400, A::GoldPro, 0.5, "英雄在绝境中的逆转与胜利，这是胜利者的荣耀。",
        "获得条件：英雄挑战过400关后消耗400魔法瓶。", "勋章效果：矿产加成+50%,即勋章累计加成x250%。");
  medal(50074, "VIII-IV", "神勇无敌", 800, A::GoldPro, 0.5, "无尽的可能性与力量，象征着英雄的神勇和无敌战斗力。",
        "获得条件：英雄挑战过600关后消耗800魔法瓶。", "勋章效果：矿产加成+50%,即勋章累计加成x300%。");
}

// The price and the eight values are all doubles in a row, so only their position tells them
// apart; value k must hold the bonus of the kind numbered k.
void MedalConfig::InitMedal(int id, std::string_view name, std::string_view desc, std::string_view medalLevel,
                            std::string_view descCondition, std::string_view descAttribute, double buyCoin,
                            double value1, double value2, double value3, double value4, double value5, double value6,
                            double value7, double value8) {
  MedalInfo info;
  info.ID = id;
  // The sprite is requested while the row is built, so Init has to run when resources can be
  // loaded.
  info.Icon = engine::Resources::LoadSprite(IconPath("Art/Medals/", id));
  info.InitName(name);
  info.InitDesc(desc);
  info.InitMedalLevel(medalLevel);
  info.InitDescCondition(descCondition);
  info.InitDescAttribute(descAttribute);
  info.buyCoin = buyCoin;
  info.value1 = value1;
  info.value2 = value2;
  info.value3 = value3;
  info.value4 = value4;
  info.value5 = value5;
  info.value6 = value6;
  info.value7 = value7;
  info.value8 = value8;
  // The row is moved into the table once all its fields are set; info must not be read after this.
  m_MedalInfos.Add(id, std::move(info));
}

void MedalConfig::DumpRows(const dump::RowSink& sink) const { dump::DumpRowsOf(sink, m_MedalInfos); }
