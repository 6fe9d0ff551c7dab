#pragma once
// One monster species of the monster table, with its forms in order (the
// position in Forms is the form index).

#include <string>
#include <string_view>
#include <vector>

#include "config/MonsterFormInfo.h"
#include "config/MonsterType.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"
#include "toolkit/TextForms.h"

class MonsterInfo {
 public:
  int ID = 0;
  TextForms Name;
  TextForms Desc;
  TextForms AccessDesc;
  TextForms AttributeDesc;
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
  void InitName(std::string_view str);
  void InitDesc(std::string_view str);
  void InitAccessDesc(std::string_view str);
  void InitAttributeDesc(std::string_view str);
  // The attribute text of form idx in the current language: {0} the form's Exp,
  // {1} its earning ability in percent. Forms without placeholders come back as they are.
  std::string GetAttributeDesc(int idx) const;
  // Null when idx is not a form index.
  const MonsterFormInfo* GetMonsterFormInfo(int idx) const;
  const std::vector<MonsterFormInfo>& GetMonsterFormInfo() const { return Forms; }
  void InitMonsterFormInfo(MonsterFormInfo info) { Forms.push_back(std::move(info)); }
  // Both factors back to 1, their sources forgotten.
  void Clear();

  // Multiply the factor by data; the first factor of each source id is recorded.
  void SetLevelPro(int id, double data);
  void SetBuyPro(int id, double data);
  double GetLevelPro() const { return LevelPro; }
  double GetBuyPro() const { return BuyPro; }
  // The number of recorded sources.
  int GetLevelProCount() const { return static_cast<int>(LevelProCount.size()); }
  int GetBuyProCount() const { return static_cast<int>(BuyProCount.size()); }
  // "id:<id>,<factor>." per recorded source, in record order.
  std::string DebugLevelProCount() const;
  std::string DebugBuyProCount() const;

  void Describe(dump::FieldWriter& w) const;
};
