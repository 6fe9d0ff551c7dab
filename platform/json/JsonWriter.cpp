#include "platform/json/JsonWriter.h"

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

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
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
