#pragma once
// The page templates of the player's own pages: the magic-coin progress, the three
// choosers, the magic store, the notice board and the player-group panel,
// registered by resource path "UIPrefabs/SmallGameView/" + the page's FunType
// member (part of the resource catalogue).

namespace smallgames {

void RegisterPlayerPages();

}  // namespace smallgames
