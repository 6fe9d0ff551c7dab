#pragma once
// The monster institute: a chain of 17 special buffs sold one after the other,
// with a cool-down between two purchases. The save keeps the index of the next
// step (GameResearchIDX: 0 to 16, -1 once the chain is done; every ascension
// starts again at 0) and the server second at which the cool-down ends
// (ResearchTimer). The first step never waits. Steps 10 to 16 also need an
// inherit node. Buying step 4 (buff 6305) lets the mimic chests spawn.

#include <array>
#include <string>

#include "config/TextType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "smallgames/core/SmallGame.h"
#include "smallgames/core/UpgradeType.h"

class GameResearch : public SmallGame {
 public:
  // One step of the chain: its buff, and the inherit node (0: none) with the text
  // that asks for it.
  struct Step {
    int buff;
    int node;
    TextType requirement;
  };
  static const std::array<Step, 17> kSteps;
  static constexpr int kFinished = -1;

  GameResearch();

  // At each load of "Main": the cool-down, 1800 s, a tenth with node 7032 and a
  // tenth again with node 7159.
  void Start();
  void Update() {}
  // Adds the activity entry and answers it.
  engine::GameObject* OnStart();
  void OnClick();

  // The index of the next step, or kFinished. A saved value outside -1 to 16 (a
  // damaged or foreign save) names no step and reads as 0: the chain restarts,
  // and steps already bought move it on without charge.
  int GetIdx() const;
  // The story line of the index; the closing line once the chain is done.
  std::string GetIdxDesc() const;
  // The step's buff; 0 when the chain is done.
  int GetBuffID() const;
  // The step at the index, null when the chain is done.
  static const Step* GetStep(int idx);
  const engine::OrderedMap<int, UpgradeType>& GetUpgrade() const { return m_Upgrade; }
  // Buys the current step when its node is bought and the gold covers its price
  // (a step already bought is not charged); then "BuffsStateBuy", the next index
  // and the cool-down. The cool-down itself is the page's to respect.
  bool BuyUpgrade();

  engine::OrderedMap<int, UpgradeType> m_Upgrade;
  int MaxTimer = 1800;
};
