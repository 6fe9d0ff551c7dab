#pragma once
// The page templates of the small-game window, registered by resource path
// "UIPrefabs/SmallGameView/" + the page's FunType member, each written as the list
// of the widgets its page fills, with the page's component. Part of the resource
// catalogue.

namespace smallgames {

void RegisterSmallGamePages();

}  // namespace smallgames
