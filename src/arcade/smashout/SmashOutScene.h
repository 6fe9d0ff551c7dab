#pragma once
// The scene "Games_SmashOut", built in code: the main camera over the row's room, the
// disc, the block template the rows are made of, the controller, the score, the sound
// with its seven clips, and the interface: the play view's top bar, the main menu with
// the two sound switches, the game-over panel and the overlay that covers a rebuild.

inline constexpr const char* kSmashOutScene = "Games_SmashOut";
// The block template's resource path.
inline constexpr const char* kSmashOutBlock = "Games/SmashOut/Prefabs/Block";

void BuildSmashOutScene();
