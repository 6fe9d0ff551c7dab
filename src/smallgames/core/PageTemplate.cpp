#include "smallgames/core/PageTemplate.h"

#include <string>

#include "platform/engine/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "toolkit/ToolsUI.h"

namespace smallgames {

namespace {

using W = views::Widget;

constexpr float kCellSpacing = 16;
constexpr float kIconShare = 100.0f / 120.0f;

}  // namespace

void RegisterPage(FunType type, const PageShape& shape, void (*addComponent)(engine::GameObject* page),
                  PageExtra extra) {
  const std::string name(engine::EnumToName(type));
  engine::Resources::RegisterTemplate(std::string(ToolsUI::kSmallGamePages) + name,
                                      [name, &shape, addComponent, extra](engine::GameObject* parent) {
                                        std::vector<views::Piece> pieces = {{"", W::Picture, shape.box}};
                                        pieces.insert(pieces.end(), shape.pieces.begin(), shape.pieces.end());
                                        engine::GameObject* page = views::BuildShape(parent, name, pieces);
                                        if (extra) extra(page);
                                        views::Dress(page, shape.looks);
                                        addComponent(page);
                                        return page;
                                      });
}

void AddUpgradeRows(engine::GameObject* list, float cell) {
  if (!list) return;
  auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {cell, cell};
  grid->spacing = {kCellSpacing * cell / 120, kCellSpacing * cell / 120};
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
  const float icon = cell * kIconShare;
  engine::GameObject* row = engine::Instantiate(
      [cell, icon](engine::GameObject* parent) {
        engine::GameObject* item = views::BuildShape(
            parent, "Item", {{"", W::Toggle, {0, 0, cell, cell}}, {"Background", W::Picture, {0, 0, icon, icon}}});
        views::Dress(item);
        return item;
      },
      list);
  row->SetActive(false);
}

}  // namespace smallgames
