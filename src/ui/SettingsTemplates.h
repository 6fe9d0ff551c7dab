#pragma once
// The template of the settings panel (SettingsTemplates.cpp).

namespace views {

// Registers "UIPrefabs/SettingsView".
void RegisterSettingsTemplates();

}  // namespace views
