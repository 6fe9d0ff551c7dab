#include "config/DevilsEyeConfig.h"

#include "toolkit/ToolsManager.h"

std::string DevilsEyeInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string DevilsEyeInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }

void DevilsEyeInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void DevilsEyeInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }

void DevilsEyeConfig::Init() {
  InitDevilsEye(1, "小幸运`小幸運`Lucky", "立即获得30秒的矿山产出`立即獲得30秒的礦山產出`30s mines output", 70,
                DevilsEyeType::CoinTimer, 30);
  InitDevilsEye(2, "小确幸`小確幸`Good Luck", "立即获得45秒的矿山产出`立即獲得45秒的礦山產出`45s mines output", 20,
                DevilsEyeType::CoinTimer, 45);
  InitDevilsEye(3, "时来运转`時來運轉`Fortunate", "立即获得60秒的矿山产出`立即獲得60秒的礦山產出`60s mines output", 6,
                DevilsEyeType::CoinTimer, 60);
  InitDevilsEye(4, "吉星高照`吉星高照`Good fortune", "立即获得90秒的矿山产出`立即獲得90秒的礦山產出`90s mines output", 2,
                DevilsEyeType::CoinTimer, 90);
  InitDevilsEye(5, "鸿运当头`鴻運當頭`Every Dog Has His Day",
                "立即获得180秒的矿山产出`立即獲得180秒的礦山產出`180s mines output", 1, DevilsEyeType::CoinTimer, 180);
}

void DevilsEyeConfig::InitDevilsEye(int id, std::string_view name, std::string_view desc, int pro, DevilsEyeType type,
                                    int value) {
  DevilsEyeInfo info;
  info.ID = id;
  info.Type = type;
  info.InitName(name);
  info.InitDesc(desc);
  info.Pro = pro;
  info.Value1 = value;
  m_DevilsEyeInfos.Add(id, std::move(info));
}

const DevilsEyeInfo* DevilsEyeConfig::GetDevilsEyeByPro(int draw) const {
  int sum = 0;
  for (const auto& [id, info] : m_DevilsEyeInfos) {
    sum += info.Pro;
    if (sum >= draw) return &info;
  }
  return nullptr;
}

void DevilsEyeConfig::DumpRows(const dump::RowSink& sink) const { dump::DumpRowsOf(sink, m_DevilsEyeInfos); }
