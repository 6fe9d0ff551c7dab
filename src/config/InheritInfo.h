#pragma once
// One node of the magic book (the inherit tree): its price in magic coins, the
// nodes that must be bought first and the effect it applies while bought.

#include <string>
#include <string_view>
#include <vector>

#include "config/EffectType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class InheritInfo {
 public:
  void InitName(std::string_view text);
  void InitDesc(std::string_view text);
  std::string GetName() const;
  std::string GetDesc() const;

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Name", Name)("Desc", Desc)("Icon", Icon)("BuyCoin", BuyCoin)("NeedID", NeedID)(
        "EffectType", EffectType)("DataValue", DataValue);
  }

  int ID = 0;
  TextForms Name;
  TextForms Desc;
  // "Art/Inherits/<id>", or null when the game ships no such picture.
  const engine::Sprite* Icon = nullptr;
  // Price in magic coins.
  double BuyCoin = 0;
  // Nodes that must all be bought first; the single entry 0 means none (the root).
  std::vector<int> NeedID;
  // Empty for nodes that the features behind them test by id.
  ::EffectType EffectType = ::EffectType::Empty;
  // A factor, a new value, a level, or a monster (id, or id "." form) by kind.
  double DataValue = 0;
};
