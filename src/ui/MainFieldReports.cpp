/*
 * Passes reports from the game fields on to the views that show them. Each call looks its view up
 * afresh through UIControl and keeps no pointer, so a report that comes while the UI root or the
 * view is absent is dropped without effect. Overlay and Story hold the two longer lookups.
 */
#include "ui/MainFieldReports.h"

#include <optional>

#include "ui/CreateView.h"
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/MonstersView.h"
#include "ui/UIControl.h"

namespace {

FloatingView* Overlay() { return UIControl::Instance ? UIControl::Instance->GetFloatingView() : nullptr; }

// The story: the component on the full-screen layer's child "CreateView".
CreateView* Story() {
  // The layer finds the view by its type, and the component is then read from that object; a null
  // at either step ends in null.
  const FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr;
  engine::GameObject* view = layer ? layer->GetFullViewDic(FullViewType::CreateView) : nullptr;
  return view ? view->GetComponent<CreateView>() : nullptr;
}

}  // namespace

void MainFieldReports::ShowFloatingText(engine::Vector3 worldPos, double value, fieldviews::RewardKind kind) {
  if (FloatingView* overlay = Overlay()) overlay->ShowFloatingText(worldPos, value, 0, static_cast<int>(kind));
}

void MainFieldReports::ShowBattleFloatingText(engine::Vector3 worldPos, double value) {
  if (FloatingView* overlay = Overlay()) overlay->ShowBattleFloatingText(worldPos, value, true, "");
}

void MainFieldReports::ShowTipsMonsterComing(int monsterID) {
  if (FloatingView* overlay = Overlay()) overlay->ShowTipsMonsterComing(monsterID);
}

void MainFieldReports::InitMonstersView() {
  if (MonstersView* strip = UIControl::Instance ? UIControl::Instance->GetMonstersView() : nullptr) strip->Init();
}

void MainFieldReports::StoryButtonNext(std::string_view step) {
  // The name becomes an enum value or nothing, and the step is passed on only when both the value
  // and the story exist.
  const std::optional<CreateNextType> type = engine::EnumFromName<CreateNextType>(step);
  if (CreateView* story = Story(); story && type) story->ButtonNext(*type);
}

void MainFieldReports::StoryKillMonster() {
  if (CreateView* story = Story()) story->SetKillMonsterNum();
}
