#pragma once
// The page templates of the golden coins, research, the two news tickers and the
// three timed boosts, registered by resource path "UIPrefabs/SmallGameView/" + the
// page's FunType member (part of the resource catalogue).

namespace smallgames {

void RegisterFeaturePages();

}  // namespace smallgames
