#include "core/state/FestivalKeepRules.h"

#include <algorithm>

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/seasons/SeasonKeepRows.h"

namespace {

using BuffList = engine::OrderedMap<int, UpgradeType>;

BuffList Range(int first, int last) {
  BuffList list;
  for (int id = first; id <= last; ++id) list.emplace(id, UpgradeType::Buff);
  return list;
}

// The news tickers' lists, whose small games are not part of the game yet.
const std::array<FestivalKeepRow, 2>& NewsRows() {
  static const BuffList news = Range(6201, 6226);
  static const BuffList news2 = Range(6227, 6252);
  static const std::array<FestivalKeepRow, 2> rows = {
      FestivalKeepRow{"News", 9018, &news, 7172, {6225, 6226}},
      FestivalKeepRow{"News2", 10010, &news2, 7213, {6251, 6252}},
  };
  return rows;
}

// The news lists stand after the first ten seasons' in the rule's order.
constexpr std::ptrdiff_t kNewsPlace = 10;

}  // namespace

std::vector<FestivalKeepRow> FestivalKeepRows() {
  const SmallGameManager* games = UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
  std::vector<FestivalKeepRow> rows = games ? seasons::KeepRows(*games) : std::vector<FestivalKeepRow>{};
  const auto at = rows.begin() + std::min<std::ptrdiff_t>(kNewsPlace, static_cast<std::ptrdiff_t>(rows.size()));
  rows.insert(at, NewsRows().begin(), NewsRows().end());
  return rows;
}

std::optional<FestivalKeepRow> FindFestivalKeepRow(int buffID) {
  for (const FestivalKeepRow& row : FestivalKeepRows())
    if (row.Holds(buffID)) return row;
  return std::nullopt;
}
