// The templates of the main screen's frame: the base bar, the tab bar, the scene
// switch, the monster strip, the floating overlay and the panel divider, laid out
// in the bands of the reference screen (TemplateShapes.h): the news ticker and the
// currencies run along the top, the gold read-out and the strip rise from the
// field's ground line, the lower panels hang from it down to the tab bar at the
// bottom edge.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "toolkit/Widgets.h"
#include "ui/BaseBarView.h"
#include "ui/Button2BarView.h"
#include "ui/ButtonBarLeftView.h"
#include "ui/ButtonBarView.h"
#include "ui/FloatingView.h"
#include "ui/MapView.h"
#include "ui/MonstersView.h"
#include "ui/TemplateDressing.h"
#include "ui/TemplateShapes.h"
#include "ui/ViewTemplates.h"

namespace views {

namespace {

using engine::GameObject;
using W = Widget;

constexpr engine::Color kBarBackdrop{0.08f, 0.07f, 0.12f, 0.78f};
// Opaque: the panel divider hides the field under the lower panels, which blend over it.
constexpr engine::Color kPanelBackdrop{0.16f, 0.13f, 0.2f, 1};
constexpr engine::Color kInvisible{1, 1, 1, 0};
constexpr engine::Color kCover{0.2f, 0.2f, 0.2f, 0.72f};

// A slider's fill: its child "Fill", showing the bar sprite fill.
void SliderFill(GameObject* root, const std::string& sliderPath, std::string_view fill) {
  FillSlider(root, sliderPath, "Fill");
  Icon(root, sliderPath + "/Fill", fill);
}

// A template inside a view, built by a builder of its own so that the view can
// copy it; dress runs in that builder, so every copy is dressed alike. Hidden.
GameObject* SubTemplate(GameObject* parent, std::string name, std::vector<Piece> pieces,
                        std::function<void(GameObject*)> dress = {}) {
  GameObject* made = engine::Instantiate(
      [name = std::move(name), pieces = std::move(pieces), dress = std::move(dress)](GameObject* at) {
        GameObject* object = BuildShape(at, name, pieces);
        if (dress) dress(object);
        return object;
      },
      parent);
  made->SetActive(false);
  return made;
}

// --- Base bar ---------------------------------------------------------------

constexpr Box kCoinBox{0, 0, 190, 80};
constexpr float kCoinX[] = {-230, -30, 170, 370};
constexpr const char* kCoinIcons[] = {"Blue Potion2", "Green Potion2", "StarGold", "Ham"};

std::vector<Piece> BaseBarPieces() {
  std::vector<Piece> pieces = {
      {"View", W::Picture, screen::kBaseBar},
      {"View/News", W::Button, {0, 46, 1040, 84}},
      {"View/News/Text", W::Label, {0, 0, 1000, 76}},
      {"View/Coin", W::None, {0, -46, 1040, 92}},
      {"View/Coin/GameObject", W::Button, {0, 0, 1040, 92}},
      {"View/Coin/GameObject/MagicBook", W::Picture, {-440, 0, 140, 80}},
      {"View/Coin/GameObject/MagicBook/Text", W::Label, {0, 0, 130, 70}},
      {"View2", W::None, {0, 100, screen::kWidth, 150}},
      {"View2/Reward", W::None, {0, 30, 760, 80}},
      {"View2/Reward/Image", W::Picture, {-330, 0, 64, 64}},
      {"View2/Reward/Text", W::Label, {40, 0, 660, 80}},
      {"View2/TextGold", W::Label, {-230, -42, 440, 50}},
      {"View2/TextExp", W::Label, {230, -42, 440, 50}},
      {"View3", W::Picture, screen::kBaseBar},
      {"View3/BossHP", W::Picture, {-60, -20, 860, 60}},
      {"View3/BossHP/Fill", W::Picture},
      {"View3/BossHP/Title", W::Label, {0, 66, 700, 56}},
      {"View3/BossHP/Text2", W::Label, {0, 0, 700, 56}},
      {"View3/ButtonExit", W::Button, {470, -20, 110, 96}},
  };
  for (std::size_t n = 0; n < std::size(kCoinX); ++n) {
    const std::string coin = "View/Coin/GameObject/Coins" + std::to_string(n + 1);
    pieces.push_back({coin, W::None, {kCoinX[n], 0, kCoinBox.width, kCoinBox.height}});
    pieces.push_back({coin + "/Reward", W::None, kCoinBox});
    pieces.push_back({coin + "/Reward/Image", W::Picture, {-64, 0, 56, 56}});
    pieces.push_back({coin + "/Reward/Text", W::Label, {30, 0, 130, 70}});
  }
  return pieces;
}

GameObject* BuildBaseBarView(GameObject* parent) {
  GameObject* bar = BuildShape(parent, "BaseBarView", BaseBarPieces());
  Stretch(bar);
  toolkit::ChildAt(bar, "View3/BossHP")->AddComponent<engine::ui::Slider>();
  SliderFill(bar, "View3/BossHP", "FillRed");
  CentreLabels(bar, engine::ui::Text::kDefaultFontSize);
  Style(bar, "View/News/Text", 34, engine::ui::TextAnchor::MiddleLeft);
  Style(bar, "View2/Reward/Text", 56, engine::ui::TextAnchor::MiddleCenter);
  Style(bar, "View2/TextGold", 32, engine::ui::TextAnchor::MiddleCenter);
  Style(bar, "View2/TextExp", 32, engine::ui::TextAnchor::MiddleCenter);
  for (std::size_t n = 0; n < std::size(kCoinIcons); ++n)
    Icon(bar, "View/Coin/GameObject/Coins" + std::to_string(n + 1) + "/Reward/Image", kCoinIcons[n]);
  Icon(bar, "View2/Reward/Image", "Golden Coin");
  Icon(bar, "View/Coin/GameObject/MagicBook", "Gold1");
  Icon(bar, "View/News", "Translucent");
  Icon(bar, "View/Coin/GameObject", "Translucent");
  Icon(bar, "View3/ButtonExit", "Inactive");
  Tint(bar, "View", kBarBackdrop);
  Tint(bar, "View3", kBarBackdrop);
  Icon(bar, "View3/BossHP", "FillGrey");
  // The ticker takes taps once its first line is typed out.
  WidgetAt<engine::ui::Button>(bar, "View/News")->SetInteractable(false);
  bar->AddComponent<BaseBarView>();
  return bar;
}

// --- Tab bar -----------------------------------------------------------------

constexpr Box kTabBox{0, -10, 116, 220};
constexpr float kTabStride = 120;

GameObject* BuildButtonBarView(GameObject* parent) {
  std::vector<Piece> pieces = {{"", W::Picture}, {"View", W::None}, {"View2", W::Picture}};
  for (std::size_t n = 0; n < std::size(ButtonBarView::kTabs); ++n) {
    const std::string tab = "View/" + std::string(ButtonBarView::kTabs[n].name);
    const float x = (static_cast<float>(n) - 4) * kTabStride;
    pieces.push_back({tab, W::Toggle, {x, kTabBox.y, kTabBox.width, kTabBox.height}});
    pieces.push_back({tab + "/Checkmark", W::Picture, {0, 0, kTabBox.width, kTabBox.height}});
    pieces.push_back({tab + "/Text", W::Label, {0, 0, kTabBox.width, 80}});
    pieces.push_back(RedDotPiece(tab + "/RedDot", kTabBox));
  }
  GameObject* bar = BuildShape(parent, "ButtonBarView", pieces);
  if (auto* rect = engine::ui::GetRectTransform(bar)) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetSizeDelta({0, screen::kTabBarHeight});
    rect->SetAnchoredPosition({0, screen::kTabBarHeight / 2});
  }
  Stretch(bar->FindChild("View"));
  Stretch(bar->FindChild("View2"));
  Tint(bar, "", kBarBackdrop);
  Tint(bar, "View2", kBarBackdrop);
  Hide(bar, "View2");
  CentreLabels(bar, 30);
  // One tab is selected at a time, and the selected one cannot be switched off;
  // the tabs join the group at the bar's first frame.
  bar->FindChild("View")->AddComponent<engine::ui::ToggleGroup>();
  for (const ButtonBarView::Tab& tab : ButtonBarView::kTabs) {
    GameObject* button = toolkit::ChildAt(bar, "View/" + std::string(tab.name));
    Icon(button, "", "Translucent");
    Icon(button, "Checkmark", "GoldOutlined");
    GameObject* checkmark = button->FindChild("Checkmark");
    WidgetAt<engine::ui::Image>(checkmark, "")->raycastTarget = false;
    checkmark->SetActive(false);
    DressRedDot(button, "RedDot");
    auto* toggle = button->GetComponent<engine::ui::Toggle>();
    engine::Handle<GameObject> shown = checkmark->handle();
    toggle->onValueChanged.AddListener([shown](bool isOn) {
      if (GameObject* mark = shown.get()) mark->SetActive(isOn);
    });
  }
  bar->AddComponent<ButtonBarView>();
  return bar;
}

// --- Scene switch --------------------------------------------------------------

// The map button at the left edge, above the mimics on the ground line, with the
// column of (at most two) scene buttons unfolding above it, under the top bar.
constexpr Box kMapButtonBox{-470, 190, 110, 110};
constexpr Box kSceneButtonsBox{-470, 390, 130, 260};

GameObject* BuildButtonBarLeftView(GameObject* parent) {
  GameObject* bar = BuildShape(parent, "ButtonBarLeftView",
                               {{"ButtonClose", W::Button, kMapButtonBox},
                                {"View", W::Picture, kSceneButtonsBox}});
  Stretch(bar);
  Tint(bar, "View", kBarBackdrop);
  auto* column = bar->FindChild("View")->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->padding = {10, 10, 12, 12};
  column->spacing = 10;
  column->childAlignment = engine::ui::TextAnchor::LowerCenter;
  SubTemplate(bar->FindChild("View"), "Button", {{"", W::Button, {0, 0, 120, 110}}, {"Text", W::Label, {0, 0, 120, 110}}},
              [](GameObject* button) {
                CentreLabels(button, 28);
                Icon(button, "", "Blue");
              });
  bar->AddComponent<ButtonBarLeftView>();
  return bar;
}

// --- Monster strip -------------------------------------------------------------

constexpr Box kTileBox{0, 0, 90, 90};
constexpr Box kStripButtonBox{0, 0, 80, 80};

void DressTile(GameObject* tile) {
  tile->FindChild("Bar")->AddComponent<engine::ui::Slider>();
  SliderFill(tile, "Bar", "FillOrangeSmall");
  CentreLabels(tile, 18);
  Icon(tile, "", "Translucent");
  Tint(tile, "Bar", kCover);
  Tint(tile, "LockGrey", kCover);
  Icon(tile, "LockGrey", "Lock");
  for (const char* passive : {"Image", "Bar", "LockGrey"})
    WidgetAt<engine::ui::Image>(tile, passive)->raycastTarget = false;
}

GameObject* BuildMonstersView(GameObject* parent) {
  GameObject* strip = BuildShape(parent, "MonstersView",
                                 {{"ButtonMonster", W::Button, kStripButtonBox},
                                  RedDotPiece("ButtonMonster/RedDot", kStripButtonBox),
                                  {"ButtonMedal", W::Button, kStripButtonBox},
                                  RedDotPiece("ButtonMedal/RedDot", kStripButtonBox)});
  // A band as wide as the screen standing on the ground line, up to the top bar;
  // the two buttons and the tiles run in a row along its upper part, clear of the
  // walkers and mimics on the ground and of the gold read-out above them.
  if (auto* rect = engine::ui::GetRectTransform(strip)) {
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({screen::kWidth, screen::kFieldHeight});
    rect->SetAnchoredPosition({0, screen::kGroundLineY});
  }
  auto* row = strip->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->padding = {0, 40, 85, 0};
  row->spacing = 10;
  row->childAlignment = engine::ui::TextAnchor::UpperRight;
  SubTemplate(strip, "MonsterInfo",
              {{"", W::Button, kTileBox},
               {"Image", W::Picture, {0, 8, 70, 70}},
               {"Bar", W::Picture, {0, -34, 86, 20}},
               {"Bar/Fill", W::Picture},
               {"Bar/Text", W::Label, {0, 0, 86, 20}},
               {"LockGrey", W::Picture, kTileBox}},
              DressTile);
  Icon(strip, "ButtonMonster", "Skull");
  Icon(strip, "ButtonMedal", "Cup");
  DressRedDot(strip, "ButtonMonster/RedDot");
  DressRedDot(strip, "ButtonMedal/RedDot");
  strip->AddComponent<MonstersView>();
  return strip;
}

// --- Floating overlay ------------------------------------------------------------

// A number template: its image (the icon) with the text to the right, or centred when wide.
void NumberTemplate(GameObject* parent, const char* name, Box icon, Box text, engine::ui::TextAnchor alignment) {
  SubTemplate(parent, name, {{"", W::Button, icon}, {"Text", W::Label, text}}, [alignment](GameObject* number) {
    CentreLabels(number, 44);
    Style(number, "Text", 44, alignment);
  });
}

GameObject* BuildFloatingView(GameObject* parent) {
  GameObject* overlay = BuildShape(parent, "FloatingView",
                                   {{"FloatingText", W::None},
                                    {"DevilsEye", W::None},
                                    {"DevilsEye/Object1", W::None, {-380, 40, 1, 1}},
                                    {"DevilsEye/Object2", W::None, {380, 620, 1, 1}},
                                    {"TipsMonsterComing", W::Picture, {0, 440, 900, 220}},
                                    {"TipsCarnival", W::Picture, {0, 440, 900, 220}},
                                    {"Slider", W::Picture, {0, 220, 700, 40}},
                                    {"Slider/Fill", W::Picture}});
  Stretch(overlay);
  GameObject* numbers = overlay->FindChild("FloatingText");
  Stretch(numbers);
  NumberTemplate(numbers, "Obj", {0, 0, 64, 64}, {200, 0, 340, 64}, engine::ui::TextAnchor::MiddleLeft);
  NumberTemplate(numbers, "ObjMonster", {0, 0, 52, 52}, {130, 0, 200, 52}, engine::ui::TextAnchor::MiddleLeft);
  NumberTemplate(numbers, "BattleObj", {0, 0, 300, 72}, {0, 0, 300, 72}, engine::ui::TextAnchor::MiddleCenter);
  Tint(numbers, "BattleObj", kInvisible);
  GameObject* eyes = overlay->FindChild("DevilsEye");
  Stretch(eyes);
  SubTemplate(eyes, "MonsterEye", {{"", W::Button, {0, 0, 140, 140}}},
              [](GameObject* eye) { Icon(eye, "", "icon_monster_eye_1"); });
  overlay->FindChild("Slider")->AddComponent<engine::ui::Slider>();
  SliderFill(overlay, "Slider", "FillYellow");
  for (const char* banner : {"TipsMonsterComing", "TipsCarnival"})
    WidgetAt<engine::ui::Image>(overlay, banner)->raycastTarget = false;
  for (const char* hidden : {"TipsMonsterComing", "TipsCarnival", "Slider"}) Hide(overlay, hidden);
  overlay->AddComponent<FloatingView>();
  return overlay;
}

// --- Panel divider, second bar, minimap -------------------------------------------------

GameObject* BuildCutApartView(GameObject* parent) {
  GameObject* divider = BuildShape(parent, "CutApartView", {{"", W::Picture}});
  LowerPanelRect(divider);
  Tint(divider, "", kPanelBackdrop);
  return divider;
}

GameObject* BuildButton2BarView(GameObject* parent) {
  GameObject* bar = BuildShape(parent, "Button2BarView", {});
  bar->AddComponent<Button2BarView>();
  return bar;
}

GameObject* BuildMapView(GameObject* parent) {
  GameObject* map = BuildShape(parent, "MapView",
                               {{"View", W::Picture, {0, 0, 460, 460}},
                                {"View/Panel", W::None, {0, 0, 460, 460}},
                                {"View/Base", W::Picture, {0, -200, 60, 60}},
                                {"View/TipsDanger", W::Picture, {0, 180, 300, 80}}});
  SubTemplate(map->FindChild("View"), "Item", {{"", W::Picture, {0, 0, 44, 44}}});
  Tint(map, "View", kBarBackdrop);
  Icon(map, "View/Base", "Home");
  Hide(map, "View/TipsDanger");
  map->AddComponent<MapView>();
  return map;
}

}  // namespace

void RegisterHudTemplates() {
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::BaseBarView), BuildBaseBarView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::ButtonBarView), BuildButtonBarView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::MonstersView), BuildMonstersView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::FloatingView), BuildFloatingView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::Button2BarView), BuildButton2BarView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(kButtonBarLeftView), BuildButtonBarLeftView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(kCutApartView), BuildCutApartView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(kMapView), BuildMapView);
}

}  // namespace views
