#pragma once
// The scene "Games_FifteenPuzlze", built in code: the board of fifteen tiles and the
// gap under the main camera, its background, the restart target, the sound source,
// and the interface with its clock, sound and pause buttons and the two panels.

inline constexpr const char* kFifteenPuzlzeScene = "Games_FifteenPuzlze";

void BuildFifteenPuzlzeScene();
