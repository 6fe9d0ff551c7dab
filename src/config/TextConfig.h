#pragma once
// The text table: every fixed text of the game that belongs to no content row,
// keyed by TextType, each stored once with its language forms (Simplified
// Chinese, Traditional Chinese, English, or the Simplified Chinese form alone,
// which every language shows). A lookup answers the form of the current language,
// optionally with its placeholders {0} to {2} filled; a type without a row
// answers "unknown".

#include <string>
#include <string_view>
#include <vector>

#include "config/TableDump.h"
#include "config/TextType.h"
#include "platform/base/OrderedMap.h"
#include "toolkit/TextForms.h"

class TextConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "TextConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Adds a row from its back-tick separated forms; a type that has a row keeps it.
  // The text is taken as it is (a literal stays a view of itself).
  void InitText(TextType type, TextForms forms);

  std::string GetText(TextType type) const;
  // The form at language_idx whatever the current language; the first form when
  // the row has none at that index.
  std::string GetTextLanguage(TextType type, int language_idx) const;

  // The text with its placeholders filled. Ints are written as plain digits,
  // doubles and floats in the general form; strings are inserted as they are.
  std::string GetText(TextType type, std::string_view param1) const;
  std::string GetText(TextType type, int param1) const;
  std::string GetText(TextType type, double param1) const;
  std::string GetText(TextType type, float param1) const;
  std::string GetText(TextType type, int param1, int param2) const;
  std::string GetText(TextType type, std::string_view param1, std::string_view param2) const;
  std::string GetText(TextType type, std::string_view param1, int param2) const;
  std::string GetText(TextType type, std::string_view param1, double param2) const;
  std::string GetText(TextType type, int param1, std::string_view param2) const;
  std::string GetText(TextType type, std::string_view param1, std::string_view param2,
                      std::string_view param3) const;
  // {0} = the text of type2.
  std::string GetText(TextType type, TextType type2) const;

  engine::OrderedMap<TextType, TextForms> m_Text;

 private:
  std::string Format(TextType type, std::initializer_list<std::string_view> args) const;

  // The rows, in the order Init adds them: the format templates and the titles
  // other tables cite first, then the rest by theme.
  void InitTemplateRows();
  void InitLabelRows();
  void InitResearchAndCreditRows();
  void InitMessageRows();
  void InitSettingsAndStoryRows();
  void InitPanelRows();
  void InitSeasonRows();
};
