#pragma once
// The golden-key chest panel of the tips layer (template RewardInfo): it takes the
// keys, then rolls each chest in turn, crediting a hero's quality cards and a
// monster form's cards at once, and reveals the two items of each roll 0.2 s
// apart; its close button "Button" shows after the last item.

#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

class RewardInfo : public engine::Component {
 public:
  static constexpr float kWidth = 980, kOneChestHeight = 500, kHeight = 870;
  static constexpr double kStepSeconds = 0.2;

  // Binds "Button" to Close.
  void Awake() override;

  // Shows the panel, takes value keys and starts the reveal; always true. A value
  // below 0 opens nothing.
  bool Show(int value);
  // The reveal routine of value chests.
  engine::Routine ShowTimerOut(int value);
  // One roll: a random owned hero at an open position and a random unlocked form
  // each get the challenge's chest share of cards, from 1 to 1.2 times one more
  // than a tenth of the levels passed. The map holds the hero and the form's uid.
  const engine::OrderedMap<int, int>& GetReward();
  // Hides the panel and every dialog, then reopens the chest page.
  void Close();

  std::vector<engine::Handle<engine::GameObject>> m_List;
  engine::OrderedMap<int, int> m_Dic;

 private:
  // A shown copy of the item template under the list with an icon and a count.
  void AddItem(engine::GameObject* list, engine::GameObject* item, const engine::Sprite* icon, int count);
};
