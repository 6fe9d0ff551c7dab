#pragma once
// One mine of the mines table: its static columns and the run-time multipliers
// that the effect rules rewrite and the production recalculation reads.

#include <string>
#include <string_view>

#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class BuildingInfo {
 public:
  int ID = 0;
  // Price of the first level.
  double BuyCoin = 0;
  // Gold per second of one level before multipliers.
  double ProduceCoin = 0;
  const engine::Sprite* Icon = nullptr;
  TextForms Name;
  TextForms Desc;
  TextForms QualityDesc;
  // Tier-label production factor.
  double HierarchyLabelPro = 1;
  // Production factor from upgrades.
  double LevelPro = 1;
  // Factor of the mine's level prices.
  double BuyPro = 1;
  // When not 0 (mines 1003 to 1020), every MinerCount coal levels add 1 % production.
  double MinerCount = 0;

  std::string GetName() const;
  std::string GetDesc() const;
  std::string GetQualityDesc() const;
  void InitName(std::string_view str);
  void InitDesc(std::string_view str);
  void InitQualityDesc(std::string_view str);

  double GetLevelPro() const { return LevelPro; }
  double GetHierarchyLabelPro() const { return HierarchyLabelPro; }
  double GetBuyPro() const { return BuyPro; }
  // The three setters multiply: effects stack on the current factor.
  void SetLevelPro(double data) { LevelPro *= data; }
  void SetHierarchyLabelPro(double data) { HierarchyLabelPro *= data; }
  void SetBuyPro(double data) { BuyPro *= data; }
  void ResetHierarchyLabelPro() { HierarchyLabelPro = 1; }
  // Back to the start values, except the tier-label factor.
  void Clear() {
    MinerCount = 0;
    LevelPro = 1;
    BuyPro = 1;
  }

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("BuyCoin", BuyCoin)("ProduceCoin", ProduceCoin)("Icon", Icon)("Name", Name)("Desc", Desc)(
        "QualityDesc", QualityDesc)("HierarchyLabelPro", HierarchyLabelPro)("LevelPro", LevelPro)("BuyPro", BuyPro)(
        "MinerCount", MinerCount);
  }
};
