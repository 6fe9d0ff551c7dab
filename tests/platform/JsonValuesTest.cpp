// Typed writing and reading through member lists: the document forms of every
// supported type, the pretty and compact layouts, and the reading rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/json/JsonValues.h"

#define SHADES(X) X(None, 0) X(Red, 1) X(Green, 2) X(Blue, 4)
ENGINE_ENUM(Shade, SHADES)

namespace {

struct Part {
  int A = 1;
  double B = 2;
};

struct Sample {
  int Count = 0;
  double Gold = 0;
  float Volume = 100;
  bool On = false;
  std::string Text;
  std::optional<std::string> Note;
  Shade Colour = Shade::None;
  Part Inner;
  engine::OrderedMap<int, double> Slots;
  engine::OrderedMap<Shade, int> ByShade;
  engine::OrderedMap<std::string, int> ByName;
  engine::OrderedMap<int, Part> Parts;
  std::optional<Part> Maybe;
};

}  // namespace

ENGINE_JSON_MEMBERS(Part, ENGINE_JSON_FIELD(A), ENGINE_JSON_FIELD(B))
ENGINE_JSON_MEMBERS(Sample,
                    ENGINE_JSON_FIELD(Count),
                    ENGINE_JSON_FIELD(Gold),
                    ENGINE_JSON_FIELD(Volume),
                    ENGINE_JSON_FIELD(On),
                    ENGINE_JSON_FIELD(Text),
                    ENGINE_JSON_FIELD(Note),
                    ENGINE_JSON_FIELD(Colour),
                    ENGINE_JSON_FIELD(Inner),
                    ENGINE_JSON_FIELD(Slots),
                    ENGINE_JSON_FIELD(ByShade),
                    ENGINE_JSON_FIELD(ByName),
                    ENGINE_JSON_FIELD(Parts),
                    ENGINE_JSON_FIELD(Maybe))

namespace {

using engine::json::FromJson;
using engine::json::Layout;
using engine::json::ToJson;

Sample Filled() {
  Sample s;
  s.Count = -3;
  s.Gold = 1500;
  s.Volume = 33.3f;
  s.On = true;
  s.Text = "a b\nc";
  s.Note = "n";
  s.Colour = Shade::Green;
  s.Slots.Add(1, 0.25);
  s.Slots.Add(2, 0);
  s.ByShade.Add(Shade::Red, 5);
  s.ByName.Add("x y", 6);
  s.Parts.Add(7, Part{8, 9.5});
  return s;
}

TEST(JsonValues, PrettyTextHasOneMemberPerLineAndItsOwnEmptyObject) {
  const std::string expected =
      "{\n"
      "    \"Count\": -3,\n"
      "    \"Gold\": 1500.0,\n"
      "    \"Volume\": 33.3,\n"
      "    \"On\": true,\n"
      "    \"Text\": \"a b\\nc\",\n"
      "    \"Note\": \"n\",\n"
      "    \"Colour\": \"Green\",\n"
      "    \"Inner\": {\n"
      "        \"A\": 1,\n"
      "        \"B\": 2.0\n"
      "    },\n"
      "    \"Slots\": [\n"
      "        {\n"
      "            \"Key\": 1,\n"
      "            \"Value\": 0.25\n"
      "        },\n"
      "        {\n"
      "            \"Key\": 2,\n"
      "            \"Value\": 0.0\n"
      "        }\n"
      "    ],\n"
      "    \"ByShade\": {\n"
      "        \"Red\": 5\n"
      "    },\n"
      "    \"ByName\": {\n"
      "        \"x y\": 6\n"
      "    },\n"
      "    \"Parts\": [\n"
      "        {\n"
      "            \"Key\": 7,\n"
      "            \"Value\": {\n"
      "                \"A\": 8,\n"
      "                \"B\": 9.5\n"
      "            }\n"
      "        }\n"
      "    ],\n"
      "    \"Maybe\": null\n"
      "}";
  EXPECT_EQ(ToJson(Filled(), Layout::Pretty), expected);

  Sample empty;
  const std::string pretty = ToJson(empty, Layout::Pretty);
  EXPECT_NE(pretty.find("    \"Slots\": {\n\n    },\n"), std::string::npos) << pretty;
  EXPECT_NE(pretty.find("    \"ByShade\": {\n\n    },\n"), std::string::npos) << pretty;
  EXPECT_NE(pretty.find("    \"Note\": null,\n"), std::string::npos) << pretty;
}

TEST(JsonValues, CompactTextHasNoWhitespaceBetweenTokensButKeepsTextSpaces) {
  EXPECT_EQ(ToJson(Filled(), Layout::Compact),
            R"({"Count":-3,"Gold":1500.0,"Volume":33.3,"On":true,"Text":"a b\nc","Note":"n","Colour":"Green",)"
            R"("Inner":{"A":1,"B":2.0},"Slots":[{"Key":1,"Value":0.25},{"Key":2,"Value":0.0}],"ByShade":{"Red":5},)"
            R"("ByName":{"x y":6},"Parts":[{"Key":7,"Value":{"A":8,"B":9.5}}],"Maybe":null})");
  const std::string empty = ToJson(Sample{}, Layout::Compact);
  EXPECT_NE(empty.find(R"("Slots":{},"ByShade":{},"ByName":{},"Parts":{})"), std::string::npos) << empty;
}

TEST(JsonValues, WhatIsWrittenReadsBackToTheSameText) {
  for (Layout layout : {Layout::Pretty, Layout::Compact}) {
    const std::string text = ToJson(Filled(), layout);
    Sample read;
    ASSERT_TRUE(FromJson(text, read)) << text;
    EXPECT_EQ(ToJson(read, layout), text);
  }
}

TEST(JsonValues, ReadingKeepsWhatTheDocumentDoesNotMention) {
  Sample s;
  s.Slots.Add(1, 1.0);
  s.Slots.Add(2, 2.0);
  ASSERT_TRUE(FromJson(R"({"Inner": {"A": 7}, "Slots": [{"Key": 2, "Value": 20.0}, {"Key": 3, "Value": 30.0}],
                           "Unknown": {"deep": [1, {"x": null}]}})",
                       s));
  EXPECT_EQ(s.Inner.A, 7);
  EXPECT_EQ(s.Inner.B, 2.0);  // the member the object lacks keeps its value
  EXPECT_EQ(s.Volume, 100.0f);
  ASSERT_EQ(s.Slots.size(), 3u);
  EXPECT_EQ(s.Slots.at(1), 1.0);
  EXPECT_EQ(s.Slots.at(2), 20.0);
  EXPECT_EQ(s.Slots.at(3), 30.0);
  EXPECT_EQ(s.Slots.AtIndex(2)->first, 3);
}

TEST(JsonValues, MapEntriesInTheCompactLayoutOrAnyOtherReadAlike) {
  // The writer's layout is read straight through; an entry that only begins like it
  // (more members, another order, spaces) is read the general way from its start.
  Sample s;
  ASSERT_TRUE(FromJson(R"({"Slots":[{"Key":1,"Value":1.5},{"Key":2,"Value":2.5,"Note":[{"Key":9}]},)"
                       R"({"Value":3.5,"Key":3},{"Key":4, "Value":4.5},{"Key":5,"Value":5.5 }],)"
                       R"("Parts":[{"Key":7,"Value":{"A":8,"B":9.5}},{"Key":8,"Value":{"B":1.5},"X":0}]})",
                       s));
  ASSERT_EQ(s.Slots.size(), 5u);
  for (int key = 1; key <= 5; ++key) EXPECT_EQ(s.Slots.at(key), key + 0.5) << key;
  EXPECT_EQ(s.Slots.AtIndex(2)->first, 3);
  ASSERT_EQ(s.Parts.size(), 2u);
  EXPECT_EQ(s.Parts.at(7).A, 8);
  EXPECT_EQ(s.Parts.at(7).B, 9.5);
  EXPECT_EQ(s.Parts.at(8).A, 1);
  EXPECT_EQ(s.Parts.at(8).B, 1.5);
}

TEST(JsonValues, ValuesConvertToTheirMemberType) {
  Sample s;
  ASSERT_TRUE(FromJson(R"({"Count": 2.5, "Gold": 7, "Volume": 1e3, "Colour": 4, "Note": null, "Text": null,
                           "Inner": null, "Maybe": {"B": 0.5}, "ByShade": {"Blue": 1, "Red": 2},
                           "ByName": {"a\u00e9": 3}})",
                       s));
  EXPECT_EQ(s.Count, 2);  // halves go to the even neighbour
  EXPECT_EQ(s.Gold, 7.0);
  EXPECT_EQ(s.Volume, 1000.0f);
  EXPECT_EQ(s.Colour, Shade::Blue);
  EXPECT_FALSE(s.Note.has_value());
  EXPECT_EQ(s.Inner.A, 1);
  ASSERT_TRUE(s.Maybe.has_value());
  EXPECT_EQ(s.Maybe->A, 1);
  EXPECT_EQ(s.Maybe->B, 0.5);
  EXPECT_EQ(s.ByShade.AtIndex(0)->first, Shade::Blue);
  EXPECT_EQ(s.ByName.at("a\xC3\xA9"), 3);

  const std::pair<const char*, int> counts[] = {{"3.5", 4}, {"-2.5", -2}, {"1.4999", 1}, {"2147483647", 2147483647},
                                                {"-2147483648.4", -2147483647 - 1}};
  for (const auto& [text, value] : counts) {
    Sample t;
    ASSERT_TRUE(FromJson(std::string(R"({"Count":)") + text + "}", t)) << text;
    EXPECT_EQ(t.Count, value) << text;
  }
  Sample flags;
  ASSERT_TRUE(FromJson(R"({"Colour": "Red, Blue"})", flags));
  EXPECT_EQ(static_cast<int>(flags.Colour), 5);
}

TEST(JsonValues, EveryReadingFailureFailsTheWholeRead) {
  const char* failures[] = {
      "",                                            // nothing to read
      "   ",                                         // nothing but whitespace
      "[]",                                          // a root that is not an object
      "null",                                        //
      R"({"Count" 1})",                              // no ":" after the name
      R"({"Count": 1)",                              // no closing "}"
      R"({"Text": "\q"})",                           // an invalid escape
      R"({"Count": 1.2.3})",                         // a malformed number
      R"({"Count": 1, "Count": 2})",                 // a name given twice
      R"({"Foo": 1, "Foo": 2})",                     // also for a member the record lacks
      R"({"Count": "1"})",                           // a value of the wrong kind
      R"({"Text": 5})",                              //
      R"({"On": 1})",                                //
      R"({"Inner": []})",                            //
      R"({"Slots": 5})",                             //
      R"({"Count": null})",                          // null for a number
      R"({"Colour": null})",                         // null for an enumeration
      R"({"Colour": "Purple"})",                     // a name the enumeration lacks
      R"({"Colour": "Red,"})",                       //
      R"({"Colour": 1.0})",                          // an enumeration from a double
      R"({"Count": 2147483648})",                    // out of range of its member
      R"({"Count": -2147483649})",                   //
      R"({"Count": 1e10})",                          //
      R"({"Count": NaN})",                           //
      R"({"Count": Infinity})",                      //
      R"({"Volume": 1e39})",                         // beyond the float range
      R"({"Slots": [{"Key": 1}]})",                  // a map element without "Value"
      R"({"Slots": [{"Value": 1.0}]})",              // ... without "Key"
      R"({"Slots": [{"Key": 1, "Key": 2, "Value": 0}]})",
      R"({"Slots": [5]})",                           // an element that is not an object
      R"({"Slots": {"1": 1.0}})",                    // an int-keyed map from a non-empty object
      R"({"ByShade": {"Purple": 1}})",               // an enumeration key the enumeration lacks
      R"({"ByShade": {"Red": 1, "Red": 2}})",        // a key given twice
      R"({"ByName": {"a": "b"}})",                   // an entry of the wrong kind
      R"({"Parts": [{"Key": 1, "Value": {"A": "x"}}]})",
      R"({"Slots":[{"Key":1,"Value":2.0,"Key":2}]})",  // the compact layout, then a name given twice
      R"({"Slots":[{"Key":1,"Value":"x"}]})",           // ... with a value of the wrong kind
      R"({"Slots":[{"Key":1,"Value":2.0})",             // ... not closed
      R"({"Parts":[{"Key":1,"Value":{"A":1,"A":2}}]})",  // ... a value that fails inside
  };
  for (const char* text : failures) {
    Sample s;
    EXPECT_FALSE(FromJson(text, s)) << text;
  }
}

TEST(JsonValues, OnlyTheFirstValueOfTheTextIsRead) {
  Sample s;
  EXPECT_TRUE(FromJson(R"(  /* lead */ {"Count": 4} trailing words {)", s));
  EXPECT_EQ(s.Count, 4);
  EXPECT_TRUE(FromJson(R"({"Count": 5, "Slots": {}, "Parts": []})", s));
  EXPECT_EQ(s.Count, 5);
}

}  // namespace
