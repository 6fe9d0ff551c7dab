// Prints every table the hub built, one JSON object per row:
//   {"table": "<class>", "id": <row id or key>, "fields": {...}}
// rows in table order, tables in the order the hub builds them; then the tables
// the game carries but the hub does not hold, built here.
#include <initializer_list>
#include <iostream>
#include <nlohmann/json.hpp>

#include "config/DungeonConfig.h"
#include "config/GameConfig.h"
#include "config/GrassConfig.h"
#include "config/PropsConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

nlohmann::ordered_json ToJson(const dump::Value& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, dump::Array>) {
          auto a = nlohmann::ordered_json::array();
          for (const auto& item : v) a.push_back(ToJson(item));
          return a;
        } else if constexpr (std::is_same_v<T, dump::Object>) {
          auto o = nlohmann::ordered_json::object();
          for (const auto& [key, item] : v) o[key] = ToJson(item);
          return o;
        } else {
          return v;
        }
      },
      value.data);
}

void Print(const ConfigTable& table) {
  table.DumpRows([&](const dump::Value& id, const dump::Object& fields) {
    nlohmann::ordered_json row;
    row["table"] = table.TableName();
    row["id"] = ToJson(id);
    row["fields"] = ToJson(dump::Value{fields});
    std::cout << row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  });
}

}  // namespace

int main() {
  engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  for (const ConfigTable* table : GameConfig::Instance->Tables()) Print(*table);
  DungeonConfig dungeons;
  GrassConfig grass;
  PropsConfig props;
  for (ConfigTable* table : std::initializer_list<ConfigTable*>{&dungeons, &grass, &props}) {
    table->Init();
    Print(*table);
  }
  engine::EngineControl::Reset();
  return 0;
}
