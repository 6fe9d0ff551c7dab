/*
 * Holds two small tables filled by Init: mine-level milestones parsed from a comma list, and
 * candle values keyed by buff id. GetLevelUpNode searches the milestones, and DumpRows writes each
 * table as a single row.
 */
#include "config/OthersConfig.h"

#include "config/TableNumber.h"
#include "toolkit/TextSplit.h"

namespace {

constexpr const char* kLevelUpNodes =
    "1,5,10,25,50,100,150,200,250,300,350,400,450,500,550,600,700,800,900,1000,1100,1200,1300,1400,1500,1600,1700,"
    "1800,1900,2000,2100,2200,2300,2400,2500";
// Past the last milestone there is none to reach.
constexpr int kNoMilestone = 100000;

}  // namespace

void OthersConfig::Init() {
  for (const std::string& node : toolkit::SplitText(kLevelUpNodes, ','))
    m_LevelUpNode.push_back(static_cast<int>(ParseTableNumber(node)));

  m_CandleBuffs.Add(4501, 0.1);
  m_CandleBuffs.Add(4502, 0.125);
  m_CandleBuffs.Add(4503, 0.15);
  m_CandleBuffs.Add(4504, 0.175);
  for (int id = 4505; id <= 4509; ++id) m_CandleBuffs.Add(id, 0.2);
  m_CandleBuffs.Add(4510, 0.175);
  m_CandleBuffs.Add(4511, 0.15);
  m_CandleBuffs.Add(4512, 0.125);
  m_CandleBuffs.Add(4513, 0.115);
  m_CandleBuffs.Add(4514, 0.11);
  // These two ids are ticker upgrades, 6201 + 22 and 6227 + 22, outside the 4501 to 4514 run.
  m_CandleBuffs.Add(6223, 0.11);
  m_CandleBuffs.Add(6249, 0.11);
}

int OthersConfig::GetLevelUpNode(int currentLevel) const {
  // The first match wins, so the milestones must stay in ascending order. The comparison is
  // strict: level 10 gives 25, and level 2500 falls through to 100000.
  for (int node : m_LevelUpNode)
    if (node > currentLevel) return node;
  return kNoMilestone;
}

void OthersConfig::DumpRows(const dump::RowSink& sink) const {
  dump::FieldWriter nodes;
  nodes("m_LevelUpNode", m_LevelUpNode);
  sink(dump::ToValue("m_LevelUpNode"), nodes.fields);
  dump::FieldWriter candles;
  candles("m_CandleBuffs", m_CandleBuffs);
  sink(dump::ToValue("m_CandleBuffs"), candles.fields);
}
