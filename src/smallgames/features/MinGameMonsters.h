#pragma once
// The monster meters of the monster strip, one per kind (2001 to 2005 and 2009).
// A meter fills by 1 each game second and by 0.2 per tap; a tap on a full meter
// releases a tide of that kind and empties it, and the kind's inherit node makes
// that release automatic outside the challenge. The meters are the saved M of the
// kinds' monster records.

#include "platform/base/OrderedMap.h"
#include "smallgames/core/SmallGame.h"
#include "smallgames/features/MinGameMonstersInfo.h"

struct MonsterData;

class MinGameMonsters : public SmallGame {
 public:
  // Most additions a meter takes between two of its per-second steps.
  static constexpr int kMaxClicksPerSecond = 31;

  MinGameMonsters();

  void Start() {}
  void OnClick() {}
  void Closed() {}

  // The kinds in the strip's order.
  const engine::OrderedMap<int, MinGameMonstersInfo>& GetMinGameMonstersInfo() const { return m_Dic; }
  // The kind's meter and its size; 0 for a kind without a row or record.
  double GetValue(int id) const;
  double GetMaxValue(int id) const;
  // The kind's per-second step: the meter fills, or a full one with its node
  // bought releases its tide outside the challenge; the tap count starts again.
  void UpdateMonsterData(int id);
  // A tap on the kind's tile: true when it only added to the meter; a full meter
  // releases a tide of form idx instead and answers false.
  bool Opened(int id, int idx);
  // Adds value to the kind's meter, held at its size; false when the meter is full
  // or has taken kMaxClicksPerSecond additions since its last step.
  bool AddClick(int id, double value);

  engine::OrderedMap<int, MinGameMonstersInfo> m_Dic;

 private:
  MonsterData* Record(int id) const;
  // Releases the kind's tide and empties its meter.
  void Release(int id, int idx, MonsterData& record);
};
