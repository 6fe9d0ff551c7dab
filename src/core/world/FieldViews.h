#pragma once
// What the fields show and report on the views of their UI root: the floating
// overlay's reward numbers, challenge hits and tide banner, the monster strip, and
// the tutorial story that the hero's markers, the village's props and the
// tutorial's kills advance. The view that serves these reports attaches itself
// while it is enabled; with none attached the reports are skipped.

#include <string_view>

#include "platform/engine/Math.h"

namespace fieldviews {

// The kind of a floating reward number, which picks its icon and colour.
enum class RewardKind { AutoBattle = 1, Exp = 2, Gold = 3, Rage = 4 };

class FieldReports {
 public:
  virtual ~FieldReports() = default;
  // A reward number rising from a world point (FloatingView.ShowFloatingText).
  virtual void ShowFloatingText(engine::Vector3 worldPos, double value, RewardKind kind) = 0;
  // A challenge hit's number at a world point (FloatingView.ShowBattleFloatingText).
  virtual void ShowBattleFloatingText(engine::Vector3 worldPos, double value) = 0;
  // The banner announcing a tide of the species (FloatingView.ShowTipsMonsterComing).
  virtual void ShowTipsMonsterComing(int monsterID) = 0;
  // The monster strip's first drawing on a load of "Main" (MonstersView.Init).
  virtual void InitMonstersView() = 0;
  // The tutorial story moves to the named step (CreateView.ButtonNext).
  virtual void StoryButtonNext(std::string_view step) = 0;
  // The tutorial story counts one more kill (CreateView.SetKillMonsterNum).
  virtual void StoryKillMonster() = 0;
};

// The views serving the reports; null detaches them.
void Attach(FieldReports* reports);
FieldReports* Attached();

void ShowFloatingText(engine::Vector3 worldPos, double value, RewardKind kind);
void ShowBattleFloatingText(engine::Vector3 worldPos, double value);
void ShowTipsMonsterComing(int monsterID);
void InitMonstersView();
void StoryButtonNext(std::string_view step);
void StoryKillMonster();

}  // namespace fieldviews
