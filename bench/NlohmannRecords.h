#pragma once
// The peer of the save reader: a nlohmann::json tree read into the same records
// through the same member lists, with the reader's forms (int-keyed maps as
// {"Key", "Value"} arrays, enumerations by name, null for an empty optional).
// It checks less than the game's reader does; it is a reference for speed only.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/json/JsonMembers.h"
#include "platform/json/JsonValues.h"

namespace bench {

template <class T>
void FromTree(const nlohmann::json& node, T& value);

template <class K>
K KeyFromTree(const std::string& name) {
  if constexpr (engine::NamedEnum<K>)
    return engine::EnumFromName<K>(name).value_or(K{});
  else
    return K(name);
}

template <class K, class V>
void MapFromTree(const nlohmann::json& node, engine::OrderedMap<K, V>& map) {
  if (node.is_null()) return map.clear();
  if (node.is_array()) {
    for (const nlohmann::json& entry : node) {
      K key{};
      V value{};
      FromTree(entry.at("Key"), key);
      FromTree(entry.at("Value"), value);
      map.insert_or_assign(key, std::move(value));
    }
    return;
  }
  if constexpr (!std::is_integral_v<K>) {
    for (const auto& [name, item] : node.items()) {
      V value{};
      FromTree(item, value);
      map.insert_or_assign(KeyFromTree<K>(name), std::move(value));
    }
  }
}

// The member of that name, when the object has it.
template <class T>
void FieldFromTree(const nlohmann::json& object, std::string_view name, T& value) {
  const auto member = object.find(name);
  if (member != object.end()) FromTree(*member, value);
}

template <class T>
void FromTree(const nlohmann::json& node, T& value) {
  if constexpr (engine::json::IsOptional<T>) {
    if (node.is_null()) return value.reset();
    if (!value) value.emplace();
    FromTree(node, *value);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = node.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    value = node.is_number_integer() ? static_cast<T>(node.get<std::int64_t>())
                                     : static_cast<T>(std::nearbyint(node.get<double>()));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(node.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (node.is_null()) return value.clear();
    value = node.get_ref<const std::string&>();
  } else if constexpr (engine::NamedEnum<T>) {
    if (node.is_string())
      value = engine::EnumFromName<T>(node.get_ref<const std::string&>()).value_or(T{});
    else
      value = static_cast<T>(node.get<std::int64_t>());
  } else if constexpr (engine::json::IsOrderedMap<T>) {
    MapFromTree(node, value);
  } else {
    static_assert(engine::json::Described<T>);
    if (node.is_null()) return void(value = T{});
    std::apply(
        [&](const auto&... field) {
          ((FieldFromTree(node, field.name, value.*field.member)), ...);
        },
        engine::json::Members<T>::list);
  }
}

}  // namespace bench
