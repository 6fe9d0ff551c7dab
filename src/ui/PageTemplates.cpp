// The credits page: the version at the top, then the title with the studio, the
// two makers, the fifteen resources in two columns and the news invitation.

#include "ui/PageTemplates.h"

#include <string>
#include <vector>

#include "platform/ui/TextAnchor.h"
#include "ui/DonateView.h"
#include "ui/TemplateDressing.h"
#include "ui/TemplateShapes.h"
#include "ui/WidgetLooks.h"

namespace views {

namespace {

using engine::GameObject;
using W = Widget;

// Shared by the loop that creates the resource labels and the one that styles them, so both cover
// the same labels.
constexpr int kResources = 15;

// Child boxes count from the centre of their parent, so the texts under a title move along with
// it.
std::vector<Piece> CreditPieces() {
  std::vector<Piece> pieces = {{"", W::None, {0, 0, screen::kWidth, 1800}},
                               {"View", W::Picture, {0, 0, screen::kWidth, 1800}},
                               {"View/ButtonX", W::Button, {480, 840, 100, 90}},
                               {"View/ButtonX/Text", W::Label},
                               {"View/Version", W::Label, {0, 840, 800, 60}},
                               {"View/Title", W::Label, {0, 740, 1000, 90}},
                               {"View/Title/Text", W::Label, {0, -70, 1000, 60}},
                               {"View/Title1", W::Label, {-260, 530, 480, 60}},
                               {"View/Title1/Text", W::Label, {0, -60, 480, 60}},
                               {"View/Title2", W::Label, {260, 530, 480, 60}},
                               {"View/Title2/Text", W::Label, {0, -60, 480, 60}},
                               {"View/Title3", W::Label, {0, 380, 1000, 60}},
                               {"View/Title4", W::Label, {0, -420, 1000, 60}}};
  // The resources, in two columns under their title.
  for (int i = 0; i < kResources; ++i) {
    // The first label has no number: the names run "Text", "Text1" and so on up to "Text14".
    const std::string name = i == 0 ? "View/Title3/Text" : "View/Title3/Text" + std::to_string(i);
    const float x = i % 2 == 0 ? -250.0f : 250.0f;
    // Even indices go left and odd ones right, and i / 2 is the row. Index 3 lands at x 250, y
    // -118; index 14 stands alone on the left in row 7 at y -406, which is -26 on the page and
    // well above the fourth title at -420.
    pieces.push_back({name, W::Label, {x, -70.0f - 48.0f * static_cast<float>(i / 2), 480, 46}});
  }
  for (int i = 0; i < 4; ++i) {
    const std::string name = i == 0 ? "View/Title4/Text" : "View/Title4/Text" + std::to_string(i);
    // The last of the four stands 350 below the title, at -770 on the page, and ends at -812,
    // inside the lower edge at -900.
    pieces.push_back({name, W::Label, {0, -80.0f - 90.0f * static_cast<float>(i), 1000, 84}});
  }
  return pieces;
}

}  // namespace

GameObject* BuildDonateView(GameObject* layer) {
  // The name comes from DonateView itself, so the page and its component cannot disagree about it.
  GameObject* page = BuildShape(layer, DonateView::kPageName, CreditPieces());
  Dress(page, {{"View", Look::Page}, {"View/Title", Look::Title}, {"View/Version", Look::Caption}});
  SetLabel(page, "View/ButtonX/Text", "X");
  for (const char* path : {"View/Title1", "View/Title2", "View/Title3", "View/Title4"}) Style(page, path, 44, engine::ui::TextAnchor::MiddleCenter);
  // The names must be formed just as in CreditPieces, with index 0 unnumbered, or the style misses
  // its label.
  for (int i = 0; i < kResources; ++i)
    Style(page, i == 0 ? "View/Title3/Text" : "View/Title3/Text" + std::to_string(i), 30);
  page->AddComponent<DonateView>();
  page->SetActive(false);
  return page;
}

void BuildFullViewPages(GameObject* layer) {
  BuildMonstersUnlockView(layer);
  BuildShowMonstersView(layer);
  BuildStatisticsView(layer);
  BuildDonateView(layer);
}

}  // namespace views
