#pragma once
// The language forms of one table text: the forms joined by '`' as the table
// writes them, kept as one text (one allocation at most), and read form by form.
// A text without '`' has one form; empty forms keep their place. A default
// TextForms has no forms at all.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TextForms {
 public:
  static constexpr char kSeparator = '`';

  TextForms() = default;
  explicit TextForms(std::string_view joined) : joined_(joined), count_(CountForms(joined)) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Form i (0 .. size() - 1), viewed in place.
  std::string_view Form(std::size_t i) const {
    std::string_view rest = joined_;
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
  const std::string& joined() const { return joined_; }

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
    return a.count_ == b.count_ && a.joined_ == b.joined_;
  }
  friend bool operator==(const TextForms& forms, const std::vector<std::string>& list) {
    if (forms.size() != list.size()) return false;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (forms.Form(i) != list[i]) return false;
    return true;
  }

 private:
  static std::uint32_t CountForms(std::string_view joined) {
    std::uint32_t count = 1;
    for (auto at = joined.find(kSeparator); at != std::string_view::npos; at = joined.find(kSeparator, at + 1)) ++count;
    return count;
  }

  std::string joined_;
  std::uint32_t count_ = 0;
};
