// The token reader: what it accepts beyond strict JSON, and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/json/JsonReader.h"

namespace {

using engine::json::JsonReader;
using engine::json::Number;
using engine::json::Token;

// The result also depends on what follows the number: "1x" and "1:" fail although they begin with
// a valid one.
bool ReadsNumber(std::string_view text, Number& number) {
  JsonReader reader(text);
  return reader.ReadNumber(number);
}

TEST(JsonReader, NumberTokensAreIntegersUnlessTheyHaveAPointOrExponent) {
  struct Case {
    const char* text;
    bool real;
    double value;
  };
  // The spelling decides the kind, not the value: 1500.0 is real though it is whole, and 007 is
  // the integer 7. The last text is the largest signed 64-bit integer.
  const Case cases[] = {
      {"42", false, 42},        {"-7", false, -7},         {"007", false, 7},
      {"1500.0", true, 1500},   {"1E+15", true, 1e15},     {"1e-05", true, 1e-5},
      {".5", true, 0.5},        {"5.", true, 5},           {"-Infinity", true, -INFINITY},
      {"Infinity", true, INFINITY},
      {"9223372036854775807", false, 9223372036854775807.0},
  };
  for (const Case& c : cases) {
    Number number;
    ASSERT_TRUE(ReadsNumber(c.text, number)) << c.text;
    EXPECT_EQ(number.real, c.real) << c.text;
    // Compares the field that the real flag selects. For the largest integer both sides round to
    // 2^63 as doubles, so this line does not check its last digits.
    EXPECT_EQ(number.real ? number.value : static_cast<double>(number.integer), c.value) << c.text;
  }
  // NaN equals nothing, itself included, so it can't go through the table's EXPECT_EQ.
  Number nan;
  ASSERT_TRUE(ReadsNumber("NaN", nan));
  EXPECT_TRUE(nan.real && std::isnan(nan.value));
}

TEST(JsonReader, MalformedNumbersFail) {
  // 9223372036854775808 is one past the signed 64-bit range and is refused rather than turned into
  // a real; 1e400 is beyond a double. The names for infinity and NaN count only in their exact
  // case.
  for (const char* text : {"1e", "1.5.5", "--1", "+1", "1x", "0x10", "inf", "nan", "Infinity1", "1e400",
                           "9223372036854775808", "-", "NaN.0", "1:"}) {
    Number number;
    EXPECT_FALSE(ReadsNumber(text, number)) << text;
  }
}

TEST(JsonReader, StringEscapesIncludeTheOldShortOnes) {
  JsonReader reader(R"("\\ \/ \" \a \b \f \n \r \t \0 \u00E9 \u20ac \ud83d\ude00 \ud800x")");
  std::string value;
  ASSERT_TRUE(reader.ReadString(value));
  EXPECT_EQ(value, std::string("\\ / \" \a \b \f \n \r \t ") + '\0' +
                       " \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBDx");
  // The last text ends right after its backslash, so the escape has no character to read.
  for (const char* text : {R"("\x")", R"("\u12")", R"("\u12G4")", R"("open)", R"("\)"}) {
    JsonReader bad(text);
    EXPECT_FALSE(bad.ReadString(value)) << text;
  }
}

TEST(JsonReader, CommentsAreWhitespace) {
  JsonReader reader("// a line\n /* a block\n over lines */ [1, /* inside */ 2 // end\n]");
  int sum = 0;
  // The callback reads one element per call and the reader deals with brackets, commas and
  // comments; returning false would fail the whole array.
  ASSERT_TRUE(reader.ReadArray([&] {
    Number n;
    if (!reader.ReadNumber(n)) return false;
    sum += static_cast<int>(n.integer);
    return true;
  }));
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(JsonReader("/* never closed").Peek(), Token::Invalid);
  EXPECT_EQ(JsonReader("/ 1").Peek(), Token::Invalid);
}

TEST(JsonReader, SkipChecksWhatItDrops) {
  const char* good[] = {R"({"a": [1, {"b": null}], "c": "x"})", "[]", "{}", "true", "-1.5", R"("s")"};
  for (const char* text : good) EXPECT_TRUE(JsonReader(text).Skip()) << text;
  // Skipping still applies the full rules: a repeated name, a trailing comma or a word that runs
  // on, such as "truex", fails even though the value is thrown away.
  const char* bad[] = {R"({"a": 1, "a": 2})", R"({"a" 1})", R"({"a": 1)", "[1, 2", "[1,]", R"({"a": 1,})", "tru",
                       "nul", "truex", "{a: 1}", "'x'", "]"};
  for (const char* text : bad) EXPECT_FALSE(JsonReader(text).Skip()) << text;
}

TEST(JsonReader, NestingBeyondTheBoundFailsWithoutExhaustingTheStack) {
  // Exactly kMaxDepth open arrays must still pass, so the bound itself is an allowed depth.
  const std::string allowed = std::string(engine::json::kMaxDepth, '[') + std::string(engine::json::kMaxDepth, ']');
  EXPECT_TRUE(JsonReader(allowed).Skip());
  // Being unclosed, this text would fail in any case. What counts is that Skip returns false
  // instead of recursing a million levels deep; the objects below check the same for the other
  // kind of nesting.
  const std::string hostile = std::string(1'000'000, '[');
  EXPECT_FALSE(JsonReader(hostile).Skip());
  std::string objects;
  for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
  EXPECT_FALSE(JsonReader(objects).Skip());
}

TEST(JsonReader, ManyNamesInOneObjectStillFindTheRepeatedOne) {
  std::string text = "{";
  for (int i = 0; i < 100; ++i) text += "\"n" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  EXPECT_TRUE(JsonReader(text + "\"last\":0}").Skip());
  // The repeated name n3 lies far back among a hundred others. The line above has the same shape
  // with a new name, so only the repetition can cause this failure.
  EXPECT_FALSE(JsonReader(text + "\"n3\":0}").Skip());
}

}  // namespace
