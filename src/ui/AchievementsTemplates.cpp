/*
 * Builds the objects of the achievements panel, its rows and the book in code. Each builder lays
 * out named pieces, styles them by path and then attaches the component that works on them. The
 * names are a contract: the views and fillers look children up by these same paths, so a renamed
 * piece has to be renamed there too.
 */
#include "ui/AchievementsTemplates.h"

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "ui/AchItem.h"
#include "ui/AchievementItem.h"
#include "ui/AchievementsView.h"
#include "ui/PanelPieces.h"
#include "ui/ShowAchieviementsView.h"
#include "ui/TemplateDressing.h"

namespace views {

namespace {

using engine::GameObject;
using engine::ui::TextAnchor;
using W = Widget;

// A kind's row: the icon, the achievement's name, description and reward over its
// progress bar, and the claim button on the right.
GameObject* BuildAchievementItem(GameObject* parent) {
  // Boxes are x, y, width and height around the parent's centre. Across the row the icon spans
  // -510 to -390, the labels -380 to 120 and the button 290 to 510, so the columns do not overlap.
  std::vector<Piece> pieces = {{"", W::Picture},
                               {"ItemIcon", W::Picture, {-450, 0, 120, 120}},
                               {"Name", W::Label, {-130, 62, 500, 44}},
                               {"Desc1", W::Label, {-130, 22, 500, 36}},
                               {"Desc2", W::Label, {-130, -16, 500, 36}},
                               {"ButtonReceive", W::Button, {400, 0, 220, 120}},
                               {"ButtonReceive/Text", W::Label, {0, 0, 220, 120}}};
  // The bar's pieces have to join the list before the row is built, since the calls below address
  // the bar, its fill and its text by path.
  for (Piece& piece : BarPieces("Bar", {-130, -60, 500, 30})) pieces.push_back(std::move(piece));
  GameObject* row = BuildRow(parent, "AchievementItem", 180, pieces);
  ConnectFill(row, "Bar");
  Tint(row, "Bar/Fill Area/Fill", kGainColour);
  Tint(row, "ItemIcon", kIconFrameColour);
  Style(row, "Name", 36);
  Style(row, "Desc1", 28);
  Style(row, "Desc2", 28);
  Style(row, "Bar/Text", 24, TextAnchor::MiddleCenter);
  Style(row, "ButtonReceive/Text", 36, TextAnchor::MiddleCenter);
  // One string holds the simplified Chinese, traditional Chinese and English label, split by
  // backquotes. AchievementItem does not write this label later.
  SetLabel(row, "ButtonReceive/Text", "领取`領取`Claim");
  row->FindChild("Desc2")->GetComponent<engine::ui::Text>()->color = kGainColour;
  auto* item = row->AddComponent<AchievementItem>();
  // AchievementItem reaches its parts only through these handles; one left unset keeps that part
  // of the row unfilled.
  item->m_ButtonTr = At(row, "ButtonReceive");
  item->Name = At(row, "Name");
  item->ItemIcon = At(row, "ItemIcon");
  item->Desc1 = At(row, "Desc1");
  item->Desc2 = At(row, "Desc2");
  item->Bar = At(row, "Bar");
  item->BarText = At(row, "Bar/Text");
  return row;
}

GameObject* BuildAchItem(GameObject* parent) { return BuildBookRow<AchItem>(parent, "AchItem"); }

}  // namespace

GameObject* BuildAchievementsView(GameObject* parent) {
  // Both extra pieces take the title's y, which puts the count and the book button on the title's
  // line.
  GameObject* panel = BuildLowerPanel(parent, "AchievementsView",
                                      {{"View/Num", W::Label, {60, kTitleBox.y, 300, 76}},
                                       {"View/Button", W::Button, {430, kTitleBox.y, 200, 76}},
                                       {"View/Button/Text", W::Label, {0, 0, 200, 76}}});
  Style(panel, "View/Num", 34, TextAnchor::MiddleCenter);
  Style(panel, "View/Button/Text", 36, TextAnchor::MiddleCenter);
  Tint(panel, "View/Button", kButtonColour);
  // The book button shows the book's name.
  SetLabel(panel, "View/Button/Text", "图鉴`圖鑑`Book");
  BuildList(panel->FindChild("View"), kPanelListBox, BuildAchievementItem);
  // Attached once the children exist that AchievementsView finds by name in Awake.
  panel->AddComponent<AchievementsView>();
  return panel;
}

GameObject* BuildShowAchieviementsView(GameObject* layer) {
  GameObject* book = BuildBook(layer, "ShowAchieviementsView", BuildAchItem);
  book->AddComponent<ShowAchieviementsView>();
  book->SetActive(false);
  return book;
}

}  // namespace views
