#include "ui/ViewTemplates.h"

#include <utility>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "ui/ActivityView.h"
#include "ui/FullView.h"
#include "ui/PanelTemplates.h"
#include "ui/SmallGameView.h"
#include "ui/TemplateShapes.h"
#include "ui/TipsView.h"

namespace views {

namespace {

using W = Widget;

// The dialogs of the tips layer with the widgets their code fills. Those whose
// dialogs are opened by the battle, reward and letter code carry no widgets yet.
const std::vector<std::pair<TipsType, std::vector<Piece>>>& DialogShapes() {
  static const std::vector<std::pair<TipsType, std::vector<Piece>>> shapes = {
      {TipsType::WindowBg, {{"", W::Button}, {"Name", W::Label}}},
      {TipsType::ButtonBG, {{"", W::Button}, {"Text", W::Label}}},
      {TipsType::SeeDesc,
       {{"Title", W::Label}, {"Text1", W::Label}, {"Text2", W::Label}, {"Text3", W::Label},
        {"Coin/Reward/Text", W::Label}, {"Num/Text1", W::Label}, {"Num/Text2", W::Label},
        {"ButtonConfirm", W::Button}, {"ButtonConfirm/Text", W::Label}, {"ButtonCancel", W::Button},
        {"ButtonCancel/Text", W::Label}, {"ButtonX", W::Button}}},
      {TipsType::Confirm,
       {{"Title", W::Label}, {"Text", W::Label}, {"ButtonConfirm", W::Button}, {"ButtonConfirm/Text", W::Label},
        {"ButtonCancel", W::Button}, {"ButtonCancel/Text", W::Label}}},
      {TipsType::Confirm1,
       {{"Title", W::Label}, {"Text", W::Label}, {"ButtonConfirm", W::Button},
        {"ButtonConfirm/GameObject/Reward/Image", W::Picture}, {"ButtonConfirm/GameObject/Reward/Text", W::Label},
        {"ButtonCancel", W::Button}, {"ButtonCancel/Text", W::Label}}},
      {TipsType::Confirm2,
       {{"Title", W::Label}, {"ButtonConfirm", W::Button}, {"ButtonConfirm/Text", W::Label},
        {"ButtonCancel", W::Button}, {"ButtonCancel/Text", W::Label}}},
      {TipsType::Information, {{"Title", W::Label}, {"Text", W::Label}}},
      {TipsType::Information2, {{"Title", W::Label}, {"Text", W::Label}}},
      {TipsType::ConfirmAD,
       {{"Title", W::Label}, {"Text", W::Label}, {"ButtonConfirm", W::Button},
        {"ButtonConfirm/GameObject/Reward/Image", W::Picture}, {"ButtonConfirm/GameObject/Reward/Text", W::Label},
        {"ButtonCancel", W::Button}, {"ButtonCancel/Text", W::Label}}},
      {TipsType::ConfirmInformation,
       {{"Title", W::Label}, {"Text", W::Label}, {"ButtonConfirm", W::Button}, {"ButtonConfirm/Text", W::Label}}},
      {TipsType::BuildingQuality,
       {{"Item/Item", W::Picture}, {"Name", W::Label}, {"Quality/Text", W::Label}, {"Desc", W::Label},
        {"Text1", W::Label}, {"Text2", W::Label}, {"ButtonPlay", W::Button}, {"ButtonPlay/Reward/Image", W::Picture},
        {"ButtonPlay/Reward/Text", W::Label}, {"ButtonCancel", W::Button}, {"ButtonCancel/Text", W::Label}}},
      {TipsType::DevilsEye, {}},
      {TipsType::EquipmentsInfo, {}},
      {TipsType::ADInfomation,
       {{"Text", W::Label}, {"Bar", W::Slider}, {"Button", W::Button}, {"Button/Reward/Text", W::Label}}},
      {TipsType::RewardInfo, {}},
      {TipsType::LevelCompleted, {}},
      {TipsType::LevelFailed, {}},
      {TipsType::Letter, {}},
  };
  return shapes;
}

// A backdrop over the whole layer, hidden until a view opens over it.
void HiddenBackdrop(engine::GameObject* backdrop) {
  Stretch(backdrop);
  backdrop->SetActive(false);
}

engine::GameObject* BuildTipsView(engine::GameObject* parent) {
  engine::GameObject* layer = BuildShape(parent, "TipsView", {});
  Stretch(layer);
  // Each dialog is a template of its own, so that toasts can be copied from it.
  for (const auto& [type, pieces] : DialogShapes())
    engine::Instantiate(
        [name = std::string(engine::EnumToName(type)), &pieces = pieces](engine::GameObject* at) {
          return BuildShape(at, name, pieces);
        },
        layer);
  layer->AddComponent<TipsView>();
  return layer;
}

engine::GameObject* BuildFullView(engine::GameObject* parent) {
  engine::GameObject* layer = BuildShape(parent, "FullView", {{"WindowBg", W::Button}, {"WindowBg/Name", W::Label}});
  Stretch(layer);
  HiddenBackdrop(layer->FindChild("WindowBg"));
  BuildShowBuffsView(layer);
  layer->AddComponent<FullView>();
  return layer;
}

engine::GameObject* BuildSmallGameView(engine::GameObject* parent) {
  engine::GameObject* window = BuildShape(parent, "SmallGameView", {{"ButtonBG", W::Button}});
  Stretch(window);
  HiddenBackdrop(window->FindChild("ButtonBG"));
  window->AddComponent<SmallGameView>();
  return window;
}

engine::GameObject* BuildActivityEntry(engine::GameObject* parent) {
  return BuildShape(parent, "Image",
                    {{"", W::Toggle}, {"Background", W::Picture}, {"Text", W::Label}, {"RedDot", W::Picture}});
}

engine::GameObject* BuildActivityView(engine::GameObject* parent) {
  engine::GameObject* panel =
      BuildShape(parent, "ActivityView", {{"View", W::Picture}, {"View/Title/Text", W::Label}});
  LowerPanelRect(panel);
  Stretch(panel->FindChild("View"));
  // The panel divider behind the lower panels is the panel's backdrop.
  panel->FindChild("View")->GetComponent<engine::ui::Image>()->color = {1, 1, 1, 0};
  engine::GameObject* list = MakePath(panel, "View/Scroll View/Viewport/Content");
  engine::Instantiate(BuildActivityEntry, list);  // the entry template, copied per entry
  panel->AddComponent<ActivityView>();
  return panel;
}

}  // namespace

std::string ViewTemplatePath(ViewType slot) { return ViewTemplatePath(engine::EnumToName(slot)); }

std::string ViewTemplatePath(std::string_view name) { return "UIPrefabs/" + std::string(name); }

void RegisterViewTemplates() {
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::ActivityView), BuildActivityView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::SmallGameView), BuildSmallGameView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::FullView), BuildFullView);
  engine::Resources::RegisterTemplate(ViewTemplatePath(ViewType::TipsView), BuildTipsView);
  RegisterPanelTemplates();
  RegisterHudTemplates();
}

}  // namespace views
