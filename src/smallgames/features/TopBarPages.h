#pragma once
// The page templates of the top bar's carnival, double-speed and chest buttons and
// of the challenge's rewards, registered by resource path "UIPrefabs/SmallGameView/"
// + the page's FunType member (part of the resource catalogue).

namespace smallgames {

void RegisterTopBarPages();

}  // namespace smallgames
