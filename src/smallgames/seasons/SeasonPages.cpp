#include "smallgames/seasons/SeasonPages.h"

#include "smallgames/core/PageTemplate.h"

namespace seasons {

namespace {

using smallgames::PageShape;
using views::Look;
using W = views::Widget;

// A buff-list block and the open and end buttons, as both page kinds hold them
// (below prefix); the rule block is the feature title block.
// A buff list: its title and description, the rows' grid, the shared description
// and the owned count, top to bottom in box. The block's "View" holds all but the
// title; its pieces stand in the view's own coordinates.
std::vector<views::Piece> ListBlock(const std::string& at, views::Box box, float listHeight) {
  const float half = box.height / 2;
  constexpr float kTitle = 140, kGap = 10, kText = 80, kNum = 50;
  const float viewY = -kTitle / 2;  // the view's centre in the block
  const float listY = half - kTitle - kGap - listHeight / 2;
  const float textY = listY - listHeight / 2 - kGap - kText / 2;
  const float numY = textY - kText / 2 - kNum / 2;
  return {{at, W::None, box},
          {at + "/Title", W::None, {0, half - kTitle / 2, box.width, kTitle}},
          {at + "/Title/Text", W::Label, {0, 40, box.width - 20, 56}},
          {at + "/Title/Desc", W::Label, {0, -25, box.width - 20, 84}},
          {at + "/View", W::None, {0, viewY, box.width, box.height - kTitle}},
          {at + "/View/List", W::None, {0, listY - viewY, box.width - 20, listHeight}},
          {at + "/View/Text", W::Label, {0, textY - viewY, box.width - 20, kText}},
          {at + "/View/Num", W::None, {0, numY - viewY, box.width - 20, kNum}},
          {at + "/View/Num/Text", W::Label}};
}

std::vector<views::Piece> PriceButton(const std::string& at, views::Box box) {
  return {{at, W::Button, box},
          {at + "/Text", W::Label, {0, box.height / 4, box.width - 20, box.height / 2 - 10}},
          {at + "/Num", W::None, {0, -box.height / 4, box.width - 20, box.height / 2}},
          {at + "/Num/Reward", W::None, views::kRewardGroup},
          {at + "/Num/Reward/Image", W::Picture, {-95, 0, 60, 60}},
          {at + "/Num/Reward/Text", W::Label, {45, 0, 190, 70}}};
}

std::vector<views::Piece> Join(std::initializer_list<std::vector<views::Piece>> parts) {
  std::vector<views::Piece> pieces;
  for (const auto& part : parts) pieces.insert(pieces.end(), part.begin(), part.end());
  return pieces;
}

std::vector<views::LookAt> Looks(const std::string& at) {
  return {{at + "FunctionText/Title/StateStart/Text", Look::Caption},
          {at + "FunctionText/Title/StateNot/Text", Look::Caption},
          {at + "FunctionText/Desc", Look::Paragraph},
          {at + "Upgrade/Title/Desc", Look::Caption},
          {at + "Upgrade/View/Num/Text", Look::Caption},
          {at + "Upgrade2/Title/Desc", Look::Caption},
          {at + "Upgrade2/View/Num/Text", Look::Caption},
          {at + "ButtonCloseNotCoin", Look::Quiet}};
}

// The one-list page: the name, the rule block, the season's buffs and the
// open or end button, top to bottom.
const PageShape kOneList = {
    {0, 0, 960, 1560},
    Join({{{"Title", W::None, {0, 700, 640, 100}},
           {"Title/Text", W::Label},
           {"ButtonX", W::Button, {400, 700, 120, 120}}},
          views::FunctionTextBlock("FunctionText", {0, 440, 900, 340}),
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
          views::FunctionTextBlock("View/FunctionText", {0, 620, 960, 300}),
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
      std::vector<views::LookAt> looks = Looks("View/");
      looks.push_back({"View/BarThinBlue/GameObject/Desc", Look::Note});
      looks.push_back({"View/BarThinBlue/GameObject/Name", Look::Line});
      return looks;
    }(),
};

constexpr float kOneListCell = 96;
constexpr float kChainCell = 80;

template <class... Pages>
void OneListPages() {
  const smallgames::PageExtra rows = [](engine::GameObject* page) {
    smallgames::AddUpgradeRows(page->FindChild("Upgrade/View/List"), kOneListCell);
  };
  (smallgames::Register<Pages>(Pages::kPage.page, kOneList, rows), ...);
}

template <class... Pages>
void TwoListPages() {
  const smallgames::PageExtra rows = [](engine::GameObject* page) {
    smallgames::AddUpgradeRows(page->FindChild("View/Upgrade/View/List"), kChainCell);
    smallgames::AddUpgradeRows(page->FindChild("View/Upgrade2/View/List"), kOneListCell);
  };
  (smallgames::Register<Pages>(Pages::kPage.page, kTwoLists, rows), ...);
}

}  // namespace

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
  TwoListPages<GameChristmasView, GameWorldHealthDayView, GameNationalDayView, GameFestival10020View,
               GameFestival10032View>();
}

}  // namespace seasons
