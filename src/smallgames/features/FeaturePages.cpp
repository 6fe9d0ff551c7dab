#include "smallgames/features/FeaturePages.h"

#include <string>
#include <vector>

#include "config/FunType.h"
#include "platform/engine/GameObject.h"
#include "platform/feedback/Countdown.h"
#include "smallgames/core/PageTemplate.h"
#include "smallgames/features/GameCandyBarView.h"
#include "smallgames/features/GameDevilsEyeView.h"
#include "smallgames/features/GameGoldSwitchView.h"
#include "smallgames/features/GameNewsView.h"
#include "smallgames/features/GameResearchView.h"
#include "smallgames/features/GameShiningVeilView.h"

namespace smallgames {

namespace {

using views::Look;
using W = views::Widget;

constexpr float kPanelWidth = 960;
constexpr float kBlockWidth = 900;
constexpr float kCell = 96;

// The page's heading across its top and the close button in its upper right
// corner, for a panel height high.
std::vector<views::Piece> Heading(const std::string& at, float height) {
  const float y = height / 2 - 80;
  return {{at + "Title", W::None, {0, y, 640, 100}},
          {at + "Title/Text", W::Label},
          {at + "ButtonX", W::Button, {kPanelWidth / 2 - 80, y, 120, 120}}};
}

// A button that pays or grants bottles (ToolsUI::SetButton's "Reward").
std::vector<views::Piece> BottleButton(const std::string& at, views::Box box) {
  return {{at, W::Button, box},
          {at + "/Reward", W::None, views::kRewardGroup},
          {at + "/Reward/Image", W::Picture, views::kRewardIcon},
          {at + "/Reward/Text", W::Label, views::kRewardAmount}};
}

// A label with a box of its own.
std::vector<views::Piece> Label(const std::string& at, views::Box box) { return {{at, W::Label, box}}; }

std::vector<views::LookAt> BlockLooks(const std::string& at) {
  return JoinLooks({RuleBlockLooks(at + "FunctionText"),
                    RuleBlockLooks(at + "FunctionText2"),
                    ListBlockLooks(at + "Upgrade"),
                    {{at + "Text2", Look::Note}, {at + "Timer/Text", Look::Caption}}});
}

// The golden coins: the rule and the upgrades, top to bottom.
const PageShape kDevilsEye = {
    {0, 0, kPanelWidth, 1300},
    Join({Heading("", 1300), RuleBlock("FunctionText", {0, 300, kBlockWidth, 360}),
          ListBlock("Upgrade", {0, -250, kBlockWidth, 700}, 330)}),
    BlockLooks(""),
};

// Research: the step and its buff, the chain, the cool-down bar with its countdown
// and the buy button.
const PageShape kResearch = {
    {0, 0, kPanelWidth, 1700},
    Join({Heading("", 1700),
          {{"FunctionText", W::None, {0, 560, kBlockWidth, 300}},
           {"FunctionText/Title", W::None, {0, 105, kBlockWidth, 80}},
           {"FunctionText/Title/Text", W::Label, {40, 0, kBlockWidth - 120, 80}},
           {"FunctionText/Title/Icon", W::Picture, {-kBlockWidth / 2 + 50, 0, 70, 70}},
           {"FunctionText/Desc", W::Label, {0, -45, kBlockWidth - 20, 190}}},
          ListBlock("Upgrade", {0, 40, kBlockWidth, 680}, 340),
          {{"BarBig", W::Slider, {0, -400, 800, 70}}, {"BarBig/Timer", W::Label, {0, 0, 300, 60}}},
          PriceButton("ButtonOpen", {0, -620, 520, 170})}),
    BlockLooks(""),
};

// A news ticker, everything under "View": the rule and the 26 buffs.
const PageShape kNews = {
    {0, 0, kPanelWidth, 1500},
    Join({{{"View", W::None, {0, 0, kPanelWidth, 1500}}},
          Heading("View/", 1500),
          RuleBlock("View/FunctionText", {0, 470, kBlockWidth, 300}),
          ListBlock("View/Upgrade", {0, -180, kBlockWidth, 880}, 470)}),
    BlockLooks("View/"),
};

// The boost layout with upgrades: the rule, the upgrades, the length note, the
// remaining time and the two paying buttons, under at.
std::vector<views::Piece> BoostWithUpgrades(const std::string& at) {
  return Join({Heading(at, 1500),
               RuleBlock(at + "FunctionText", {0, 480, kBlockWidth, 300}),
               ListBlock(at + "Upgrade", {0, 20, kBlockWidth, 560}, 130),
               Label(at + "Text2", {0, -300, 860, 70}),
               {{at + "Timer", W::None, {0, -380, 860, 70}}, {at + "Timer/Text", W::Label}},
               {{at + "Buttons", W::None, {0, -580, kBlockWidth, 170}}},
               BottleButton(at + "Buttons/ButtonPlay", {-230, 0, 400, 170}),
               BottleButton(at + "Buttons/ButtonPlay2", {230, 0, 400, 170})});
}

// The gold switch: "View1" before its node (the rule, the hint at its magic, the
// length note, the remaining time and one paying button), "View2" after it.
const PageShape kGoldSwitch = {
    {0, 0, kPanelWidth, 1500},
    Join({{{"View1", W::None, {0, 0, kPanelWidth, 1500}}},
          Heading("View1/", 1500),
          RuleBlock("View1/FunctionText", {0, 440, kBlockWidth, 340}),
          RuleBlock("View1/FunctionText2", {0, 60, kBlockWidth, 340}),
          Label("View1/Text2", {0, -200, 860, 70}),
          {{"View1/Timer", W::None, {0, -300, 860, 70}}, {"View1/Timer/Text", W::Label}},
          BottleButton("View1/ButtonPlay", {0, -560, 520, 170}),
          {{"View2", W::None, {0, 0, kPanelWidth, 1500}}},
          BoostWithUpgrades("View2/")}),
    JoinLooks({BlockLooks("View1/"), BlockLooks("View2/")}),
};

const PageShape kShiningVeil = {{0, 0, kPanelWidth, 1500}, BoostWithUpgrades(""), BlockLooks("")};

// The candy bar: the rule, the running or spent note, the hour's bar with its
// countdown and the paying button.
const PageShape kCandyBar = {
    {0, 0, kPanelWidth, 1100},
    Join({Heading("", 1100),
          RuleBlock("FunctionText", {0, 270, kBlockWidth, 340}),
          Label("Text1", {0, 30, 860, 80}),
          Label("Text2", {0, 30, 860, 80}),
          {{"BarThinYellow", W::Slider, {0, -90, 800, 70}}, {"BarThinYellow/Timer", W::Label, {0, 0, 300, 60}}},
          BottleButton("ButtonOpen", {0, -330, 520, 170})}),
    BlockLooks(""),
};

// The cool-down's and the hour's timers carry a countdown display.
void ResearchParts(engine::GameObject* page) {
  AddUpgradeRows(page->FindChild("Upgrade/View/List"), kCell);
  page->FindChild("BarBig/Timer")->AddComponent<engine::Countdown>();
}

void CandyBarParts(engine::GameObject* page) {
  page->FindChild("BarThinYellow/Timer")->AddComponent<engine::Countdown>();
}

}  // namespace

void RegisterFeaturePages() {
  Register<GameDevilsEyeView>(FunType::GameDevilsEye, kDevilsEye, [](engine::GameObject* page) {
    AddUpgradeRows(page->FindChild("Upgrade/View/List"), kCell);
  });
  Register<GameResearchView>(FunType::GameResearch, kResearch, ResearchParts);
  const PageExtra newsRows = [](engine::GameObject* page) {
    AddUpgradeRows(page->FindChild("View/Upgrade/View/List"), kCell);
  };
  Register<GameNewsView>(FunType::GameNews, kNews, newsRows);
  Register<GameNews2View>(FunType::GameNews2, kNews, newsRows);
  Register<GameGoldSwitchView>(FunType::GameGoldSwitch, kGoldSwitch, [](engine::GameObject* page) {
    AddUpgradeRows(page->FindChild("View2/Upgrade/View/List"), kCell);
  });
  Register<GameShiningVeilView>(FunType::GameShiningVeil, kShiningVeil, [](engine::GameObject* page) {
    AddUpgradeRows(page->FindChild("Upgrade/View/List"), kCell);
  });
  Register<GameCandyBarView>(FunType::GameCandyBar, kCandyBar, CandyBarParts);
}

}  // namespace smallgames
