/*
 * Ties each season class to the SmallGameManager member that holds its season, as aliases of two
 * page templates. GameSeasonView serves the 35 seasons with one list, and GameSeasonChainView the
 * five with two: Christmas, WorldHealthDay, NationalDay, Festival10020 and Festival10032. Class
 * and member are both template arguments, so the pairing is fixed at compile time, each page is a
 * type of its own, and class and member on a line have to name the same season. The numbered
 * festivals run from 10013 to 10041, and the two not found in the first group, 10020 and 10032,
 * stand in the second.
 */
#pragma once
// The forty season pages, each named after its season's FunType member, and the
// registration of their templates "UIPrefabs/SmallGameView/<member>" (part of the
// resource catalogue).

#include "smallgames/seasons/GameSeasonView.h"

// The one-list pages.
using GameEasterView = GameSeasonView<GameEaster, &SmallGameManager::Easter>;
using GameValentinesDayView = GameSeasonView<GameValentinesDay, &SmallGameManager::ValentinesDay>;
using GameHalloweenView = GameSeasonView<GameHalloween, &SmallGameManager::Halloween>;
using GameBusinessFestivalView = GameSeasonView<GameBusinessFestival, &SmallGameManager::BusinessFestival>;
using GameLaborDayView = GameSeasonView<GameLaborDay, &SmallGameManager::LaborDay>;
using GameChildrenDayView = GameSeasonView<GameChildrenDay, &SmallGameManager::ChildrenDay>;
using GameDuanFestivalView = GameSeasonView<GameDuanFestival, &SmallGameManager::DuanFestival>;
using GameElectronicFestivalView = GameSeasonView<GameElectronicFestival, &SmallGameManager::ElectronicFestival>;
using GameFestival10013View = GameSeasonView<GameFestival10013, &SmallGameManager::Festival10013>;
using GameFestival10014View = GameSeasonView<GameFestival10014, &SmallGameManager::Festival10014>;
using GameFestival10015View = GameSeasonView<GameFestival10015, &SmallGameManager::Festival10015>;
using GameFestival10016View = GameSeasonView<GameFestival10016, &SmallGameManager::Festival10016>;
using GameFestival10017View = GameSeasonView<GameFestival10017, &SmallGameManager::Festival10017>;
using GameFestival10018View = GameSeasonView<GameFestival10018, &SmallGameManager::Festival10018>;
using GameFestival10019View = GameSeasonView<GameFestival10019, &SmallGameManager::Festival10019>;
using GameFestival10021View = GameSeasonView<GameFestival10021, &SmallGameManager::Festival10021>;
using GameFestival10022View = GameSeasonView<GameFestival10022, &SmallGameManager::Festival10022>;
using GameFestival10023View = GameSeasonView<GameFestival10023, &SmallGameManager::Festival10023>;
using GameFestival10024View = GameSeasonView<GameFestival10024, &SmallGameManager::Festival10024>;
using GameFestival10025View = GameSeasonView<GameFestival10025, &SmallGameManager::Festival10025>;
using GameFestival10026View = GameSeasonView<GameFestival10026, &SmallGameManager::Festival10026>;
using GameFestival10027View = GameSeasonView<GameFestival10027, &SmallGameManager::Festival10027>;
using GameFestival10028View = GameSeasonView<GameFestival10028, &SmallGameManager::Festival10028>;
using GameFestival10029View = GameSeasonView<GameFestival10029, &SmallGameManager::Festival10029>;
using GameFestival10030View = GameSeasonView<GameFestival10030, &SmallGameManager::Festival10030>;
using GameFestival10031View = GameSeasonView<GameFestival10031, &SmallGameManager::Festival10031>;
using GameFestival10033View = GameSeasonView<GameFestival10033, &SmallGameManager::Festival10033>;
using GameFestival10034View = GameSeasonView<GameFestival10034, &SmallGameManager::Festival10034>;
using GameFestival10035View = GameSeasonView<GameFestival10035, &SmallGameManager::Festival10035>;
using GameFestival10036View = GameSeasonView<GameFestival10036, &SmallGameManager::Festival10036>;
using GameFestival10037View = GameSeasonView<GameFestival10037, &SmallGameManager::Festival10037>;
using GameFestival10038View = GameSeasonView<GameFestival10038, &SmallGameManager::Festival10038>;
using GameFestival10039View = GameSeasonView<GameFestival10039, &SmallGameManager::Festival10039>;
using GameFestival10040View = GameSeasonView<GameFestival10040, &SmallGameManager::Festival10040>;
using GameFestival10041View = GameSeasonView<GameFestival10041, &SmallGameManager::Festival10041>;

// The two-list pages.
using GameChristmasView = GameSeasonChainView<GameChristmas, &SmallGameManager::Christmas>;
using GameWorldHealthDayView = GameSeasonChainView<GameWorldHealthDay, &SmallGameManager::WorldHealthDay>;
using GameNationalDayView = GameSeasonChainView<GameNationalDay, &SmallGameManager::NationalDay>;
using GameFestival10020View = GameSeasonChainView<GameFestival10020, &SmallGameManager::Festival10020>;
using GameFestival10032View = GameSeasonChainView<GameFestival10032, &SmallGameManager::Festival10032>;

namespace seasons {

// Has to run for the templates to be registered, since the aliases above only name types: they
// create no object and execute nothing at start-up. The call takes no argument and returns
// nothing, so a caller gets no sign of how it went. A season added to this header therefore needs
// two things, an alias in the group that fits its number of lists and a registration of its
// template. The group matters because the two templates are different types: moving
// GameFestival10020View, for instance, to GameSeasonView would make it a one-list page although
// its season has two lists.
void RegisterSeasonPages();

}  // namespace seasons
