/*
 * Supplies the season pages with their differing data from one compile-time table, so that pages
 * of the same shape can share their code. A page class passes its FunType member to PageRow, which
 * searches kRows and returns a reference to the matching row. That reference stays valid for the
 * whole run, because the table has static storage. Whatever a row does not name keeps the default
 * given in SeasonPageRow, so a change of default reaches each row that leaves the field out.
 */
#pragma once
// What tells the forty season pages apart: their texts, whether they follow the
// gold balance, how their open and end handlers are spelt and their click sounds.
// The two-list pages also name their chain's texts. One row per page, looked up
// by the page's FunType member when the page class is made.

#include <algorithm>
#include <iterator>

#include "config/FunType.h"
#include "config/TextType.h"

namespace seasons {

// Used by the five two-list rows, which fill in all four texts; in the one-list rows every member
// stays TextType::Empty. The chain is the list that LevelUp buys from, m_Upgrade1, so these texts
// are separate from those of the reward list, which sit directly in SeasonPageRow.
struct SeasonChainTexts {
  // The chain's list block: its title and its counter.
  TextType title = TextType::Empty;
  TextType counter = TextType::Empty;
  // The bar's buy button and the text that stands in the bar's place once the
  // chain is complete.
  TextType barLabel = TextType::Empty;
  TextType finished = TextType::Empty;
};

// An aggregate filled with designated initializers, which C++ requires in declaration order:
// moving a field here means reordering it in the rows as well, or they no longer compile. A new
// field with a default can be added without touching the rows. The default listTitle serves all
// the one-list rows, while four of the two-list rows replace it with EWaiJiaCheng.
struct SeasonPageRow {
  // The lookup key. It must be unique in the table, since PageRow stops at the first match and a
  // second row with the same page would never be used.
  FunType page = FunType::Empty;
  // The (second) list block: its title, the text under it and its counter.
  TextType listTitle = TextType::KaiQiXiaoGuo;
  TextType listText = TextType::Empty;
  // On a two-list page this belongs to the rewards, and the chain has a counter of its own:
  // Christmas has UpgradeNumChristmas2 here and UpgradeNumChristmas1 in chain.counter.
  TextType counterText = TextType::Empty;
  // The rule block: the festival or event title and the rule.
  TextType ruleTitle = TextType::Empty;
  // Can be shared between pages: WPText32 is the rule of eight of them, from Labor Day to
  // Festival10019, so rewording that text changes all eight.
  TextType ruleText = TextType::Empty;
  // The page also redraws on "GoldenCoinChange".
  bool followsGold = false;
  // The open and end handlers are CallbackButtonOpen and CallbackButtonClose
  // (else CallBakcButtonOpen and CallBakcButtonClose).
  bool callbackNames = false;
  // Every button plays DefaultButton (else the season sounds).
  bool plainSounds = false;
  // The two-list pages' chain.
  SeasonChainTexts chain = {};
};

namespace pagerows {
using T = TextType;
// The one-list pages come first and the five two-list pages last, but the lookup does not depend
// on the order. The flags are set row by row: Valentine's Day is the only page with plainSounds,
// and all five two-list pages set both followsGold and callbackNames. Easter, for example, names
// followsGold alone, so it redraws on gold changes but keeps the CallBakcButtonOpen spelling and
// the season sounds. A flag has to match the handler names its page really uses.
inline constexpr SeasonPageRow kRows[] = {
    {.page = FunType::GameEaster, .listText = T::Config40, .counterText = T::UpgradeNumEaster,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::Config41, .followsGold = true},
    {.page = FunType::GameValentinesDay, .listText = T::Config44, .counterText = T::UpgradeNumValentinesDay,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::Config45, .followsGold = true, .callbackNames = true,
     .plainSounds = true},
    {.page = FunType::GameHalloween, .listText = T::Config42, .counterText = T::UpgradeNumHalloween,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::Config43, .followsGold = true, .callbackNames = true},
    {.page = FunType::GameBusinessFestival, .listText = T::Config46, .counterText = T::UpgradeNumBusinessFestival,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::Config47, .followsGold = true, .callbackNames = true},
    {.page = FunType::GameLaborDay, .listText = T::WPText33, .counterText = T::UpgradeLaborDay,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32, .followsGold = true},
    {.page = FunType::GameChildrenDay, .listText = T::WPText31, .counterText = T::UpgradeChildrenDay,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32, .followsGold = true},
    {.page = FunType::GameDuanFestival, .listText = T::WPText89, .counterText = T::WPText90,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32},
    {.page = FunType::GameElectronicFestival, .listText = T::WPText174, .counterText = T::WPText175,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32},
    {.page = FunType::GameFestival10013, .listText = T::WPText176, .counterText = T::WPText177,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32},
    {.page = FunType::GameFestival10014, .listText = T::WPText178, .counterText = T::WPText179,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32},
    {.page = FunType::GameFestival10015, .listText = T::WPText180, .counterText = T::WPText181,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32},
    {.page = FunType::GameFestival10016, .listText = T::WPText183, .counterText = T::WPText184,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText182},
    {.page = FunType::GameFestival10017, .listText = T::WPText186, .counterText = T::WPText187,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText185},
    {.page = FunType::GameFestival10018, .listText = T::WPText190, .counterText = T::WPText191,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText189},
    {.page = FunType::GameFestival10019, .listText = T::WPText192, .counterText = T::WPText193,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText32},
    {.page = FunType::GameFestival10021, .listText = T::WPText201, .counterText = T::WPText203,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText202, .followsGold = true},
    {.page = FunType::GameFestival10022, .listText = T::WPText205, .counterText = T::WPText206,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText204},
    {.page = FunType::GameFestival10023, .listText = T::WPText208, .counterText = T::WPText209,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText207},
    {.page = FunType::GameFestival10024, .listText = T::WPText211, .counterText = T::WPText212,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText210},
    {.page = FunType::GameFestival10025, .listText = T::WPText213, .counterText = T::WPText215,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText214, .followsGold = true},
    {.page = FunType::GameFestival10026, .listText = T::WPText217, .counterText = T::WPText218,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText216},
    {.page = FunType::GameFestival10027, .listText = T::WPText219, .counterText = T::WPText221,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText220, .followsGold = true},
    {.page = FunType::GameFestival10028, .listText = T::WPText223, .counterText = T::WPText224,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText222},
    {.page = FunType::GameFestival10029, .listText = T::WPText225, .counterText = T::WPText227,
     .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText226, .followsGold = true},
    {.page = FunType::GameFestival10030, .listText = T::WPText229, .counterText = T::WPText230,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText228},
    {.page = FunType::GameFestival10031, .listText = T::WPText232, .counterText = T::WPText233,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText231},
    {.page = FunType::GameFestival10033, .listText = T::WPText242, .counterText = T::WPText243,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText241},
    {.page = FunType::GameFestival10034, .listText = T::WPText245, .counterText = T::WPText246,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText244},
    {.page = FunType::GameFestival10035, .listText = T::WPText248, .counterText = T::WPText249,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText247},
    {.page = FunType::GameFestival10036, .listText = T::WPText251, .counterText = T::WPText252,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText250},
    {.page = FunType::GameFestival10037, .listText = T::WPText254, .counterText = T::WPText255,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText253},
    {.page = FunType::GameFestival10038, .listText = T::WPText257, .counterText = T::WPText258,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText256},
    {.page = FunType::GameFestival10039, .listText = T::WPText260, .counterText = T::WPText261,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText259},
    {.page = FunType::GameFestival10040, .listText = T::WPText263, .counterText = T::WPText264,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText262},
    {.page = FunType::GameFestival10041, .listText = T::WPText266, .counterText = T::WPText267,
     .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText265},
    {.page = FunType::GameChristmas, .listTitle = T::EWaiJiaCheng, .listText = T::Config38,
     .counterText = T::UpgradeNumChristmas2, .ruleTitle = T::JieRiGuiZe, .ruleText = T::Config37, .followsGold = true,
     .callbackNames = true,
     .chain = {.title = T::ZhiZuoNianCai, .counter = T::UpgradeNumChristmas1, .barLabel = T::ZhiZuo,
               .finished = T::KaiFanLa}},
    {.page = FunType::GameWorldHealthDay, .listTitle = T::EWaiJiaCheng, .listText = T::WPText93,
     .counterText = T::WPText96, .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText92, .followsGold = true,
     .callbackNames = true,
     .chain = {.title = T::WPText94, .counter = T::WPText95, .barLabel = T::WPText98, .finished = T::WPText97}},
    {.page = FunType::GameNationalDay, .listTitle = T::EWaiJiaCheng, .listText = T::WPText107,
     .counterText = T::WPText109, .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText106, .followsGold = true,
     .callbackNames = true,
     .chain = {.title = T::WPText105, .counter = T::WPText108, .barLabel = T::WPText110, .finished = T::WPText111}},
    {.page = FunType::GameFestival10020, .listTitle = T::KaiQiXiaoGuo, .listText = T::WPText196,
     .counterText = T::WPText198, .ruleTitle = T::ShiJianGuiZe, .ruleText = T::WPText195, .followsGold = true,
     .callbackNames = true,
     .chain = {.title = T::WPText194, .counter = T::WPText197, .barLabel = T::WPText199, .finished = T::WPText200}},
    {.page = FunType::GameFestival10032, .listTitle = T::EWaiJiaCheng, .listText = T::WPText235,
     .counterText = T::WPText238, .ruleTitle = T::JieRiGuiZe, .ruleText = T::WPText234, .followsGold = true,
     .callbackNames = true,
     .chain = {.title = T::WPText236, .counter = T::WPText237, .barLabel = T::WPText240, .finished = T::WPText239}},
};
}  // namespace pagerows

// The row of page; the pages are made only for the forty season members.
constexpr const SeasonPageRow& PageRow(FunType page) {
  // The search result is dereferenced directly, so the page must have a row; in a constant
  // expression a page without one stops the build. The search is linear: GameHalloween is compared
  // with the Easter and Valentine's Day rows before its own, the third, matches.
  return *std::find_if(std::begin(pagerows::kRows), std::end(pagerows::kRows),
                       [page](const SeasonPageRow& row) { return row.page == page; });
}

}  // namespace seasons
