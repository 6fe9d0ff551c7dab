// The ad-rewards panel: its rows, top to bottom, are the 5-ads reward, the
// 10-bottle ad, the carnival's and the golden-coin popup's ad counters and the four
// arcade games, each with its name, its points on a bar with the exchange button
// beside it, and its play button with the day's plays under the ad icon.

#include "ui/PhilanthropistTemplates.h"

#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/TextAnchor.h"
#include "ui/PhilanthropistView.h"
#include "ui/ScrollPanels.h"
#include "ui/TemplateDressing.h"
#include "ui/ViewTemplates.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

constexpr float kRewardRow = 200, kCounterRow = 150, kGameRow = 230, kSpacing = 12;
constexpr float kContentHeight = 2 * kRewardRow + 2 * kCounterRow + 4 * kGameRow + 9 * kSpacing;
constexpr Box kRowButton{370, 0, 260, 170};
constexpr engine::Color kHoldColour{0.26f, 0.6f, 0.37f, 1};

// The four entries with the names they show, in the panel's order.
struct GameRow {
  const char* child;
  const char* name;
};
constexpr GameRow kGames[] = {{"Tessmove", "推箱迷阵`推箱迷陣`Tessmove"},
                              {"TwinBalls", "双子球`雙子球`TwinBalls"},
                              {"FifteenPuzlze", "数字华容道`數字華容道`Fifteen Puzzle"},
                              {"SmashOut", "碾压跑酷`碾壓跑酷`SmashOut"}};

// A hold-to-repeat button at path: a picture that takes the press, its words over it.
void AddHoldButton(std::vector<Piece>& pieces, const std::string& path, Box box) {
  pieces.push_back({path, W::Picture, box});
  pieces.push_back({path + "/Text", W::Label, {0, 0, box.width, box.height}});
}

// A bar at path with its fill and its label over it.
void AddBar(std::vector<Piece>& pieces, const std::string& path, Box box) {
  pieces.push_back({path, W::Slider, box});
  pieces.push_back({path + "/Fill Area", W::None});
  pieces.push_back({path + "/Fill Area/Fill", W::Picture});
  pieces.push_back({path + "/Text", W::Label, {0, 0, box.width, box.height}});
}

// A play or ad button "Button": the ad icon over its words.
void AddAdButton(std::vector<Piece>& pieces) {
  pieces.push_back({"Button", W::Button, kRowButton});
  pieces.push_back({"Button/Reward", W::None, {0, 0, kRowButton.width, kRowButton.height}});
  pieces.push_back({"Button/Reward/Image", W::Picture, {0, 45, 60, 60}});
  pieces.push_back({"Button/Reward/Text", W::Label, {0, -20, kRowButton.width, 120}});
}

// A content row called name below the rows placed so far.
class RowPlacer {
 public:
  explicit RowPlacer(GameObject* content) : content_(content) {}

  GameObject* Add(const std::string& name, float height, std::vector<Piece> pieces) {
    pieces.insert(pieces.begin(), {"", W::Picture, ContentRow(kContentHeight, top_, height)});
    top_ += height + kSpacing;
    GameObject* row = BuildShape(content_, name, pieces);
    Dress(row, {{"", Look::Inset}});
    return row;
  }

 private:
  GameObject* content_;
  float top_ = kSpacing;
};

void AddAdRewards(RowPlacer& rows) {
  std::vector<Piece> claim = {{"Text", W::Label, {-140, 45, 720, 70}}};
  AddBar(claim, "Bar", {-140, -45, 720, 50});
  AddHoldButton(claim, "Button", {370, 0, 260, 150});
  claim.push_back({"Button/Reward", W::None, {0, 0, 260, 150}});
  claim.push_back({"Button/Reward/Text", W::Label, {0, 0, 260, 150}});
  GameObject* reward = rows.Add("ADInfomation", kRewardRow, claim);
  Tint(reward, "Button", kHoldColour);
  FillSlider(reward, "Bar", "Fill Area/Fill");
  Style(reward, "Text", 36);
  Style(reward, "Bar/Text", 30, TextAnchor::MiddleCenter);
  Style(reward, "Button/Reward/Text", 48, TextAnchor::MiddleCenter);

  std::vector<Piece> ad = {{"Text", W::Label, {-140, 0, 720, 120}}};
  AddAdButton(ad);
  GameObject* bottles = rows.Add("Philanthropist", kRewardRow, ad);
  Style(bottles, "Text", 36);
  Style(bottles, "Button/Reward/Text", 34, TextAnchor::MiddleCenter);
  Icon(bottles, "Button/Reward/Image", "Video");

  for (const char* name : {"Carnival", "DevilsEye"}) {
    GameObject* counter = rows.Add(
        name, kCounterRow, {{"Text1", W::Label, {0, 30, 1000, 60}}, {"Text2", W::Label, {0, -35, 1000, 50}}});
    Style(counter, "Text1", 36);
    Style(counter, "Text2", 30);
  }
}

void AddGame(RowPlacer& rows, const GameRow& game) {
  std::vector<Piece> pieces = {{"Name", W::Label, {-200, 70, 600, 70}}, {"Text", W::Label, {-200, 10, 600, 50}}};
  AddBar(pieces, "Bar", {-290, -60, 420, 60});
  AddHoldButton(pieces, "Bar/Button", {330, 0, 180, 80});
  AddAdButton(pieces);
  GameObject* row = rows.Add(game.child, kGameRow, pieces);
  SetLabel(row, "Name", game.name);
  SetLabel(row, "Bar/Button/Text", "兑换`兌換`Trade");
  Style(row, "Name", 44);
  Style(row, "Text", 34);
  Style(row, "Bar/Text", 30, TextAnchor::MiddleCenter);
  Style(row, "Bar/Button/Text", 34, TextAnchor::MiddleCenter);
  Style(row, "Button/Reward/Text", 32, TextAnchor::MiddleCenter);
  Icon(row, "Button/Reward/Image", "Video");
  FillSlider(row, "Bar", "Fill Area/Fill");
  Tint(row, "Bar/Button", kHoldColour);
}

GameObject* BuildPhilanthropistView(GameObject* parent) {
  GameObject* panel = BuildScrollPanel(parent, "PhilanthropistView", kContentHeight);
  RowPlacer rows(panel->FindChild("View/Scroll View/Viewport/Content"));
  AddAdRewards(rows);
  for (const GameRow& game : kGames) AddGame(rows, game);
  panel->AddComponent<PhilanthropistView>();
  return panel;
}

}  // namespace

void RegisterPhilanthropistTemplates() {
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::PhilanthropistView), BuildPhilanthropistView);
}

}  // namespace views
