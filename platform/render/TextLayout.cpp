// The line half of TextLayout.h: breaking runs into lines and placing them in the box.
#include <algorithm>

#include "platform/render/TextLayout.h"
#include "platform/ui/RichText.h"

namespace engine::render {

namespace {

// The code point of one UTF-8 character (a malformed one is taken as its first byte).
char32_t DecodeUtf8(std::string_view ch) {
  auto lead = static_cast<unsigned char>(ch[0]);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (static_cast<int>(ch.size()) != extra + 1) return lead;
  char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(ch[static_cast<std::size_t>(k)]) & 0x3Fu);
  return c;
}

// Characters of the writing systems that break between any two characters.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// Punctuation that never starts a line, and punctuation that never ends one.
constexpr std::u32string_view kClosing = U"，。、；：！？）」』》〉】〕…％,.;:!?)]}%";
constexpr std::u32string_view kOpening = U"（「『《〈【〔“‘([{";

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

enum class PieceKind { Word, Space, LineFeed };

// A stretch of one run that is laid out whole: a word (or a CJK character with its
// punctuation), spaces or a line feed.
struct Piece {
  std::size_t run = 0;
  std::string_view text;
  PieceKind kind = PieceKind::Word;
  bool breakBefore = true;  // a line may end before this piece
  float width = 0;
};

std::vector<Piece> SplitIntoPieces(const std::vector<StyledRun>& runs) {
  std::vector<Piece> pieces;
  bool noBreakNext = false;  // after opening punctuation
  bool afterCjk = false;     // a break may follow a CJK character
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::string_view text = runs[r].text;
    for (std::size_t i = 0; i < text.size();) {
      std::size_t n = ui::Utf8CharLength(text, i);
      std::string_view ch = text.substr(i, n);
      char32_t c = DecodeUtf8(ch);
      Piece* last = pieces.empty() ? nullptr : &pieces.back();
      bool extendsLast = last && last->run == r && last->text.data() + last->text.size() == ch.data();
      PieceKind kind = c == '\n' ? PieceKind::LineFeed : (c == ' ' || c == '\t') ? PieceKind::Space : PieceKind::Word;
      if (kind == PieceKind::Word && IsIn(kClosing, c) && last && last->kind == PieceKind::Word) {
        if (extendsLast)
          last->text = std::string_view(last->text.data(), last->text.size() + n);
        else
          pieces.push_back({r, ch, kind, false});
      } else if (kind == PieceKind::Word && !IsCjk(c) && !afterCjk && last && last->kind == PieceKind::Word) {
        // A word goes on (across a change of style too, without a break).
        if (extendsLast && !noBreakNext)
          last->text = std::string_view(last->text.data(), last->text.size() + n);
        else
          pieces.push_back({r, ch, kind, false});
      } else if (kind == PieceKind::Space && extendsLast && last->kind == PieceKind::Space) {
        last->text = std::string_view(last->text.data(), last->text.size() + n);
      } else {
        pieces.push_back({r, ch, kind, !noBreakNext});
      }
      noBreakNext = kind == PieceKind::Word && IsIn(kOpening, c);
      afterCjk = kind == PieceKind::Word && IsCjk(c);
      i += n;
    }
  }
  return pieces;
}

struct Line {
  std::vector<Piece> pieces;
  float width = 0;  // without the spaces at its end
};

class LineBreaker {
 public:
  LineBreaker(const std::vector<StyledRun>& runs, float boxWidth, TextMetrics& metrics)
      : runs_(runs), boxWidth_(boxWidth), metrics_(metrics) {}

  std::vector<Line> Break(std::vector<Piece> pieces) {
    for (std::size_t i = 0; i < pieces.size();) {
      std::size_t end = i + 1;  // an atom: a piece and the word pieces glued to it
      while (end < pieces.size() && pieces[end].kind == PieceKind::Word && !pieces[end].breakBefore) ++end;
      PlaceAtom(pieces, i, end);
      i = end;
    }
    EndLine();
    return std::move(lines_);
  }

 private:
  float Measure(const Piece& p) { return metrics_.Width(p.text, runs_[p.run].style); }
  bool Wraps() const { return boxWidth_ > 0; }

  void PlaceAtom(std::vector<Piece>& pieces, std::size_t begin, std::size_t end) {
    Piece& first = pieces[begin];
    if (first.kind == PieceKind::LineFeed) {
      EndLine();
      return;
    }
    if (first.kind == PieceKind::Space) {
      if (!line_.pieces.empty()) {
        first.width = Measure(first);
        line_.pieces.push_back(first);
      }
      return;
    }
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += (pieces[i].width = Measure(pieces[i]));
    if (Wraps() && line_.width > 0 && Extent() + width > boxWidth_) EndLine();
    if (Wraps() && width > boxWidth_) {
      for (std::size_t i = begin; i < end; ++i) PlaceByCharacters(pieces[i]);
      return;
    }
    for (std::size_t i = begin; i < end; ++i) Append(pieces[i]);
  }

  // A word too wide for the box: as many characters on each line as fit (one at least).
  void PlaceByCharacters(const Piece& word) {
    std::size_t start = 0;
    float width = 0;
    for (std::size_t i = 0; i < word.text.size();) {
      std::size_t n = ui::Utf8CharLength(word.text, i);
      float w = metrics_.Width(word.text.substr(i, n), runs_[word.run].style);
      if (Extent() + width + w > boxWidth_ && (line_.width > 0 || i > start)) {
        if (i > start) Append({word.run, word.text.substr(start, i - start), PieceKind::Word, false, width});
        EndLine();
        start = i;
        width = 0;
      }
      width += w;
      i += n;
    }
    if (start < word.text.size()) Append({word.run, word.text.substr(start), PieceKind::Word, false, width});
  }

  float Extent() const {
    float w = 0;
    for (const Piece& p : line_.pieces) w += p.width;
    return w;
  }

  void Append(const Piece& piece) {
    line_.pieces.push_back(piece);
    line_.width = Extent();
  }

  void EndLine() {
    while (!line_.pieces.empty() && line_.pieces.back().kind == PieceKind::Space) line_.pieces.pop_back();
    line_.width = Extent();
    lines_.push_back(std::move(line_));
    line_ = {};
  }

  const std::vector<StyledRun>& runs_;
  float boxWidth_;
  TextMetrics& metrics_;
  Line line_;
  std::vector<Line> lines_;
};

}  // namespace

TextBlock LayOutText(const std::vector<StyledRun>& runs, float boxWidth, float boxHeight, ui::TextAnchor alignment,
                     TextMetrics& metrics) {
  TextBlock block;
  if (runs.empty()) return block;
  std::vector<Line> lines = LineBreaker(runs, boxWidth, metrics).Break(SplitIntoPieces(runs));
  // An empty line keeps the height of the style it stands in.
  const TextStyle& fallback = runs.front().style;

  struct Metrics {
    float height = 0, ascent = 0;
  };
  std::vector<Metrics> heights;
  for (const Line& line : lines) {
    Metrics m;
    if (line.pieces.empty()) m = {metrics.LineHeight(fallback), metrics.Ascent(fallback)};
    for (const Piece& p : line.pieces) {
      m.height = std::max(m.height, metrics.LineHeight(runs[p.run].style));
      m.ascent = std::max(m.ascent, metrics.Ascent(runs[p.run].style));
    }
    heights.push_back(m);
    block.height += m.height;
    block.width = std::max(block.width, line.width);
  }
  block.lines = static_cast<int>(lines.size());

  Vector2 share = ui::AlignmentShare(alignment);
  float top = (boxHeight - block.height) * share.y;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = (boxWidth - lines[l].width) * share.x;
    bool lineStart = true;
    for (const Piece& p : lines[l].pieces) {
      const TextStyle& style = runs[p.run].style;
      float y = top + heights[l].ascent - metrics.Ascent(style);
      if (!lineStart && block.runs.back().style == style)  // one run per stretch of one style
        block.runs.back().text.append(p.text);
      else
        block.runs.push_back({std::string(p.text), style, x, y});
      lineStart = false;
      x += p.width;
    }
    top += heights[l].height;
  }
  return block;
}

}  // namespace engine::render
