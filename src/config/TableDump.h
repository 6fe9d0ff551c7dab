#pragma once
// Rows of the content tables described field by field, so that tools can print
// every table the hub built without knowing the tables. A row type describes
// itself with
//   void Describe(FieldWriter& w) const { w("ID", ID)("Name", Name); }
// and a table lists its rows with
//   void DumpRows(const RowSink& sink) const override { for (...) sink(id, Fields(row)); }

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"

namespace dump {

struct Value;
using Array = std::vector<Value>;
using Object = std::vector<std::pair<std::string, Value>>;

struct Value {
  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> data = nullptr;
};

class FieldWriter;

template <class T>
concept Describable = requires(const T& t, FieldWriter& w) { t.Describe(w); };

template <class T>
concept HasResourcePath = requires(const T& t) { { t.path() } -> std::convertible_to<std::string_view>; };

template <class T>
Value ToValue(const T& v);

template <class K>
std::string KeyText(const K& key) {
  if constexpr (engine::NamedEnum<K>)
    return std::string(engine::EnumToName(key));
  else if constexpr (std::is_arithmetic_v<K>)
    return std::to_string(key);
  else
    return std::string(key);
}

class FieldWriter {
 public:
  template <class T>
  FieldWriter& operator()(std::string_view name, const T& value) {
    fields.emplace_back(std::string(name), ToValue(value));
    return *this;
  }
  Object fields;
};

template <class T>
Object Fields(const T& row) {
  FieldWriter w;
  row.Describe(w);
  return std::move(w.fields);
}

template <class T>
Value ToValue(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return {v};
  else if constexpr (engine::NamedEnum<U>)
    return {std::string(engine::EnumToName(v))};
  else if constexpr (std::is_enum_v<U>)
    return {static_cast<std::int64_t>(v)};
  else if constexpr (std::is_integral_v<U>)
    return {static_cast<std::int64_t>(v)};
  else if constexpr (std::is_floating_point_v<U>)
    return {static_cast<double>(v)};
  else if constexpr (std::is_convertible_v<U, std::string_view>)
    return {std::string(std::string_view(v))};
  else if constexpr (Describable<U>)
    return {Fields(v)};
  else if constexpr (HasResourcePath<U>)
    return {std::string(v.path())};
  else if constexpr (requires { v.get(); v == nullptr; }) {  // pointers and handles
    if (v == nullptr) return {};
    return ToValue(*v.get());
  } else if constexpr (std::is_pointer_v<U>) {
    if (!v) return {};
    return ToValue(*v);
  } else if constexpr (requires { v.begin()->first; v.begin()->second; }) {  // maps
    Object o;
    for (const auto& [key, value] : v) o.emplace_back(KeyText(key), ToValue(value));
    return {std::move(o)};
  } else if constexpr (requires { v.begin(); v.end(); }) {  // lists
    Array a;
    for (const auto& item : v) a.push_back(ToValue(item));
    return {std::move(a)};
  } else {
    static_assert(sizeof(U) == 0, "no dump form for this type");
  }
}

// Receives one row: its id (or key) and its fields.
using RowSink = std::function<void(const Value& id, const Object& fields)>;

// Lists the rows of a map under their keys: rows that describe themselves field
// by field, other values as the one field valueField.
template <class Map>
void DumpRowsOf(const RowSink& sink, const Map& rows, std::string_view valueField = "Value") {
  for (const auto& [key, row] : rows) {
    FieldWriter w;
    if constexpr (Describable<std::remove_cvref_t<decltype(row)>>)
      row.Describe(w);
    else
      w(valueField, row);
    sink(ToValue(key), w.fields);
  }
}

// The same for one of a table's several lists: each row first names its list.
template <class Map>
void DumpList(const RowSink& sink, std::string_view list, const Map& rows, std::string_view valueField = "Value") {
  DumpRowsOf(
      [&](const Value& key, const Object& fields) {
        Object tagged{{"List", Value{std::string(list)}}};
        tagged.insert(tagged.end(), fields.begin(), fields.end());
        sink(key, tagged);
      },
      rows, valueField);
}

}  // namespace dump

// Every table of the hub: filled once by Init, then listed row by row for tools.
class ConfigTable {
 public:
  virtual ~ConfigTable() = default;
  virtual void Init() = 0;
  // The table's class name, e.g. "BuildingsConfig".
  virtual std::string_view TableName() const = 0;
  virtual void DumpRows(const dump::RowSink& sink) const = 0;
};
