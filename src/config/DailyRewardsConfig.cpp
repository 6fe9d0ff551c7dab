/*
 * Builds the 21 sign-in days from five reusable reward kinds. Init pairs each day with a kind, and
 * InitDailyRewardsDic turns the pair into a row stored under the day's id. Over the whole board
 * that makes 85 bottles, six hours of gold and two heroes.
 */
#include "config/DailyRewardsConfig.h"

#include "toolkit/ToolsManager.h"

namespace {

// The five kinds of sign-in days.
struct DayKind {
  const char* icon;
  RewardType type;
  int value;
  // Display text kept apart from value, so the two must be changed together, as with 3600 and
  // "1H".
  const char* num;
  const char* desc;
};

constexpr DayKind kFiveBottles{"Red Potion3", RewardType::M, 5, "5", "5个魔法瓶"};
constexpr DayKind kTenBottles{"Red Potion3", RewardType::M, 10, "10", "10个魔法瓶"};
constexpr DayKind kHourOfGold{"Golden Coin", RewardType::G, 3600, "1H", "1小时金币收益"};
// For a hero the value is an id, not an amount, and both the icon and the number text stay empty.
constexpr DayKind kHero103{"", RewardType::R, 103, "", "解锁女法师皮肤"};
constexpr DayKind kHero104{"", RewardType::R, 104, "", "解锁角斗士皮肤"};

}  // namespace

std::string DailyRewardsInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }

void DailyRewardsInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }

void DailyRewardsConfig::Init() {
  auto day = [this](int id, int idx, const DayKind& kind) {
    InitDailyRewardsDic(id, idx, kind.icon, kind.type, kind.value, kind.num, kind.desc);
  };
  // Days 1 to 14 show their own number; days 15 to 21 start the board again at 1.
  day(1, 1, kFiveBottles);
  day(2, 2, kTenBottles);
  day(3, 3, kHero103);
  day(4, 4, kFiveBottles);
  day(5, 5, kHourOfGold);
  day(6, 6, kFiveBottles);
  day(7, 7, kTenBottles);
  day(8, 8, kTenBottles);
  day(9, 9, kFiveBottles);
  day(10, 10, kHero104);
  day(11, 11, kFiveBottles);
  day(12, 12, kHourOfGold);
  day(13, 13, kFiveBottles);
  day(14, 14, kHourOfGold);
  // The id goes on counting because it is the map key; only the shown index repeats.
  day(15, 1, kFiveBottles);
  day(16, 2, kHourOfGold);
  day(17, 3, kFiveBottles);
  day(18, 4, kHourOfGold);
  day(19, 5, kFiveBottles);
  day(20, 6, kHourOfGold);
  day(21, 7, kTenBottles);
}

void DailyRewardsConfig::InitDailyRewardsDic(int id, int idx, std::string_view icon, RewardType type, int value,
                                             std::string_view num, std::string_view desc) {
  DailyRewardsInfo info;
  info.ID = id;
  info.Idx = idx;
  // Hero days have no icon name, so nothing is loaded and Icon keeps its default. The name is made
  // a std::string first because a literal and a string_view can't be joined with +.
  if (!icon.empty()) info.Icon = engine::Resources::LoadSprite("Art/Common/" + std::string(icon));
  info.Type = type;
  info.Value = value;
  info.Num = num;
  info.InitDesc(desc);
  m_DailyRewardsInfos.Add(id, std::move(info));
}

void DailyRewardsConfig::DumpRows(const dump::RowSink& sink) const { dump::DumpRowsOf(sink, m_DailyRewardsInfos); }
