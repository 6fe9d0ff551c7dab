/*
 * Turns page descriptions into registered templates and supplies the blocks those descriptions are
 * put together from. RegisterPage stores a builder under the page's resource path; when run, it
 * creates the widgets, applies the looks and attaches the page's component. The block functions
 * only compute lists of paths and boxes, placed from the block's centre with y growing upwards,
 * and Join strings them together. A block's looks come from a separate function that must be given
 * the same path.
 */
#include "smallgames/core/PageTemplate.h"

#include <string>

#include "platform/engine/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "toolkit/ToolsUI.h"
#include "ui/WidgetLooks.h"

namespace smallgames {

namespace {

using W = views::Widget;

// Both values are measured on a cell of 120, and AddUpgradeRows scales them to the cell it is
// given.
constexpr float kCellSpacing = 16;
constexpr float kIconShare = 100.0f / 120.0f;

}  // namespace

void RegisterPage(FunType type, const PageShape& shape, void (*addComponent)(engine::GameObject* page),
                  PageExtra extra) {
  const std::string name(engine::EnumToName(type));
  // The builder runs later than this call. It copies the name and the function pointers but refers
  // to shape, which is why a temporary shape must not be passed.
  engine::Resources::RegisterTemplate(std::string(ToolsUI::kSmallGamePages) + name,
                                      [name, &shape, addComponent, extra](engine::GameObject* parent) {
                                        // The root piece has the empty path and the page's own
                                        // box, and goes ahead of the pieces placed inside it.
                                        std::vector<views::Piece> pieces = {{"", W::Picture, shape.box}};
                                        pieces.insert(pieces.end(), shape.pieces.begin(), shape.pieces.end());
                                        engine::GameObject* page = views::BuildShape(parent, name, pieces);
                                        // The extra step goes before Dress so that what it adds is
                                        // dressed too, and the component goes last, onto a
                                        // finished page.
                                        if (extra) extra(page);
                                        views::Dress(page, shape.looks);
                                        addComponent(page);
                                        return page;
                                      });
}

std::vector<views::Piece> RuleBlock(const std::string& at, views::Box box) {
  // Puts the 80 high title 5 below the block's top edge. For a height of 300, top is 105, the
  // title spans 145 to 65, and the description, 190 high, spans 50 to -140. A box must be higher
  // than 110 to leave the description any room. The two state badges share one place, so a page
  // should show one at a time.
  const float top = box.height / 2 - 45;
  return {{at, W::None, box},
          {at + "/Title", W::None, {0, top, box.width, 80}},
          {at + "/Title/Text", W::Label, {-40, 0, box.width - 380, 80}},
          {at + "/Title/Icon", W::Picture, {-box.width / 2 + 50, 0, 70, 70}},
          {at + "/Title/StateStart", W::None, {box.width / 2 - 130, 0, 220, 70}},
          {at + "/Title/StateStart/Text", W::Label},
          {at + "/Title/StateNot", W::None, {box.width / 2 - 130, 0, 220, 70}},
          {at + "/Title/StateNot/Text", W::Label},
          {at + "/Desc", W::Label, {0, -45, box.width - 20, box.height - 110}}};
}

// The block's "View" holds all but the title; its pieces stand in the view's own
// coordinates.
std::vector<views::Piece> ListBlock(const std::string& at, views::Box box, float listHeight) {
  // Stacks title, list, text and count downwards from the top edge. For a height of 500 and a list
  // of 200, the centres are listY 0, textY -150 and numY -215, and the count ends at -240, inside
  // the edge at -250. The box therefore needs at least listHeight + 290. Subtracting viewY, here
  // -70, moves a centre into the view's coordinates, so the list stands at 70 there.
  const float half = box.height / 2;
  constexpr float kTitle = 140, kGap = 10, kText = 80, kNum = 50;
  const float viewY = -kTitle / 2;  // the view's centre in the block
  const float listY = half - kTitle - kGap - listHeight / 2;
  const float textY = listY - listHeight / 2 - kGap - kText / 2;
  const float numY = textY - kText / 2 - kNum / 2;
  return {{at, W::None, box},
          {at + "/Title", W::None, {0, half - kTitle / 2, box.width, kTitle}},
          {at + "/Title/Text", W::Label, {0, 40, box.width - 20, 56}},
          {at + "/Title/Desc", W::Label, {0, -25, box.width - 20, 84}},
          {at + "/View", W::None, {0, viewY, box.width, box.height - kTitle}},
          {at + "/View/List", W::None, {0, listY - viewY, box.width - 20, listHeight}},
          {at + "/View/Text", W::Label, {0, textY - viewY, box.width - 20, kText}},
          {at + "/View/Num", W::None, {0, numY - viewY, box.width - 20, kNum}},
          {at + "/View/Num/Text", W::Label}};
}

// The label takes the upper half and the price the lower: at a height of 160 their centres are 40
// and -40. The picture and amount inside the reward have fixed offsets and do not scale with the
// box.
std::vector<views::Piece> PriceButton(const std::string& at, views::Box box) {
  return {{at, W::Button, box},
          {at + "/Text", W::Label, {0, box.height / 4, box.width - 20, box.height / 2 - 10}},
          {at + "/Num", W::None, {0, -box.height / 4, box.width - 20, box.height / 2}},
          {at + "/Num/Reward", W::None, views::kRewardGroup},
          {at + "/Num/Reward/Image", W::Picture, {-95, 0, 60, 60}},
          {at + "/Num/Reward/Text", W::Label, {45, 0, 190, 70}}};
}

std::vector<views::Piece> Join(std::initializer_list<std::vector<views::Piece>> parts) {
  std::vector<views::Piece> pieces;
  for (const auto& part : parts) pieces.insert(pieces.end(), part.begin(), part.end());
  return pieces;
}

// The paths must match those RuleBlock builds, so a renamed piece has to be changed in both
// functions.
std::vector<views::LookAt> RuleBlockLooks(const std::string& at) {
  return {{at + "/Title/StateStart/Text", views::Look::Caption},
          {at + "/Title/StateNot/Text", views::Look::Caption},
          {at + "/Desc", views::Look::Paragraph}};
}

std::vector<views::LookAt> ListBlockLooks(const std::string& at) {
  return {{at + "/Title/Desc", views::Look::Caption}, {at + "/View/Num/Text", views::Look::Caption}};
}

std::vector<views::LookAt> JoinLooks(std::initializer_list<std::vector<views::LookAt>> parts) {
  std::vector<views::LookAt> looks;
  for (const auto& part : parts) looks.insert(looks.end(), part.begin(), part.end());
  return looks;
}

// A cell of 90 gets a spacing of 16 * 90 / 120 = 12 and an icon of 75. A null list is ignored.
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
  // The row only serves as the pattern for copies, so it is switched off to stay out of sight.
  row->SetActive(false);
}

}  // namespace smallgames
