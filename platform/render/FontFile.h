#pragma once

namespace engine::render {

// The font the window draws every text with: Debian's fonts-wqy-microhei, a CJK font that
// also holds Latin letters, so every language of the game shows.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace engine::render
