#pragma once
// The equipment chests: the save's stock of each chest kind, refilled by a timer
// per kind while the stock is below its capacity, the openings, and the piece the
// last opened chest drew (Data), which the reveal screen either sells or puts on.
// Rewards, gift codes and bottle purchases hand their chests to AddChest. A rare
// chest opens for 5 magic bottles: the chest is spent and the piece revealed when
// the server took them, and no other opening starts while one waits for its
// answer.

#include <optional>
#include <string>

#include "config/EquipmentData.h"
#include "core/ads/CallbackType.h"
#include "smallgames/core/SmallGame.h"

class MinGameChest : public SmallGame {
 public:
  // The seconds of production a sold piece pays.
  static constexpr int kSellSeconds = 10;

  // The bottles a rare opening costs.
  static constexpr int kRarePrice = 5;

  MinGameChest();

  void Start() {}
  void OnClick() {}
  // Once per game second: each kind's timer runs while its stock is below the
  // capacity and, once it has reached the kind's time, adds a chest (even past the
  // capacity) and starts again.
  void Update();

  // One opening: 1 a common chest, 3 (or any other but 2) a rare one for 5
  // bottles, 2 a rare draw that spends nothing (no button offers it). False, with
  // its toast, when nothing opens (also while a rare opening waits for the server).
  bool OpenedChest(int type);
  // A random piece a chest of kind id draws: slot, quality, level, and its
  // attribute with the set bonus (a tenth of it).
  EquipmentData GetEquipment(int id) const;
  // The answer of the rare opening's spend: on "OK" the reveal, the novice task
  // and the spent chest.
  void CallbackOpenedChest3(bool ret, const std::string& str, int magicBottle);
  // The same for a rare draw granted by an ad; nothing asks for one.
  void CallbackOpenedChest(CallbackType type);
  // A rare opening's spend is waiting for the server.
  bool IsRarePending() const { return m_RarePending; }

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

 private:
  // The reveal of Data, the novice task's count and one chest of kind spent.
  void Reveal(int kind);
  // The season rolls of an opening.
  void RollSeasons() const;

  bool m_RarePending = false;
};
