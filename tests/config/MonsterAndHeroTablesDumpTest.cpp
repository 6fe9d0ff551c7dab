/*
 * Dumps the rows of every config table through one callback, counts them per table name, and keeps
 * one Slime row to look inside. The counts show that tables built from several lists report all of
 * them under a single name.
 */
#include <map>
#include <optional>
#include <string>

#include "core/PlayerStateFixture.h"

namespace {

using MonsterAndHeroTablesDumpTest = PlayerStateTest;

// Linear search by key. The pointer refers into the given object and is null for a missing key,
// which the callers below dereference unchecked.
const dump::Value* Field(const dump::Object& fields, const std::string& name) {
  for (const auto& [key, value] : fields)
    if (key == name) return &value;
  return nullptr;
}

TEST_F(MonsterAndHeroTablesDumpTest, TablesListEveryRowWithNestedForms) {
  std::map<std::string, std::size_t> rows;
  std::optional<dump::Object> slime;
  for (const ConfigTable* table : GameConfig::Instance->Tables()) {
    table->DumpRows([&](const dump::Value& id, const dump::Object& fields) {
      ++rows[std::string(table->TableName())];
      // The table name is tested first, so the integer id is read from MonstersConfig rows alone;
      // !slime keeps the first match.
      if (table->TableName() == "MonstersConfig" && std::get<std::int64_t>(id.data) == 2001 && !slime) slime = fields;
    });
  }
  EXPECT_EQ(rows["RolesConfig"], 10u + 37u);
  EXPECT_EQ(rows["MonstersConfig"], 7u + 100u + 120u);
  EXPECT_EQ(rows["MonstersBattleConfig"], 971u);

  ASSERT_TRUE(slime.has_value());
  EXPECT_EQ(std::get<std::string>(Field(*slime, "List")->data), "m_MonsterInfos");
  EXPECT_EQ(std::get<std::string>(Field(*slime, "monsterType")->data), "melee");
  const auto& forms = std::get<dump::Array>(Field(*slime, "Forms")->data);
  ASSERT_EQ(forms.size(), 3u);
  const auto& form1 = std::get<dump::Object>(forms[1].data);
  EXPECT_EQ(std::get<double>(Field(form1, "Exp")->data), 1.1);
}

}  // namespace
