#pragma once
// How a page template of the small-game window is written and registered: a panel
// of its own size over the window's backdrop, the list of its widgets by path,
// the looks that differ from the rule, and the page's component. Registered by
// resource path "UIPrefabs/SmallGameView/" + the page's FunType member.

#include <initializer_list>
#include <string>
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

// Blocks the pages share, their pieces under the path at: a rule block ("Title"
// with its text, icon and two state badges, and "Desc"), a list of upgrades
// (SetUpgradeView's "Title", "View/List", "View/Text" and "View/Num/Text", top to
// bottom; the list listHeight high), and a price button ("Text" over
// "Num/Reward" with its "Image" and "Text").
std::vector<views::Piece> RuleBlock(const std::string& at, views::Box box);
std::vector<views::Piece> ListBlock(const std::string& at, views::Box box, float listHeight);
std::vector<views::Piece> PriceButton(const std::string& at, views::Box box);
std::vector<views::Piece> Join(std::initializer_list<std::vector<views::Piece>> parts);
// The looks of a rule block's badges and text, and of a list block's description
// and count, at the path at.
std::vector<views::LookAt> RuleBlockLooks(const std::string& at);
std::vector<views::LookAt> ListBlockLooks(const std::string& at);
std::vector<views::LookAt> JoinLooks(std::initializer_list<std::vector<views::LookAt>> parts);

// An upgrade list's rows in a grid of square cells, with the row template "Item"
// (a toggle with its "Background" picture) hidden under the list and copied per row.
void AddUpgradeRows(engine::GameObject* list, float cell = 120);

}  // namespace smallgames
