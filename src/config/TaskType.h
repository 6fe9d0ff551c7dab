#pragma once
#include "platform/base/EnumNames.h"

// The kind of player action that advances a novice task (RoleLevel is used by no task).
#define TASK_TYPES(X)         \
  X(Empty, 0)                 \
  X(MonsterInfo, 1)           \
  X(RoleLevel, 2)             \
  X(BuildingNum, 3)           \
  X(BuffID, 4)                \
  X(DaliyRewards, 5)          \
  X(PagerGame, 6)             \
  X(ReceiveAchievementID, 7)  \
  X(OpenRolesView, 8)         \
  X(OpenChest, 9)             \
  X(OpenCarnival, 10)         \
  X(OpenAnger, 11)            \
  X(ClickNew, 12)             \
  X(ClickDevilsEye, 13)       \
  X(GoldNum, 14)              \
  X(SelectCurrency, 15)       \
  X(OpenMagicBook, 16)        \
  X(BuildingQu, 17)
ENGINE_ENUM(TaskType, TASK_TYPES)
