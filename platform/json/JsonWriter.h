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
//
// While it writes, the text is longer than what is written (the room the next
// tokens go into); the writer cuts it to what it wrote when it is destroyed.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

enum class Layout { Pretty, Compact };

class JsonWriter {
 public:
  JsonWriter(std::string& out, Layout layout) : out_(out), used_(out.size()), pretty_(layout == Layout::Pretty) {
    open_.reserve(kUsualDepth);
  }
  ~JsonWriter() { out_.resize(used_); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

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
    Put(quotedName);
    if (pretty_) Put(' ');
    afterName_ = true;
  }

  void Null();
  void Bool(bool value);
  void Int(std::int64_t value) {
    BeforeValue();
    char* at = Room(kIntRoom);
    used_ += static_cast<std::size_t>(std::to_chars(at, at + kIntRoom, value).ptr - at);
  }
  void Double(double value);
  void Float(float value);
  void String(std::string_view value);
  // A text that needs no escape (an enumeration member's name: letters, digits, '_').
  void PlainString(std::string_view value) {
    BeforeValue();
    char* at = Room(value.size() + 2);
    at[0] = '"';
    std::memcpy(at + 1, value.data(), value.size());
    at[value.size() + 1] = '"';
    used_ += value.size() + 2;
  }

 private:
  static constexpr std::size_t kUsualDepth = 16;
  static constexpr std::size_t kIntRoom = 24;

  // Room for n more characters at the end of what is written.
  char* Room(std::size_t n) {
    if (out_.size() - used_ < n) Grow(n);
    return out_.data() + used_;
  }
  void Grow(std::size_t n);
  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
  }
  // Appends what a function writes to the end of a text (through a scratch text,
  // so that the room stays).
  template <class Append>
  void PutBy(Append&& append) {
    scratch_.clear();
    append(scratch_);
    Put(scratch_);
  }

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
    if (owner.used) Put(',');
    owner.used = true;
    if (pretty_) NewLine();
  }
  void Open(char bracket) {
    BeforeValue();
    Put(bracket);
    open_.push_back({false});
  }
  void Close(char bracket) {
    const bool used = open_.back().used;
    open_.pop_back();
    // In the pretty layout the bracket has a line of its own; an empty object
    // holds an empty line, an empty array none.
    if (pretty_ && (used || bracket == '}')) {
      if (!used) Put('\n');
      NewLine();
    }
    Put(bracket);
  }
  void NewLine();

  std::string& out_;
  std::size_t used_;  // the length of what is written; out_ beyond it is room
  const bool pretty_;
  // One entry per open bracket: whether it holds anything yet.
  struct Bracket {
    bool used;
  };
  std::vector<Bracket> open_;
  bool afterName_ = false;
  std::string scratch_;
};

}  // namespace engine::json
