#pragma once
// The mimic chests of the main field: once buff 6305 is bought, a mimic spawns in
// the first free slot every interval, and every mimic's hoard grows each game
// second by a share of the mines' production that rises with the number of mimics
// present. Breaking a mimic takes its whole hoard. The hoards live in the save's
// slots 1 to 10 (0 or less: empty), so mimics survive restarts; the spawn
// countdown is not saved. The field's mimic objects are named by their slot.

#include <string>

#include "platform/base/OrderedMap.h"
#include "smallgames/core/SmallGame.h"
#include "smallgames/core/UpgradeType.h"

class GameChestMonster : public SmallGame {
 public:
  // The upgrade list, and the slots in use: 10 with inherit node 7126 bought
  // at this moment, else 8.
  GameChestMonster();

  // Whether the feature runs (buff 6305 bought).
  bool IsOpen() const;
  // Once per game second in StartGame: the countdown, a spawn when it is due and
  // a free slot exists, then every mimic's growth.
  void Update();
  // The spawn interval in seconds.
  double GetTimerMax() const;
  // The gold each mimic gains this second.
  double GetProduce() const;
  // The mimics present in the slots in use.
  int GetCount() const;
  // Empties the slot named name and restarts the countdown; answers its hoard. A
  // name that is no slot number, or a slot the save lacks, answers 0 and changes
  // nothing.
  double DelMimic(const std::string& name);
  // The hoard of the slot named name; 0 for a name that is no slot.
  double GetCoinByID(const std::string& name) const;
  const engine::OrderedMap<int, UpgradeType>& GetUpgrade() const { return m_Upgrade; }
  void OnClick();

  engine::OrderedMap<int, UpgradeType> m_Upgrade;
  int m_Timer = 0;
  int m_Count = 8;

 private:
  // The slots 1, 2, ... up to the number of slots the save holds and m_Count.
  int LastSlot() const;
  // The hoard of slot name, or null.
  double* Slot(const std::string& name) const;
};
