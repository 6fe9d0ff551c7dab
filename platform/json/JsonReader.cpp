/*
 * Reads JSON tokens by moving one pointer through the text. The value readers call Peek first,
 * which skips whitespace and comments and leaves the pointer on the token, and then consume that
 * token. Strings are copied run by run with escapes decoded in between, while Skip recurses
 * through the object and array templates to check a value it drops. A false result may leave the
 * pointer in the middle of a token, so reading cannot simply go on from there.
 */
#include "platform/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/Utf8.h"

namespace engine::json {

namespace {

bool EndsToken(char c) { return chars::Is(c, chars::kEndsToken); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseDouble(std::string_view token, double& value) {
  if (token == "NaN") return value = std::numeric_limits<double>::quiet_NaN(), true;
  if (token == "Infinity") return value = std::numeric_limits<double>::infinity(), true;
  if (token == "-Infinity") return value = -std::numeric_limits<double>::infinity(), true;
  // from_chars also knows "inf" and "nan"; the dialect does not.
  if (std::any_of(token.begin(), token.end(), [](char c) { return c == 'i' || c == 'I' || c == 'n' || c == 'N'; }))
    return false;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be used up: "1.5x" converts to 1.5 but stops before the x, so it is
  // refused. A value out of range fails through ec.
  return result.ec == std::errc() && result.ptr == token.data() + token.size();
}

// Takes what the quick path in ReadNumber leaves, such as 19 digits: 9223372036854775807 still
// fits, while 9223372036854775808 is out of range and fails.
bool ParseInteger(std::string_view token, std::int64_t& value) {
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  return result.ec == std::errc() && result.ptr == token.data() + token.size();
}

}  // namespace

bool NameSet::Insert(std::string_view name) {
  if (many_.empty()) {
    const auto few = few_.begin() + static_cast<std::ptrdiff_t>(fewCount_);
    if (std::find(few_.begin(), few, name) != few) return false;
    if (fewCount_ < kFew) {
      few_[fewCount_++] = name;
      return true;
    }
    // The seventeenth different name moves the first sixteen into the hash set. From then on many_
    // is not empty, which sends later calls straight to it.
    many_.insert(few_.begin(), few);
    fewCount_ = 0;
  }
  return many_.emplace(name).second;
}

bool JsonReader::SkipSpaceAndComments() {
  while (p_ < end_) {
    if (chars::Is(*p_, chars::kSpace)) {
      ++p_;
      continue;
    }
    if (*p_ != '/') return true;
    if (end_ - p_ < 2) return false;
    if (p_[1] == '/') {
      p_ += 2;
      while (p_ < end_ && *p_ != '\n') ++p_;
    } else if (p_[1] == '*') {
      const std::string_view rest(p_ + 2, static_cast<std::size_t>(end_ - p_ - 2));
      const std::size_t close = rest.find("*/");
      if (close == std::string_view::npos) return false;
      p_ += 2 + close + 2;
    } else {
      return false;
    }
  }
  return true;
}

bool JsonReader::ReadLiteral(std::string_view literal) {
  if (static_cast<std::size_t>(end_ - p_) < literal.size() || std::string_view(p_, literal.size()) != literal) return false;
  p_ += literal.size();
  // Refuses "nullx": the letters match, but x does not end a token.
  return p_ == end_ || EndsToken(*p_);
}

bool JsonReader::ReadNull() { return Peek() == Token::Null && ReadLiteral("null"); }

bool JsonReader::ReadBool(bool& value) {
  const Token token = Peek();
  if (token == Token::True && ReadLiteral("true")) return value = true, true;
  if (token == Token::False && ReadLiteral("false")) return value = false, true;
  return false;
}

bool JsonReader::ReadNumber(Number& number) {
  if (Peek() != Token::Number) return false;
  const char* start = p_;
  // A plain integer of up to 18 digits (the usual number) is read as it is scanned.
  const char* q = p_ + (*p_ == '-');
  std::int64_t whole = 0;
  // Eighteen digits reach 999999999999999999 at most, which fits 64 bits, so whole cannot
  // overflow. A nineteenth digit is left unread and fails the check for a token end below; p_ has
  // not moved, so the general path reads the token again from its start.
  const char* digitsEnd = q + std::min<std::ptrdiff_t>(end_ - q, 18);
  for (; q < digitsEnd && *q >= '0' && *q <= '9'; ++q) whole = whole * 10 + (*q - '0');
  if (q > start + (*start == '-') && (q == end_ || EndsToken(*q))) {
    number.real = false;
    number.integer = *start == '-' ? -whole : whole;
    p_ = q;
    return true;
  }
  bool point = false;
  for (; p_ < end_ && !EndsToken(*p_); ++p_) point = point || *p_ == '.' || *p_ == 'e' || *p_ == 'E';
  const std::string_view token(start, static_cast<std::size_t>(p_ - start));
  number.real = point || token == "NaN" || token == "Infinity" || token == "-Infinity";
  if (number.real) return ParseDouble(token, number.value);
  return ParseInteger(token, number.integer);
}

bool JsonReader::ReadEscape(std::string& out) {
  // At the backslash.
  if (end_ - p_ < 2) return false;
  const char kind = p_[1];
  p_ += 2;
  switch (kind) {
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case '"': out += '"'; return true;
    case 'a': out += '\a'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case '0': out += '\0'; return true;
    case 'u': break;
    default: return false;
  }
  // Reads four hex digits, highest first, and moves p_ only when all four are good: 00e9 gives 14
  // * 16 + 9 = 233.
  const auto unit = [&](char32_t& value) {
    if (end_ - p_ < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(p_[i]);
      if (digit < 0) return false;
      value = value * 16 + static_cast<char32_t>(digit);
    }
    p_ += 4;
    return true;
  };
  char32_t code = 0;
  if (!unit(code)) return false;
  const bool high = code >= 0xD800 && code <= 0xDBFF;
  if (high && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
    const char* pair = p_;
    p_ += 2;
    char32_t low = 0;
    if (!unit(low)) return false;
    if (low >= 0xDC00 && low <= 0xDFFF) {
      // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
      return true;
    }
    p_ = pair;  // not a pair: the next escape stands on its own
  }
  AppendUtf8(out, code);  // a lone surrogate becomes U+FFFD
  return true;
}

bool JsonReader::ReadString(std::string& value) {
  if (Peek() != Token::String) return false;
  ++p_;
  value.clear();
  for (;;) {
    const char* run = p_;
    while (p_ < end_ && *p_ != '"' && *p_ != '\\') ++p_;
    value.append(run, p_);
    if (p_ == end_) return false;
    if (*p_ == '"') {
      ++p_;
      return true;
    }
    if (!ReadEscape(value)) return false;
  }
}

// ReadName leaves p_ at the opening quote, so ReadString decodes the whole string from there. A
// string with no closing quote also comes this way and fails in ReadString. Each call adds its own
// entry, so views handed out earlier keep their text.
bool JsonReader::ReadEscapedName(std::string_view& name) {
  std::string& kept = unescaped_.emplace_back();
  if (!ReadString(kept)) return false;
  name = kept;
  return true;
}

bool JsonReader::ReadText(std::string_view& text) { return Peek() == Token::String && ReadName(text); }

bool JsonReader::Skip() {
  switch (Peek()) {
    case Token::Object: {
      NameSet names;
      // Each object gets its own set, so {"a":{"a":1}} passes and {"a":1,"a":2} fails. The
      // recursion is bounded by the depth check in Enter.
      return ReadObject([&](std::string_view name) { return names.Insert(name) && Skip(); });
    }
    case Token::Array: return ReadArray([&] { return Skip(); });
    case Token::String: {
      std::string_view ignored;
      return ReadText(ignored);
    }
    case Token::Number: {
      Number ignored;
      return ReadNumber(ignored);
    }
    case Token::True:
    case Token::False: {
      bool ignored = false;
      return ReadBool(ignored);
    }
    case Token::Null: return ReadNull();
    default: return false;
  }
}

}  // namespace engine::json
