#pragma once
// The chain of 16 novice tasks a new player completes one after another.

#include <string_view>

#include "config/FunType.h"
#include "config/TableDump.h"
#include "config/TaskInfo.h"
#include "config/TaskType.h"
#include "platform/base/OrderedMap.h"

class TaskConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "TaskConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Stores the row as given, except that a gold task's goal is targetID to the
  // power value.
  void InitTask(int id, TaskType type, int targetID, double value, FunType funType, std::string_view name,
                std::string_view desc, std::string_view tips, int star);
  const engine::OrderedMap<int, TaskInfo>& GetTaskInfos() const { return m_TaskInfos; }
  // Null for an id without a row.
  const TaskInfo* GetTaskInfosByID(int id) const { return m_TaskInfos.Get(id); }

  // Task id to row, in chain order.
  engine::OrderedMap<int, TaskInfo> m_TaskInfos;
};
