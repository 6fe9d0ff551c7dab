#pragma once
// One medal: its texts, its price in magic bottles and the one bonus value it adds
// once claimed (valueK belongs to the MedalAttType numbered K).

#include <string>
#include <string_view>

#include "config/MedalAttType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class MedalInfo {
 public:
  int ID = 0;
  const engine::Sprite* Icon = nullptr;
  TextForms name;
  TextForms desc;
  // The series and level label, such as "II-III".
  TextForms medalLevel;
  TextForms descCondition;
  TextForms descAttribute;
  double value1 = 0;
  double value2 = 0;
  double value3 = 0;
  double value4 = 0;
  double value5 = 0;
  double value6 = 0;
  double value7 = 0;
  double value8 = 0;
  // Price in magic bottles; 0 for the free medals.
  double buyCoin = 0;

  std::string GetName() const;
  std::string GetDesc() const;
  std::string GetMedalLevel() const;
  std::string GetDescCondition() const;
  std::string GetDescAttribute() const;
  void InitName(std::string_view str);
  void InitDesc(std::string_view str);
  void InitMedalLevel(std::string_view str);
  void InitDescCondition(std::string_view str);
  void InitDescAttribute(std::string_view str);

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Icon", Icon)("name", name)("desc", desc)("medalLevel", medalLevel)("descCondition", descCondition);
    w("descAttribute", descAttribute)("value1", value1)("value2", value2)("value3", value3)("value4", value4);
    w("value5", value5)("value6", value6)("value7", value7)("value8", value8)("buyCoin", buyCoin);
  }
};
