/*
 * Refills the chest stocks over time, draws a piece of equipment from an opened chest and sells it
 * or puts it on. Data carries the drawn piece from OpenedChest to Sell or Assembling. A common
 * chest is revealed and taken from the stock at once; a rare one is drawn at once, but revealed
 * and taken only in its callback. While a paid rare chest waits for its answer, m_RarePending
 * blocks further openings.
 */
#include "smallgames/features/MinGameChest.h"

#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "core/state/TSEvent.h"
#include "core/state/UserControl.h"
#include "smallgames/core/MainScreenCalls.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/Toasts.h"

MinGameChest::MinGameChest() : SmallGame(0, 0) {}

// A negative value takes chests out. A kind without a stock record is ignored, and the display is
// then left alone too.
void MinGameChest::AddChest(int id, int value) {
  SavedData* save = Save();
  ChestData* stock = save ? save->ChestDatas.Get(id) : nullptr;
  if (!stock) return;
  stock->Num += value;
  smallgames::ChangeChestImageText(1, value);
}

void MinGameChest::Sell() {
  // The same pay as a gold reward of that many seconds, with its toast.
  if (Data && GameConfig::Instance) GameConfig::Instance->ReceiveOther(RewardType::G, kSellSeconds);
}

void MinGameChest::Assembling() {
  SavedData* save = Save();
  if (!Data || !save) return;
  // Replaces the piece of the same type. It goes in before the suit check, the recalculation and
  // the event, so that whatever they read from the save already holds it.
  save->EquipmentDatas.insert_or_assign(Data->Type, *Data);
  if (GameConfig::Instance) GameConfig::Instance->m_EquipmentConfig->CheckSuit();
  User()->CalcBuildingsProduce(0);
  TriggerGameEvent(TSEvent::EquipmentChange);
}

namespace {

constexpr int kCommon = 1, kRare = 2;
constexpr int kFreeRareDraw = 2;
constexpr float kStockToastSeconds = 2, kBottleToastSeconds = 1;
// The set bonus is this share of the piece's attribute.
constexpr double kSuitShare = 10.0 / 100.0;

}  // namespace

void MinGameChest::Update() {
  SavedData* save = Save();
  const ChestConfig* kinds = GameConfig::Instance ? GameConfig::Instance->m_ChestConfig.get() : nullptr;
  if (!save || !kinds) return;
  for (auto& [kind, stock] : save->ChestDatas) {
    const ChestInfo* info = kinds->GetChestsByID(kind);
    if (!info) continue;
    // A full stock pauses the timer without resetting it. With a maximum of 3, three calls count
    // up and the fourth delivers the chest and starts again at 0.
    if (stock.Timer < info->GetMaxTimer()) {
      if (stock.Num < save->GetChestMaxNum(kind)) stock.Timer += 1;
    } else {
      AddChest(kind, 1);
      stock.Timer = 0;
    }
  }
}

bool MinGameChest::OpenedChest(int type) {
  SavedData* save = Save();
  if (!save) return false;
  // One opening at a time while a rare one waits for the server: another would
  // replace the piece its answer reveals, and a second spend would pay twice and
  // could spend a chest the stock no longer has.
  if (m_RarePending) {
    ShowToast(TextType::InformationErrorTitle, TextType::WPText114, kStockToastSeconds);
    return false;
  }
  // Emptied before the stock tests, so a refused opening leaves no earlier piece behind to sell or
  // put on. The pending refusal above returns first, because the waiting piece must survive.
  Data.reset();
  ChestData* common = save->ChestDatas.Get(kCommon);
  ChestData* rare = save->ChestDatas.Get(kRare);
  if (type == kCommon) {
    ChestID = kCommon;
    if (!common || common->Num <= 0) {
      ShowToast(TextType::InformationTitle, TextType::Config148, kStockToastSeconds);
      return false;
    }
    // The piece must be drawn before Reveal opens the equipment view.
    Data = GetEquipment(kCommon);
    Reveal(kCommon);
    RollSeasons();
    save->ChestsOpenNum += 1;
    return true;
  }
  ChestID = kRare;
  if (!rare || rare->Num <= 0) {
    ShowToast(TextType::InformationTitle, TextType::Config150, kStockToastSeconds);
    return false;
  }
  // Neither reveals nor takes the chest here: CallbackOpenedChest does both, unless it was
  // cancelled.
  if (type == kFreeRareDraw) {
    Data = GetEquipment(kRare);
    save->ChestsOpenNum += 1;
    return true;
  }
  if (User()->UData.MagicBottle < kRarePrice) {
    ShowToast(TextType::InformationErrorTitle, TextType::Config149, kBottleToastSeconds);
    return false;
  }
  Data = GetEquipment(kRare);
  // The flag follows what the request returns. The callback looks the game up through the manager
  // again instead of capturing this, so an answer that finds no manager is dropped.
  m_RarePending = User()->DelCurrency(
      [](bool ret, const std::string& str, int magicBottle) {
        if (SmallGameManager* games = Games()) games->MinChest->CallbackOpenedChest3(ret, str, magicBottle);
      },
      -kRarePrice);
  RollSeasons();
  save->ChestsOpenNum += 1;
  return true;
}

void MinGameChest::CallbackOpenedChest3(bool ret, const std::string& str, int magicBottle) {
  // Cleared before the result is tested, so a refused payment also allows the next opening. In
  // that case the chest stays in the stock and nothing is revealed.
  m_RarePending = false;
  if (!User()->GetCurrency(ret, str, true)) return;
  if (magicBottle != 0) smallgames::ChangeMagicBottle(magicBottle);
  Reveal(kRare);
}

void MinGameChest::CallbackOpenedChest(CallbackType type) {
  if (type != CallbackType::Cancel) Reveal(kRare);
}

// The shared end of all three ways to open a chest, and the place where the opened chest leaves
// the stock.
void MinGameChest::Reveal(int kind) {
  smallgames::ShowEquipmentView();
  smallgames::UpdateTaskDatas(TaskType::OpenChest, 0, 1);
  AddChest(kind, -1);
}

void MinGameChest::RollSeasons() const {
  if (SmallGameManager* games = Games()) {
    games->DuanFestival->CheckBuff();
    games->Festival10022->CheckBuff();
  }
}

// Type, quality and level are filled in first because the attribute is computed from them. The
// level comes back through the second argument of the quality draw. At level 12 the ID is "12_"
// and the type's name; an attribute of 200 gives a set bonus of 20 under key 2.
EquipmentData MinGameChest::GetEquipment(int id) const {
  const EquipmentConfig& config = *GameConfig::Instance->m_EquipmentConfig;
  EquipmentData data;
  data.Type = config.GetEquipmentType();
  int level = 0;
  data.QualityType = config.GetEquipmentQuality(id, level);
  data.Level = level;
  data.ID = std::to_string(level) + "_" + std::string(engine::EnumToName(data.Type));
  const double attribute = config.GetEquipmentAttribute(data);
  data.Attributes.insert_or_assign(1, attribute);
  data.Attributes.insert_or_assign(2, attribute * kSuitShare);
  return data;
}
