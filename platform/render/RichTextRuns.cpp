// The markup half of TextLayout.h: colours and styled runs.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/render/TextLayout.h"
#include "platform/ui/RichText.h"

namespace engine::render {

namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// The colour names rich text knows.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},   {"magenta", 0xFF00FF},
    {"maroon", 0x800000},  {"navy", 0x000080},   {"olive", 0x808000},     {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},    {"teal", 0x008080},
    {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Channels of a hex colour: one digit per channel (doubled) or two.
bool ParseHex(std::string_view digits, Color& out) {
  std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  std::size_t width = n <= 4 ? 1 : 2;
  // Alpha starts at 1 and stays so when only three channels are written.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t c = 0; c * width < n; ++c) {
    int value = 0;
    for (std::size_t k = 0; k < width; ++k) {
      int d = HexDigit(digits[c * width + k]);
      if (d < 0) return false;
      value = value * 16 + d;
    }
    // Times 17 doubles a hex digit: 8 becomes 136, which is 0x88, and F becomes 255.
    channels[c] = width == 1 ? static_cast<float>(value * 17) / 255 : static_cast<float>(value) / 255;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

bool ParseSize(std::string_view value, float& out) {
  value = Unquoted(value);
  float parsed = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  // The whole value must be a number, so "12px" fails; from_chars also accepts "inf" and "nan",
  // which the finite check turns away.
  if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(parsed) || parsed <= 0)
    return false;
  out = parsed;
  return true;
}

// The styles open at a point of the text: one stack per tag name.
class StyleStack {
 public:
  explicit StyleStack(const TextStyle& base) : base_(base) {}

  TextStyle Current() const {
    TextStyle s = base_;
    s.bold = bold_ > 0;
    s.italic = italic_ > 0;
    if (!sizes_.empty()) s.size = sizes_.back();
    // The base alpha is applied here, once, whatever the nesting: alpha 0.5 in the markup over a
    // base of 0.5 gives 0.25.
    if (!colors_.empty()) s.color = {colors_.back().r, colors_.back().g, colors_.back().b, colors_.back().a * base_.color.a};
    return s;
  }

  // A size or color tag pushes an entry even when its value does not parse, so that its closing
  // tag pops that entry and not an outer tag's.
  void Open(const ui::RichTextTag& tag, float sizeScale) {
    TextStyle now = Current();
    if (tag.name == "b") ++bold_;
    if (tag.name == "i") ++italic_;
    if (tag.name == "size") {
      float size = 0;
      // now.size already carries the scale, so only a parsed number is multiplied: 20 at a scale
      // of 1.5 pushes 30.
      sizes_.push_back(ParseSize(tag.value, size) ? size * sizeScale : now.size);
    }
    if (tag.name == "color") {
      // The fallback alpha comes from the stack, not from now.color, which already has the base
      // alpha in it; taking that one would apply the base twice.
      Color color{now.color.r, now.color.g, now.color.b, colors_.empty() ? 1 : colors_.back().a};
      ParseColor(tag.value, color);
      colors_.push_back(color);
    }
  }

  // Each tag name unwinds on its own, so tags may overlap: in "<b><i>x</b>y</i>" the y is still
  // italic. The checks keep a stray closing tag from popping an empty stack or taking a count
  // below zero.
  void Close(const ui::RichTextTag& tag) {
    if (tag.name == "b" && bold_ > 0) --bold_;
    if (tag.name == "i" && italic_ > 0) --italic_;
    if (tag.name == "size" && !sizes_.empty()) sizes_.pop_back();
    if (tag.name == "color" && !colors_.empty()) colors_.pop_back();
  }

 private:
  TextStyle base_;
  int bold_ = 0, italic_ = 0;
  std::vector<float> sizes_;
  std::vector<Color> colors_;  // alpha before the base alpha
};

}  // namespace

bool ParseColor(std::string_view value, Color& out) {
  value = Unquoted(value);
  if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), out);
  // Names are compared exactly, so "Red" is not found, though hex digits may be in either case.
  for (const NamedColor& named : kNamedColors)
    if (named.name == value) {
      out = {static_cast<float>((named.rgb >> 16) & 0xFF) / 255, static_cast<float>((named.rgb >> 8) & 0xFF) / 255,
             static_cast<float>(named.rgb & 0xFF) / 255, 1};
      return true;
    }
  return false;
}

// Walks the text once, gathering plain characters in pending and cutting a run at each tag. Text
// with no characters outside its tags gives no runs.
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, float sizeScale) {
  std::vector<StyledRun> runs;
  StyleStack styles(base);
  std::string pending;
  auto flush = [&] {
    // The style is read at the moment of the flush, and exchange leaves pending empty for the next
    // run.
    if (!pending.empty()) runs.push_back({std::exchange(pending, {}), styles.Current()});
  };
  for (std::size_t i = 0; i < text.size();) {
    ui::RichTextTag tag = ui::RichTextTagAt(text, i);
    // A length of zero means no tag starts here, so the character is copied as text, all its bytes
    // together.
    if (!tag.length) {
      std::size_t n = ui::Utf8CharLength(text, i);
      pending.append(text.substr(i, n));
      i += n;
      continue;
    }
    // Must come before the tag takes effect, or the text gathered so far would get the style that
    // follows it.
    flush();
    if (tag.closing)
      styles.Close(tag);
    else
      styles.Open(tag, sizeScale);
    i += tag.length;
  }
  flush();
  // Neighbours that came out alike (a tag that changed nothing) are one run.
  std::vector<StyledRun> merged;
  for (auto& run : runs) {
    // "a<b></b>c" is cut into "a" and "c" with equal styles and comes out as the single run "ac".
    if (!merged.empty() && merged.back().style == run.style)
      merged.back().text += run.text;
    else
      merged.push_back(std::move(run));
  }
  return merged;
}

}  // namespace engine::render
