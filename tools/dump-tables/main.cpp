// Prints every table the hub built, one JSON object per row:
//   {"table": "<class>", "id": <row id or key>, "fields": {...}}
// rows in table order, tables in the order the hub builds them.
#include <iostream>
#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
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

}  // namespace

int main() {
  engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  for (const ConfigTable* table : GameConfig::Instance->Tables()) {
    table->DumpRows([&](const dump::Value& id, const dump::Object& fields) {
      nlohmann::ordered_json row;
      row["table"] = table->TableName();
      row["id"] = ToJson(id);
      row["fields"] = ToJson(dump::Value{fields});
      std::cout << row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    });
  }
  engine::EngineControl::Reset();
  return 0;
}
