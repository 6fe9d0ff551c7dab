#pragma once
// The token reader of the save JSON dialect: a pull reader over a text that
// checks as it goes and never throws (beyond running out of memory).
// - Whitespace between tokens is skipped, and so are comments from "//" to the
//   end of the line and from "/*" to "*/".
// - A number token runs up to whitespace, ",", "]", "}", "/" or the end. It is a
//   double when it holds ".", "e" or "E" or is "NaN", "Infinity" or "-Infinity",
//   otherwise a 64-bit integer; anything else is malformed.
// - String escapes: \\ \/ \" \a \b \f \n \r \t \0 and \u with four hex digits of
//   either case (a surrogate pair gives one character; a lone surrogate U+FFFD).
// - Brackets nest at most kMaxDepth deep, so hostile nesting cannot exhaust the stack.
// Every read answers false on malformed text; the caller gives up the whole read.

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine::json {

inline constexpr int kMaxDepth = 64;

enum class Token { Object, Array, String, Number, True, False, Null, End, Invalid };

struct Number {
  bool real = false;  // a double token; otherwise `integer` holds it
  std::int64_t integer = 0;
  double value = 0;
};

// Names met in one object, to refuse a name given twice. It views the names,
// which the reader keeps valid while it reads.
class NameSet {
 public:
  // False when the name was already there.
  bool Insert(std::string_view name);

 private:
  static constexpr std::size_t kFew = 16;  // up to this many names are compared one by one
  std::array<std::string_view, kFew> few_;
  std::size_t fewCount_ = 0;
  std::unordered_set<std::string_view> many_;
};

// Whether two names are the same (names are short: compared in place).
inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The kinds of characters the reader tells apart, by byte.
namespace chars {
inline constexpr unsigned char kSpace = 1;     // whitespace
inline constexpr unsigned char kEndsToken = 2;  // ends a number or literal: whitespace , ] } /
inline constexpr unsigned char kSkipped = 4;    // may start what SkipSpace skips: whitespace and /
inline constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) classes[c] = kSpace | kEndsToken | kSkipped;
  for (unsigned char c : {',', ']', '}'}) classes[c] = kEndsToken;
  classes['/'] = kEndsToken | kSkipped;
  return classes;
}();
inline bool Is(char c, unsigned char kind) { return (kClasses[static_cast<unsigned char>(c)] & kind) != 0; }
}  // namespace chars

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // The kind of the next value, after whitespace and comments; Invalid for a
  // character that starts no value or a broken comment.
  [[gnu::always_inline]] Token Peek() {
    if (!SkipSpace()) return Token::Invalid;
    if (p_ == end_) return Token::End;
    return TokenAt(*p_);
  }

  bool ReadNull();
  bool ReadBool(bool& value);
  bool ReadNumber(Number& number);
  bool ReadString(std::string& value);
  // Reads a string as a view: of the document where it has no escapes, else of
  // its unescaped copy, which the reader keeps until it is destroyed.
  bool ReadText(std::string_view& text);
  // Reads an object: member(name) is called for each member with the reader at
  // its value, which it must read (or Skip); name stays valid while the reader lives.
  template <class F>
  bool ReadObject(F&& member);
  // Reads an array: element() is called for each element, which it must read.
  template <class F>
  bool ReadArray(F&& element);
  // Reads an object in the writer's compact layout: the members named as in
  // quotedNames (each written with its quotes and colon, `"Key":`), in that order,
  // each right after the bracket or comma before it; member(i) reads the value of
  // the i-th. False, with the reader back where it was, for any other object (or
  // one whose value does not read): the caller then reads it the general way.
  template <std::size_t N, class F>
  bool ReadCompactObject(const std::array<std::string_view, N>& quotedNames, F&& member);
  // Reads and drops one value of any kind, checked like any other (also for a
  // name given twice in one of its objects).
  bool Skip();

 private:
  static Token TokenAt(char c) {
    switch (c) {
      case '{': return Token::Object;
      case '[': return Token::Array;
      case '"': return Token::String;
      case 't': return Token::True;
      case 'f': return Token::False;
      case 'n': return Token::Null;
      case '-':
      case '.':
      case 'N':
      case 'I': return Token::Number;
      default: return c >= '0' && c <= '9' ? Token::Number : Token::Invalid;
    }
  }
  [[gnu::always_inline]] bool SkipSpace() {
    return (p_ < end_ && !chars::Is(*p_, chars::kSkipped)) || SkipSpaceAndComments();
  }
  bool SkipSpaceAndComments();
  bool At(char c) const { return p_ < end_ && *p_ == c; }
  bool Enter(char open) {
    if (Peek() == Token::Invalid || !At(open) || depth_ >= kMaxDepth) return false;
    ++p_;
    ++depth_;
    return true;
  }
  // Takes the closing bracket, which must come next.
  bool Close(char close) {
    if (!At(close)) return false;
    ++p_;
    --depth_;
    return true;
  }
  // A name without escapes is viewed in the document; one with escapes goes
  // through ReadEscapedName.
  bool ReadName(std::string_view& name) {
    if (!At('"')) return false;
    const char* start = p_ + 1;
    const char* q = start;
    while (q < end_ && *q != '"' && *q != '\\') ++q;
    if (q == end_ || *q != '"') return ReadEscapedName(name);
    name = {start, static_cast<std::size_t>(q - start)};
    p_ = q + 1;
    return true;
  }
  bool ReadEscapedName(std::string_view& name);
  // Takes these bytes when they come next as they stand.
  bool Take(std::string_view bytes) {
    if (static_cast<std::size_t>(end_ - p_) < bytes.size() || std::memcmp(p_, bytes.data(), bytes.size()) != 0)
      return false;
    p_ += bytes.size();
    return true;
  }
  bool ReadEscape(std::string& out);
  bool ReadLiteral(std::string_view literal);

  const char* p_;
  const char* end_;
  int depth_ = 0;
  // Strings with escapes read as views (a deque keeps them in place).
  std::deque<std::string> unescaped_;
};

template <class F>
bool JsonReader::ReadObject(F&& member) {
  if (!Enter('{') || !SkipSpace()) return false;
  if (At('}')) return Close('}');
  for (;;) {
    std::string_view name;
    if (!ReadName(name) || !SkipSpace() || !At(':')) return false;
    ++p_;
    if (!member(name) || !SkipSpace()) return false;
    if (!At(',')) return Close('}');
    ++p_;
    if (!SkipSpace()) return false;
  }
}

template <std::size_t N, class F>
bool JsonReader::ReadCompactObject(const std::array<std::string_view, N>& quotedNames, F&& member) {
  const char* const start = p_;
  const int depth = depth_;
  if (Enter('{')) {
    std::size_t i = 0;
    while (i < N && (i == 0 || Take(",")) && Take(quotedNames[i]) && member(i)) ++i;
    if (i == N && Close('}')) return true;
  }
  p_ = start;
  depth_ = depth;
  return false;
}

template <class F>
bool JsonReader::ReadArray(F&& element) {
  if (!Enter('[') || !SkipSpace()) return false;
  if (At(']')) return Close(']');
  for (;;) {
    if (!element() || !SkipSpace()) return false;
    if (!At(',')) return Close(']');
    ++p_;
  }
}

}  // namespace engine::json
