#pragma once
// The shapes of the season classes. A season class derives from the shape of its
// kind with itself as the parameter and names its constants in kRow; each class
// then has its own operations (there is no common season type: callers use the
// concrete class), made from the helpers of SeasonRules.h with its own constants.
//
// - Season: the life every season has: its activity entry (Start), its page
//   (OnClick), IsOpen, Opened and Closed.
// - OneListSeason: one buff list, m_Upgrade.
// - RollSeason and DropSeason: one list with a fixed-chance roll or
//   once-per-ascension drop as its CheckBuff, and that chance as GetInheritPro.
// - TwoListSeason: the level-up chain m_Upgrade1 and the reward list m_Upgrade2;
//   TwoListRollSeason rolls the second list with a fixed chance.

#include "config/FunType.h"
#include "smallgames/core/SmallGame.h"
#include "smallgames/seasons/SeasonRules.h"

namespace seasons {

struct SeasonRow {
  // The season's page in the small-game window.
  FunType page = FunType::Empty;
  // m_Upgrade, or the chain m_Upgrade1 of a two-list season.
  BuffRange list{};
  // m_Upgrade2 of a two-list season.
  BuffRange rewards{};
  // The chance of the season's roll or drop: in range draws (percent).
  int chance = 0;
  int range = 100;
  // The opening price in minutes of production (10 for the event seasons).
  int priceFactor = 1;
};

template <class Self>
class Season : public SmallGame {
 public:
  // Whether a list of the season drops at most once per ascension (and carries
  // drop markers).
  static constexpr bool kDropsOnce = false;

  Season(int ID, int tagetID) : SmallGame(ID, tagetID) {}

  // The activity entry, when the season's node is bought.
  void Start() {
    StartActivityEntry(TagetID, [this] { static_cast<Self*>(this)->OnClick(); });
  }
  void OnClick() { ShowPage(Self::kRow.page); }
  bool IsOpen() const { return IsSeasonOpen(GameID); }
  // Replaces the open season, if any, once the price is paid; an open season can
  // be paid for again. Production is recalculated even when the gold is short.
  void Opened() { OpenSeason(GameID, OpeningPrice(*this, Self::kRow.priceFactor)); }
  // Ends whatever season is open.
  void Closed() { CloseSeason(); }
};

template <class Self>
class OneListSeason : public Season<Self> {
 public:
  OneListSeason(int ID, int tagetID) : Season<Self>(ID, tagetID), m_Upgrade(BuffList(Self::kRow.list)) {}

  const UpgradeList& GetUpgrade() const { return m_Upgrade; }

  UpgradeList m_Upgrade;
};

template <class Self>
class RollSeason : public OneListSeason<Self> {
 public:
  using OneListSeason<Self>::OneListSeason;

  int GetInheritPro() const { return Self::kRow.chance; }
  // While open, the chance to unlock one locked buff of the list.
  bool CheckBuff() { return this->IsOpen() && RollBuff(this->m_Upgrade, Self::kRow.chance, Self::kRow.range); }
};

template <class Self>
class DropSeason : public OneListSeason<Self> {
 public:
  static constexpr bool kDropsOnce = true;

  DropSeason(int ID, int tagetID) : OneListSeason<Self>(ID, tagetID) { PresetDropMarkers(this->m_Upgrade); }

  int GetInheritPro() const { return Self::kRow.chance; }
  // While open and unless this ascension's drop was given, the chance to get one
  // locked buff of the list at once.
  bool CheckBuff() { return this->IsOpen() && DropBuff(this->m_Upgrade, Self::kRow.chance); }
};

template <class Self>
class TwoListSeason : public Season<Self> {
 public:
  TwoListSeason(int ID, int tagetID)
      : Season<Self>(ID, tagetID), m_Upgrade1(BuffList(Self::kRow.list)), m_Upgrade2(BuffList(Self::kRow.rewards)) {}

  const UpgradeList& GetUpgrade1() const { return m_Upgrade1; }
  const UpgradeList& GetUpgrade2() const { return m_Upgrade2; }
  // Buys the chain's next buff at its catalogue price, whether the season is open
  // or not; false when the chain is complete or the gold is short.
  bool LevelUp() { return LevelUpChain(m_Upgrade1); }
  // The chain's next buff, 0 when every one is bought.
  int GetUpgrade1NotBuy() const { return FirstNotBought(m_Upgrade1); }
  int GetUpgrade1Buy() const { return CountBought(m_Upgrade1); }

  UpgradeList m_Upgrade1;
  UpgradeList m_Upgrade2;
};

template <class Self>
class TwoListRollSeason : public TwoListSeason<Self> {
 public:
  using TwoListSeason<Self>::TwoListSeason;

  // While open, the chance to unlock one locked buff of the second list.
  bool CheckBuff() { return this->IsOpen() && RollBuff(this->m_Upgrade2, Self::kRow.chance); }
};

}  // namespace seasons
