#pragma once
// What the gold-switch and shining-veil pages share: paying for an opening from
// either of their two buttons, the note on the extra length the duration nodes
// buy, the factor and remaining-time lines, and the state badge.

#include <string>

#include "config/TextType.h"
#include "platform/engine/GameObject.h"
#include "toolkit/ToolsUI.h"

class SmallGameManager;
class TimedBoost;

namespace boosts {

// The bottle changes of the two buttons: the boost, and double time.
inline constexpr int kPlayChange = -2;
inline constexpr int kPlay2Change = -4;

// A tap on a paying button (change -2 or -4). While the boost runs it shows
// WPText15 and pays nothing; the debounce refuses a repeat within its seconds on
// the page's one key; otherwise the bottles are asked of the server, and once it
// took them the boost of the run's manager opens (open), whatever became of the
// page meanwhile.
void Pay(const TimedBoost& boost, const std::string& key, int debounceSeconds, int change,
         void (*open)(SmallGameManager& games, int change));
// WPText27 without the first duration node, WPText26 with it, WPText25 with both.
TextType DurationNote(const TimedBoost& boost);
// The factor text (Config8 or Config11) with the factor to two decimals.
std::string FactorText(TextType text, double pro);
// "Remaining: h:mm:ss" of a running boost.
std::string RemainingText(const TimedBoost& boost);
FunctionTextState Badge(const TimedBoost& boost);

}  // namespace boosts
