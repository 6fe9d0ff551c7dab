#pragma once
// The resources the game ships: every sprite, sound clip and object template that a
// table names, registered with the engine's resources by the table hub before any
// table loads. Sprites and clips are named handles; a clip carries its length.
//
// Each table's resources are one section of the catalogue; a new table adds its
// section to RegisterGameResources.

void RegisterGameResources();
