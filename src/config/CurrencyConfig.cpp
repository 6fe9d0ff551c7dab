/*
 * Fills the magic-bottle store with its five hero items and resolves their names by language.
 */
#include "config/CurrencyConfig.h"

#include "config/IconPath.h"
#include "toolkit/ToolsManager.h"

std::string StoreInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

void StoreInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

// Prices are negative amounts: -100 stands for a cost of 100 bottles. For a Role item the value is
// the hero's id; these skip 108, so it can't be worked out from the item id.
void CurrencyConfig::Init() {
  InitStore(1, "解锁英雄\n青蛙小姐`解鎖怪獸\n青蛙小姐`Unlock Miss Frog", -100, CommodityType::Role, 105, StoreType::Store1);
  InitStore(2, "解锁英雄\n海盗先生", -500, CommodityType::Role, 106, StoreType::Store1);
  InitStore(3, "解锁英雄\n冰雪女孩", -1000, CommodityType::Role, 107, StoreType::Store1);
  InitStore(4, "解锁英雄\n沙滩小子", -1899, CommodityType::Role, 109, StoreType::Store1);
  InitStore(5, "解锁英雄\n女仆管家", -2899, CommodityType::Role, 110, StoreType::Store1);
}

void CurrencyConfig::InitStore(int id, std::string_view name, int magicBottle, CommodityType commodityType, int value,
                               StoreType storeType) {
  StoreInfo info;
  info.ID = id;
  info.InitName(name);
  // The picture follows the store item's id, not the hero's: item 1 sells hero 105 but loads the
  // icon for 1.
  info.Icon = engine::Resources::LoadSprite(IconPath("Art/Stores/", id));
  info.MagicBottle = magicBottle;
  info.commodityType = commodityType;
  info.storeType = storeType;
  info.Value = value;
  m_StoreInfos.Add(id, std::move(info));
}

void CurrencyConfig::DumpRows(const dump::RowSink& sink) const { dump::DumpRowsOf(sink, m_StoreInfos); }
