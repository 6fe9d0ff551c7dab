/*
 * Passes the fields' events on to the one attached FieldReports, so field code needs no knowledge
 * of the views.
 */
#include "core/world/FieldViews.h"

namespace fieldviews {

namespace {
// Not owned: whoever attaches a view must detach it before destroying it, or the next report
// reaches a dead object. A second Attach simply replaces the first.
FieldReports* attached = nullptr;
}  // namespace

void Attach(FieldReports* reports) { attached = reports; }

FieldReports* Attached() { return attached; }

void ShowFloatingText(engine::Vector3 worldPos, double value, RewardKind kind) {
  if (attached) attached->ShowFloatingText(worldPos, value, kind);
}

void ShowBattleFloatingText(engine::Vector3 worldPos, double value) {
  if (attached) attached->ShowBattleFloatingText(worldPos, value);
}

void ShowTipsMonsterComing(int monsterID) {
  if (attached) attached->ShowTipsMonsterComing(monsterID);
}

void InitMonstersView() {
  if (attached) attached->InitMonstersView();
}

void StoryButtonNext(std::string_view step) {
  if (attached) attached->StoryButtonNext(step);
}

void StoryKillMonster() {
  if (attached) attached->StoryKillMonster();
}

}  // namespace fieldviews
