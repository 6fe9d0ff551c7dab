#pragma once
// What the bars, the monster strip and the floating overlay ask of the small
// games and panels that are not part of the game yet: the news tickers, the
// devil's-eye reward and music. Until each lands its call does nothing (or answers
// none), and the view goes on as it would without it.

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace later {

// A tap on the news ticker, handed to both news features (GameNews, GameNews2.OnClickNews).
void OnClickNews(int buffID);
// A tapped devil's eye's reward (GameDevilsEye.ClickGoldenCoin(go, "GoldenCoin")).
void ClickGoldenCoin(engine::GameObject* go);
// The sound chosen for a new devil's eye (GameGoldMusic.GetMusic).
const engine::AudioClip* DevilsEyeMusic();

}  // namespace later
