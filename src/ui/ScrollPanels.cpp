/*
 * Builds the scrolling parts of templates. BuildScrollPanel lays out a title strip with a scroll
 * view below it, lets MakeScrollView add the clipping and dragging, then pins the content to the
 * viewport's top. ContentRow places the rows in that content and must be given the same content
 * height, or they shift away from the top edge.
 */
#include "ui/ScrollPanels.h"

#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/TemplateDressing.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using W = Widget;

constexpr float kTitleHeight = 90;
constexpr float kGap = 10;
constexpr float kHalf = screen::kLowerPanelHeight / 2;

// The anchors span the parent's top edge, so a width delta of 0 keeps the parent's width, and the
// top pivot makes the height extend downwards.
void PinToTop(engine::GameObject* content, float height) {
  auto* rect = engine::ui::GetRectTransform(content);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace

engine::GameObject* BuildScrollPanel(engine::GameObject* parent, const std::string& name, float contentHeight) {
  // Strip and gap take 100 off the height; centring the view 50 below the middle then puts its
  // bottom edge on the panel's.
  const float viewHeight = screen::kLowerPanelHeight - kTitleHeight - kGap;
  engine::GameObject* panel =
      BuildShape(parent, name,
                 {{"View", W::Picture},
                  {"View/Title", W::Picture, {0, kHalf - kTitleHeight / 2, screen::kWidth, kTitleHeight}},
                  {"View/Title/Text", W::Label, {-330, 0, 380, kTitleHeight}},
                  {"View/Scroll View", W::None, {0, -(kTitleHeight + kGap) / 2, screen::kWidth, viewHeight}},
                  {"View/Scroll View/Viewport", W::None},
                  {"View/Scroll View/Viewport/Content", W::None}});
  LowerPanelRect(panel);
  Stretch(panel->FindChild("View"));
  MakeScrollView(panel->FindChild("View/Scroll View"));
  PinToTop(panel->FindChild("View/Scroll View/Viewport/Content"), contentHeight);
  Dress(panel, {{"View", Look::Page}, {"View/Title", Look::Inset}});
  Style(panel, "View/Title/Text", 44);
  return panel;
}

void MakeScrollView(engine::GameObject* view, bool horizontal) {
  engine::GameObject* viewport = view->FindChild("Viewport");
  Stretch(viewport);
  // The viewport's picture takes the drags that start between the content's widgets.
  viewport->AddComponent<engine::ui::Image>();
  viewport->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = horizontal;
  scroll->SetViewport(viewport);
  scroll->SetContent(viewport->FindChild("Content"));
}

// Boxes count from the content's centre, y upwards: in a content 2050 tall, a row 110 tall at top
// 10 gets y = 1025 - 10 - 55 = 960.
Box ContentRow(float contentHeight, float top, float height, float width) {
  return {0, contentHeight / 2 - top - height / 2, width, height};
}

}  // namespace views
