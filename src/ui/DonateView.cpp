/*
 * Fills a page of fixed texts once and opens or closes it as a child of the full-screen layer.
 * Awake does the writing and binds the close button; Open and Close both reach the layer through
 * UIControl at the moment of the call, so no pointer to it is kept.
 */
#include "ui/DonateView.h"

#include <string>

#include "config/TextConfig.h"
#include "platform/engine/Application.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

namespace {

struct Line {
  const char* path;
  TextType text;
};

// The page's texts by child of "View"; the version is written apart.
constexpr Line kLines[] = {
    {"Title", TextType::Donate1},          {"Title/Text", TextType::Donate2},     {"Title1", TextType::Donate3},
    {"Title1/Text", TextType::Donate4},    {"Title2", TextType::Donate5},         {"Title2/Text", TextType::Donate6},
    {"Title3", TextType::Donate7},         {"Title3/Text", TextType::Donate7_1},  {"Title3/Text1", TextType::Donate7_2},
    {"Title3/Text2", TextType::Donate7_3}, {"Title3/Text3", TextType::Donate7_4}, {"Title3/Text4", TextType::Donate7_5},
    {"Title3/Text5", TextType::Donate7_6}, {"Title3/Text6", TextType::Donate7_7}, {"Title3/Text7", TextType::Donate7_8},
    {"Title3/Text8", TextType::Donate7_9}, {"Title3/Text9", TextType::Donate7_10}, {"Title3/Text10", TextType::Donate7_11},
    {"Title3/Text11", TextType::Donate7_12}, {"Title3/Text12", TextType::Donate7_13},
    {"Title3/Text13", TextType::Donate7_14}, {"Title3/Text14", TextType::Donate7_15},
    {"Title4", TextType::Donate12},        {"Title4/Text", TextType::Donate13},   {"Title4/Text1", TextType::Donate14},
    {"Title4/Text2", TextType::Donate15},  {"Title4/Text3", TextType::Donate16},
};

// Null without a live UI root, so callers test it.
FullView* Layer() { return UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr; }

}  // namespace

// Without a "View" child nothing is written and the button stays unbound.
void DonateView::Awake() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  engine::GameObject* view = m_View.get();
  if (!view) return;
  toolkit::SetChildText(view, "Version",
                        toolkit::Texts().GetText(TextType::Version, engine::Application::version()));
  ToolsManager::OnClickAddListener(toolkit::ChildAt(view, "ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  // Paths are relative to "View": "Title3/Text" writes the child View/Title3/Text.
  for (const Line& line : kLines) toolkit::SetChildText(view, line.path, toolkit::GetText(line.text));
}

// The page hides itself as well, even when there is no layer left to close.
void DonateView::Close() {
  if (FullView* layer = Layer()) layer->Close();
  gameObject().SetActive(false);
}

void DonateView::Open() {
  // Without a layer the request is dropped.
  FullView* layer = Layer();
  if (!layer) return;
  layer->ShowPage(toolkit::DirectChild(layer->gameObject(), kPageName), false);
}
