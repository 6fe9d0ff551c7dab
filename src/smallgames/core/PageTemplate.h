#pragma once
// How a page template of the small-game window is written and registered: a panel
// of its own size over the window's backdrop, the list of its widgets by path,
// the looks that differ from the rule, and the page's component. Registered by
// resource path "UIPrefabs/SmallGameView/" + the page's FunType member.

#include <vector>

#include "config/FunType.h"
#include "platform/engine/GameObject.h"
#include "ui/TemplateShapes.h"
#include "ui/WidgetLooks.h"

namespace smallgames {

struct PageShape {
  views::Box box;
  std::vector<views::Piece> pieces;
  std::vector<views::LookAt> looks = {};
};

// What a template adds to the pieces before it is dressed.
using PageExtra = void (*)(engine::GameObject* page);

// Registers the template of type's page; shape must live as long as the catalogue.
void RegisterPage(FunType type, const PageShape& shape, void (*addComponent)(engine::GameObject* page),
                  PageExtra extra = nullptr);

template <class Page>
void Register(FunType type, const PageShape& shape, PageExtra extra = nullptr) {
  RegisterPage(type, shape, [](engine::GameObject* page) { page->AddComponent<Page>(); }, extra);
}

// An upgrade list's rows in a grid of square cells, with the row template "Item"
// (a toggle with its "Background" picture) hidden under the list and copied per row.
void AddUpgradeRows(engine::GameObject* list, float cell = 120);

}  // namespace smallgames
