#pragma once
// A map that keeps its entries in insertion order. Every content table and every
// map of the save is one of these: table order is the order of play, and the save
// writes its maps in the order their entries were added.
//
// Entries live on the heap, so references and pointers to values stay valid while
// other entries are added or removed. Lookup by key is hashed; lookup by position
// is constant time; removal is linear in the size.

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<const K, V>;

  template <bool Const>
  class Iter {
    using Entry = std::unique_ptr<std::pair<const K, V>>;
    using Base = std::conditional_t<Const, typename std::vector<Entry>::const_iterator,
                                    typename std::vector<Entry>::iterator>;
    Base it_;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::pair<const K, V>;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iter() = default;
    explicit Iter(Base it) : it_(it) {}
    template <bool C = Const, class = std::enable_if_t<C>>
    Iter(const Iter<false>& other) : it_(other.base()) {}
    Base base() const { return it_; }
    reference operator*() const { return **it_; }
    pointer operator->() const { return it_->get(); }
    Iter& operator++() { ++it_; return *this; }
    Iter operator++(int) { Iter t = *this; ++it_; return t; }
    Iter& operator--() { --it_; return *this; }
    Iter operator+(difference_type n) const { return Iter(it_ + n); }
    difference_type operator-(const Iter& o) const { return it_ - o.it_; }
    bool operator==(const Iter& o) const { return it_ == o.it_; }
    bool operator!=(const Iter& o) const { return it_ != o.it_; }
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) { *this = other; }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    if (this == &other) return *this;
    clear();
    for (const auto& [k, v] : other) emplace(k, v);
    return *this;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); index_.clear(); }

  iterator begin() { return iterator(entries_.begin()); }
  iterator end() { return iterator(entries_.end()); }
  const_iterator begin() const { return const_iterator(entries_.begin()); }
  const_iterator end() const { return const_iterator(entries_.end()); }

  bool contains(const K& key) const { return index_.count(key) != 0; }

  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? end() : iterator(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? end() : const_iterator(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  }

  // The value under key, or null.
  V* Get(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second]->second;
  }
  const V* Get(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second]->second;
  }

  V& at(const K& key) {
    V* v = Get(key);
    if (!v) throw std::out_of_range("OrderedMap: no such key");
    return *v;
  }
  const V& at(const K& key) const {
    const V* v = Get(key);
    if (!v) throw std::out_of_range("OrderedMap: no such key");
    return *v;
  }

  // Inserts a default value at the end when the key is new.
  V& operator[](const K& key) {
    if (V* v = Get(key)) return *v;
    return emplace(key, V{}).first->second;
  }

  // Inserts at the end when the key is new; otherwise leaves the map unchanged.
  template <class... Args>
  std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
    if (auto it = find(key); it != end()) return {it, false};
    index_.emplace(key, entries_.size());
    entries_.push_back(std::make_unique<value_type>(std::piecewise_construct, std::forward_as_tuple(key),
                                                    std::forward_as_tuple(std::forward<Args>(args)...)));
    return {iterator(entries_.end() - 1), true};
  }

  // Replaces the value in place when the key exists, else appends.
  template <class M>
  V& insert_or_assign(const K& key, M&& value) {
    if (V* v = Get(key)) {
      *v = std::forward<M>(value);
      return *v;
    }
    return emplace(key, std::forward<M>(value)).first->second;
  }

  // Appends a new entry; a key given twice is a content error and throws.
  template <class... Args>
  V& Add(const K& key, Args&&... args) {
    auto [it, inserted] = emplace(key, std::forward<Args>(args)...);
    if (!inserted) throw std::logic_error("OrderedMap: key added twice");
    return it->second;
  }

  bool erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (std::size_t i = pos; i < entries_.size(); ++i) index_[entries_[i]->first] = i;
    return true;
  }

  // Entry by position in insertion order, or null outside 0 .. size - 1.
  value_type* AtIndex(std::ptrdiff_t pos) {
    return pos < 0 || static_cast<std::size_t>(pos) >= entries_.size() ? nullptr : entries_[static_cast<std::size_t>(pos)].get();
  }
  const value_type* AtIndex(std::ptrdiff_t pos) const {
    return pos < 0 || static_cast<std::size_t>(pos) >= entries_.size() ? nullptr : entries_[static_cast<std::size_t>(pos)].get();
  }

  // Position of key in insertion order, or -1.
  std::ptrdiff_t IndexOf(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
  }

 private:
  std::vector<std::unique_ptr<value_type>> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace engine
