// The settings panel: one row per option down its scrolling content, the label on
// the left and the control on the right; the version line under the title strip.
// The switches show "ToggleOn" or "ToggleOff"; a radio button shows its
// "Checkmark" while it is on.

#include "ui/SettingsTemplates.h"

#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/ScrollPanels.h"
#include "ui/SettingsView.h"
#include "ui/TemplateDressing.h"
#include "ui/ViewTemplates.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

constexpr float kRow = 110, kSpacing = 10;
// Must equal the number of entries in Rows(): an 18th row would start at 2050, exactly where the
// content ends.
constexpr int kRows = 17;
// 17 * (110 + 10) + 10 = 2050: a gap above each row and one below the last.
constexpr float kContentHeight = kRows * (kRow + kSpacing) + kSpacing;
// Boxes give centre and size within the row: the label spans -500 to 0, the control 20 to 500 and
// the switch 300 to 500, so the last two share their right edge.
constexpr Box kLabel{-250, 0, 500, kRow};
constexpr Box kControl{260, 0, 480, 90};
constexpr Box kSwitch{400, 0, 200, 90};
constexpr engine::Color kOnColour{0.26f, 0.6f, 0.37f, 1}, kOffColour{0.42f, 0.46f, 0.55f, 1};

// What a row holds beside its label.
enum class Control { Switch, Slider, Radios, Labels, Dropdown, Button, Account, GiftCode };

// One entry of the table below; control selects both the pieces a row is built from and how
// BuildRow dresses them.
struct Row {
  const char* name;
  Control control;
  // Our own label, in its language forms; null where the panel writes it.
  const char* label = nullptr;
  // Read for Radios and Labels only. The number of entries decides how many buttons share the
  // holder, so an entry takes a place whatever its text.
  std::vector<const char*> choices = {};
};

// The order here is the order down the panel. The table is built once, on the first call, and the
// reference stays valid afterwards.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"Information", Control::Account, "账号`帳號`Account"},
      {"Language", Control::Dropdown},
      {"Volume", Control::Slider},
      {"AllSounds", Control::Switch},
      {"AllMusic", Control::Switch},
      {"DevilsEyeVolume", Control::Slider, "恶魔之眼音量`惡魔之眼音量`Monster Eyes volume"},
      {"DevilsEyeMusic", Control::Switch, "恶魔之眼音效`惡魔之眼音效`Monster Eyes sound"},
      {"Vibrate", Control::Switch, "震动`震動`Vibration"},
      {"Monaters", Control::Switch, "怪兽数字`怪獸數字`Monster numbers"},
      {"TextObj", Control::Switch, "奖励数字`獎勵數字`Reward numbers"},
      {"FpsUnits", Control::Radios, "帧率`幀率`Frame rate", {"60", "45", "30", "144"}},
      {"Window", Control::Labels, nullptr, {"", ""}},
      {"NumericalUnits", Control::Radios, nullptr, {"", ""}},
      {"CDK", Control::GiftCode, "礼包码`禮包碼`Gift code"},
      {"ButtonDonate", Control::Button},
      {"ButtonLogout", Control::Button},
      {"ButtonDel", Control::Button},
  };
  return rows;
}

// Both faces cover the button's full 200 by 90, so showing one and hiding the other swaps the look
// in place.
std::vector<Piece> SwitchPieces() {
  return {{"Text", W::Label, kLabel},
          {"ToggleOnOff", W::Button, kSwitch},
          {"ToggleOnOff/ToggleOn", W::Picture, {0, 0, 200, 90}},
          {"ToggleOnOff/ToggleOn/Text", W::Label, {0, 0, 200, 90}},
          {"ToggleOnOff/ToggleOff", W::Picture, {0, 0, 200, 90}},
          {"ToggleOnOff/ToggleOff/Text", W::Label, {0, 0, 200, 90}}};
}

// Divides the 680 wide holder evenly: four choices get 170 each, centred at -255, -85, 85 and 255,
// and each button is 10 narrower than its share. The first choice becomes RadioButton0, so
// reordering the choices changes which button carries which text. With W::None the layout is the
// same but without checkmarks.
std::vector<Piece> RadioPieces(const Row& row, Widget button) {
  std::vector<Piece> pieces = {{"Text", W::Label, {-350, 0, 300, kRow}},
                               {"RadioButtonHolder", W::None, {170, 0, 680, 90}}};
  const float width = 680.0f / static_cast<float>(row.choices.size());
  for (std::size_t i = 0; i < row.choices.size(); ++i) {
    const std::string radio = "RadioButtonHolder/RadioButton" + std::to_string(i);
    const float x = -340 + width * (static_cast<float>(i) + 0.5f);
    pieces.push_back({radio, button, {x, 0, width - 10, 90}});
    if (button == W::Toggle) pieces.push_back({radio + "/Checkmark", W::Picture, {-width / 2 + 30, 0, 30, 30}});
    pieces.push_back({radio + "/Label", W::Label, {15, 0, width - 40, 90}});
  }
  return pieces;
}

// Paths are relative to the row, whose own piece BuildRow adds. A Control without a case here ends
// at the empty list, which leaves its row with nothing but the background.
std::vector<Piece> PiecesOf(const Row& row) {
  switch (row.control) {
    case Control::Switch: return SwitchPieces();
    case Control::Slider:
      return {{"Text", W::Label, kLabel}, {"Slider", W::Slider, {260, 0, 480, 40}}};
    case Control::Radios: return RadioPieces(row, W::Toggle);
    case Control::Labels: return RadioPieces(row, W::None);
    case Control::Dropdown:
      return {{"Text", W::Label, kLabel}, {"Dropdown", W::Picture, kControl}, {"Dropdown/Label", W::Label, kControl}};
    case Control::Button: return {{"Button", W::Button, {0, 0, 600, 90}}, {"Button/Text", W::Label, {0, 0, 600, 90}}};
    // Button and Text share one box, so only one of them should show at a time; BuildRow starts
    // with Text hidden.
    case Control::Account:
      return {{"Label", W::Label, kLabel},
              {"Button", W::Button, kControl},
              {"Button/Text", W::Label, {0, 0, kControl.width, kControl.height}},
              {"Text", W::Label, kControl},
              {"ButtonTapMoment", W::Button, {0, 0, 100, 90}}};
    // Inside the 580 wide field the text box spans -280 to 120 and the check button 135 to 285, so
    // the two do not overlap.
    case Control::GiftCode:
      return {{"Label", W::Label, {-380, 0, 240, kRow}},
              {"InputField", W::Picture, {60, 0, 580, 90}},
              {"InputField/Text", W::Label, {-80, 0, 400, 90}},
              {"InputField/ButtonCheck", W::Button, {210, 0, 150, 80}},
              {"InputField/ButtonCheck/Text", W::Label, {0, 0, 150, 80}}};
  }
  return {};
}

// A switch's two faces; the panel shows one of them.
void DressSwitch(GameObject* row) {
  Tint(row, "ToggleOnOff/ToggleOn", kOnColour);
  Tint(row, "ToggleOnOff/ToggleOff", kOffColour);
  SetLabel(row, "ToggleOnOff/ToggleOn/Text", "开`開`On");
  SetLabel(row, "ToggleOnOff/ToggleOff/Text", "关`關`Off");
  // A new switch shows its on face until the panel sets its state.
  Hide(row, "ToggleOnOff/ToggleOff");
}

// The radio buttons share a group, which keeps one on; each shows its mark while on.
void JoinRadios(GameObject* row, const Row& shape) {
  GameObject* holder = row->FindChild("RadioButtonHolder");
  auto* group = holder->AddComponent<engine::ui::ToggleGroup>();
  for (std::size_t i = 0; i < shape.choices.size(); ++i) {
    GameObject* radio = holder->FindChild("RadioButton" + std::to_string(i));
    SetLabel(radio, "Label", shape.choices[i]);
    Style(radio, "Label", 34, TextAnchor::MiddleCenter);
    auto* toggle = radio->GetComponent<engine::ui::Toggle>();
    // Has to come before the mark is used: a button built without a Toggle has no Checkmark child
    // either.
    if (!toggle) continue;
    toggle->SetGroup(group);
    GameObject* mark = radio->FindChild("Checkmark");
    Tint(radio, "Checkmark", kOnColour);
    mark->SetActive(false);
    // The mark starts hidden and follows changes of the toggle's value only. The listener holds a
    // handle instead of the pointer, so it skips a mark that has been destroyed.
    toggle->onValueChanged.AddPersistentListener([mark = mark->handle()](bool on) {
      if (mark) mark->SetActive(on);
    });
  }
}

// Each language is named in itself, so the options need no language forms. The refresh comes last
// because it writes the current option into the caption, which needs both the options and the
// caption text in place.
void AddLanguages(GameObject* row) {
  GameObject* dropdown = row->FindChild("Dropdown");
  auto* languages = dropdown->AddComponent<engine::ui::Dropdown>();
  languages->AddOptions({"简体中文", "繁體中文", "English", "日本語"});
  languages->SetCaptionText(dropdown->FindChild("Label")->GetComponent<engine::ui::Text>());
  languages->RefreshShownValue();
  Style(row, "Dropdown/Label", 38, TextAnchor::MiddleCenter);
}

// The field shows what it holds.
void AddCodeField(GameObject* row) {
  GameObject* field = row->FindChild("InputField");
  auto* input = field->AddComponent<engine::ui::InputField>();
  auto* shown = field->FindChild("Text")->GetComponent<engine::ui::Text>();
  // Each change copies the whole text into the label; the handle covers a label destroyed before
  // the field.
  input->onValueChanged.AddPersistentListener([shown = engine::MakeHandle(shown)](const std::string& text) {
    if (shown) shown->text = text;
  });
  Tint(row, "InputField", {0.1f, 0.11f, 0.15f, 1});
}

// The row's own label: "Text", or "Label" where "Text" is the row's content.
const char* LabelPath(Control control) {
  return control == Control::Account || control == Control::GiftCode ? "Label" : "Text";
}

GameObject* BuildRow(GameObject* content, const Row& shape, float top) {
  std::vector<Piece> pieces = PiecesOf(shape);
  // The empty path stands for the row itself, placed by its distance from the content's top; it
  // goes in ahead of the pieces inside it.
  pieces.insert(pieces.begin(), {"", W::Picture, ContentRow(kContentHeight, top, kRow)});
  GameObject* row = BuildShape(content, shape.name, pieces);
  Dress(row, {{"", Look::Inset}});
  const char* label = LabelPath(shape.control);
  if (shape.label) SetLabel(row, label, shape.label);
  Style(row, label, 38);
  switch (shape.control) {
    case Control::Switch: DressSwitch(row); break;
    case Control::Radios: JoinRadios(row, shape); break;
    case Control::Labels:
      for (std::size_t i = 0; i < shape.choices.size(); ++i)
        Style(row, "RadioButtonHolder/RadioButton" + std::to_string(i) + "/Label", 34, TextAnchor::MiddleCenter);
      break;
    case Control::Dropdown: AddLanguages(row); break;
    case Control::Account:
      SetLabel(row, "Button/Text", "查看`查看`Show");
      Style(row, "Text", 30, TextAnchor::MiddleCenter);
      Hide(row, "Text");
      break;
    case Control::GiftCode: AddCodeField(row); break;
    // Slider and Button rows get no dressing of their own.
    default: break;
  }
  return row;
}

// Rows are stacked by a running top: 10, 130, 250 and so on to 1930 for the 17th, which ends at
// 2040 and leaves the closing gap of 10. The 45 in the version line's position is half the title
// strip's height of 90 in ScrollPanels.cpp, so a change there has to be repeated here.
GameObject* BuildSettingsView(GameObject* parent) {
  GameObject* panel = BuildScrollPanel(parent, "SettingsView", kContentHeight);
  GameObject* content = panel->FindChild("View/Scroll View/Viewport/Content");
  float top = kSpacing;
  for (const Row& row : Rows()) {
    BuildRow(content, row, top);
    top += kRow + kSpacing;
  }
  // The version line stands at the right end of the title strip.
  BuildShape(panel->FindChild("View"), "Version", {{"", W::Label, {300, screen::kLowerPanelHeight / 2 - 45, 460, 90}}});
  Style(panel, "View/Version", 30, TextAnchor::MiddleRight);
  // Added last, when the rows and the version line already exist for it to find.
  panel->AddComponent<SettingsView>();
  return panel;
}

}  // namespace

// Hands over the builder without running it; this has to happen before the panel is first
// requested under this path.
void RegisterSettingsTemplates() {
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::SettingsView), BuildSettingsView);
}

}  // namespace views
