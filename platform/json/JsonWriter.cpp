/*
 * Supplies the writer's growth, its line breaks and the tokens that need more than a plain copy,
 * such as escaped texts and floating-point numbers.
 */
#include "platform/json/JsonWriter.h"

#include <algorithm>

#include "platform/json/JsonText.h"

namespace engine::json {

namespace {
constexpr std::size_t kIndent = 4;
constexpr std::size_t kLeastRoom = 256;
}  // namespace

// Doubling keeps reallocations few in a long text; used_ + n covers a token larger than that, so
// Room can count on n free characters afterwards.
void JsonWriter::Grow(std::size_t n) {
  // The room the text already has (reserved by the caller) is used first.
  out_.resize(std::max({2 * out_.size(), used_ + n, kLeastRoom, out_.capacity()}));
}

void JsonWriter::NewLine() {
  // Close pops its bracket before calling this, so the closing bracket gets its owner's indent: 8
  // spaces with two brackets still open.
  const std::size_t indent = open_.size() * kIndent;
  char* at = Room(indent + 1);
  at[0] = '\n';
  std::memset(at + 1, ' ', indent);
  used_ += indent + 1;
}

void JsonWriter::Name(std::string_view name) {
  StartItem();
  Put('"');
  Put(name);
  Put(pretty_ ? "\": " : "\":");
  // Tells BeforeValue that the separator and line are already written.
  afterName_ = true;
}

void JsonWriter::EscapedName(std::string_view name) {
  StartItem();
  PutBy([&](std::string& out) { AppendString(out, name); });
  Put(pretty_ ? ": " : ":");
  afterName_ = true;
}

void JsonWriter::Null() {
  BeforeValue();
  Put("null");
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  Put(value ? "true" : "false");
}

void JsonWriter::Double(double value) {
  BeforeValue();
  PutBy([&](std::string& out) { AppendDouble(out, value); });
}

void JsonWriter::Float(float value) {
  BeforeValue();
  PutBy([&](std::string& out) { AppendFloat(out, value); });
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  PutBy([&](std::string& out) { AppendString(out, value); });
}

}  // namespace engine::json
