#pragma once
#include "platform/base/EnumNames.h"

// The view slots of the UI root. A slot whose view is a direct child of the root
// has a child named after its member.
#define VIEW_TYPES(X)        \
  X(ButtonBarView, 0)        \
  X(Button2BarView, 1)       \
  X(BaseBarView, 2)          \
  X(MessageView, 3)          \
  X(FloatingView, 4)         \
  X(TipsView, 5)             \
  X(SmallGameView, 6)        \
  X(FullView, 7)             \
  X(InfomationView, 8)       \
  X(MonstersView, 9)         \
  X(TopButtonBarView, 10)    \
  X(DonateView, 11)          \
  X(SystemViewStart, 12)     \
  X(BuildingsView, 13)       \
  X(BuffsView, 14)           \
  X(MatchOffView, 15)        \
  X(SettingsView, 16)        \
  X(RolesView, 17)           \
  X(AchievementsView, 18)    \
  X(StatisticsView, 19)      \
  X(ActivityView, 20)        \
  X(CurrencyView, 21)        \
  X(DailyRewardsView, 22)    \
  X(PhilanthropistView, 23)  \
  X(NoviceGuideView, 24)     \
  X(SystemViewEnd, 25)
ENGINE_ENUM(ViewType, VIEW_TYPES)
