/*
 * Checks texts that carry several language forms separated by backquotes. SetTextLanguage splits
 * such a text into its forms, and GetTextLanguage picks one by the language in the player's save,
 * with the first form as the fallback. The tests start with the split, go on to the lifetime of
 * the split forms, and then pick with no player state, with a state but no save, and with a save
 * whose language is set.
 */
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "toolkit/ToolsManager.h"

namespace {

using Forms = std::vector<std::string>;

// A text with n backquotes gives n + 1 forms, and empty ones keep their place because the position
// is the language: two trailing backquotes after a name give three forms. An empty text is one
// empty form. Spaces, and a backslash followed by n, stay as they are.
TEST(TextLanguageSplit, KeepsEveryFormInPlace) {
  struct Case {
    const char* text;
    Forms forms;
  };
  const Case cases[] = {
      {"语言`語言`Language", {"语言", "語言", "Language"}},
      {"时尚买手``", {"时尚买手", "", ""}},
      {"电锤`电锤``", {"电锤", "电锤", "", ""}},
      {"操作过于频繁请稍后再试！", {"操作过于频繁请稍后再试！"}},
      {"", {""}},
      {" a `b\\n`", {" a ", "b\\n", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolsManager::SetTextLanguage(c.text), c.forms) << c.text;
}

// A literal is viewed in place, any other text held: either way copies and moves
// keep the forms after what they came from is gone.
TEST(TextLanguageSplit, CopiesAndMovesKeepTheFormsOfViewsAndHeldTexts) {
  const Forms longForms = {"一段很长的文字", "一段很長的文字", "A text longer than a short string"};
  // The string built here dies when the lambda returns, so the result must hold its own
  // characters.
  const auto made = [](const char* text) { return TextForms(std::string(text)); };
  struct Case {
    const char* name;
    TextForms forms;
    Forms expected;
  };
  Case cases[] = {
      {"literal", "一段很长的文字`一段很長的文字`A text longer than a short string", longForms},
      {"held", made("一段很长的文字`一段很長的文字`A text longer than a short string"), longForms},
      {"held short", made("a`b"), {"a", "b"}},
      {"copied view", TextForms(std::string_view(std::string("x`y`z"))), {"x", "y", "z"}},
  };
  for (Case& c : cases) {
    // The optional lets the test destroy the original at a chosen moment, while the objects made
    // from it live on.
    std::optional<TextForms> original(std::move(c.forms));
    const TextForms copy = *original;
    TextForms assigned;
    assigned = *original;
    TextForms moved = std::move(*original);
    // From here a form that still pointed into the original would read freed memory.
    original.reset();
    EXPECT_EQ(copy, c.expected) << c.name;
    EXPECT_EQ(assigned, c.expected) << c.name;
    EXPECT_EQ(moved, c.expected) << c.name;
    // Assigns over an object that already has forms, unlike the assignment above, whose target was
    // empty.
    moved = copy;
    EXPECT_EQ(moved, c.expected) << c.name;
  }
}

TEST(TextLanguagePick, WithoutPlayerStateTheFirstForm) {
  EXPECT_EQ(ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage("语言`語言`Language")), "语言");
  EXPECT_EQ(ToolsManager::GetTextLanguage(nullptr), "");
}

// The player state exists here but has no save, so there is no language to read.
TEST(TextLanguagePick, WithoutLoadedSaveTheFirstForm) {
  engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
  EXPECT_EQ(ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage("语言`語言`Language")), "语言");
}

using TextLanguagePickTest = PlayerStateTest;

// The language is an index into the forms. With three forms -1 and 3 are out of range and give the
// first, while a form that is in range but empty is shown empty. The text with four forms has a
// place 3, so there language 3 gives its empty last form.
TEST_F(TextLanguagePickTest, PicksTheLanguageFormOrFallsBackToTheFirst) {
  struct Case {
    const char* text;
    int language;
    const char* shown;
  };
  const Case cases[] = {
      {"语言`語言`Language", -1, "语言"},
      {"语言`語言`Language", 0, "语言"},
      {"语言`語言`Language", 1, "語言"},
      {"语言`語言`Language", 2, "Language"},
      {"语言`語言`Language", 3, "语言"},
      {"时尚买手``", 1, ""},
      {"时尚买手``", 2, ""},
      {"电锤`电锤``", 3, ""},
      {"操作过于频繁请稍后再试！", 2, "操作过于频繁请稍后再试！"},
  };
  for (const auto& c : cases) {
    SetLanguage(c.language);
    const Forms forms = ToolsManager::SetTextLanguage(c.text);
    // The forms are passed by reference and by pointer, and both ways must agree.
    EXPECT_EQ(ToolsManager::GetTextLanguage(forms), c.shown) << c.text << " language " << c.language;
    EXPECT_EQ(ToolsManager::GetTextLanguage(&forms), c.shown) << c.text << " language " << c.language;
  }
}

// SetLanguage is not called here, so the save has no language entry.
TEST_F(TextLanguagePickTest, SaveWithoutLanguageEntryShowsTheFirstForm) {
  EXPECT_EQ(ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage("语言`語言`Language")), "语言");
  EXPECT_EQ(ToolsManager::GetTextLanguage(nullptr), "");
}

}  // namespace
