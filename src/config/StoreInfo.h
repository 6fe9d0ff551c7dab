#pragma once
// One item of the magic-bottle store.

#include <string>
#include <string_view>

#include "config/CommodityType.h"
#include "config/StoreType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class StoreInfo {
 public:
  int ID = 0;
  TextForms Name;
  const engine::Sprite* Icon = nullptr;
  // The change of the player's bottle count that buying makes: the price, negative.
  int MagicBottle = 0;
  CommodityType commodityType = CommodityType::Monster;
  StoreType storeType = StoreType::Store1;
  // The monster id, the seconds of production or the hero id, by commodityType.
  int Value = 0;
  // Nothing reads it.
  int Value2 = 0;

  std::string GetName() const;
  void InitName(std::string_view str);

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Name", Name)("Icon", Icon)("MagicBottle", MagicBottle)("commodityType", commodityType);
    w("storeType", storeType)("Value", Value)("Value2", Value2);
  }
};
