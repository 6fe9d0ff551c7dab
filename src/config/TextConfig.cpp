/*
 * Fills a map from TextType to language forms and answers lookups from it. Init runs the row
 * functions in turn, and each row goes through InitText, where the first row of a type wins. The
 * plain GetText picks the form of the current language; the overloads with parameters turn numbers
 * into text and let Format fill the placeholders. Init has to run before the first lookup, since a
 * type not yet in the map answers "unknown".
 */
#include "config/TextConfig.h"

#include <utility>

#include "config/TextConfigFormat.h"
#include "toolkit/ToolsManager.h"

namespace {

constexpr std::string_view kUnknown = "unknown";

}  // namespace

void TextConfig::Init() {
  // Room for the rows the parts below add at once (a count that drifts only
  // costs a regrowth).
  constexpr std::size_t kRows = 619;
  m_Text.reserve(kRows);
  InitTemplateRows();
  InitLabelRows();
  InitResearchAndCreditRows();
  InitMessageRows();
  InitSettingsAndStoryRows();
  InitPanelRows();
  InitSeasonRows();
}

void TextConfig::InitText(TextType type, TextForms forms) {
  // Checked before the move: forms for a type already present are dropped, so running Init again
  // adds and refreshes nothing.
  if (m_Text.contains(type)) return;
  m_Text.emplace(type, std::move(forms));
}

std::string TextConfig::GetText(TextType type) const {
  const auto* forms = m_Text.Get(type);
  return forms ? ToolsManager::GetTextLanguage(*forms) : std::string(kUnknown);
}

std::string TextConfig::GetTextLanguage(TextType type, int language_idx) const {
  const auto* forms = m_Text.Get(type);
  if (!forms) return std::string(kUnknown);
  if (forms->empty()) return {};
  // A negative or too large index falls back to form 0: a row with one form asked for index 2
  // gives that form. Empty rows have returned above, so form 0 exists.
  bool has = language_idx >= 0 && static_cast<std::size_t>(language_idx) < forms->size();
  return (*forms)[has ? static_cast<std::size_t>(language_idx) : 0];
}

std::string TextConfig::Format(TextType type, std::initializer_list<std::string_view> args) const {
  std::string text = GetText(type);
  if (text.empty()) return text;
  return textformat::Fill(text, args);
}

std::string TextConfig::GetText(TextType type, std::string_view param1) const { return Format(type, {param1}); }

// The temporary string lives until the end of the return expression, so the view on it holds while
// Fill copies the digits.
std::string TextConfig::GetText(TextType type, int param1) const { return Format(type, {std::to_string(param1)}); }

std::string TextConfig::GetText(TextType type, double param1) const {
  return Format(type, {textformat::GeneralNumber(param1)});
}

std::string TextConfig::GetText(TextType type, float param1) const {
  // Kept apart from the double overload for its precision: 0.1f gives 0.1 with 7 digits, but would
  // give 0.100000001490116 with 15.
  return Format(type, {textformat::GeneralNumber(param1)});
}

std::string TextConfig::GetText(TextType type, int param1, int param2) const {
  return Format(type, {std::to_string(param1), std::to_string(param2)});
}

std::string TextConfig::GetText(TextType type, std::string_view param1, std::string_view param2) const {
  return Format(type, {param1, param2});
}

std::string TextConfig::GetText(TextType type, std::string_view param1, int param2) const {
  return Format(type, {param1, std::to_string(param2)});
}

std::string TextConfig::GetText(TextType type, std::string_view param1, double param2) const {
  return Format(type, {param1, textformat::GeneralNumber(param2)});
}

std::string TextConfig::GetText(TextType type, int param1, std::string_view param2) const {
  return Format(type, {std::to_string(param1), param2});
}

std::string TextConfig::GetText(TextType type, std::string_view param1, std::string_view param2,
                                std::string_view param3) const {
  return Format(type, {param1, param2, param3});
}

std::string TextConfig::GetText(TextType type, TextType type2) const {
  std::string text = GetText(type);
  if (text.empty()) return text;
  std::string inserted = GetText(type2);
  // An empty second text empties the whole answer instead of leaving a gap in the template; a
  // type2 without a row inserts "unknown".
  if (inserted.empty()) return inserted;
  return textformat::Fill(text, {inserted});
}

void TextConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [type, forms] : m_Text) {
    dump::FieldWriter w;
    w("Type", type)("Text", forms);
    sink(dump::ToValue(type), w.fields);
  }
}
