#pragma once
// One monster species of the monster table, with its forms in order (the
// position in Forms is the form index).

#include <string>
#include <vector>

#include "config/MonsterFormInfo.h"
#include "config/MonsterType.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class MonsterInfo {
 public:
  int ID = 0;
  std::vector<std::string> Name;
  std::vector<std::string> Desc;
  std::vector<std::string> AccessDesc;
  std::vector<std::string> AttributeDesc;
  // Parsed from the row; nothing reads them.
  double buyCoin = 0;
  double produceCoin = 0;
  std::vector<MonsterFormInfo> Forms;
  // Body height; the tutorial spawner places a monster at height x 0.55.
  float height = 0;
  MonsterType monsterType = MonsterType::ordinary;
  int basicinjury = 0;
  int movingSpeed = 0;
  // Run-time factors, back to 1 at every effect recalculation; no effect changes them.
  double LevelPro = 1;
  engine::OrderedMap<int, double> LevelProCount;
  double BuyPro = 1;
  engine::OrderedMap<int, double> BuyProCount;

  std::string GetName() const;
  std::string GetDesc() const;
  std::string GetAccessDesc() const;
  // The attribute text of form idx in the current language: {0} the form's Exp,
  // {1} its earning ability in percent. Forms without placeholders come back as they are.
  std::string GetAttributeDesc(int idx) const;
  // Null when idx is not a form index.
  const MonsterFormInfo* GetMonsterFormInfo(int idx) const;
  const std::vector<MonsterFormInfo>& GetMonsterFormInfo() const { return Forms; }
  void InitMonsterFormInfo(MonsterFormInfo info) { Forms.push_back(std::move(info)); }
  // Both factors back to 1, their sources forgotten.
  void Clear();

  void Describe(dump::FieldWriter& w) const;
};
