/*
 * Covers text typed out by a tween, from the markup up to the label. First come the functions that
 * cut rich text after a number of visible characters and count them, then the typewriter, whose
 * label text shows the same kind of cut after each frame. The typewriter puts its characters after
 * the text the label held at the start, and progress comes from the ease and the 0.1 s frames. The
 * last tests interrupt it, overwrite the label, or use an ease that goes below 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using namespace engine;
namespace tw = engine::tween;

namespace {

TEST(RichText, PrefixKeepsTagsWholeAndClosesWhatIsOpen) {
  struct Case {
    const char* text;
    // Counts visible characters: tags are free, and a character of several bytes counts once.
    std::size_t count;
    const char* expected;
  };
  // A tag is written only when a character after it is wanted, so one character of the nested text
  // brings no size tag and two of "ab" bring no empty italics. Tags still open at the cut are
  // closed, innermost first. A count beyond the length gives the whole text.
  const Case cases[] = {
      {"plain", 3, "pla"},
      {"<b>bold</b> x", 0, ""},
      {"<b>bold</b> x", 2, "<b>bo</b>"},
      {"<b>bold</b> x", 4, "<b>bold</b>"},
      {"<b>bold</b> x", 5, "<b>bold</b> "},
      {"<color=#FF0000>1<size=30>23</size></color>", 2, "<color=#FF0000>1<size=30>2</size></color>"},
      {"<color=#FF0000>1<size=30>23</size></color>", 1, "<color=#FF0000>1</color>"},
      {"<b>ab</b><i>cd</i>", 2, "<b>ab</b>"},
      {"a < b > c", 3, "a <"},            // not a tag: plain characters
      {"<u>x</u>", 3, "<u>"},             // not a tag of the markup
      {"你好<b>世界</b>", 3, "你好<b>世</b>"},  // characters, not bytes
      {"<b>full</b>", 9, "<b>full</b>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.count));
    EXPECT_EQ(ui::VisiblePrefix(c.text, c.count), c.expected);
  }
  // The space, the plus, the 5 and the last character make four.
  EXPECT_EQ(ui::VisibleLength("<color=#45FF00> +5</color>你"), 4u);
}

TEST(TweenTypewriter, TypesRichTextOntoTheLabelOneCharacterAtATime) {
  Runner runner{0.1};
  GameObject* object = GameObject::Create("Label");
  auto* label = object->AddComponent<ui::Text>();
  // Text already on the label stays in front of what is typed.
  label->text = "Hi ";
  bool typed = false;
  // Six visible characters in 0.6 s, linear: one per frame.
  tw::Typewriter(*label, "<color=#FF0000>red</color> ok", 0.6).OnComplete([&] { typed = true; });
  std::vector<std::string> frames;
  for (int i = 0; i < 6; ++i) {
    runner.Step();
    frames.push_back(label->text);
  }
  // Each frame closes the colour tag, so the label never shows half a tag. The fourth character is
  // the space, which already lies outside the colour.
  EXPECT_EQ(frames, (std::vector<std::string>{
                        "Hi <color=#FF0000>r</color>",
                        "Hi <color=#FF0000>re</color>",
                        "Hi <color=#FF0000>red</color>",
                        "Hi <color=#FF0000>red</color> ",
                        "Hi <color=#FF0000>red</color> o",
                        "Hi <color=#FF0000>red</color> ok",
                    }));
  EXPECT_TRUE(typed);
}

TEST(TweenTypewriter, StopsWhereItIsWhenKilledAndCompletesToTheWholeText) {
  Runner runner{0.1};
  GameObject* object = GameObject::Create("Label");
  auto* label = object->AddComponent<ui::Text>();
  tw::Typewriter(*label, "<b>abcd</b>", 0.4);
  runner.Frames(2);
  // The kill comes after two of four characters; the text must then stay as it is, with its bold
  // tag closed.
  EXPECT_EQ(tw::Kill(*label), 1);
  runner.Frames(5);
  EXPECT_EQ(label->text, "<b>ab</b>");

  // Cleared because the typewriter keeps what it finds: otherwise the result would begin with the
  // "ab" left by the first run.
  label->text = "";
  tw::Typewriter(*label, "<b>abcd</b>", 0.4);
  runner.Step();
  EXPECT_EQ(tw::Complete(*label), 1);
  EXPECT_EQ(label->text, "<b>abcd</b>");
}

// Three letters in 0.6 s at 0.1 s a frame: the first letter is due in the first two frames.
TEST(TweenTypewriter, WritesAgainOverAnotherTextWhileNoNewLetterIsDue) {
  // Each letter takes 0.2 s, two frames. The first is shown after only half of that time, and the
  // second appears in frame 3, at one and a half letters.
  Runner runner{0.1};
  GameObject* object = GameObject::Create("Label");
  auto* label = object->AddComponent<ui::Text>();
  tw::Typewriter(*label, "abc", 0.6);
  runner.Step();
  ASSERT_EQ(label->text, "a");
  label->text = "elsewhere";
  runner.Step();
  // The label is written each frame from the typewriter's own text, even when the count has not
  // changed, so other text lasts only until the next frame.
  EXPECT_EQ(label->text, "a");
  label->text = "again";
  runner.Step();
  EXPECT_EQ(label->text, "ab");
}

TEST(TweenTypewriter, EaseBeyondTheEndsTypesNothingBeforeTheStartAndAllAtTheEnd) {
  Runner runner{0.1};
  GameObject* object = GameObject::Create("Label");
  auto* label = object->AddComponent<ui::Text>();
  label->text = "> ";
  const std::string text = "twenty characters !!";
  // About -0.1 of twenty characters is -2, so the count has to stop at 0. A negative number
  // converted to std::size_t would be huge and show the whole text.
  tw::Typewriter(*label, text, 1).SetEase(tw::Ease::InBack);  // near -0.1 at 0.4 s
  runner.Frames(4);
  EXPECT_EQ(label->text, "> ");
  runner.Frames(6);
  // At 1 s the ease is back at exactly 1, so no character is missing.
  EXPECT_EQ(label->text, "> " + text);
}

}  // namespace
