#pragma once
// Lines of the news tickers: a plain list shown at random, and two lists of
// special lines, line k belonging to the ticker upgrade 6201 + k (green) or to
// the fortune upgrade 6227 + k (pink).

#include <string>
#include <string_view>
#include <vector>

#include "config/TableDump.h"

class NewsConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "NewsConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitNewsText1(std::string_view str);
  void InitNewsText2(std::string_view str);
  void InitNewsText(std::string_view str);

  // A random plain line in the current language; empty when there is none.
  std::string GetNewsText() const;
  // The green line idx in the current language inside its colour tag; empty outside the list.
  std::string GetNewsText1(int idx) const;
  // The pink line idx inside its colour tag; empty outside the list.
  std::string GetNewsText2(int idx) const;

  // Each line is its list of language forms.
  std::vector<std::vector<std::string>> m_NewsText1;
  std::vector<std::vector<std::string>> m_NewsText2;
  std::vector<std::vector<std::string>> m_NewsText;
};
