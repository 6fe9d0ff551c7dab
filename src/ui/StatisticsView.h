#pragma once
// The statistics book: a full-screen collection book with the achievements (tab 1),
// the buffs (tab 2, which has no binding: the player cannot choose it) and the
// monster kinds with their forms (tab 3). It only reads the player state and the
// tables. It is an inactive page of the full-screen layer that nothing opens; it
// sets itself up when created and shows tab 1 every time it is enabled.

#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

class StatisticsView : public engine::Component {
 public:
  static constexpr const char* kPageName = "StatisticsView";
  // The page counts of the achievements' and the buffs' tabs.
  static constexpr int kAchievementPages = 11;
  static constexpr int kBuffPages = 14;
  // Reached achievements per achievement level.
  static constexpr int kAchievementsPerLevel = 25;

  // Finds the objects, binds the buttons and tabs, and makes a tab per monster kind.
  void Awake() override;
  void OnEnable() override { Show(false); }

  // Tab 1, whatever tab was open; the argument changes nothing.
  void Show(bool active);
  void CallbackToggle1();
  void CallbackToggle2();
  void CallbackToggle3();
  // Rebuilds the cells of the current tab.
  void ButtonBar();
  // Destroys every cell of the current tab.
  void ClearDic();
  void ClickToggle1(int /*id*/) {}
  void ClickToggle2(int id);
  void ClickToggle3(int id);
  void ClickToggle4(int /*id*/) {}
  void AchievementsButton() {}
  void CheckTurnButton() {}
  // Moves the page counter by flag (-1 and 1 within the tab's pages) and rebuilds.
  void TurnButton(int flag);
  // Closes the full-screen layer and the book with it.
  void Close();

  engine::Handle<engine::GameObject> m_View;
  engine::Handle<engine::GameObject> m_Content;
  engine::Handle<engine::GameObject> m_Toggle;
  engine::OrderedMap<int, engine::Handle<engine::GameObject>> m_ViewDic;
  engine::Handle<engine::GameObject> m_Panel1;
  engine::Handle<engine::GameObject> m_Panel2;
  engine::Handle<engine::GameObject> m_AchievementsButton;
  engine::Handle<engine::GameObject> m_Obj3;
  int m_Flag = 0;
  int m_FlagNum = 0;
  int m_FlagMaxNum = 0;
  int m_TurnNum = 54;

 private:
  // A cell of the current tab named by id, its icon when given.
  engine::GameObject* MakeCell(int id, const engine::Sprite* icon);
  void SwitchOnFirstCell();
  void BuildBuffCells();
  void BuildAchievementCells();
};
