/*
 * Builds live UI and world objects from fixed coordinates, so tests can work out on paper where
 * something must be drawn or tapped. BuildSampleScreen places UI objects through Box, dresses them
 * through AddImage and AddText, and wires each buy button to its row's MineRow. It returns a
 * SampleScreen whose raw pointers lead into that tree, so they are usable only while the objects
 * exist. A tap runs from the button's onClick to Buy, which rewrites the row's level text. The
 * panel's geometry is kept in SampleScreen's constants, which both the builder and BuyButtonOf
 * use.
 */
#pragma once
// Object trees on the reference screen (1080 x 1920) for the renderer's tests and its
// benchmark: boxes placed by their lower-left corner in the parent's rectangle, and a
// screen shaped like the game's main screen (a top bar, a mines panel of rows with buy
// buttons in a scroll view, a tab bar, and the field seen by the main camera).

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace rendertest {

using engine::Color;
using engine::GameObject;
using engine::ui::Rect;

// A UI object covering r of its parent's rectangle (r from the parent's lower-left corner).
inline GameObject* Box(const std::string& name, GameObject* parent, Rect r) {
  GameObject* object = engine::ui::CreateUIObject(name, parent);
  auto* rt = engine::ui::GetRectTransform(object);
  // With both anchors on the parent's lower-left corner, the size delta is the box's full size.
  // The zero pivot then makes the anchored position the box's own lower-left corner, so r can be
  // passed on unchanged.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({r.width, r.height});
  rt->SetAnchoredPosition({r.x, r.y});
  return object;
}

inline const engine::Sprite* SpriteAt(const std::string& path) {
  // The path is registered before it is loaded, and again on each call: every row asks for the
  // same frame sprite.
  engine::Resources::RegisterSprite(path);
  return engine::Resources::LoadSprite(path);
}

inline engine::ui::Image* AddImage(GameObject* object, Color color, const std::string& spritePath = {}) {
  auto* image = object->AddComponent<engine::ui::Image>();
  image->color = color;
  // Without a path the image gets no sprite and only its colour is set.
  if (!spritePath.empty()) image->sprite = SpriteAt(spritePath);
  return image;
}

inline engine::ui::Text* AddText(GameObject* object, const std::string& text, int size, Color color,
                                 engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleLeft) {
  auto* label = object->AddComponent<engine::ui::Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = alignment;
  // Labels lie over the buttons they name; as no raycast target, a label leaves the tap to the
  // button's image beneath it.
  label->raycastTarget = false;
  return label;
}

// A row of the mines panel: its level goes up by one at each tap of its buy button.
class MineRow : public engine::Component {
 public:
  int level = 1;
  engine::ui::Text* levelText = nullptr;
  void Buy() {
    ++level;
    // levelText must be set before the first tap, since it is used without a null check; the
    // builder sets it before it adds the listener.
    levelText->text = "Lv." + std::to_string(level);
  }
};

struct SampleScreen {
  GameObject* canvas = nullptr;
  engine::ui::ScrollRect* minesPanel = nullptr;
  std::vector<MineRow*> rows;
  // Stays null when the screen is built with no rows.
  GameObject* firstBuyButton = nullptr;

  static constexpr float kRowHeight = 150;
  static constexpr Rect kViewport{20, 220, 1040, 900};  // the field above it, the tab bar below
  // 220 + 900 = 1120, the edge from which rows are counted downwards.
  static constexpr float kPanelTop = kViewport.y + kViewport.height;
  // The buy button of row i while the panel is not scrolled, on the screen.
  static Rect BuyButtonOf(int row) {
    // Row 0 gives x = 20 + 820 = 840 and y = 1120 - 150 + 25 = 995. The 820, 25, 200 and 90 repeat
    // the Buy box in BuildSampleScreen and must change with it. Row 5 is at y = 245, still inside
    // the panel; row 6 would be at 95, below its lower edge of 220.
    return {kViewport.x + 820, kPanelTop - kRowHeight * static_cast<float>(row + 1) + 25, 200, 90};
  }
};

inline const char* const kMineNames[] = {"金矿 Gold mine", "銀礦 Silver mine", "Copper mine 铜矿", "鉄鉱 Iron"};

inline SampleScreen BuildSampleScreen(int rowCount = 20, bool withField = true) {
  using engine::ui::TextAnchor;
  SampleScreen screen;
  screen.canvas = engine::ui::CreateCanvas("UI");
  GameObject* top = Box("TopBar", screen.canvas, {0, 1760, 1080, 160});
  AddImage(top, {1, 1, 1, 1}, "Art/UI/TopBar");
  AddText(Box("Gold", top, {40, 20, 600, 120}), "<color=#FFD700>12.5万</color> 金币 <b>+3.2K/s</b>", 48, {1, 1, 1, 1});

  GameObject* panel = Box("MinesPanel", screen.canvas, SampleScreen::kViewport);
  AddImage(panel, {0.1f, 0.1f, 0.12f, 0.9f});
  GameObject* viewport = Box("Viewport", panel, {0, 0, SampleScreen::kViewport.width, SampleScreen::kViewport.height});
  AddImage(viewport, {1, 1, 1, 1});
  // The viewport's image gives the mask its shape but is not itself shown, so the panel's dark
  // fill stays visible behind the rows.
  viewport->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  float contentHeight = SampleScreen::kRowHeight * static_cast<float>(rowCount);
  // The content's top meets the viewport's top whatever the row count: 20 rows are 3000 high, so
  // it starts at 900 - 3000 = -2100.
  GameObject* content = Box("Content", viewport, {0, SampleScreen::kViewport.height - contentHeight,
                                                  SampleScreen::kViewport.width, contentHeight});
  screen.minesPanel = panel->AddComponent<engine::ui::ScrollRect>();
  screen.minesPanel->horizontal = false;
  screen.minesPanel->SetViewport(viewport);
  screen.minesPanel->SetContent(content);
  for (int i = 0; i < rowCount; ++i) {
    // Rows run downwards from the content's top, one every 150; being 140 high, each leaves a gap
    // of 10 above it.
    GameObject* row = Box("Row" + std::to_string(i), content,
                          {0, contentHeight - SampleScreen::kRowHeight * static_cast<float>(i + 1), 1040, 140});
    AddImage(row, {0.85f, 0.8f, 0.7f, 1}, "Art/UI/RowFrame");
    AddImage(Box("Icon", row, {10, 10, 120, 120}), {1, 1, 1, 1}, "Art/Buildings/" + std::to_string(1001 + i));
    AddText(Box("Name", row, {150, 70, 500, 60}), kMineNames[i % 4], 40, {0.1f, 0.1f, 0.1f, 1});
    auto* mine = row->AddComponent<MineRow>();
    // The starting text repeats MineRow's initial level of 1, because Buy writes the text only
    // after a tap.
    mine->levelText = AddText(Box("Level", row, {150, 10, 200, 60}), "Lv.1", 36, {0.2f, 0.2f, 0.2f, 1});
    AddText(Box("Price", row, {360, 10, 440, 60}), "<color=#399D5E>1.5亿</color>/<color=#D1D8E1>秒</color>", 36,
            {0.2f, 0.2f, 0.2f, 1});
    GameObject* buy = Box("Buy", row, {820, 25, 200, 90});
    AddImage(buy, {0.3f, 0.7f, 0.3f, 1});
    // The listener holds a plain pointer to the row's component, and the button is a descendant of
    // that row.
    buy->AddComponent<engine::ui::Button>()->onClick.AddListener([mine] { mine->Buy(); });
    AddText(Box("Label", buy, {0, 0, 200, 90}), "购买 Buy", 36, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
    screen.rows.push_back(mine);
    if (i == 0) screen.firstBuyButton = buy;
  }

  GameObject* tabs = Box("TabBar", screen.canvas, {0, 0, 1080, 200});
  AddImage(tabs, {0.2f, 0.22f, 0.28f, 1});
  const char* tabNames[] = {"矿井", "英雄", "升級", "成就", "Settings"};
  for (int i = 0; i < 5; ++i) {
    // Five steps of 216 fill the width of 1080; each 200 wide tab has a margin of 8 on both sides.
    GameObject* tab = Box("Tab" + std::to_string(i), tabs, {static_cast<float>(i) * 216 + 8, 20, 200, 160});
    AddImage(tab, {1, 1, 1, 1}, "Art/UI/Tab" + std::to_string(i));
    tab->AddComponent<engine::ui::Button>();
    AddText(Box("Label", tab, {0, 0, 200, 60}), tabNames[i], 32, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
  }

  if (withField) {
    GameObject* eye = GameObject::Create(engine::Camera::kMainCameraName);
    eye->AddComponent<engine::Camera>();
    // The camera stands back on the z axis, with the hero at z = -1 nearer to it than the monsters
    // at 0.
    eye->transform().localPosition = {0, 0, -10};
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().localPosition = {0, 1.2f, 0};
    ground->transform().localScale = {10, 0.5f, 1};
    ground->AddComponent<engine::SpriteRenderer>()->sprite = SpriteAt("Art/BG/Ground");
    GameObject* hero = GameObject::Create("Hero");
    hero->transform().localPosition = {-1.5f, 2, -1};
    hero->AddComponent<engine::SpriteRenderer>()->sprite = SpriteAt("Art/Roles/101");
    hero->AddComponent<engine::BoxCollider2D>();
    for (int i = 0; i < 6; ++i) {
      GameObject* monster = GameObject::Create("Monster" + std::to_string(i));
      monster->transform().localPosition = {static_cast<float>(i) * 0.7f, 2, 0};
      monster->AddComponent<engine::SpriteRenderer>()->sprite = SpriteAt("Art/Monsters/200" + std::to_string(i + 1));
      monster->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    }
    auto* sparks = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    sparks->Play();
  }
  return screen;
}

}  // namespace rendertest
