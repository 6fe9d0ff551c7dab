#pragma once
// The character registry of the carousel: the character templates in carousel order and
// the stored choice. The first one stays for the rest of the run; a later one removes
// its own object.

#include <vector>

#include "arcade/tessmove/TessmoveOrder.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Tessmove {

class CharacterManager : public engine::Component {
 public:
  static CharacterManager* Instance;
  static constexpr const char* CURRENT_CHARACTER_KEY = "TPKIT_CURRENT_CHARACTER";

  std::vector<engine::ObjectBuilder> characters;

  // The stored choice, 0 until one is stored.
  int CurrentCharacterIndex() const;
  // Stores the choice and writes the stored settings at once.
  void SetCurrentCharacterIndex(int value);

  int ExecutionOrder() const override { return TessmoveOrder::kCharacterManager; }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tessmove
