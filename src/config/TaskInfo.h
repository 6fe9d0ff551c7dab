#pragma once
// One novice task: the action that advances it, its goal and what completing it grants.

#include <string>
#include <string_view>

#include "config/FunType.h"
#include "config/TableDump.h"
#include "config/TaskType.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class TaskInfo {
 public:
  // The position in the chain, 1 to 16.
  int ID = 0;
  const engine::Sprite* Icon = nullptr;
  TaskType Type = TaskType::Empty;
  // The feature button completion reveals, or Rewards1 / Rewards3 for bottles.
  FunType funType = FunType::Empty;
  // The id a report must carry: a monster, mine, upgrade or achievement; 0 for
  // reports without one, 10 for gold.
  int TargetID = 0;
  // The goal of the progress.
  double Value = 0;
  // 1 to 3; nothing reads it.
  int Star = 0;
  // The title; {0} the progress and {1} the goal where present.
  TextForms Name;
  // What completion unlocks or pays.
  TextForms Desc;
  // A hint nothing shows.
  TextForms Tips;

  // The title in the current language, progress and goal through the big-number formatter.
  std::string GetName(double value, double maxValue) const;
  std::string GetDesc() const;
  std::string GetTips() const;
  void InitName(std::string_view str);
  void InitDesc(std::string_view str);
  void InitTips(std::string_view str);

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Icon", Icon)("Type", Type)("funType", funType)("TargetID", TargetID)("Value", Value)("Star", Star);
    w("Name", Name)("Desc", Desc)("Tips", Tips);
  }
};
