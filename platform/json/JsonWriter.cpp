#include "platform/json/JsonWriter.h"

#include <charconv>

#include "platform/json/JsonText.h"

namespace engine::json {

namespace {
constexpr std::size_t kIndent = 4;
}

void JsonWriter::NewLine() {
  out_ += '\n';
  out_.append(open_.size() * kIndent, ' ');
}

void JsonWriter::Name(std::string_view name) {
  StartItem();
  out_ += '"';
  out_.append(name);
  out_ += pretty_ ? "\": " : "\":";
  afterName_ = true;
}

void JsonWriter::EscapedName(std::string_view name) {
  StartItem();
  AppendString(out_, name);
  out_ += pretty_ ? ": " : ":";
  afterName_ = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  open_.push_back({false, false});
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  open_.push_back({true, false});
}

void JsonWriter::EndObject() {
  const bool used = open_.back().used;
  open_.pop_back();
  if (pretty_) {
    if (!used) out_ += '\n';  // an empty object holds an empty line
    NewLine();
  }
  out_ += '}';
}

void JsonWriter::EndArray() {
  const bool used = open_.back().used;
  open_.pop_back();
  if (used && pretty_) NewLine();
  out_ += ']';
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  char text[24];
  out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  AppendDouble(out_, value);
}

void JsonWriter::Float(float value) {
  BeforeValue();
  AppendFloat(out_, value);
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendString(out_, value);
}

}  // namespace engine::json
