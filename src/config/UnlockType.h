/*
 * Lists the unlock kinds once, as a macro of name and number pairs, and the last line turns that
 * list into the UnlockType enum. ENGINE_ENUM types also work with the name helpers of the engine,
 * as FeelControl.cpp shows with its own list, so the spelling of a member is data as well as an
 * identifier. The numbers run from 0 to 66 without a gap, and the position of a kind matters
 * because the achievement kinds are marked off by two members of the same list.
 */
#pragma once
#include "platform/base/EnumNames.h"

// What an unlock condition of an achievement or a buff measures. The achievement
// kinds lie between AchievementsStart and AchievementsEnd; the per-mine level
// kinds BuildingLevelUp1001 to BuildingLevelUp1020 all test the mine their row
// names, whatever mine their own name carries.
#define UNLOCK_TYPES(X)               \
  X(Empty, 0)                         \
  X(AchievementsStart, 1)             \
  X(CumulativeLogin, 2)               \
  X(GoldenSumCoin, 3)                 \
  X(SecondProduceCoin, 4)             \
  X(KillMonstersGetCoin, 5)           \
  X(BuildingLowestLevel, 6)           \
  X(BuildingTotalLevelUp, 7)          \
  X(BuffsNum, 8)                      \
  X(ClickGoldenCookiesNum, 9)         \
  X(ClickMimicNum, 10)                \
  X(ChristmaLevel, 11)                \
  X(BuyEggs, 12)                      \
  X(MagicStartNum, 13)                \
  X(InheritsNum, 14)                  \
  X(OpenChestNum, 15)                 \
  X(TessmoveNum, 16)                  \
  X(TessmoveSum, 17)                  \
  X(SmashOutNum, 18)                  \
  X(SmashOutSum, 19)                  \
  X(FifteenPuzlzeNum, 20)             \
  X(FifteenPuzlzeSum, 21)             \
  X(TwinBallsNum, 22)                 \
  X(TwinBallsSum, 23)                 \
  X(BattleLevel, 24)                  \
  X(BuildingByIDTotalGetCoin, 25)     \
  X(BuildingLevelUp, 26)              \
  X(QualityLevel, 27)                 \
  X(AchievementsEnd, 28)              \
  X(BuildingLevelUp1001, 29)          \
  X(BuildingLevelUp1002, 30)          \
  X(BuildingLevelUp1003, 31)          \
  X(BuildingLevelUp1004, 32)          \
  X(BuildingLevelUp1005, 33)          \
  X(BuildingLevelUp1006, 34)          \
  X(BuildingLevelUp1007, 35)          \
  X(BuildingLevelUp1008, 36)          \
  X(BuildingLevelUp1009, 37)          \
  X(BuildingLevelUp1010, 38)          \
  X(BuildingLevelUp1011, 39)          \
  X(BuildingLevelUp1012, 40)          \
  X(BuildingLevelUp1013, 41)          \
  X(BuildingLevelUp1014, 42)          \
  X(BuildingLevelUp1015, 43)          \
  X(BuildingLevelUp1016, 44)          \
  X(BuildingLevelUp1017, 45)          \
  X(BuildingLevelUp1018, 46)          \
  X(BuildingLevelUp1019, 47)          \
  X(BuildingLevelUp1020, 48)          \
  X(UnlockedFunction, 49)             \
  X(BuildingTotalGetCoin, 50)         \
  X(BuyInheritID, 51)                 \
  X(BuyBuffID, 52)                    \
  X(BuyAchievementID, 53)             \
  X(BuyBiscuit, 54)                   \
  X(AchievementsNum, 55)              \
  X(KillMonstersNum, 56)              \
  X(ParadiseCoinNum, 57)              \
  X(MinerNum, 58)                     \
  X(FastestClickTime, 59)             \
  X(LastClickTime, 60)                \
  X(ClickStatistics, 61)              \
  X(GiveName, 62)                     \
  X(SecondClickNum, 63)               \
  X(NotBuffCoin, 64)                  \
  X(ClickGoldenCookiesSameTime, 65)   \
  X(ModifyName, 66)
// Both markers are members too, so a range test has to leave them out: CumulativeLogin (2) to
// QualityLevel (27) lie inside, 1 and 28 do not. AchievementsNum (55) and BuyAchievementID (53)
// are outside despite their names. A kind appended as 67 would also fall outside the range, while
// one inserted before AchievementsEnd shifts every later number, which matters wherever a number
// rather than a name is stored.
ENGINE_ENUM(UnlockType, UNLOCK_TYPES)
