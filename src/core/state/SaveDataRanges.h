#pragma once
// The checks a loaded save gets for the values it read that index tables: the
// choices of the settings, the levels of heroes, monster forms, cards, mines and
// the challenge, the chest kinds and the mimic slots. Out-of-range values are
// brought into range, keys without a table entry dropped, so that no lookup of
// a list by such a value can fall outside it.

class ChestConfig;
class SavedData;

// Language 0 to 3, background, music and alert-sound choices 0 to 3; any other
// value becomes 0. Levels are held within their bounds.
void BringIndicesIntoRange(SavedData& save);
// Every number of the save is made finite (toolkit::FiniteBalance: +infinity reads
// as the largest balance, NaN as 0, each with an error); the magic coins are held
// at what the largest lifetime gold is worth, the sound volume within 0 to 100,
// and the upload order is made a valid one (SavedData::ValidDataOrder).
void MakeNumbersFinite(SavedData& save);
// Chest records of kinds the chest table lacks are removed.
void DropUnknownChestKinds(SavedData& save, const ChestConfig& chests);
// Mimic slots other than 1 to 10 are removed.
void DropUnknownMimicSlots(SavedData& save);
