#pragma once
// The main field's reports served by the views of the UI root: reward numbers,
// challenge hits and the tide banner on the floating overlay, the strip's drawing
// on the monster strip. The tutorial story is not part of the game yet, so its steps are skipped.

#include <string_view>

#include "core/world/FieldViews.h"

class MainFieldReports : public fieldviews::FieldReports {
 public:
  void ShowFloatingText(engine::Vector3 worldPos, double value, fieldviews::RewardKind kind) override;
  void ShowBattleFloatingText(engine::Vector3 worldPos, double value) override;
  void ShowTipsMonsterComing(int monsterID) override;
  void InitMonstersView() override;
  void StoryButtonNext(std::string_view step) override;
};
