#pragma once
// Chests that a reward, a gift code or a purchase hands to the equipment-chest
// small game (MinGameChest.AddChest): it adds them to the save's stock of that
// kind and redraws the top bar's chest counter.

namespace smallgames {

// value chests of kind id (1 common, 2 rare). Before the start-up road made the
// small games no scene grants chests, and there is nothing to hand them to.
void AddChest(int id, int value);

}  // namespace smallgames
