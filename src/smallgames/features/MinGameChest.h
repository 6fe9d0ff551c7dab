#pragma once
// The equipment chests: the save's stock of each chest kind, and the piece the last
// opened chest drew (Data), which the reveal screen either sells or puts on.
// Rewards, gift codes and bottle purchases hand their chests to AddChest.

#include <optional>

#include "config/EquipmentData.h"
#include "smallgames/core/SmallGame.h"

class MinGameChest : public SmallGame {
 public:
  // The seconds of production a sold piece pays.
  static constexpr int kSellSeconds = 10;

  MinGameChest();

  void Start() {}
  void OnClick() {}

  // value chests (negative: taken) of kind id, then the top bar's chest counter
  // redraws. A kind the save keeps no stock of is left alone: no record is made.
  void AddChest(int id, int value);
  // Sells Data for ten seconds of the mines' production, with the gold toast;
  // nothing without a piece.
  void Sell();
  // Puts Data on in its slot (the piece worn there is dropped), runs the set check,
  // recalculates production and raises "EquipmentChange"; nothing without a piece.
  void Assembling();

  // The kind of the chest being opened (1 or 2).
  int ChestID = 0;
  // The piece the last opening drew; kept after it was sold or put on.
  std::optional<EquipmentData> Data;
};
