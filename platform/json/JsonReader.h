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

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine::json {

inline constexpr int kMaxDepth = 64;

enum class Token { Object, Array, String, Number, True, False, Null, End, Invalid };

struct Number {
  bool real = false;  // a double token; otherwise `integer` holds it
  std::int64_t integer = 0;
  double value = 0;
};

// Names met in one object, to refuse a name given twice.
class NameSet {
 public:
  // False when the name was already there.
  bool Insert(std::string_view name);

 private:
  std::vector<std::string> few_;
  std::unordered_set<std::string> many_;
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // The kind of the next value, after whitespace and comments; Invalid for a
  // character that starts no value or a broken comment.
  Token Peek();

  bool ReadNull();
  bool ReadBool(bool& value);
  bool ReadNumber(Number& number);
  bool ReadString(std::string& value);
  // Reads an object: member(name) is called for each member with the reader at
  // its value, which it must read (or Skip); name is valid until then.
  template <class F>
  bool ReadObject(F&& member);
  // Reads an array: element() is called for each element, which it must read.
  template <class F>
  bool ReadArray(F&& element);
  // Reads and drops one value of any kind, checked like any other (also for a
  // name given twice in one of its objects).
  bool Skip();

 private:
  bool SkipSpace();
  bool At(char c) const { return p_ < end_ && *p_ == c; }
  bool Enter(char open);
  // Takes the closing bracket, which must come next.
  bool Close(char close) {
    if (!At(close)) return false;
    ++p_;
    --depth_;
    return true;
  }
  bool ReadName(std::string_view& name, std::string& scratch);
  bool ReadEscape(std::string& out);
  bool ReadLiteral(std::string_view literal);
  std::string_view NumberToken();

  const char* p_;
  const char* end_;
  int depth_ = 0;
};

template <class F>
bool JsonReader::ReadObject(F&& member) {
  if (!Enter('{') || !SkipSpace()) return false;
  if (At('}')) return Close('}');
  std::string scratch;
  for (;;) {
    std::string_view name;
    if (!ReadName(name, scratch) || !SkipSpace() || !At(':')) return false;
    ++p_;
    if (!member(name) || !SkipSpace()) return false;
    if (!At(',')) return Close('}');
    ++p_;
    if (!SkipSpace()) return false;
  }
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
