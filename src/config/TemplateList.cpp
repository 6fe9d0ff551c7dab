/*
 * Loads object templates by path and hands one out at random; both vectors grow together, so one
 * index names a template and its path.
 */
#include "config/TemplateList.h"

#include "platform/engine/Resources.h"
#include "toolkit/ToolsManager.h"

void TemplateList::Load(std::string_view folder, std::string_view name) {
  m_Paths.push_back(std::string(folder) + std::string(name));
  m_Templates.push_back(engine::Resources::LoadTemplate(m_Paths.back()));
}

const engine::ObjectBuilder* TemplateList::GetRandom() const {
  if (m_Templates.empty()) return nullptr;
  // The size itself is passed as the upper bound, so the index is valid only if GetRandom leaves
  // that bound out.
  return m_Templates[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(m_Templates.size())))];
}

void TemplateList::DumpRows(const dump::RowSink& sink) const {
  for (std::size_t i = 0; i < m_Paths.size(); ++i) {
    dump::FieldWriter w;
    w("Template", m_Templates[i] ? &m_Paths[i] : nullptr);
    sink(dump::ToValue(i), w.fields);
  }
}
