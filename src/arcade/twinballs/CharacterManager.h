#pragma once
// The design registry: the ball designs in carousel order, each a complete ball pair.
// Every pair is built from the tenth design, whatever was chosen: a choice is only
// stored.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Gyrolet {

class CharacterManager : public engine::Component {
 public:
  static CharacterManager* Instance;
  static constexpr const char* CURRENT_CHARACTER_KEY = "TPKIT_CURRENT_CHARACTER";
  // The design every pair is built from.
  static constexpr int kPlayedDesign = 9;

  std::vector<engine::ObjectBuilder> characters;

  // Always the tenth design.
  int CurrentCharacterIndex() const { return kPlayedDesign; }
  // Stores the choice and writes the stored settings at once; it is never read back.
  void SetCurrentCharacterIndex(int value);

  // Published before the game manager asks it for the design.
  int ExecutionOrder() const override { return -10; }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Gyrolet
