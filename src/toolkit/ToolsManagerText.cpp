/*
 * Picks, from a text that exists in several languages, the form for the player's language setting.
 * A raw text is first parsed into TextForms; GetLanguageIndex then turns the setting into an index
 * that fits the number of forms, and the GetTextLanguage overloads return that form. Null or empty
 * input gives an empty string.
 */
#include "toolkit/ToolsManager.h"

#include "core/state/UserControl.h"
#include "toolkit/TextSplit.h"

TextForms ToolsManager::SetTextLanguage(std::string_view text) { return TextForms(text); }

// The result is a valid index only if formCount is above 0; the callers here return early for
// empty lists.
std::size_t ToolsManager::GetLanguageIndex(std::size_t formCount) {
  if (!UserControl::Instance) return 0;
  int language = UserControl::Instance->GetSettingsByType(SettingType::Language);
  // 0 and the unset -1 both mean the first form; so does a language the text lacks.
  if (language < 1 || static_cast<std::size_t>(language) >= formCount) return 0;
  return static_cast<std::size_t>(language);
}

std::string ToolsManager::GetTextLanguage(const TextForms& forms) {
  if (forms.empty()) return {};
  // The form is copied into a string of its own, which lets GetTextLanguageOf pass a temporary
  // TextForms.
  return std::string(forms.Form(GetLanguageIndex(forms.size())));
}

std::string ToolsManager::GetTextLanguage(const TextForms* forms) {
  return forms ? GetTextLanguage(*forms) : std::string();
}

std::string ToolsManager::GetTextLanguage(const std::vector<std::string>& list) {
  if (list.empty()) return {};
  return list[GetLanguageIndex(list.size())];
}

std::string ToolsManager::GetTextLanguage(const std::vector<std::string>* list) {
  return list ? GetTextLanguage(*list) : std::string();
}

std::string ToolsManager::GetTextLanguageOf(std::string_view forms) { return GetTextLanguage(SetTextLanguage(forms)); }

int ToolsManager::GetCurrentGameLanguage() { return 0; }
