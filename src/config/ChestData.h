#pragma once

// The player's stock of one equipment chest kind, kept in the save under the
// chest id.
struct ChestData {
  // 1 when the record is made; nothing reads or changes it.
  int Level = 1;
  // Seconds counted toward the next chest.
  int Timer = 0;
  // Chests in stock.
  int Num = 0;
};
