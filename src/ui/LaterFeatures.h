#pragma once
// What the bars, the monster strip and the floating overlay ask of the small
// games and panels that are not part of the game yet: the news tickers, the
// devil's-eye reward and music and the challenge panel. Until each lands its call
// does nothing (or answers none), and the view goes on as it would without it.
// The open season's icon number is the season registry's.

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace later {

// A tap on the news ticker, handed to both news features (GameNews, GameNews2.OnClickNews).
void OnClickNews(int buffID);
// A tapped devil's eye's reward (GameDevilsEye.ClickGoldenCoin(go, "GoldenCoin")).
void ClickGoldenCoin(engine::GameObject* go);
// The sound chosen for a new devil's eye (GameGoldMusic.GetMusic).
const engine::AudioClip* DevilsEyeMusic();
// The golden-coin icon number (Festival.Idx) of the season open now
// (GameChristmas.GetFestivalByID), none when no season is open.
std::optional<int> RunningFestivalID();
// Leaves the running challenge through the challenge panel (MatchOffView.ButtonEnd2(Cancel, 0)).
void EndChallenge();

}  // namespace later
