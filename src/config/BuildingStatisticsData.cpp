/*
 * GetPro reads no member, so every mine's record gives the same factor: 1.331 with three nodes
 * bought, 1 without a UserControl.
 */
#include "config/BuildingStatisticsData.h"

#include <array>

#include "core/state/UserControl.h"

namespace {

constexpr std::array<int, 6> kQualityNodes = {7266, 7267, 7268, 7269, 7270, 7271};
constexpr double kFactorPerNode = 1.1;

}  // namespace

double BuildingStatisticsData::GetPro() const {
  double pro = 1;
  if (!UserControl::Instance) return pro;
  for (int node : kQualityNodes)
    if (UserControl::Instance->CheckInheritBuy(node)) pro *= kFactorPerNode;
  return pro;
}
