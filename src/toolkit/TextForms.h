#pragma once
// The language forms of one table text: the forms joined by '`' as the table
// writes them, kept as one text, and read form by form. A text without '`' has
// one form; empty forms keep their place. A default TextForms has no forms at all.
//
// A text written in the program itself (a string literal) is viewed where it
// stands, since it lives as long as the program; only a constant expression can
// make such a view, so a text that may die first is never viewed. Any other text
// is held as a std::string: taken over when one is handed over, else copied.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A literal of the program as a constant table keeps it (only a constant
// expression can make one), so that a TextForms can view it.
class StaticText {
 public:
  template <std::size_t N>
  consteval StaticText(const char (&literal)[N]) : text_(literal, N - 1) {}
  constexpr operator std::string_view() const { return text_; }

 private:
  std::string_view text_;
};

class TextForms {
 public:
  static constexpr char kSeparator = '`';

  constexpr TextForms() : none_() {}
  // A literal of the program, viewed in place.
  template <std::size_t N>
  consteval TextForms(const char (&literal)[N])
      : none_(), data_(literal), size_(N - 1), count_(CountForms({literal, N - 1})) {}
  constexpr TextForms(StaticText text)
      : none_(), data_(std::string_view(text).data()), size_(Size(text)), count_(CountForms(text)) {}
  // Any other text, copied.
  explicit TextForms(std::string_view joined) : TextForms(std::string(joined)) {}
  // A text made at run time: taken over when handed over, else copied.
  TextForms(std::string joined) : owned_(std::move(joined)), owns_(true) {
    ViewOwned();
    count_ = CountForms(owned_);
  }

  TextForms(const TextForms& other) : none_(), data_(other.data_), size_(other.size_), count_(other.count_) {
    if (other.owns_) Own(std::string(other.owned_));
  }
  TextForms(TextForms&& other) noexcept : none_(), data_(other.data_), size_(other.size_), count_(other.count_) {
    if (other.owns_) Own(std::move(other.owned_));
    other.Clear();
  }
  TextForms& operator=(const TextForms& other) {
    if (this != &other) *this = TextForms(other);
    return *this;
  }
  TextForms& operator=(TextForms&& other) noexcept {
    if (this == &other) return *this;
    Clear();
    data_ = other.data_;
    size_ = other.size_;
    count_ = other.count_;
    if (other.owns_) Own(std::move(other.owned_));
    other.Clear();
    return *this;
  }
  constexpr ~TextForms() { Clear(); }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Form i (0 .. size() - 1), viewed in place.
  std::string_view Form(std::size_t i) const {
    std::string_view rest = joined();
    for (; i > 0; --i) rest.remove_prefix(rest.find(kSeparator) + 1);
    return rest.substr(0, rest.find(kSeparator));
  }
  // Form i as a text of its own, as a list of texts would hand it out.
  std::string operator[](std::size_t i) const { return std::string(Form(i)); }
  std::string at(std::size_t i) const {
    if (i >= count_) throw std::out_of_range("TextForms: no such form");
    return (*this)[i];
  }

  // The forms as the table wrote them, joined by '`'.
  constexpr std::string_view joined() const { return {data_, size_}; }

  // Walks the forms in order; each form reads as a text of its own.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;

    const_iterator() = default;
    const_iterator(const TextForms* forms, std::size_t i) : forms_(forms), i_(i) {}
    std::string operator*() const { return (*forms_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }

   private:
    const TextForms* forms_ = nullptr;
    std::size_t i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }

  // The forms as a list of texts.
  operator std::vector<std::string>() const { return {begin(), end()}; }

  friend bool operator==(const TextForms& a, const TextForms& b) {
    return a.count_ == b.count_ && a.joined() == b.joined();
  }
  friend bool operator==(const TextForms& forms, const std::vector<std::string>& list) {
    if (forms.size() != list.size()) return false;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (forms.Form(i) != list[i]) return false;
    return true;
  }

 private:
  static constexpr std::uint32_t CountForms(std::string_view joined) {
    std::uint32_t count = 1;
    for (auto at = joined.find(kSeparator); at != std::string_view::npos; at = joined.find(kSeparator, at + 1)) ++count;
    return count;
  }
  static constexpr std::uint32_t Size(std::string_view text) { return static_cast<std::uint32_t>(text.size()); }
  // Holds text, with the forms counted already, and views it.
  void Own(std::string&& text) {
    std::construct_at(&owned_, std::move(text));
    owns_ = true;
    ViewOwned();
  }
  void ViewOwned() {
    data_ = owned_.data();
    size_ = Size(owned_);
  }
  // Back to no forms, dropping the text held.
  constexpr void Clear() {
    if (owns_) std::destroy_at(&owned_);
    owns_ = false;
    data_ = "";
    size_ = count_ = 0;
  }

  // The text this holds, when it owns one; a view holds none. Only a constant
  // expression makes a view, which a std::string member would not allow.
  union {
    char none_;
    std::string owned_;
  };
  const char* data_ = "";
  std::uint32_t size_ = 0;
  std::uint32_t count_ = 0;
  bool owns_ = false;
};
