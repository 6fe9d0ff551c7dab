#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// Splits at every separator, keeping empty pieces; no trimming.
inline std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

// Reads the pieces SplitText would give one after another, viewed in the text.
class PieceReader {
 public:
  PieceReader(std::string_view text, char separator) : rest_(text), separator_(separator) {}

  bool Done() const { return done_; }
  // The next piece; reading past the last one throws std::out_of_range.
  std::string_view Next() {
    if (done_) throw std::out_of_range("PieceReader: no piece left");
    const std::size_t at = rest_.find(separator_);
    const std::string_view piece = rest_.substr(0, at);
    if (at == std::string_view::npos)
      done_ = true;
    else
      rest_.remove_prefix(at + 1);
    return piece;
  }

 private:
  std::string_view rest_;
  char separator_;
  bool done_ = false;
};

}  // namespace toolkit
