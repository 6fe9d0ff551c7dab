/*
 * Passes a chest grant on to the MinChest member, and drops it while the player state or its
 * small-game manager is missing.
 */
#include "smallgames/core/ChestHandOver.h"

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"

namespace smallgames {

void AddChest(int id, int value) {
  const UserControl* user = UserControl::Instance;
  if (SmallGameManager* manager = user ? user->m_SmallGameManager.get() : nullptr) manager->MinChest->AddChest(id, value);
}

}  // namespace smallgames
