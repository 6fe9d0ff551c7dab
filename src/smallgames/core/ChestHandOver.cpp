#include "smallgames/core/ChestHandOver.h"

namespace smallgames {

// The chest small game takes the chests here once the manager holds it.
void AddChest(int /*id*/, int /*value*/) {}

}  // namespace smallgames
