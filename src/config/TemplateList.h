#pragma once
// Scene-object templates loaded by name from one resource folder and handed out
// at a random pick.

#include <string>
#include <string_view>
#include <vector>

#include "config/TableDump.h"
#include "platform/engine/GameObject.h"

class TemplateList {
 public:
  // Loads folder + name; a missing template is kept as none.
  void Load(std::string_view folder, std::string_view name);
  // One of the templates, each equally likely; null while the list is empty.
  const engine::ObjectBuilder* GetRandom() const;
  bool empty() const { return m_Templates.empty(); }
  // One row per template, named by its resource path.
  void DumpRows(const dump::RowSink& sink) const;

 private:
  std::vector<const engine::ObjectBuilder*> m_Templates;
  std::vector<std::string> m_Paths;
};
