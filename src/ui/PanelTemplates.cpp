#include "ui/PanelTemplates.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "toolkit/ToolsManager.h"
#include "ui/BuffItem.h"
#include "ui/BuffsView.h"
#include "ui/BuildingItem.h"
#include "ui/BuildingsView.h"
#include "ui/ShowBuffsView.h"
#include "ui/TopButtonBarView.h"
#include "ui/TemplateShapes.h"
#include "ui/UpgradeItem.h"
#include "ui/ViewTemplates.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

constexpr engine::Color kPanelColour{0.11f, 0.12f, 0.16f, 0.94f};
constexpr engine::Color kTitleColour{0.2f, 0.23f, 0.32f, 1};
constexpr engine::Color kRowColour{0.22f, 0.2f, 0.18f, 1};
constexpr engine::Color kBadgeColour{0.55f, 0.25f, 0.6f, 1};
constexpr engine::Color kGainColour{0.3f, 0.95f, 0.35f, 1};
// The lower panels stand between the field and the tab bar until the field places them.
constexpr float kPanelTopAboveCentre = 160, kPanelHeight = 900;
constexpr engine::ui::Rect kListRect{20, 10, 1040, 790};
constexpr float kRowSpacing = 10;

void Tint(GameObject* root, const char* path, engine::Color colour) {
  if (auto* image = MakePath(root, path)->GetComponent<engine::ui::Image>()) image->color = colour;
}

// A fixed label of a template, given in its language forms ("简体`繁體`English").
void SetLabel(GameObject* root, const char* path, std::string_view forms) {
  MakePath(root, path)->GetComponent<engine::ui::Text>()->text =
      ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage(forms));
}

engine::Handle<GameObject> At(GameObject* root, const char* path) { return MakePath(root, path)->handle(); }

// A lower panel: spread across the screen, hanging from kPanelTopAboveCentre, with
// its content "View", the title strip and the list.
GameObject* BuildLowerPanel(GameObject* parent, const std::string& name, std::vector<Piece> pieces,
                            std::vector<Placement> placements) {
  pieces.insert(pieces.begin(), {{"View", W::Picture}, {"View/Title", W::Picture}, {"View/Title/Text", W::Label}});
  GameObject* panel = BuildShape(parent, name, pieces);
  auto* rect = engine::ui::GetRectTransform(panel);
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({1, 0.5f});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, kPanelHeight});
  rect->SetAnchoredPosition({0, kPanelTopAboveCentre});
  Stretch(panel->FindChild("View"));
  placements.insert(placements.begin(),
                    {{"View/Title", {0, 810, 1080, 90}}, {"View/Title/Text", {30, 0, 700, 90}, 44, TextAnchor::MiddleLeft}});
  LayOut(panel, placements);
  Tint(panel, "View", kPanelColour);
  Tint(panel, "View/Title", kTitleColour);
  return panel;
}

// A recycling list of rows made by row: the scroll view, its clipping viewport and
// the content the list lays out.
GameObject* BuildList(GameObject* parent, engine::ui::Rect rect, engine::ObjectBuilder row) {
  GameObject* view = MakePath(parent, "Vertical Scroll View");
  Place(view, rect);
  view->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.2f};
  GameObject* viewport = MakePath(view, "Viewport");
  Stretch(viewport);
  viewport->AddComponent<engine::ui::Image>();
  viewport->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->SetViewport(viewport);
  scroll->SetContent(MakePath(viewport, "Content"));
  auto* list = view->AddComponent<engine::ui::RecyclingScrollList>();
  list->spacing = kRowSpacing;
  list->paddingTop = kRowSpacing;
  list->SetRowTemplate(std::move(row));
  return view;
}

// A row of the width of the list.
GameObject* BuildRow(GameObject* parent, const std::string& name, float height, const std::vector<Piece>& pieces,
                     const std::vector<Placement>& placements) {
  GameObject* row = BuildShape(parent, name, pieces);
  engine::ui::GetRectTransform(row)->SetSizeDelta({kListRect.width, height});
  LayOut(row, placements);
  Tint(row, "", kRowColour);
  return row;
}

GameObject* BuildBuildingItem(GameObject* parent) {
  GameObject* row = BuildRow(
      parent, "BuildingItem", 150,
      {{"", W::Picture}, {"ItemIcon", W::Button}, {"ItemIcon/Image", W::Picture}, {"ItemIcon/Quality", W::Picture},
       {"ItemIcon/Quality/Text", W::Label}, {"Name", W::Label}, {"Bar", W::Slider}, {"Bar/Text", W::Label},
       {"TimeProduce", W::Label}, {"TimeProduceGain", W::Label}, {"ButtonBuy", W::Button},
       {"ButtonBuy/Num", W::Label}, {"ButtonBuy/Coin", W::Label}},
      {{"ItemIcon", {10, 15, 120, 120}},
       {"ItemIcon/Image", {10, 10, 100, 100}},
       {"ItemIcon/Quality", {55, 0, 75, 40}},
       {"ItemIcon/Quality/Text", {0, 0, 75, 40}, 26, TextAnchor::MiddleCenter},
       {"Name", {150, 95, 420, 50}, 38, TextAnchor::MiddleLeft},
       {"Bar", {150, 60, 400, 30}},
       {"Bar/Text", {0, 0, 400, 30}, 24, TextAnchor::MiddleCenter},
       {"TimeProduce", {150, 8, 420, 48}, 32, TextAnchor::MiddleLeft},
       {"TimeProduceGain", {570, 95, 250, 50}, 30, TextAnchor::MiddleRight},
       {"ButtonBuy", {830, 15, 200, 120}},
       {"ButtonBuy/Num", {0, 68, 200, 45}, 32, TextAnchor::MiddleCenter},
       {"ButtonBuy/Coin", {0, 10, 200, 58}, 34, TextAnchor::MiddleCenter}});
  Tint(row, "ItemIcon/Quality", kBadgeColour);
  MakePath(row, "TimeProduceGain")->GetComponent<engine::ui::Text>()->color = kGainColour;
  auto* item = row->AddComponent<BuildingItem>();
  item->m_ButtonTr = At(row, "ButtonBuy");
  item->TextNum = At(row, "ButtonBuy/Num");
  item->TextBuyCoin = At(row, "ButtonBuy/Coin");
  item->TextTimeProduce = At(row, "TimeProduceGain");
  item->ItemIconButtonTr = At(row, "ItemIcon");
  item->ItemIconImage = At(row, "ItemIcon/Image");
  item->ItemIconQuality = At(row, "ItemIcon/Quality");
  item->ItemIconQualityText = At(row, "ItemIcon/Quality/Text");
  item->Name = At(row, "Name");
  item->TimeProduce = At(row, "TimeProduce");
  item->ItemIconBar = At(row, "Bar");
  item->ItemIconBarText = At(row, "Bar/Text");
  return row;
}

GameObject* BuildBuildingsView(GameObject* parent) {
  GameObject* panel = BuildLowerPanel(parent, "BuildingsView", {{"View/Button", W::Button}, {"View/Button/Text", W::Label}},
                                      {{"View/Button", {860, 815, 200, 80}},
                                       {"View/Button/Text", {0, 0, 200, 80}, 40, TextAnchor::MiddleCenter}});
  BuildList(panel->FindChild("View"), kListRect, BuildBuildingItem);
  panel->AddComponent<BuildingsView>();
  return panel;
}

GameObject* BuildUpgradeItem(GameObject* parent) {
  GameObject* row = BuildRow(
      parent, "UpgradeItem", 170,
      {{"", W::Picture}, {"Icon", W::Picture}, {"Name", W::Label}, {"Label2", W::Picture}, {"Label2/Name", W::Label},
       {"Label2/Desc", W::Label}, {"Desc", W::Label}, {"ButtonBuy", W::Button}, {"ButtonBuy/Coin", W::Label}},
      {{"Icon", {10, 25, 120, 120}},
       {"Name", {150, 115, 420, 48}, 36, TextAnchor::MiddleLeft},
       {"Label2", {580, 115, 240, 48}},
       {"Label2/Name", {0, 0, 90, 48}, 26, TextAnchor::MiddleCenter},
       {"Label2/Desc", {90, 0, 150, 48}, 22, TextAnchor::MiddleLeft},
       {"Desc", {150, 8, 660, 104}, 28, TextAnchor::UpperLeft},
       {"ButtonBuy", {830, 25, 200, 120}},
       {"ButtonBuy/Coin", {0, 0, 200, 120}, 34, TextAnchor::MiddleCenter}});
  auto* item = row->AddComponent<UpgradeItem>();
  item->m_ButtonTr = At(row, "ButtonBuy");
  item->Name = At(row, "Name");
  item->ItemIcon = At(row, "Icon");
  item->Label2 = At(row, "Label2");
  item->Label2Text = At(row, "Label2/Name");
  item->Label2Text2 = At(row, "Label2/Desc");
  item->Label2Image = At(row, "Label2");
  item->Desc = At(row, "Desc");
  item->TextBuyCoin = At(row, "ButtonBuy/Coin");
  return row;
}

GameObject* BuildBuffsView(GameObject* parent) {
  GameObject* panel = BuildLowerPanel(
      parent, "BuffsView",
      {{"View/Num", W::Label}, {"View/Button", W::Button}, {"View/Button/Text", W::Label}, {"View/ButtonBuy", W::Button},
       {"View/ButtonBuy/Text", W::Label}},
      {{"View/Num", {420, 815, 220, 80}, 34, TextAnchor::MiddleCenter},
       {"View/ButtonBuy", {650, 815, 200, 80}},
       {"View/ButtonBuy/Text", {0, 0, 200, 80}, 36, TextAnchor::MiddleCenter},
       {"View/Button", {860, 815, 200, 80}},
       {"View/Button/Text", {0, 0, 200, 80}, 36, TextAnchor::MiddleCenter}});
  // The book button shows the book's name; its binding keeps the label.
  SetLabel(panel, "View/Button/Text", "图鉴`圖鑑`Book");
  BuildList(panel->FindChild("View"), kListRect, BuildUpgradeItem);
  panel->AddComponent<BuffsView>();
  return panel;
}

GameObject* BuildBuffItem(GameObject* parent) {
  GameObject* row =
      BuildRow(parent, "BuffItem", 140, {{"", W::Picture}, {"Icon", W::Picture}, {"Name", W::Label}, {"Desc", W::Label}},
               {{"Icon", {10, 10, 120, 120}},
                {"Name", {150, 84, 870, 48}, 36, TextAnchor::MiddleLeft},
                {"Desc", {150, 6, 870, 76}, 28, TextAnchor::UpperLeft}});
  auto* item = row->AddComponent<BuffItem>();
  item->Icon = At(row, "Icon");
  item->Name = At(row, "Name");
  item->Desc = At(row, "Desc");
  return row;
}

// A feature button of the top bar at x in its group, captioned, with the pieces of
// its live label below the caption.
struct TopButton {
  const char* path;
  float x;
  const char* caption;
  std::vector<Piece> pieces;
};

GameObject* BuildTopButtonBarView(GameObject* parent) {
  constexpr float kButton = 130;
  const TopButton buttons[] = {
      {"Lift/ButtonDoubleSpeed", 5, "双倍速度`雙倍速度`Double speed", {{"Text", W::Label}}},
      {"Lift/ButtonCarnival", 138, "狂欢`狂歡`Carnival", {{"Bar", W::Slider}, {"Bar/Text", W::Label}}},
      {"Lift/ButtonOffline", 271, "离线`離線`Offline", {}},
      {"Lift/ButtonPaper", 404, "公告`公告`Notices", {{"RedDot", W::Picture}}},
      {"Right/ButtonAnger", 5, "怪潮`怪潮`Tide", {{"Num", W::Label}, {"Bar", W::Slider}, {"Bar/Text", W::Label}}},
      {"Right/ButtonAutoBattle", 138, "自动战斗`自動戰鬥`Auto battle", {{"Bar", W::Slider}, {"Bar/Text", W::Label}}},
      {"Right/ButtonChest", 271, "宝箱`寶箱`Chests", {{"Num", W::Label}}},
      {"Right/ButtonCurrency", 404, "魔法瓶`魔法瓶`Bottles", {{"Num", W::Label}}},
      {"ButtonGoldSwitch", 5, "黄金开关`黃金開關`Gold switch", {{"Text", W::Label}}},
      {"ButtonShiningVeil", 138, "闪耀面纱`閃耀面紗`Shining veil", {{"Text", W::Label}}},
  };
  GameObject* bar = BuildShape(parent, "TopButtonBarView", {{"Lift", W::None}, {"Right", W::None}});
  auto* rect = engine::ui::GetRectTransform(bar);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, 2 * kButton + 30});
  rect->SetAnchoredPosition({0, 0});
  LayOut(bar, {{"Lift", {0, kButton + 20, 540, kButton}}, {"Right", {540, kButton + 20, 540, kButton}}});
  // Where the parts of a button stand; each button has some of them.
  const std::vector<Placement> parts = {{"Name", {0, 88, kButton, 40}, 22, TextAnchor::MiddleCenter},
                                        {"Text", {0, 8, kButton, 40}, 28, TextAnchor::MiddleCenter},
                                        {"Num", {0, 46, kButton, 40}, 30, TextAnchor::MiddleCenter},
                                        {"Bar", {8, 8, kButton - 16, 34}},
                                        {"Bar/Text", {0, 0, kButton - 16, 34}, 22, TextAnchor::MiddleCenter},
                                        {"RedDot", {kButton - 30, kButton - 30, 26, 26}}};
  for (const TopButton& button : buttons) {
    const std::string_view path = button.path;
    const std::size_t slash = path.rfind('/');
    GameObject* group = slash == std::string_view::npos ? bar : MakePath(bar, path.substr(0, slash));
    std::vector<Piece> pieces = {{"", W::Button}, {"Name", W::Label}};
    pieces.insert(pieces.end(), button.pieces.begin(), button.pieces.end());
    GameObject* object = BuildShape(group, std::string(path.substr(slash + 1)), pieces);
    Place(object, {button.x, 10, kButton, kButton});
    std::vector<Placement> present;
    for (const Placement& part : parts)
      if (object->FindChild(part.path)) present.push_back(part);
    LayOut(object, present);
    SetLabel(object, "Name", button.caption);
  }
  bar->AddComponent<TopButtonBarView>();
  return bar;
}

}  // namespace

GameObject* BuildShowBuffsView(GameObject* layer) {
  GameObject* book = BuildShape(layer, "ShowBuffsView", {{"", W::Picture}, {"ButtonX", W::Button}, {"ButtonX/Text", W::Label}});
  Place(book, {0, 160, 1080, 1500});
  LayOut(book, {{"ButtonX", {960, 1400, 100, 90}}, {"ButtonX/Text", {0, 0, 100, 90}, 48, TextAnchor::MiddleCenter}});
  Tint(book, "", kPanelColour);
  SetLabel(book, "ButtonX/Text", "X");
  BuildList(book, {20, 20, 1040, 1370}, BuildBuffItem);
  book->AddComponent<ShowBuffsView>();
  book->SetActive(false);
  return book;
}

void RegisterPanelTemplates() {
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::BuildingsView), BuildBuildingsView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::BuffsView), BuildBuffsView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::TopButtonBarView), BuildTopButtonBarView);
}

}  // namespace views
