#pragma once
// The token writer of the save JSON dialect. It appends to a text in one of two
// layouts:
// - Pretty: one member or element per line, four spaces of indent per level,
//   ": " after a name, the closing bracket on its own line at its owner's indent;
//   an empty array is "[]", an empty object "{", two line feeds, the owner's
//   indent and "}". Lines are separated by a single line feed; the text does not
//   end with one.
// - Compact: the same tokens with no whitespace between them (text values keep
//   their own spaces).
// Numbers and strings follow the dialect's rules (JsonText.h).

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

enum class Layout { Pretty, Compact };

class JsonWriter {
 public:
  JsonWriter(std::string& out, Layout layout) : out_(out), pretty_(layout == Layout::Pretty) {
    open_.reserve(kUsualDepth);
  }

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // Starts a member of the open object: separator, line, the name (written as
  // given, between quotes), then ": ". The member's value follows.
  void Name(std::string_view name);
  // Starts a member whose name is free text (a text map key): escaped like a string.
  void EscapedName(std::string_view name);
  // Starts a member from its name as the member lists hold it: between quotes,
  // with the colon ("\"Level\":").
  void QuotedName(std::string_view quotedName) {
    StartItem();
    out_.append(quotedName);
    if (pretty_) out_ += ' ';
    afterName_ = true;
  }

  void Null();
  void Bool(bool value);
  void Int(std::int64_t value) {
    BeforeValue();
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
  }
  void Double(double value);
  void Float(float value);
  void String(std::string_view value);
  // A text that needs no escape (an enumeration member's name: letters, digits, '_').
  void PlainString(std::string_view value) {
    BeforeValue();
    out_ += '"';
    out_.append(value);
    out_ += '"';
  }

 private:
  // Before a value: in an array, the separator and line of a new element.
  void BeforeValue() {
    if (afterName_) {
      afterName_ = false;
      return;
    }
    if (!open_.empty()) StartItem();
  }
  // The separator and line of a new member or element of the open bracket.
  void StartItem() {
    Bracket& owner = open_.back();
    if (owner.used) out_ += ',';
    owner.used = true;
    if (pretty_) NewLine();
  }
  void Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    open_.push_back({false});
  }
  void Close(char bracket) {
    const bool used = open_.back().used;
    open_.pop_back();
    // In the pretty layout the bracket has a line of its own; an empty object
    // holds an empty line, an empty array none.
    if (pretty_ && (used || bracket == '}')) {
      if (!used) out_ += '\n';
      NewLine();
    }
    out_ += bracket;
  }
  void NewLine();

  static constexpr std::size_t kUsualDepth = 16;
  std::string& out_;
  const bool pretty_;
  // One entry per open bracket: whether it holds anything yet.
  struct Bracket {
    bool used;
  };
  std::vector<Bracket> open_;
  bool afterName_ = false;
};

}  // namespace engine::json
