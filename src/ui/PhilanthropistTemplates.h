#pragma once
// The template of the ad-rewards panel (PhilanthropistTemplates.cpp).

namespace views {

// Registers "UIPrefabs/PhilanthropistView".
void RegisterPhilanthropistTemplates();

}  // namespace views
