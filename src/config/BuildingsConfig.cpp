#include "config/BuildingsConfig.h"

#include <cmath>
#include <limits>
#include <string>

#include "config/GameConfig.h"
#include "config/IconPath.h"
#include "config/TableNumber.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"

namespace {

// Each level costs this factor more than the one before.
constexpr double kPriceGrowth = 1.1487;
constexpr double kPriceGrowthMinusOne = 0.1487;
constexpr double kLnPriceGrowth = 0.13863086816922152;

}  // namespace

std::string BuildingInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }
std::string BuildingInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }
std::string BuildingInfo::GetQualityDesc() const { return ToolsManager::GetTextLanguage(QualityDesc); }
void BuildingInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
void BuildingInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }
void BuildingInfo::InitQualityDesc(std::string_view str) { QualityDesc = ToolsManager::SetTextLanguage(str); }

void BuildingsConfig::InitBuildings(int id, std::string_view name, std::string_view buyCoin,
                                    std::string_view produceCoin, std::string_view desc,
                                    std::string_view qualityDesc) {
  BuildingInfo info;
  info.ID = id;
  info.InitName(name);
  info.InitDesc(desc);
  info.InitQualityDesc(qualityDesc);
  info.BuyCoin = ParseTableNumber(buyCoin);
  info.ProduceCoin = ParseTableNumber(produceCoin);
  info.Icon = engine::Resources::LoadSprite(IconPath("Art/Buildings/", id));
  m_BuildingInfos.Add(id, std::move(info));
}

BuildingInfo* BuildingsConfig::GetBuildingInfosByID(int id) { return m_BuildingInfos.Get(id); }

BuildingInfo* BuildingsConfig::GetBuildingInfosByIdx(int idx) {
  auto* entry = m_BuildingInfos.AtIndex(idx);
  return entry ? &entry->second : nullptr;
}

void BuildingsConfig::ClearPro() {
  for (auto& [id, info] : m_BuildingInfos) info.Clear();
}

void BuildingsConfig::ResetHierarchyLabelPro() {
  for (auto& [id, info] : m_BuildingInfos) info.ResetHierarchyLabelPro();
}

double BuildingsConfig::GetBuyCoin(int id, int currentLevel, int count) const {
  const BuildingInfo* info = m_BuildingInfos.Get(id);
  if (!info) return std::numeric_limits<double>::max();
  const double upper = std::pow(kPriceGrowth, static_cast<double>(currentLevel) + count);
  // Past about 5120 levels the power leaves the double range; once both powers
  // do, their difference would be NaN, which every comparison with a balance
  // lets through. Such a price is infinite.
  if (std::isinf(upper)) return std::numeric_limits<double>::infinity();
  return info->BuyCoin / kPriceGrowthMinusOne * (upper - std::pow(kPriceGrowth, currentLevel));
}

int BuildingsConfig::GetTargetLevel(int id) const {
  const BuildingInfo* info = m_BuildingInfos.Get(id);
  UserControl* user = UserControl::Instance;
  if (!info || !user) return 1;
  // A mine without a record has bought no levels yet, like a new one.
  const BuildingData* data = user->GetBuildingInfoDataByID(id);
  const int level = data ? data->L : 0;
  const double gold = user->GetCoins(CoinType::GoldenCoin);
  const double levels =
      std::log(gold * kPriceGrowthMinusOne / info->BuyCoin / std::pow(kPriceGrowth, level) + 1) / kLnPriceGrowth;
  // No gold (or no balance at all) gives NaN or less than one level.
  if (!(levels >= 1)) return 1;
  if (levels >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(levels);
}

double GameConfig::GetBuildingsBuyCoin(int id, int level, int targetLevel) const {
  const double base = m_BuildingsConfig->GetBuyCoin(id, level, targetLevel);
  if (base <= 0) return 0;
  const BuildingInfo* info = m_BuildingsConfig->GetBuildingInfosByID(id);
  if (!info) return std::numeric_limits<double>::max();
  double price = base * info->BuyPro;
  // One factor at a time, left to right: the charged price is rounded down, so
  // even the last bit of the product counts.
  if (UserControl* user = UserControl::Instance) {
    price *= user->GetEffectDataValue(EffectType::TotalPricePro);
    price *= user->GetEffectDataValue(EffectType::BuildingTotalPricePro);
  }
  return price;
}

void BuildingsConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [id, info] : m_BuildingInfos) sink(dump::ToValue(id), dump::Fields(info));
}
