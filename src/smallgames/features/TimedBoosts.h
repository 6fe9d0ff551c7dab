#pragma once
// Two of the timed production boosts, bought with magic bottles from their pages
// (their top-bar buttons show once nodes 7087 and 7098 are bought): the gold switch
// and the shining veil raise every mine's output while the server clock is before
// the end second the save keeps (GoldSwitchTimer, ShiningVeilTimer), so a boost
// runs on while the game is closed. Paying again while one runs is the page's to
// refuse; an opening paid anyway extends the boost from its end. Each opening
// gives two seasons their reward roll.

#include "platform/base/OrderedMap.h"
#include "smallgames/core/SmallGame.h"
#include "smallgames/core/UpgradeType.h"

class SavedData;

// What sets one boost apart from the other.
struct BoostRow {
  int gameID = 0;
  // The save's end second of the boost.
  int SavedData::*end = nullptr;
  // 600 s; 1200 s with the first node, 1800 s with both.
  int durationNode1 = 0;
  int durationNode2 = 0;
  // Bought, the page also sells double time for 4 bottles.
  int doubleTimeNode = 0;
  FunType page = FunType::Empty;
};

class TimedBoost : public SmallGame {
 public:
  // A boost's base length, and the change a purchase of double time pays.
  static constexpr int kBaseSeconds = 600;
  static constexpr int kDoubleTimeChange = -4;

  explicit TimedBoost(const BoostRow& row);

  void Start() {}
  void OnClick();
  // The server clock is before the end second: the end second itself counts as ended.
  bool IsOpen() const;
  // Seconds to the end, 0 when not running.
  int GetRemainingTimer() const;
  // The length an opening paid with magicBottle (-2, or -4 for double time) buys.
  int GetDuration(int magicBottle) const;
  // Double time is on sale (its node is bought).
  bool SellsDoubleTime() const { return InheritBought(m_Row->doubleTimeNode); }
  const engine::OrderedMap<int, UpgradeType>& GetUpgrade() const { return m_Upgrade; }
  const BoostRow& Row() const { return *m_Row; }

  engine::OrderedMap<int, UpgradeType> m_Upgrade;
  double m_Pro = 1.5;

 protected:
  // Starts or extends the boost by the paid length, from its end while it still
  // runs, else from now, and recalculates production now and at the new end.
  void Extend(int magicBottle);

 private:
  const BoostRow* m_Row;
};

class GameGoldSwitch : public TimedBoost {
 public:
  static const BoostRow kRow;
  GameGoldSwitch();

  // The factor on production: GetShowPro while running, else 1.
  double GetPro() const;
  // The factor of a running switch: m_Pro; with node 7091 also 1.08 per bought
  // node of the list and GoldenSwitchPro.
  double GetShowPro() const;
  // Node 7091 bought.
  bool CheckInherit() const;
  // A paid opening (magicBottle -2 or -4): the boost, then seasons 10013 and 10031 roll.
  void Opend(int magicBottle);
};

class GameShiningVeil : public TimedBoost {
 public:
  static const BoostRow kRow;
  GameShiningVeil();

  // At each start-up of the small games: m_Pro from the nodes bought by then,
  // 1.5 plus 0.1 for 7100 and 0.05 for each of the others.
  void Start();
  // m_Pro while running, else 1.
  double GetPro() const;
  double GetShowPro() const { return m_Pro; }
  // A paid opening: the boost, then seasons 10014 and 10041 roll.
  void Opened(int magicBottle);
};
