#pragma once
// Reads a JSON number as an integer of a given type only when it is an integer
// that fits: 3000000000 is not an int, and never wraps into one.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace engine {

template <class Int>
std::optional<Int> IntThatFits(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (std::in_range<Int>(number)) return static_cast<Int>(number);
  } else if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (std::in_range<Int>(number)) return static_cast<Int>(number);
  }
  return std::nullopt;
}

}  // namespace engine
