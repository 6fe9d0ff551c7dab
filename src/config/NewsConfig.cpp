/*
 * Stores ticker lines as lists of language forms and hands them out as text in the current
 * language. The Init methods append to three lists; two are read by index and wrapped in a colour
 * tag, the third is read at random. The form is picked at each read, so the stored lines do not
 * depend on the language in use.
 */
#include "config/NewsConfig.h"

#include "toolkit/ToolsManager.h"

namespace {

using Lines = std::vector<std::vector<std::string>>;

std::string ColouredLine(const Lines& lines, int idx, std::string_view colour) {
  if (idx < 0 || static_cast<std::size_t>(idx) >= lines.size()) return {};
  return "<color=\"" + std::string(colour) + "\">" +
         ToolsManager::GetTextLanguage(lines[static_cast<std::size_t>(idx)]) + "</color>";
}

void DumpList(const dump::RowSink& sink, std::string_view name, const Lines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    dump::FieldWriter w;
    w("List", name)("Text", lines[i]);
    sink(dump::ToValue(i), w.fields);
  }
}

}  // namespace

void NewsConfig::InitNewsText1(std::string_view str) { m_NewsText1.push_back(ToolsManager::SetTextLanguage(str)); }

void NewsConfig::InitNewsText2(std::string_view str) { m_NewsText2.push_back(ToolsManager::SetTextLanguage(str)); }

void NewsConfig::InitNewsText(std::string_view str) { m_NewsText.push_back(ToolsManager::SetTextLanguage(str)); }

std::string NewsConfig::GetNewsText() const {
  if (m_NewsText.empty()) return {};
  // The upper bound has to be exclusive: with 23 lines the call passes 0 and 23, and only 0 to 22
  // are valid indexes.
  const int idx = ToolsManager::GetRandom(0, static_cast<int>(m_NewsText.size()));
  return ToolsManager::GetTextLanguage(m_NewsText[static_cast<std::size_t>(idx)]);
}

std::string NewsConfig::GetNewsText1(int idx) const { return ColouredLine(m_NewsText1, idx, "#00FF00"); }

std::string NewsConfig::GetNewsText2(int idx) const { return ColouredLine(m_NewsText2, idx, "#fc04e7"); }

void NewsConfig::DumpRows(const dump::RowSink& sink) const {
  DumpList(sink, "m_NewsText1", m_NewsText1);
  DumpList(sink, "m_NewsText2", m_NewsText2);
  DumpList(sink, "m_NewsText", m_NewsText);
}
