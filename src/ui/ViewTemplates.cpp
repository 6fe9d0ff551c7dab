/*
 * Builds the object trees of the activity panel, the small-game window, the full-screen layer and
 * the tips layer, and registers their builders by resource path. A tree starts as a list of pieces
 * (a path, a widget and often a box) that BuildShape turns into objects; Dress then paints them by
 * rule and by a list of exceptions. The four view builders add the view's component last, when its
 * children are in place. Dialogs are data: the tips layer loops over one table of shapes. A box
 * reads as centre x, centre y, width and height from the parent's centre, y upward.
 */
#include "ui/ViewTemplates.h"

#include <utility>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "ui/AchievementsTemplates.h"
#include "ui/ActivityView.h"
#include "ui/BattleDialogTemplates.h"
#include "ui/EquipmentViewTemplates.h"
#include "ui/FullView.h"
#include "ui/InheritsTemplates.h"
#include "ui/NoviceTemplates.h"
#include "ui/PageTemplates.h"
#include "ui/PanelTemplates.h"
#include "ui/PhilanthropistTemplates.h"
#include "ui/SettingsTemplates.h"
#include "ui/SmallGameView.h"
#include "ui/TemplateShapes.h"
#include "ui/TipsView.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using W = Widget;

// A dialog of the tips layer: its widgets with the places their code fills, and
// the looks that differ from the rule.
struct DialogShape {
  // Also names the dialog's object, through the enum member's spelling.
  TipsType type;
  // Paths are relative to the dialog, "" being the dialog itself.
  std::vector<Piece> pieces;
  std::vector<LookAt> looks = {};
  // Runs after the dialog is built and painted, so it can change what the looks set; null when
  // nothing is left to do.
  void (*finish)(engine::GameObject* dialog) = nullptr;
};

// Repacks a template from BattleDialogTemplate as a table entry, so BuildTipsView treats it like
// the dialogs written out below. The two lists are moved out of the local template, which is not
// used afterwards.
DialogShape BattleDialog(TipsType type) {
  DialogTemplate dialog = BattleDialogTemplate(type);
  return {type, std::move(dialog.pieces), std::move(dialog.looks), dialog.finish};
}

// Every question stands centred (the repeated-press confirm jumps from there) with
// its cancel button left of its confirm button; the two toasts stand above and
// below the questions.
constexpr Box kCancel{-210, -240, 380, 150}, kConfirm{210, -240, 380, 150};
// Top to bottom in a panel reaching from 360 to -360: the title fills 320 to 220, the text 200 to
// -80 and the buttons -165 to -315. Sideways the cancel button runs from -400 to -20 and the
// confirm button from 20 to 400, so a change to one box has to respect its neighbours.
constexpr Box kQuestion{0, 0, 900, 720}, kQuestionTitle{0, 270, 800, 100}, kQuestionText{0, 60, 800, 280};
// Measured inside a toast 300 high, so from 150 to -150: the title fills 130 to 60 and the text 55
// to -115.
constexpr Box kToastTitle{0, 95, 840, 70}, kToastText{0, -30, 840, 170};

// A question whose confirm button shows a price or a reward.
std::vector<Piece> PricedQuestion() {
  // The confirm button has no "Text" of its own; its words are the reward's amount, beside the
  // icon. "ButtonCancel/Text" gets no box, so Dress stretches it over its button.
  return {{"", W::Picture, kQuestion},
          {"Title", W::Label, kQuestionTitle},
          {"Text", W::Label, kQuestionText},
          {"ButtonConfirm", W::Button, kConfirm},
          {"ButtonConfirm/GameObject/Reward", W::None, kRewardGroup},
          {"ButtonConfirm/GameObject/Reward/Image", W::Picture, kRewardIcon},
          {"ButtonConfirm/GameObject/Reward/Text", W::Label, kRewardAmount},
          {"ButtonCancel", W::Button, kCancel},
          {"ButtonCancel/Text", W::Label}};
}

// The dialogs of the tips layer with the widgets their code fills; the battle,
// reward and letter dialogs are in BattleDialogTemplates.cpp.
const std::vector<DialogShape>& DialogShapes() {
  // Built once, on the first call, and unchanged afterwards. The order of the entries is the order
  // in which the dialogs are made under the layer. Entries without looks are painted by rule
  // alone, and entries need them mostly where a label should be a Title or the panel is not a
  // Frame.
  static const std::vector<DialogShape> shapes = {
      {TipsType::WindowBg,
       {{"", W::Button, kFullScreen}, {"Name", W::Label, {0, 800, 1000, 140}}},
       {{"", Look::Page}, {"Name", Look::Title}}},
      {TipsType::ButtonBG,
       {{"", W::Button, kFullScreen}, {"Text", W::Label, {0, -860, 1000, 80}}},
       {{"", Look::Backdrop}, {"Text", Look::Caption}}},
      {TipsType::SeeDesc,
       {{"", W::Picture, {0, 0, 940, 1240}},
        {"Title", W::Label, {0, 525, 660, 150}},
        {"Text1", W::Label, {0, 400, 840, 70}},
        {"Text2", W::Label, {0, 230, 840, 70}},
        {"Text3", W::Label, {0, -110, 840, 380}},
        {"Coin", W::None, {0, 318, 600, 90}},
        {"Coin/Reward", W::None, {0, 0, 600, 90}},
        {"Coin/Reward/Text", W::Label},
        {"Num", W::None, {0, 150, 840, 80}},
        {"Num/Text1", W::Label, {-220, 0, 400, 80}},
        {"Num/Text2", W::Label, {220, 0, 400, 80}},
        {"ButtonConfirm", W::Button, {210, -500, 380, 150}},
        {"ButtonConfirm/Text", W::Label},
        {"ButtonCancel", W::Button, {-210, -500, 380, 150}},
        {"ButtonCancel/Text", W::Label},
        {"ButtonX", W::Button, {400, 540, 120, 120}}},
       {{"Coin/Reward/Text", Look::Title}}},
      {TipsType::Confirm,
       {{"", W::Picture, kQuestion},
        {"Title", W::Label, kQuestionTitle},
        {"Text", W::Label, kQuestionText},
        {"ButtonConfirm", W::Button, kConfirm},
        {"ButtonConfirm/Text", W::Label},
        {"ButtonCancel", W::Button, kCancel},
        {"ButtonCancel/Text", W::Label}}},
      {TipsType::Confirm1, PricedQuestion()},
      {TipsType::Confirm2,
       {{"", W::Picture, {0, 0, 900, 640}},
        {"Title", W::Label, {0, 120, 800, 300}},
        {"ButtonConfirm", W::Button, {210, -200, 380, 150}},
        {"ButtonConfirm/Text", W::Label},
        {"ButtonCancel", W::Button, {-210, -200, 380, 150}},
        {"ButtonCancel/Text", W::Label}}},
      {TipsType::Information,
       {{"", W::Picture, {0, 620, 900, 300}}, {"Title", W::Label, kToastTitle}, {"Text", W::Label, kToastText}},
       {{"", Look::Toast}}},
      {TipsType::Information2,
       {{"", W::Picture, {0, -740, 900, 300}}, {"Title", W::Label, kToastTitle}, {"Text", W::Label, kToastText}},
       {{"", Look::Toast}}},
      {TipsType::ConfirmAD, PricedQuestion()},
      {TipsType::ConfirmInformation,
       {{"", W::Picture, kQuestion},
        {"Title", W::Label, kQuestionTitle},
        {"Text", W::Label, kQuestionText},
        {"ButtonConfirm", W::Button, {0, -240, 440, 150}},
        {"ButtonConfirm/Text", W::Label}}},
      {TipsType::BuildingQuality,
       {{"", W::Picture, {0, 0, 940, 1100}},
        {"Item", W::None, {-310, 360, 200, 200}},
        {"Item/Item", W::Picture, {0, 0, 180, 180}},
        {"Name", W::Label, {110, 410, 600, 90}},
        {"Quality", W::None, {110, 320, 600, 70}},
        {"Quality/Text", W::Label},
        {"Desc", W::Label, {0, 140, 840, 200}},
        {"Text1", W::Label, {0, -10, 840, 70}},
        {"Text2", W::Label, {0, -110, 840, 100}},
        {"ButtonPlay", W::Button, {210, -400, 380, 150}},
        {"ButtonPlay/Reward", W::None, kRewardGroup},
        {"ButtonPlay/Reward/Image", W::Picture, kRewardIcon},
        {"ButtonPlay/Reward/Text", W::Label, kRewardAmount},
        {"ButtonCancel", W::Button, {-210, -400, 380, 150}},
        {"ButtonCancel/Text", W::Label}},
       {{"Name", Look::Title}}},
      BattleDialog(TipsType::DevilsEye),
      BattleDialog(TipsType::EquipmentsInfo),
      {TipsType::ADInfomation,
       {{"", W::Picture, {0, 0, 900, 560}},
        {"Text", W::Label, {0, 150, 820, 90}},
        {"Bar", W::Slider, {0, 40, 780, 60}},
        {"Button", W::Button, {0, -150, 440, 150}},
        {"Button/Reward", W::None, kRewardGroup},
        {"Button/Reward/Text", W::Label}}},
      BattleDialog(TipsType::RewardInfo),
      BattleDialog(TipsType::LevelCompleted),
      BattleDialog(TipsType::LevelFailed),
      BattleDialog(TipsType::Letter),
  };
  // Returned by reference because the builders in BuildTipsView hold on to the entries; a copy
  // would leave them pointing at a dead vector.
  return shapes;
}

// A backdrop over the whole layer, hidden until a view opens over it.
void HiddenBackdrop(engine::GameObject* backdrop) {
  // The callers give the backdrop's piece no box, as its rectangle is set here.
  Stretch(backdrop);
  backdrop->SetActive(false);
}

// The layer itself is not dressed. Each dialog is dressed as a root of its own, which is why its
// "" picture is painted as a Frame.
engine::GameObject* BuildTipsView(engine::GameObject* parent) {
  engine::GameObject* layer = BuildShape(parent, "TipsView", {});
  Stretch(layer);
  // Each dialog is a template of its own, so that toasts can be copied from it.
  for (const DialogShape& shape : DialogShapes())
    engine::Instantiate(
        [name = std::string(engine::EnumToName(shape.type)), &shape](engine::GameObject* at) {
          // The name is captured by value, as the string is made on the spot, and the shape by
          // reference, as the table is static. The builder therefore stays usable after this
          // function returns.
          engine::GameObject* dialog = BuildShape(at, name, shape.pieces);
          Dress(dialog, shape.looks);
          // Last of the three steps: painted any earlier, its changes could be overwritten by
          // Dress.
          if (shape.finish) shape.finish(dialog);
          return dialog;
        },
        layer);
  // Added after the loop, so that the dialogs are already children of the layer when the component
  // arrives.
  layer->AddComponent<TipsView>();
  return layer;
}

// The backdrop is made with the layer, before the views, so it is the first child and lies beneath
// them.
engine::GameObject* BuildFullView(engine::GameObject* parent) {
  engine::GameObject* layer = BuildShape(
      parent, "FullView", {{"WindowBg", W::Button}, {"WindowBg/Name", W::Label, {0, 800, 1000, 140}}});
  Stretch(layer);
  // By rule the backdrop, being a button, would be an Action and its name a ButtonLabel. Dressing
  // comes before the views are built: a later pass over the layer would repaint their labels and
  // buttons by rule and lose their own exceptions.
  Dress(layer, {{"WindowBg", Look::Page}, {"WindowBg/Name", Look::Title}});
  HiddenBackdrop(layer->FindChild("WindowBg"));
  // The views in the order the layer registers them.
  BuildInheritsView(layer);
  BuildEquipmentView(layer);
  BuildNoviceGuideEndView(layer);
  BuildShowAchieviementsView(layer);
  BuildShowBuffsView(layer);
  BuildCreateView(layer);
  BuildFullViewPages(layer);
  layer->AddComponent<FullView>();
  return layer;
}

// The window starts with nothing but its backdrop, a button so that it can take taps. Without the
// exception it would be painted as an Action.
engine::GameObject* BuildSmallGameView(engine::GameObject* parent) {
  engine::GameObject* window = BuildShape(parent, "SmallGameView", {{"ButtonBG", W::Button}});
  Stretch(window);
  Dress(window, {{"ButtonBG", Look::Backdrop}});
  HiddenBackdrop(window->FindChild("ButtonBG"));
  window->AddComponent<SmallGameView>();
  return window;
}

// An entry: the game's icon over its name, the red dot on the icon's corner.
engine::GameObject* BuildActivityEntry(engine::GameObject* parent) {
  // The tile reaches from 125 to -125. The icon fills 105 to -45 and the name the rest, -45 to
  // -125. The dot spans 75 to 115 across and 80 to 120 up, beginning at the icon's right edge and
  // staying inside the tile.
  engine::GameObject* entry = BuildShape(parent, "Image",
                                         {{"", W::Toggle, {0, 0, 240, 250}},
                                          {"Background", W::Picture, {0, 30, 150, 150}},
                                          {"Text", W::Label, {0, -85, 230, 80}},
                                          {"RedDot", W::Picture, {95, 100, 40, 40}}});
  // The name lies under a toggle, so the rule would make it a ButtonLabel of size 44 instead of
  // 34. The dot is a picture below the root, which the rule leaves unpainted.
  Dress(entry, {{"Text", Look::Caption}, {"RedDot", Look::Alert}});
  return entry;
}

// The list's entries in rows of four under its title, clipped to the panel.
void PlaceActivityEntries(engine::GameObject* list) {
  auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
  // The same size as the entry's own box in BuildActivityEntry; change the two together.
  grid->cellSize = {240, 250};
  grid->spacing = {20, 20};
  grid->padding = {10, 10, 10, 10};
  grid->constraint = engine::ui::GridConstraint::FixedColumnCount;
  // Four columns fill the list's width exactly: 4 x 240 for cells, 3 x 20 for gaps and 2 x 10 for
  // padding make 1040. Two rows fill its height: 2 x 250 + 20 + 2 x 10 = 540.
  grid->constraintCount = 4;
  list->parent()->AddComponent<engine::ui::Mask>();
}

// Title and list share a column without overlapping: the title fills 325 to 225, the list 215 to
// -325.
engine::GameObject* BuildActivityView(engine::GameObject* parent) {
  engine::GameObject* panel = BuildShape(parent, "ActivityView",
                                         {{"View", W::Picture},
                                          {"View/Title", W::None, {0, 275, 1040, 100}},
                                          {"View/Title/Text", W::Label},
                                          {"View/Scroll View", W::None, {0, -55, 1040, 540}},
                                          {"View/Scroll View/Viewport", W::None, {0, 0, 1040, 540}},
                                          {"View/Scroll View/Viewport/Content", W::None, {0, 0, 1040, 540}}});
  LowerPanelRect(panel);
  Stretch(panel->FindChild("View"));
  // Done before the entry template is added. Dressing the panel afterwards would reach the entry's
  // "Text" by rule and turn its Caption into a ButtonLabel.
  Dress(panel);
  // The panel divider behind the lower panels is the panel's backdrop.
  panel->FindChild("View")->GetComponent<engine::ui::Image>()->color = {1, 1, 1, 0};
  engine::GameObject* list = panel->FindChild("View/Scroll View/Viewport/Content");
  PlaceActivityEntries(list);
  engine::Instantiate(BuildActivityEntry, list);  // the entry template, copied per entry
  panel->AddComponent<ActivityView>();
  return panel;
}

}  // namespace

// The path follows the enum member's spelling, while the view builders write their object's name
// as a literal, so renaming a slot means changing both.
std::string ViewTemplatePath(ViewType slot) { return ViewTemplatePath(engine::EnumToName(slot)); }

// The view is copied into a string first because a literal and a string_view cannot be joined with
// + directly.
std::string ViewTemplatePath(std::string_view name) { return "UIPrefabs/" + std::string(name); }

// Hands over builder functions and builds no view here. The last five calls register the templates
// that other sources own.
void RegisterViewTemplates() {
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::ActivityView), BuildActivityView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::SmallGameView), BuildSmallGameView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::FullView), BuildFullView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::TipsView), BuildTipsView);
  RegisterPanelTemplates();
  RegisterHudTemplates();
  RegisterNoviceTemplates();
  RegisterPhilanthropistTemplates();
  RegisterSettingsTemplates();
}

}  // namespace views
