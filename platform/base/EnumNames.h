#pragma once
// Name tables for enumerations, so that member names can be written and read
// (save JSON, resource paths, table dumps).
//
// Declare an enumeration as a list of (member, value) pairs:
//   #define BATTLE_TYPES(X) X(Empty, 0) X(GameControlBattle, 1)
//   ENGINE_ENUM(BattleTypes, BATTLE_TYPES)
// which defines `enum class BattleTypes` and its name table.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialised by ENGINE_ENUM for every enumeration that has a name table.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

// How many members from the first are numbered 0, 1, 2, ... in order: for a
// value below that, its place in the table is the value itself.
template <NamedEnum E>
inline constexpr std::size_t InOrderMembers = [] {
  std::size_t count = 0;
  while (count < EnumNames<E>::entries.size() && static_cast<std::size_t>(EnumNames<E>::entries[count].value) == count)
    ++count;
  return count;
}();

// The member name of value, or "" when the value has no member.
template <NamedEnum E>
constexpr std::string_view EnumToName(E value) {
  const auto& entries = EnumNames<E>::entries;
  if (const auto place = static_cast<std::size_t>(value); place < InOrderMembers<E>) return entries[place].name;
  for (const auto& entry : entries)
    if (entry.value == value) return entry.name;
  return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumNames<E>::entries)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromValue(std::underlying_type_t<E> raw) {
  for (const auto& entry : EnumNames<E>::entries)
    if (static_cast<std::underlying_type_t<E>>(entry.value) == raw) return entry.value;
  return std::nullopt;
}

template <NamedEnum E>
constexpr const auto& EnumMembers() {
  return EnumNames<E>::entries;
}

template <class E>
constexpr int EnumInt(E value) {
  return static_cast<int>(value);
}

}  // namespace engine

#define ENGINE_ENUM_MEMBER_(name, value) name = value,
#define ENGINE_ENUM_ENTRY_(name, value) ::engine::EnumEntry<Enum_>{Enum_::name, #name},
#define ENGINE_ENUM_COUNT_(name, value) +1

// Defines `enum class Name : int` and its name table; must be used at namespace scope
// of the global namespace (the game's enumerations live there).
#define ENGINE_ENUM(Name, LIST)                                                              \
  enum class Name : int { LIST(ENGINE_ENUM_MEMBER_) };                                       \
  template <>                                                                                \
  struct engine::EnumNames<Name> {                                                           \
    using Enum_ = Name;                                                                      \
    static constexpr std::array<::engine::EnumEntry<Name>, 0 LIST(ENGINE_ENUM_COUNT_)> entries{ \
        {LIST(ENGINE_ENUM_ENTRY_)}};                                                         \
  };
