#pragma once
// How the dialogs, the start-up scenes and the small-game pages look on the
// reference screen: colours and letter sizes by the part a widget plays. Where a
// piece stands is written in its builder's piece list; what every panel shares is
// here, so a panel lists only the looks that differ from the rule.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/TemplateShapes.h"

namespace views {

enum class Look {
  Backdrop,     // the dimmed screen behind a modal panel
  Page,         // a panel over the whole screen
  Frame,        // a dialog or a page's panel
  Toast,        // a passing message's panel, which lets taps through
  Inset,        // a block or a tile inside a panel
  Action,       // a button that goes on
  Quiet,        // a button that cancels or closes
  Alert,        // a red marker
  Title,        // a heading
  Body,         // a short message, centred
  Paragraph,    // a long text, read from the upper left
  Line,         // one line of a list, from the left
  Caption,      // a small note, centred
  Note,         // a small note, from the left
  ButtonLabel,  // a button's or tile's own words
};

// A look that differs from the rule, for the object at path ("" for the root).
struct LookAt {
  std::string path;
  Look look;
};

// The whole reference screen (1080 x 1920) as a box.
inline constexpr Box kFullScreen{0, 0, 1080, 1920};
// A price or reward on a button ("Reward" with its currency "Image" and amount
// "Text"): the icon left of the amount, the pair centred on the button.
inline constexpr Box kRewardGroup{0, 0, 300, 120};
inline constexpr Box kRewardIcon{-95, 0, 90, 90};
inline constexpr Box kRewardAmount{45, 0, 190, 110};

// Paints the tree under root. By rule a picture on the root is its Frame and
// other pictures keep their sprite's colour (icons); "ButtonX" and buttons named
// for cancelling are Quiet, other buttons Action; a toggle is an Inset; a label under a button or toggle is a ButtonLabel,
// one that is or lies under a "Title" a Title, any other Body. A slider gets a
// track and, when it has none, a fill it stretches by its value. Labels take no
// taps. A label "Text" that its piece gives no box covers its parent's rectangle
// when the parent is a button or a slider, or a plain group holding it alone.
void Dress(engine::GameObject* root, const std::vector<LookAt>& exceptions = {});

}  // namespace views
