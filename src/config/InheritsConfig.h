#pragma once
// The magic book: the inherit nodes in table order, and the rules over the
// player's node records: the unlock pass and the application of the bought
// nodes' effects. The table order is also the order of a new game's records and
// so the order in which effects are applied.

#include <string_view>

#include "config/EffectType.h"
#include "config/InheritData.h"
#include "config/InheritInfo.h"
#include "config/RowIcons.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class InheritsConfig : public ConfigTable {
 public:
  // The root, "Book of Ascending": unlocked in a new game, needed to ascend.
  static constexpr int kRootID = 7001;

  // The rows (InitRows), which need no shipped resource, then their icons.
  void Init() override {
    InitRows();
    LookUpIcons();
  }
  void InitRows();
  void LookUpIcons();
  std::string_view TableName() const override { return "InheritsConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Builds one row: numbers as table texts, needID a comma list of node ids
  // ("7004,7093"; "0" for none). A malformed text or an id already in the table
  // is a content error and throws before the row is filed. Name and description
  // are taken as they are (a literal stays a view of itself).
  void InitInherits(int id, TextForms name, EffectType effectType, std::string_view dataValue,
                    TextForms desc, std::string_view needID, std::string_view buyCoin);

  const engine::OrderedMap<int, InheritInfo>& GetInheritInfos() const { return m_InheritInfos; }
  // The row, or null.
  const InheritInfo* GetInheritInfosByID(int id) const { return m_InheritInfos.Get(id); }

  // Applies the effect of every bought node, in the order of the player's
  // records, through the shared effect rule. Returns how many nodes it applied.
  int CalcInheritEffect() const;
  // Unlocks every locked node whose prerequisites are all bought, over the
  // player's records or the given ones. One pass suffices: it reads only bought
  // states, which it never sets.
  void CheckInheritUlocked() const;
  void CheckInheritUlocked(engine::OrderedMap<int, InheritData>& records) const;

  // The ascension: a new run on the player's save (bought nodes, heroes, cards,
  // medals and the other permanent records stay), the next round, and the
  // restart of "Main". Always false; the caller ignores it.
  bool StartInherit() const;

  engine::OrderedMap<int, InheritInfo> m_InheritInfos;

 private:
  RowIcons m_Icons{"Art/Inherits/"};
};
