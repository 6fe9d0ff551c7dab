/*
 * Builds the table that tells an ascension which season lists can be kept and by which node.
 * KeepRows names each season's list, keep node and exceptions, and Row adds what the season itself
 * knows: its GameID and its class's kDropsOnce. The rows hold pointers to the seasons' lists, not
 * copies, so the seasons must already exist when KeepRows is called and must outlive the rows it
 * returns.
 */
#include "smallgames/seasons/SeasonKeepRows.h"

#include "smallgames/core/SmallGameManager.h"

namespace seasons {

namespace {

// A template because the seasons have no common type and kDropsOnce is a constant of each class:
// false for a OneListSeason such as GameEaster, true for a class derived from DropSeason. Places
// of neverKept that are not given stay 0, so Easter's {6518} becomes {6518, 0} and the other
// seasons pass two zeros.
template <class Season>
FestivalKeepRow Row(std::string_view member, const Season& season, const UpgradeList& list, int keepNode,
                    std::array<int, 2> neverKept = {}) {
  // Takes the address of the list, so the argument must be a reference to the season's own member,
  // as GetUpgrade and GetUpgrade2 return it; a temporary list would leave the pointer dangling
  // once the call ends.
  return {member, season.GameID, &list, keepNode, neverKept, Season::kDropsOnce};
}

}  // namespace

// Makes a fresh vector on each call, though its rows still see later changes to the lists through
// their pointers. The name, season, list and node of a row are paired by hand, so change them
// together. Five seasons pass GetUpgrade2, which leaves their level-up chain m_Upgrade1 out of the
// table.
std::vector<FestivalKeepRow> KeepRows(const SmallGameManager& games) {
  return {
      Row("Christmas", *games.Christmas, games.Christmas->GetUpgrade2(), 7147),
      Row("WorldHealthDay", *games.WorldHealthDay, games.WorldHealthDay->GetUpgrade2(), 7210),
      Row("Festival10032", *games.Festival10032, games.Festival10032->GetUpgrade2(), 7337),
      Row("NationalDay", *games.NationalDay, games.NationalDay->GetUpgrade2(), 7222),
      Row("Easter", *games.Easter, games.Easter->GetUpgrade(), 7146, {6518}),
      Row("Halloween", *games.Halloween, games.Halloween->GetUpgrade(), 7148),
      Row("ValentinesDay", *games.ValentinesDay, games.ValentinesDay->GetUpgrade(), 7149),
      Row("BusinessFestival", *games.BusinessFestival, games.BusinessFestival->GetUpgrade(), 7150),
      Row("LaborDay", *games.LaborDay, games.LaborDay->GetUpgrade(), 7157),
      Row("ChildrenDay", *games.ChildrenDay, games.ChildrenDay->GetUpgrade(), 7158),
      Row("DuanFestival", *games.DuanFestival, games.DuanFestival->GetUpgrade(), 7189),
      Row("ElectronicFestival", *games.ElectronicFestival, games.ElectronicFestival->GetUpgrade(), 7250),
      Row("Festival10020", *games.Festival10020, games.Festival10020->GetUpgrade2(), 7282),
      Row("Festival10013", *games.Festival10013, games.Festival10013->GetUpgrade(), 7255),
      Row("Festival10014", *games.Festival10014, games.Festival10014->GetUpgrade(), 7258),
      Row("Festival10015", *games.Festival10015, games.Festival10015->GetUpgrade(), 7260),
      Row("Festival10016", *games.Festival10016, games.Festival10016->GetUpgrade(), 7262),
      Row("Festival10017", *games.Festival10017, games.Festival10017->GetUpgrade(), 7273),
      Row("Festival10018", *games.Festival10018, games.Festival10018->GetUpgrade(), 7277),
      Row("Festival10019", *games.Festival10019, games.Festival10019->GetUpgrade(), 7279),
      Row("Festival10021", *games.Festival10021, games.Festival10021->GetUpgrade(), 7290),
      Row("Festival10022", *games.Festival10022, games.Festival10022->GetUpgrade(), 7293),
      Row("Festival10023", *games.Festival10023, games.Festival10023->GetUpgrade(), 7297),
      Row("Festival10024", *games.Festival10024, games.Festival10024->GetUpgrade(), 7301),
      Row("Festival10025", *games.Festival10025, games.Festival10025->GetUpgrade(), 7304),
      Row("Festival10026", *games.Festival10026, games.Festival10026->GetUpgrade(), 7307),
      Row("Festival10027", *games.Festival10027, games.Festival10027->GetUpgrade(), 7311),
      Row("Festival10028", *games.Festival10028, games.Festival10028->GetUpgrade(), 7315),
      Row("Festival10029", *games.Festival10029, games.Festival10029->GetUpgrade(), 7319),
      Row("Festival10030", *games.Festival10030, games.Festival10030->GetUpgrade(), 7323),
      Row("Festival10031", *games.Festival10031, games.Festival10031->GetUpgrade(), 7327),
      Row("Festival10033", *games.Festival10033, games.Festival10033->GetUpgrade(), 7344),
      Row("Festival10034", *games.Festival10034, games.Festival10034->GetUpgrade(), 7348),
      Row("Festival10035", *games.Festival10035, games.Festival10035->GetUpgrade(), 7357),
      Row("Festival10036", *games.Festival10036, games.Festival10036->GetUpgrade(), 7361),
      Row("Festival10037", *games.Festival10037, games.Festival10037->GetUpgrade(), 7366),
      Row("Festival10038", *games.Festival10038, games.Festival10038->GetUpgrade(), 7370),
      Row("Festival10039", *games.Festival10039, games.Festival10039->GetUpgrade(), 7375),
      Row("Festival10040", *games.Festival10040, games.Festival10040->GetUpgrade(), 7381),
      Row("Festival10041", *games.Festival10041, games.Festival10041->GetUpgrade(), 7386),
  };
}

}  // namespace seasons
