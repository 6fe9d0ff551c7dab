#pragma once
// Typed writing and reading of the save JSON dialect: values go straight from
// the program's types to text and back, with no document tree in between.
//
// Forms by type:
// - bool, integers: true/false, plain decimal; double and float by the number
//   rules of JsonText.h; std::string by the string rule.
// - enumerations with a name table (ENGINE_ENUM): the member's name (a value
//   without a member is written as its number).
// - records with a member list (JsonMembers.h): an object of the listed members
//   in list order.
// - OrderedMap: empty, always "{}"; with int keys an array of {"Key", "Value"}
//   objects; with enumeration or text keys an object keyed by name; entries in
//   the map's order.
// - std::optional<T>: null when empty, else T's form.
//
// Reading a record: members are matched by exact name; members the document
// lacks keep their values, members the record lacks are skipped (but checked),
// a name given twice fails. Every value is read as its member's type:
// - int from an integer or a double (rounded to nearest, halves to even); out of
//   range fails; double and float from either number kind; a float beyond the
//   float range fails.
// - enumeration from a member name, several names joined by "," (combined bit by
//   bit), or an integer taken as the value; an unknown name fails.
// - map from an array of {"Key", "Value"} objects, or from an object keyed by
//   name (int keys only from the empty object); entries are set, replacing an
//   entry of the same key and keeping those the document does not mention.
// - record: into the record that is there.
// - null: a std::optional becomes empty, a text, map or record goes back to its
//   construction value; null for a number, bool or enumeration fails.
// Any failure fails the whole read.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/json/JsonMembers.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace engine::json {

template <class T>
inline constexpr bool IsOrderedMap = false;
template <class K, class V>
inline constexpr bool IsOrderedMap<OrderedMap<K, V>> = true;

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool Unsupported = false;

template <class T>
void WriteValue(JsonWriter& writer, const T& value);
template <class T>
bool ReadValue(JsonReader& reader, T& value);

// ---- writing

template <class K>
void WriteKey(JsonWriter& writer, const K& key) {
  if constexpr (NamedEnum<K>) {
    const std::string_view name = EnumToName(key);
    if (name.empty())
      writer.Name(std::to_string(EnumInt(key)));
    else
      writer.Name(name);
  } else {
    static_assert(std::is_same_v<K, std::string>, "map keys are ints, enumerations or texts");
    writer.EscapedName(key);
  }
}

template <class K, class V>
void WriteMap(JsonWriter& writer, const OrderedMap<K, V>& map) {
  if constexpr (std::is_integral_v<K>) {
    if (!map.empty()) {
      writer.BeginArray();
      for (const auto& [key, value] : map) {
        writer.BeginObject();
        writer.QuotedName(R"("Key":)");
        writer.Int(key);
        writer.QuotedName(R"("Value":)");
        WriteValue(writer, value);
        writer.EndObject();
      }
      writer.EndArray();
      return;
    }
  }
  writer.BeginObject();
  if constexpr (!std::is_integral_v<K>) {
    for (const auto& [key, value] : map) {
      WriteKey(writer, key);
      WriteValue(writer, value);
    }
  }
  writer.EndObject();
}

template <Described T>
void WriteRecord(JsonWriter& writer, const T& record) {
  writer.BeginObject();
  std::apply(
      [&](const auto&... field) {
        ((writer.QuotedName(field.quotedName), WriteValue(writer, record.*field.member)), ...);
      },
      Members<T>::list);
  writer.EndObject();
}

template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_integral_v<T>) {
    writer.Int(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    writer.Float(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    writer.Double(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.String(value);
  } else if constexpr (IsOptional<T>) {
    if (value)
      WriteValue(writer, *value);
    else
      writer.Null();
  } else if constexpr (NamedEnum<T>) {
    const std::string_view name = EnumToName(value);
    if (name.empty())
      writer.Int(EnumInt(value));
    else
      writer.PlainString(name);
  } else if constexpr (IsOrderedMap<T>) {
    WriteMap(writer, value);
  } else if constexpr (Described<T>) {
    WriteRecord(writer, value);
  } else {
    static_assert(Unsupported<T>, "this type has no JSON form: give the record a member list");
  }
}

// ---- reading

template <class T>
bool ToInteger(const Number& number, T& value) {
  using Limits = std::numeric_limits<T>;
  std::int64_t whole = number.integer;
  if (number.real) {
    if (!std::isfinite(number.value)) return false;
    const double rounded = std::nearbyint(number.value);  // the default rounding: halves to even
    if (rounded < -0x1p63 || rounded >= 0x1p63) return false;
    whole = static_cast<std::int64_t>(rounded);
  }
  if constexpr (std::is_signed_v<T>) {
    if (whole < Limits::min() || whole > Limits::max()) return false;
  } else {
    if (whole < 0 || static_cast<std::uint64_t>(whole) > Limits::max()) return false;
  }
  value = static_cast<T>(whole);
  return true;
}

template <class T>
bool ToFloating(const Number& number, T& value) {
  const double real = number.real ? number.value : static_cast<double>(number.integer);
  if (std::isfinite(real) && std::fabs(real) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  value = static_cast<T>(real);
  return true;
}

// One or more member names joined by ",", spaces around each allowed.
template <NamedEnum E>
bool EnumFromNames(std::string_view text, E& value) {
  // Nearly every value names one member as it is written: that is one lookup.
  if (const std::optional<E> member = EnumFromName<E>(text)) {
    value = *member;
    return true;
  }
  std::underlying_type_t<E> combined = 0;
  for (;;) {
    const std::size_t comma = text.find(',');
    std::string_view part = text.substr(0, comma);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    const std::optional<E> member = EnumFromName<E>(part);
    if (!member) return false;
    combined |= static_cast<std::underlying_type_t<E>>(*member);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  value = static_cast<E>(combined);
  return true;
}

template <NamedEnum E>
bool ReadEnum(JsonReader& reader, E& value, Token token) {
  if (token == Token::String) {
    std::string_view text;
    return reader.ReadText(text) && EnumFromNames(text, value);
  }
  Number number;
  std::underlying_type_t<E> raw = 0;
  if (token != Token::Number || !reader.ReadNumber(number) || number.real || !ToInteger(number, raw)) return false;
  value = static_cast<E>(raw);
  return true;
}

template <class K>
bool KeyFromName(std::string_view name, K& key) {
  if constexpr (NamedEnum<K>) {
    const std::optional<K> member = EnumFromName<K>(name);
    if (member) key = *member;
    return member.has_value();
  } else {
    key = K(name);
    return true;
  }
}

// One {"Key": .., "Value": ..} element of an int-keyed map's array.
template <class K, class V>
bool ReadEntry(JsonReader& reader, OrderedMap<K, V>& map) {
  if (reader.Peek() != Token::Object) return false;
  K key{};
  V value{};
  // The writer's own layout, {"Key":k,"Value":v}, is read straight through.
  static constexpr std::array<std::string_view, 2> kCompact{R"("Key":)", R"("Value":)"};
  if (reader.ReadCompactObject(kCompact, [&](std::size_t i) { return i == 0 ? ReadValue(reader, key) : ReadValue(reader, value); })) {
    map.insert_or_assign(key, std::move(value));
    return true;
  }
  key = K{};
  value = V{};
  bool hasKey = false;
  bool hasValue = false;
  std::optional<NameSet> others;  // made only when the entry has other members
  const bool read = reader.ReadObject([&](std::string_view name) {
    if (SameName(name, "Key")) return !std::exchange(hasKey, true) && ReadValue(reader, key);
    if (SameName(name, "Value")) return !std::exchange(hasValue, true) && ReadValue(reader, value);
    if (!others) others.emplace();
    return others->Insert(name) && reader.Skip();
  });
  if (!read || !hasKey || !hasValue) return false;
  map.insert_or_assign(key, std::move(value));
  return true;
}

template <class K, class V>
bool ReadMap(JsonReader& reader, OrderedMap<K, V>& map, Token token) {
  if (token == Token::Null) {
    map.clear();
    return reader.ReadNull();
  }
  if (token == Token::Array) return reader.ReadArray([&] { return ReadEntry(reader, map); });
  if (token != Token::Object) return false;
  if constexpr (std::is_integral_v<K>) {
    return reader.ReadObject([](std::string_view) { return false; });
  } else {
    NameSet names;
    return reader.ReadObject([&](std::string_view name) {
      K key{};
      V value{};
      if (!KeyFromName(name, key) || !names.Insert(name) || !ReadValue(reader, value)) return false;
      map.insert_or_assign(key, std::move(value));
      return true;
    });
  }
}

template <Described T, std::size_t... I>
constexpr auto MemberReaders(std::index_sequence<I...>) {
  using Read = bool (*)(JsonReader&, T&);
  return std::array<Read, sizeof...(I)>{
      +[](JsonReader& reader, T& record) { return ReadValue(reader, record.*(std::get<I>(Members<T>::list).member)); }...};
}

template <Described T>
bool ReadRecord(JsonReader& reader, T& record) {
  constexpr std::size_t count = MemberCount<T>;
  static constexpr auto names = MemberNames<T>();
  static constexpr auto readers = MemberReaders<T>(std::make_index_sequence<count>());
  std::array<bool, count> seen{};
  std::optional<NameSet> unknown;  // made only when the document has members the record lacks
  std::size_t next = 0;  // documents usually list the members in order
  return reader.ReadObject([&](std::string_view name) {
    std::size_t i = next;
    if (i >= count || !SameName(names[i], name))
      for (i = 0; i < count && !SameName(names[i], name);) ++i;
    if (i == count) {
      if (!unknown) unknown.emplace();
      return unknown->Insert(name) && reader.Skip();
    }
    if (seen[i]) return false;
    seen[i] = true;
    next = i + 1;
    return readers[i](reader, record);
  });
}

template <class T>
bool ReadValue(JsonReader& reader, T& value) {
  const Token token = reader.Peek();
  if constexpr (IsOptional<T>) {
    if (token == Token::Null) {
      value.reset();
      return reader.ReadNull();
    }
    if (!value) value.emplace();
    return ReadValue(reader, *value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return reader.ReadBool(value);
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    Number number;
    if (token != Token::Number || !reader.ReadNumber(number)) return false;
    if constexpr (std::is_integral_v<T>)
      return ToInteger(number, value);
    else
      return ToFloating(number, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (token == Token::Null) {
      value.clear();
      return reader.ReadNull();
    }
    return reader.ReadString(value);
  } else if constexpr (NamedEnum<T>) {
    return ReadEnum(reader, value, token);
  } else if constexpr (IsOrderedMap<T>) {
    return ReadMap(reader, value, token);
  } else if constexpr (Described<T>) {
    if (token == Token::Null) {
      value = T{};
      return reader.ReadNull();
    }
    return token == Token::Object && ReadRecord(reader, value);
  } else {
    static_assert(Unsupported<T>, "this type has no JSON form: give the record a member list");
  }
}

// ---- whole documents

template <class T>
std::string ToJson(const T& value, Layout layout) {
  // Documents of one type come in much the same size: the text starts with room
  // for the last one of its layout, so that it does not grow piece by piece.
  static thread_local std::size_t lastSize[2] = {};
  std::size_t& expected = lastSize[layout == Layout::Pretty];
  std::string text;
  text.reserve(expected + expected / 8);
  {
    JsonWriter writer(text, layout);
    WriteValue(writer, value);
  }  // the writer cuts the text to what it wrote
  expected = text.size();
  return text;
}

// Reads the first value of the text, which must be an object, into value; what
// follows it is not looked at. False on any failure (value is then partly read).
template <class T>
bool FromJson(std::string_view text, T& value) {
  JsonReader reader(text);
  return reader.Peek() == Token::Object && ReadValue(reader, value);
}

}  // namespace engine::json
