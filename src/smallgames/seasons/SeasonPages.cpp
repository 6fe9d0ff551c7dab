/*
 * Registers every season page under its FunType member with one of two shared layouts.
 * OneListPages and TwoListPages each pair a layout with a callback that adds the upgrade rows to
 * the page's lists, and RegisterSeasonPages decides which views go to which. Nodes are tied
 * together by path strings alone, so renaming one means changing the layout, its looks and the
 * FindChild calls together.
 */
#include "smallgames/seasons/SeasonPages.h"

#include "smallgames/core/PageTemplate.h"

namespace seasons {

namespace {

using smallgames::Join;
using smallgames::JoinLooks;
using smallgames::ListBlock;
using smallgames::ListBlockLooks;
using smallgames::PageShape;
using smallgames::PriceButton;
using smallgames::RuleBlock;
using smallgames::RuleBlockLooks;
using views::Look;
using W = views::Widget;

// The prefix is joined on as it stands, so it needs its own trailing slash: "View/" gives
// "View/FunctionText", and "" leaves the paths at the page's root.
std::vector<views::LookAt> Looks(const std::string& at) {
  return JoinLooks({RuleBlockLooks(at + "FunctionText"), ListBlockLooks(at + "Upgrade"), ListBlockLooks(at + "Upgrade2"),
                    {{at + "ButtonCloseNotCoin", Look::Quiet}}});
}

// The one-list page: the name, the rule block, the season's buffs and the
// open or end button, top to bottom.
const PageShape kOneList = {
    {0, 0, 960, 1560},
    Join({{{"Title", W::None, {0, 700, 640, 100}},
           {"Title/Text", W::Label},
           {"ButtonX", W::Button, {400, 700, 120, 120}}},
          RuleBlock("FunctionText", {0, 440, 900, 340}),
          ListBlock("Upgrade", {0, -110, 900, 720}, 330),
          PriceButton("ButtonOpen", {0, -620, 520, 170}),
          {{"ButtonCloseNotCoin", W::Button, {0, -620, 520, 170}}, {"ButtonCloseNotCoin/Text", W::Label}}}),
    Looks(""),
};

// The two-list page: everything but the close button under "View"; the chain and
// its level-up bar stand between the rule block and the rewards.
const PageShape kTwoLists = {
    {0, 0, 1020, 1840},
    Join({{{"ButtonX", W::Button, {430, 840, 120, 120}},
           {"View", W::None, {0, 0, 1020, 1840}},
           {"View/Title", W::None, {0, 840, 640, 100}},
           {"View/Title/Text", W::Label}},
          RuleBlock("View/FunctionText", {0, 620, 960, 300}),
          ListBlock("View/Upgrade", {0, 230, 960, 470}, 180),
          {{"View/BarThinBlue", W::None, {0, -85, 960, 150}},
           {"View/BarThinBlue/GameObject", W::None, {0, 0, 960, 150}},
           {"View/BarThinBlue/GameObject/Icon", W::Picture, {-410, 0, 110, 110}},
           {"View/BarThinBlue/GameObject/Name", W::Label, {-90, 38, 500, 56}},
           {"View/BarThinBlue/GameObject/Desc", W::Label, {-90, -30, 500, 80}},
           {"View/BarThinBlue/End", W::Label, {0, 0, 960, 150}}},
          PriceButton("View/BarThinBlue/GameObject/ButtonOpen", {340, 0, 260, 140}),
          ListBlock("View/Upgrade2", {0, -420, 960, 510}, 220),
          PriceButton("View/ButtonOpen", {0, -770, 520, 170}),
          {{"View/ButtonCloseNotCoin", W::Button, {0, -770, 520, 170}}, {"View/ButtonCloseNotCoin/Text", W::Label}}}),
    [] {
      // Adds the looks of the level-up bar, which only this layout has, to the shared ones. The
      // lambda is called on the spot, so kTwoLists can still be const.
      std::vector<views::LookAt> looks = Looks("View/");
      looks.push_back({"View/BarThinBlue/GameObject/Desc", Look::Note});
      looks.push_back({"View/BarThinBlue/GameObject/Name", Look::Line});
      return looks;
    }(),
};

// Also the cell size of the rewards on the two-list pages; only the chain uses kChainCell.
constexpr float kOneListCell = 96;
constexpr float kChainCell = 80;

// The views cannot be deduced, so the caller lists them explicitly, and the fold registers them in
// that order with the same layout and callback.
template <class... Pages>
void OneListPages() {
  const smallgames::PageExtra rows = [](engine::GameObject* page) {
    smallgames::AddUpgradeRows(page->FindChild("Upgrade/View/List"), kOneListCell);
  };
  (smallgames::Register<Pages>(Pages::kPage.page, kOneList, rows), ...);
}

template <class... Pages>
void TwoListPages() {
  // Both paths start with "View/" because this layout keeps its lists under that node, unlike the
  // one-list page.
  const smallgames::PageExtra rows = [](engine::GameObject* page) {
    smallgames::AddUpgradeRows(page->FindChild("View/Upgrade/View/List"), kChainCell);
    smallgames::AddUpgradeRows(page->FindChild("View/Upgrade2/View/List"), kOneListCell);
  };
  (smallgames::Register<Pages>(Pages::kPage.page, kTwoLists, rows), ...);
}

}  // namespace

// Gives 0 while there is no UserControl or its SData is null, so a page can ask before either is
// set.
double GoldHeld() {
  const UserControl* user = UserControl::Instance;
  return user && user->SData ? user->GetCoins(CoinType::GoldenCoin) : 0;
}

void RegisterSeasonPages() {
  OneListPages<GameEasterView, GameValentinesDayView, GameHalloweenView, GameBusinessFestivalView, GameLaborDayView,
               GameChildrenDayView, GameDuanFestivalView, GameElectronicFestivalView, GameFestival10013View,
               GameFestival10014View, GameFestival10015View, GameFestival10016View, GameFestival10017View,
               GameFestival10018View, GameFestival10019View, GameFestival10021View, GameFestival10022View,
               GameFestival10023View, GameFestival10024View, GameFestival10025View, GameFestival10026View,
               GameFestival10027View, GameFestival10028View, GameFestival10029View, GameFestival10030View,
               GameFestival10031View, GameFestival10033View, GameFestival10034View, GameFestival10035View,
               GameFestival10036View, GameFestival10037View, GameFestival10038View, GameFestival10039View,
               GameFestival10040View, GameFestival10041View>();
  // These are the five seasons whose rows in kRows fill in chain; a view listed here needs those
  // texts for its level-up bar.
  TwoListPages<GameChristmasView, GameWorldHealthDayView, GameNationalDayView, GameFestival10020View,
               GameFestival10032View>();
}

}  // namespace seasons
