/*
 * Puts the keep rows together anew on each call from the current small games. Rows point into the
 * games' own lists instead of copying them, so they are valid only while those games exist.
 */
#include "core/state/FestivalKeepRules.h"

#include <algorithm>

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/seasons/SeasonKeepRows.h"

namespace {

FestivalKeepRow NewsKeepRow(std::string_view member, const NewsTicker& news) {
  return {member, news.GameID, &news.GetUpgrade(), news.Row().keepNode, news.Row().neverKept};
}

// The news lists stand after the first ten seasons' in the rule's order.
constexpr std::ptrdiff_t kNewsPlace = 10;

}  // namespace

std::vector<FestivalKeepRow> FestivalKeepRows() {
  const SmallGameManager* games = UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr;
  if (!games) return {};
  std::vector<FestivalKeepRow> rows = seasons::KeepRows(*games);
  // Capped at the row count: with 14 season rows the news go in at index 10, with 6 at the end.
  const auto at = rows.begin() + std::min<std::ptrdiff_t>(kNewsPlace, static_cast<std::ptrdiff_t>(rows.size()));
  rows.insert(at, {NewsKeepRow("News", *games->News), NewsKeepRow("News2", *games->News2)});
  return rows;
}

std::optional<FestivalKeepRow> FindFestivalKeepRow(int buffID) {
  for (const FestivalKeepRow& row : FestivalKeepRows())
    if (row.Holds(buffID)) return row;
  return std::nullopt;
}
