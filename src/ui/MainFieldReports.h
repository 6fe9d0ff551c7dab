#pragma once
// The fields' reports served by the views of the UI root: reward numbers, challenge
// hits and the tide banner on the floating overlay, the strip's drawing on the
// monster strip, and the tutorial's steps and kills on the story (the full view
// CreateView).

#include <string_view>

#include "core/world/FieldViews.h"

class MainFieldReports : public fieldviews::FieldReports {
 public:
  void ShowFloatingText(engine::Vector3 worldPos, double value, fieldviews::RewardKind kind) override;
  void ShowBattleFloatingText(engine::Vector3 worldPos, double value) override;
  void ShowTipsMonsterComing(int monsterID) override;
  void InitMonstersView() override;
  // A step name that is no story step is ignored.
  void StoryButtonNext(std::string_view step) override;
  void StoryKillMonster() override;
};
