#pragma once
// The pages of the full-screen layer that the talents, the books and the credits
// bring: the monster talent tree and the monster book (MonsterBookTemplates.cpp),
// the statistics book (StatisticsTemplates.cpp) and the credits (PageTemplates.cpp).
// Each is built hidden under the layer.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/TemplateShapes.h"

namespace views {

engine::GameObject* BuildMonstersUnlockView(engine::GameObject* layer);
engine::GameObject* BuildShowMonstersView(engine::GameObject* layer);
engine::GameObject* BuildStatisticsView(engine::GameObject* layer);
engine::GameObject* BuildDonateView(engine::GameObject* layer);

// What the two books share (MonsterBookTemplates.cpp): the monster tabs' row at
// path under root, one group in a grid with its hidden tab template "Toggle", and
// the forms' strip of four slots at path in box.
void AddMonsterMenu(engine::GameObject* root, const std::string& path);
std::vector<Piece> MonsterFormPieces(const std::string& path, Box box);

// The four pages above, under the layer.
void BuildFullViewPages(engine::GameObject* layer);

}  // namespace views
