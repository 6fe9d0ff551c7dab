#include "smallgames/features/TopBarPages.h"

#include <string>
#include <vector>

#include "config/FunType.h"
#include "smallgames/core/PageTemplate.h"
#include "smallgames/features/GameCarnivalView.h"
#include "smallgames/features/GameChestView.h"
#include "smallgames/features/GameDoubleSpeedView.h"
#include "smallgames/features/GameMatchView.h"

namespace smallgames {

namespace {

using views::Look;
using W = views::Widget;

constexpr float kPanelWidth = 960;

// The page's heading across its top and the close button in its upper right
// corner, for a panel height high.
std::vector<views::Piece> Heading(float height) {
  const float y = height / 2 - 80;
  return {{"Title", W::None, {0, y, 640, 100}},
          {"Title/Text", W::Label},
          {"ButtonX", W::Button, {kPanelWidth / 2 - 80, y, 120, 120}}};
}

// A button with a reward or a price (ToolsUI::SetButton's "Reward").
std::vector<views::Piece> RewardButton(const std::string& at, views::Box box) {
  return {{at, W::Button, box},
          {at + "/Reward", W::None, views::kRewardGroup},
          {at + "/Reward/Image", W::Picture, views::kRewardIcon},
          {at + "/Reward/Text", W::Label, views::kRewardAmount}};
}

// The carnival: the picture's promise, the bar, the waiting note, the day's count
// and the three starts.
const PageShape kCarnival = {
    {0, 0, kPanelWidth, 1100},
    Join({Heading(1100),
          {{"Image", W::Picture, {0, 290, 880, 200}},
           {"Image/Text", W::Label, {0, 0, 840, 180}},
           {"Bar", W::Slider, {0, 120, 800, 70}},
           {"Bar/Text", W::Label},
           {"Text", W::Label, {0, 30, 860, 80}},
           {"ButtonDesc3", W::Label, {0, -60, 860, 80}},
           {"ButtonOpen", W::Button, {-215, -250, 380, 170}},
           {"ButtonOpen/Text", W::Label}},
          RewardButton("ButtonAD", {215, -250, 380, 170}),
          RewardButton("ButtonFree", {0, -250, 500, 170})}),
    {{"Image", Look::Inset}, {"Image/Text", Look::Paragraph}, {"Text", Look::Note}, {"ButtonDesc3", Look::Caption}},
};

// Double speed: the face with its promise, the rule, the node's note, the time
// left, the ad button and the day's count.
const PageShape kDoubleSpeed = {
    {0, 0, kPanelWidth, 1100},
    Join({Heading(1100),
          {{"Tips", W::Picture, {-300, 280, 200, 200}},
           {"Tips/Image", W::None, {460, 0, 560, 180}},
           {"Tips/Image/Text", W::Label},
           {"Text", W::Label, {0, 100, 860, 90}},
           {"Text2", W::Label, {0, 10, 860, 80}},
           {"Timer", W::None, {0, -80, 860, 80}},
           {"Timer/Text", W::Label},
           {"DayNumText", W::Label, {0, -400, 860, 70}}},
          RewardButton("ButtonAD", {0, -250, 520, 170})}),
    {{"Tips/Image/Text", Look::Paragraph}, {"Text2", Look::Note}, {"DayNumText", Look::Caption}},
};

// One chest kind's row under at: its name, the stock of the capacity with the
// capacity's buy button, the chest icon with the chest's buy button, the timer's
// badge and the opening button.
std::vector<views::Piece> ChestRow(const std::string& at, float y) {
  return {{at, W::Picture, {0, y, 900, 320}},
          {at + "/Name", W::Label, {-180, 110, 500, 70}},
          {at + "/Icon", W::Picture, {-330, -30, 180, 180}},
          {at + "/Icon/Button", W::Button, {60, -60, 80, 80}},
          {at + "/Badge", W::None, {-330, -130, 200, 50}},
          {at + "/Badge/Image", W::Picture, {0, 0, 200, 50}},
          {at + "/Badge/Image/Text", W::Label},
          {at + "/Num", W::None, {-20, -10, 260, 70}},
          {at + "/Num/Text", W::Label, {-40, 0, 180, 70}},
          {at + "/Num/Button", W::Button, {100, 0, 70, 70}}};
}

// The chests: the common and the rare row, the golden-key chest with its one- and
// ten-key openings, the keys held with the key ad, and the hint.
const PageShape kChest = {
    {0, 0, kPanelWidth, 1600},
    Join({Heading(1600),
          ChestRow("Item1", 450),
          {{"Item1/Button", W::Button, {280, -40, 280, 140}}, {"Item1/Button/Text", W::Label}},
          ChestRow("Item2", 100),
          RewardButton("Item2/Button", {280, -40, 280, 140}),
          RewardButton("Item2/ButtonAD", {280, -40, 280, 140}),
          {{"Item3", W::Picture, {0, -250, 900, 300}},
           {"Item3/Name", W::Label, {-180, 100, 500, 70}},
           {"Item3/Button", W::Button, {-120, -40, 300, 140}},
           {"Item3/Button2", W::Button, {240, -40, 300, 140}},
           {"GoldenKey", W::Picture, {-200, -500, 400, 110}},
           {"GoldenKey/Text", W::Label, {-20, 0, 240, 90}},
           {"GoldenKey/Button", W::Button, {150, 0, 90, 90}},
           {"Text", W::Label, {0, -650, 880, 110}}}}),
    {{"Item1", Look::Inset}, {"Item2", Look::Inset}, {"Item3", Look::Inset}, {"Text", Look::Note}},
};

// One output timer's block under at: the badge with the time left and its button.
std::vector<views::Piece> TimerBlock(const std::string& at, float y) {
  return Join({{{at, W::Picture, {0, y, 900, 300}},
                {at + "/Badge", W::None, {330, 90, 220, 60}},
                {at + "/Badge/Image", W::Picture, {0, 0, 220, 60}},
                {at + "/Badge/Image/Text", W::Label}},
               RewardButton(at + "/Button", {320, -50, 240, 130})});
}

// The challenge rewards: the two output timers and their factor, the level-clear
// reward, the daily keys and the keys held.
const PageShape kMatch = {
    {0, 0, kPanelWidth, 1500},
    Join({Heading(1500),
          TimerBlock("Item1", 450),
          {{"Item1/Text", W::Label, {-120, 60, 620, 160}}, {"Item1/Text2", W::Label, {-120, -90, 620, 60}}},
          TimerBlock("Item2", 120),
          {{"Text", W::Label, {0, -80, 860, 80}},
           {"Rewerd", W::Label, {-120, -230, 620, 130}},
           {"Ulock", W::Label, {-120, -400, 620, 130}},
           {"GoldenKey", W::Picture, {0, -580, 400, 100}},
           {"GoldenKey/Text", W::Label}},
          RewardButton("Rewerd/Button", {440, 0, 240, 120}),
          RewardButton("Ulock/Button", {440, 0, 240, 120})}),
    {{"Item1", Look::Inset},
     {"Item2", Look::Inset},
     {"Item1/Text", Look::Paragraph},
     {"Item1/Text2", Look::Caption},
     {"Text", Look::Title},
     {"Rewerd", Look::Line},
     {"Ulock", Look::Line}},
};

}  // namespace

void RegisterTopBarPages() {
  Register<GameMatchView>(FunType::GameMatch, kMatch);
  Register<GameChestView>(FunType::GameChest, kChest);
  Register<GameCarnivalView>(FunType::GameCarnival, kCarnival);
  Register<GameDoubleSpeedView>(FunType::GameDoubleSpeed, kDoubleSpeed);
}

}  // namespace smallgames
