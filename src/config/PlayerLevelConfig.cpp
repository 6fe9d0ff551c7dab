#include "config/PlayerLevelConfig.h"

#include <array>

namespace {

// Total experience of levels 0 to 111, in level order.
constexpr std::array<double, 112> kTotals = {
    // Levels 0 to 5: the increments double.
    0, 100, 300, 700, 1500, 3100,
    // Levels 6 to 15: from level 9 each increment 400 larger.
    6100, 10100, 15300, 20900, 26900, 33300, 40100, 47300, 54900, 62900,
    // Levels 16 to 25.
    71300, 80260, 89780, 99860, 110500, 122500, 136000, 151000, 167500, 185500,
    // Levels 26 to 35, larger steps at 26 and 31.
    221020, 259540, 301060, 345580, 393100, 473100, 563100, 663100, 773100, 893100,
    // Levels 36 to 50, larger steps at 36 and 41; from 42 each increment 20000 larger.
    1100500, 1327900, 1575300, 1842700, 2130100, 2481100, 2852100, 3243100, 3654100, 4085100, 4536100,
    5007100, 5498100, 6009100, 6540100,
    // Levels 51 to 70, larger steps at 51 and 61.
    7219300, 7918500, 8637700, 9376900, 10136100, 10915300, 11714500, 12533700, 13372900, 14232100, 15350500,
    16488900, 17647300, 18825700, 20024100, 21242500, 22480900, 23739300, 25017700, 26316100,
    // Levels 71 to 81, larger steps at 71 and 81.
    29126100, 32116100, 35286100, 38636100, 42166100, 45876100, 49766100, 53836100, 58086100, 62524144,
    70625923,
    // Levels 82 to 90: each increment 1.07 times the one before.
    79294826, 88570553, 98495580, 109115360, 120478524, 132637110, 145646796, 159567161, 174461951,
    // Levels 91 to 101: larger steps at 91 and 92, then each increment 1.1 times the one before.
    192461951, 213353696, 236334616, 261613628, 289420542, 320008146, 353654511, 390665513, 431377614,
    476160926, 525422569,
    // Levels 102 to 110: a larger step at 102, then each increment 1.1 times the one before.
    585219787, 650996726, 723351359, 802941456, 890490562, 986794579, 1092728998, 1209256858, 1337437505,
    // Level 111: the cap of the curve.
    99999999999999,
};

}  // namespace

void PlayerLevelConfig::Init() {
  for (std::size_t level = 0; level < kTotals.size(); ++level)
    m_PlayerLevel.Add(static_cast<int>(level), kTotals[level]);
}

void PlayerLevelConfig::GetPlayerLevel(double allExp, int& level, double& exp, double& maxExp) const {
  for (const auto& [entryLevel, total] : m_PlayerLevel) {
    if (total > allExp) {
      maxExp = total;
      return;
    }
    level = entryLevel;
    exp = allExp - total;
  }
}

double PlayerLevelConfig::GetPlayerLevel(int level) const {
  if (const double* total = m_PlayerLevel.Get(level)) return *total;
  const auto* last = m_PlayerLevel.AtIndex(static_cast<std::ptrdiff_t>(m_PlayerLevel.size()) - 1);
  return last ? last->second : 0;
}

void PlayerLevelConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [level, total] : m_PlayerLevel) {
    dump::FieldWriter w;
    w("TotalExp", total);
    sink(dump::ToValue(level), w.fields);
  }
}
