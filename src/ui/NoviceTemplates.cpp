/*
 * Builds the tutorial story, the closing letter and the task card as object trees. Each builder
 * passes a list of paths, widgets and boxes to BuildShape, then lays looks, text styles and tints
 * over the result, and adds the view component once the children it finds by path exist. The story
 * and the letter are handed back hidden, while the card hides only its inner "View". The paths in
 * the lists, in the dressing calls and in the components have to agree.
 */
#include "ui/NoviceTemplates.h"

#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/Widgets.h"
#include "ui/CreateView.h"
#include "ui/NoviceGuideEndView.h"
#include "ui/NoviceGuideView.h"
#include "ui/TemplateDressing.h"
#include "ui/TemplateShapes.h"
#include "ui/ViewTemplates.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

constexpr engine::Color kParchment{0.86f, 0.79f, 0.63f, 1};
constexpr engine::Color kInk{0.2f, 0.14f, 0.08f, 1};
constexpr engine::Color kFemaleFigure{0.85f, 0.45f, 0.55f, 1};
constexpr engine::Color kMaleFigure{0.35f, 0.5f, 0.85f, 1};
constexpr engine::Color kCard{0.12f, 0.14f, 0.2f, 0.85f};

// A letter on parchment: its text, the button under it.
constexpr Box kLetter{0, 60, 940, 1400};
// A box is x, y, width and height, measured between centres. The text spans -400 to 620 in a
// letter reaching from -700 to 700, and the button below it spans -665 to -515, so the two stay
// apart.
constexpr Box kLetterText{0, 110, 820, 1020};
constexpr Box kLetterButton{0, -590, 460, 150};
// The narration and trial panels stand under the village's ground line, which the
// tutorial's camera puts in the lower part of the screen.
constexpr Box kNarration{0, -660, 1000, 500};
// In the 500 high panel the text covers -90 to 210 and the button -230 to -100, which leaves 10
// between them.
constexpr Box kNarrationText{0, 60, 900, 300};
constexpr Box kNarrationButton{0, -165, 440, 130};
// The look choice: two figures, each over its button with its name under it, and
// the confirm button centred under both (placed from the male name's centre).
constexpr float kFigureX = 250;
// At 250 to either side a width of 420 covers 40 to 460, so the two buttons leave a gap of 80 in
// the middle.
constexpr Box kFigureButton{0, 80, 420, 640};
constexpr Box kFigureName{0, -300, 420, 90};
// This button is a child of the male name at (250, -300), so -250 brings it back to x 0 and -300
// puts it at y -600.
constexpr Box kConfirmFromMaleName{-kFigureX, -300, 460, 150};
// A figure is a unit box scaled up to its size by the choice's tweens.
constexpr Box kFigure{0, 80, 1, 1.6f};

// The pieces of one narration panel, parents ahead of their children. For "View/V5" the last path
// is "View/V5/Desc/Button/Text".
std::vector<Piece> NarrationPieces(const std::string& panel) {
  return {{panel, W::None},
          {panel + "/Desc", W::Picture, kNarration},
          {panel + "/Desc/Text", W::Label, kNarrationText},
          {panel + "/Desc/Button", W::Button, kNarrationButton},
          {panel + "/Desc/Button/Text", W::Label}};
}

std::vector<Piece> StoryPieces() {
  std::vector<Piece> pieces = {
      {"", W::Picture},
      {"View", W::Picture},
      {"View/V1", W::None},
      {"View/V1/Image", W::Picture, kLetter},
      {"View/V1/Image/Desc", W::Label, kLetterText},
      {"View/V1/Image/Name", W::Label, {150, -440, 520, 80}},
      {"View/V1/Image/Button", W::Button, kLetterButton},
      {"View/V1/Image/Button/Text", W::Label},
      {"View/V2", W::None},
      {"View/V2/Desc", W::Label, {0, 720, 960, 140}},
      {"View/V2/Desc2", W::Label, {0, 560, 960, 180}},
      {"View/V2/ButtonFemale", W::Button, {-kFigureX, kFigureButton.y, kFigureButton.width, kFigureButton.height}},
      {"View/V2/ButtonMale", W::Button, {kFigureX, kFigureButton.y, kFigureButton.width, kFigureButton.height}},
      {"View/V2/Female", W::Picture, {-kFigureX, kFigure.y, kFigure.width, kFigure.height}},
      {"View/V2/Male", W::Picture, {kFigureX, kFigure.y, kFigure.width, kFigure.height}},
      {"View/V2/Text1", W::Label, {-kFigureX, kFigureName.y, kFigureName.width, kFigureName.height}},
      {"View/V2/Text2", W::Label, {kFigureX, kFigureName.y, kFigureName.width, kFigureName.height}},
      {"View/V2/Text2/Button", W::Button, kConfirmFromMaleName},
      {"View/V2/Text2/Button/Text", W::Label},
      {"View/V3", W::None},
      {"View/V3/Desc", W::Picture, kNarration},
      {"View/V3/Desc/Text", W::Label, {0, 180, 900, 80}},
      {"View/V3/Desc/Text2", W::Label, {0, 60, 900, 140}},
      {"View/V3/Desc/Slider", W::Slider, {0, -50, 800, 44}},
      {"View/V3/Desc/Button", W::Button, kNarrationButton},
      {"View/V3/Desc/Button/Text", W::Label},
  };
  // These four panels share one form; V3 is written out above because it has a second text and a
  // slider. The returned vector lives until its loop ends, so its pieces can be moved out.
  for (const char* panel : {"View/V2_1", "View/V2_3", "View/V2_5", "View/V5"})
    for (Piece& piece : NarrationPieces(panel)) pieces.push_back(std::move(piece));
  return pieces;
}

void DressFigure(GameObject* story, const char* path, engine::Color colour) {
  GameObject* figure = ObjectAt(story, path);
  figure->transform().localScale = {CreateView::kFigureScale, CreateView::kFigureScale, CreateView::kFigureScale};
  Tint(story, path, colour);
  // The figure is a later sibling lying over its button and would catch the taps meant for it.
  WidgetAt<engine::ui::Image>(story, path)->raycastTarget = false;
}

}  // namespace

GameObject* BuildCreateView(GameObject* layer) {
  GameObject* story = BuildShape(layer, "CreateView", StoryPieces());
  Stretch(story);
  // The root and the panels fill the layer, so the boxes of their children count from the centre
  // of the screen.
  for (const char* full : {"View", "View/V1", "View/V2", "View/V2_1", "View/V2_3", "View/V2_5", "View/V3", "View/V5"})
    Stretch(ObjectAt(story, full));
  std::vector<LookAt> looks = {{"", Look::Page},
                               {"View/V1/Image/Desc", Look::Paragraph},
                               {"View/V1/Image/Name", Look::Note},
                               {"View/V2/Desc", Look::Paragraph},
                               {"View/V2/Desc2", Look::Paragraph},
                               {"View/V2/ButtonFemale", Look::Inset},
                               {"View/V2/ButtonMale", Look::Inset},
                               {"View/V3/Desc", Look::Frame},
                               {"View/V3/Desc/Text", Look::Title}};
  for (const char* panel : {"View/V2_1", "View/V2_3", "View/V2_5", "View/V5"}) {
    looks.push_back({std::string(panel) + "/Desc", Look::Frame});
    looks.push_back({std::string(panel) + "/Desc/Text", Look::Paragraph});
  }
  // Dress goes first so that the tints and the ink colour below have the last word over whatever
  // the looks set.
  Dress(story, looks);
  Tint(story, "View", {0.11f, 0.13f, 0.18f, 1});
  Tint(story, "View/V1/Image", kParchment);
  for (const char* ink : {"View/V1/Image/Desc", "View/V1/Image/Name"})
    if (auto* text = WidgetAt<engine::ui::Text>(story, ink)) text->color = kInk;
  DressFigure(story, "View/V2/Female", kFemaleFigure);
  DressFigure(story, "View/V2/Male", kMaleFigure);
  story->AddComponent<CreateView>();
  story->SetActive(false);
  return story;
}

GameObject* BuildNoviceGuideEndView(GameObject* layer) {
  // Uses the same three boxes as the letter in the story's V1, so a change to them moves both
  // letters.
  GameObject* letter = BuildShape(layer, "NoviceGuideEndView",
                                  {{"View", W::Picture, kLetter},
                                   {"View/Desc", W::Label, kLetterText},
                                   {"View/Button", W::Button, kLetterButton},
                                   {"View/Button/Text", W::Label}});
  Stretch(letter);
  Dress(letter, {{"View/Desc", Look::Paragraph}});
  Tint(letter, "View", kParchment);
  if (auto* text = WidgetAt<engine::ui::Text>(letter, "View/Desc")) text->color = kInk;
  // NoviceGuideEndView looks up "View/Button" in its Awake, so the tree has to stand before the
  // component is added.
  letter->AddComponent<NoviceGuideEndView>();
  letter->SetActive(false);
  return letter;
}

namespace {

// The card stands in the field's band, right of the hero, between the gold
// read-out over the ground line (up to 175) and the monster strip's row (from 285).
GameObject* BuildNoviceGuideView(GameObject* parent) {
  // Centred at 228 and 96 high, the card covers 180 to 276 and so fits the band between 175 and
  // 285. Inside it the name takes -17 to 45 and the description -46 to -18, so the two lines do
  // not overlap.
  GameObject* card = BuildShape(parent, "NoviceGuideView",
                                {{"View", W::Picture, {205, 228, 650, 96}},
                                 {"View/Icon", W::Picture, {-270, 0, 80, 80}},
                                 {"View/Name", W::Label, {-5, 14, 430, 62}},
                                 {"View/Desc", W::Label, {-5, -32, 430, 28}},
                                 {"View/ButtonOpen", W::Button, {262, 0, 110, 84}}});
  // The root fills its parent, which makes the card's box count from the parent's centre.
  Stretch(card);
  Dress(card, {{"View/Name", Look::Line}, {"View/Desc", Look::Note}});
  Style(card, "View/Name", 22, TextAnchor::MiddleLeft);
  Style(card, "View/Desc", 20, TextAnchor::MiddleLeft);
  Tint(card, "View", kCard);
  // The background and the icon take no taps, so they do not block what lies behind the card.
  for (const char* passive : {"View", "View/Icon"}) WidgetAt<engine::ui::Image>(card, passive)->raycastTarget = false;
  // Only the inner object is hidden. The root that carries the component stays active, and
  // CheckTask shows "View" when there is a task.
  Hide(card, "View");
  card->AddComponent<NoviceGuideView>();
  return card;
}

}  // namespace

void RegisterNoviceTemplates() {
  // Only the builder function is handed over here; no card is built by this call.
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::NoviceGuideView), BuildNoviceGuideView);
}

}  // namespace views
