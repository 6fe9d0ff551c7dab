#pragma once
// A map that keeps its entries in insertion order. Every content table and every
// map of the save is one of these: table order is the order of play, and the save
// writes its maps in the order their entries were added.
//
// Entries never move, so references and pointers to values stay valid while
// other entries are added or removed. Lookup by key is hashed; lookup by position
// is constant time; removal is linear in the size.
//
// Storage: entries are built in blocks of places that the map allocates as it
// grows (each block twice the one before, or as reserve asks), and a removed
// entry's place is reused; the order is a list of the entries' addresses. A map of
// a few entries is searched entry by entry; a larger one has a key index, an
// open-addressing table of positions in that list (with each key's hash), so a
// key is stored once, in its entry. Adding an entry allocates nothing once the
// map has room (reserve makes the room at once).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<const K, V>;
  // Q is a view of the key type's text.
  template <class Q>
  static constexpr bool ViewOfTextKey = std::is_same_v<K, std::string> && std::is_same_v<Q, std::string_view>;

  template <bool Const>
  class Iter {
    using Entry = std::pair<const K, V>;
    using Base = std::conditional_t<Const, typename std::vector<Entry*>::const_iterator,
                                    typename std::vector<Entry*>::iterator>;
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
    pointer operator->() const { return *it_; }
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
  OrderedMap(OrderedMap&& other) noexcept { TakeFrom(other); }
  OrderedMap& operator=(OrderedMap&& other) noexcept {
    if (this != &other) {
      clear();
      TakeFrom(other);
    }
    return *this;
  }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this == &other) return *this;
    clear();
    reserve(other.size());
    for (const auto& [k, v] : other) emplace(k, v);
    return *this;
  }
  ~OrderedMap() { DestroyEntries(); }

  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  void clear() {
    DestroyEntries();
    order_.clear();
    slots_.clear();
    blocks_.clear();
    free_.clear();
    unusedInBlock_ = 0;
  }

  // Makes room for count entries in all, so that adding them allocates nothing.
  void reserve(std::size_t count) {
    order_.reserve(count);
    if (count > kScanned && SlotsFor(count) > slots_.size()) Rehash(SlotsFor(count));
    const std::size_t room = free_.size() + unusedInBlock_;
    if (count > order_.size() + room) AddBlock(count - order_.size() - room);
  }

  iterator begin() { return iterator(order_.begin()); }
  iterator end() { return iterator(order_.end()); }
  const_iterator begin() const { return const_iterator(order_.begin()); }
  const_iterator end() const { return const_iterator(order_.end()); }

  bool contains(const K& key) const { return Position(key) != kNone; }

  iterator find(const K& key) {
    const std::size_t pos = Position(key);
    return pos == kNone ? end() : iterator(order_.begin() + static_cast<std::ptrdiff_t>(pos));
  }
  const_iterator find(const K& key) const {
    const std::size_t pos = Position(key);
    return pos == kNone ? end() : const_iterator(order_.begin() + static_cast<std::ptrdiff_t>(pos));
  }

  // The value under key, or null.
  V* Get(const K& key) {
    const std::size_t pos = Position(key);
    return pos == kNone ? nullptr : &order_[pos]->second;
  }
  const V* Get(const K& key) const {
    const std::size_t pos = Position(key);
    return pos == kNone ? nullptr : &order_[pos]->second;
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
    const std::uint32_t hash = Indexed() ? Hash(key) : 0;
    if (const std::size_t pos = Find(key, hash); pos != kNone)
      return {iterator(order_.begin() + static_cast<std::ptrdiff_t>(pos)), false};
    Append(key, hash, std::forward<Args>(args)...);
    return {iterator(order_.end() - 1), true};
  }

  // Replaces the value in place when the key exists, else appends.
  template <class M>
  V& insert_or_assign(const K& key, M&& value) {
    const std::uint32_t hash = Indexed() ? Hash(key) : 0;
    if (const std::size_t pos = Find(key, hash); pos != kNone) {
      V& held = order_[pos]->second;
      held = std::forward<M>(value);
      return held;
    }
    return Append(key, hash, std::forward<M>(value)).second;
  }

  // Appends a new entry; a key given twice is a content error and throws.
  template <class... Args>
  V& Add(const K& key, Args&&... args) {
    auto [it, inserted] = emplace(key, std::forward<Args>(args)...);
    if (!inserted) throw std::logic_error("OrderedMap: key added twice");
    return it->second;
  }

  bool erase(const K& key) {
    const std::size_t pos = Position(key);
    if (pos == kNone) return false;
    value_type* entry = order_[pos];
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(pos));
    entry->~value_type();
    free_.push_back(entry);
    if (Indexed()) Rehash(slots_.size());  // the positions after it moved
    return true;
  }

  // A text key can be looked up by a view of the text, which makes no key of its own.
  template <class Q>
    requires ViewOfTextKey<Q>
  V* Get(const Q& key) {
    const std::size_t pos = Position(key);
    return pos == kNone ? nullptr : &order_[pos]->second;
  }
  template <class Q>
    requires ViewOfTextKey<Q>
  const V* Get(const Q& key) const {
    return const_cast<OrderedMap*>(this)->Get(key);
  }
  template <class Q>
    requires ViewOfTextKey<Q>
  V& at(const Q& key) {
    V* v = Get(key);
    if (!v) throw std::out_of_range("OrderedMap: no such key");
    return *v;
  }
  template <class Q>
    requires ViewOfTextKey<Q>
  const V& at(const Q& key) const {
    return const_cast<OrderedMap*>(this)->at(key);
  }
  // The entry under a text key, added at the end with a default value (its key
  // made from the view) when the key is new.
  template <class Q>
    requires ViewOfTextKey<Q>
  value_type& FindOrAdd(const Q& key) {
    const std::uint32_t hash = Indexed() ? Hash(key) : 0;
    if (const std::size_t pos = Find(key, hash); pos != kNone) return *order_[pos];
    Append(key, hash);
    return *order_.back();
  }

  // Entry by position in insertion order, or null outside 0 .. size - 1.
  value_type* AtIndex(std::ptrdiff_t pos) {
    return pos < 0 || static_cast<std::size_t>(pos) >= order_.size() ? nullptr : order_[static_cast<std::size_t>(pos)];
  }
  const value_type* AtIndex(std::ptrdiff_t pos) const {
    return pos < 0 || static_cast<std::size_t>(pos) >= order_.size() ? nullptr : order_[static_cast<std::size_t>(pos)];
  }

  // Position of key in insertion order, or -1.
  std::ptrdiff_t IndexOf(const K& key) const {
    const std::size_t pos = Position(key);
    return pos == kNone ? -1 : static_cast<std::ptrdiff_t>(pos);
  }

 private:
  // Raw room for one entry.
  struct Storage {
    alignas(value_type) std::byte bytes[sizeof(value_type)];
  };
  // A slot of the index: the entry's position + 1 (0 for a free slot) and its key's hash.
  struct Slot {
    std::uint32_t entry = 0;
    std::uint32_t hash = 0;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kFirstBlock = 2;
  // Maps up to this size are searched entry by entry, without an index.
  static constexpr std::size_t kScanned = 8;

  // Q is K, or a view of a text key (whose hash is the text's hash).
  template <class Q>
  static std::uint32_t Hash(const Q& key) {
    // Spread the bits (std::hash of an integer is the integer itself).
    const std::uint64_t mixed = static_cast<std::uint64_t>(std::hash<Q>{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint32_t>(mixed >> 32);
  }
  // A power of two that keeps the index at most half full.
  static std::size_t SlotsFor(std::size_t count) {
    std::size_t slots = 8;
    while (slots < 2 * count) slots *= 2;
    return slots;
  }

  bool Indexed() const { return !slots_.empty(); }
  // The position of key; hash is its hash when the map is indexed.
  template <class Q>
  std::size_t Find(const Q& key, std::uint32_t hash) const {
    return Indexed() ? Position(key, hash) : Scan(key);
  }
  // A new entry at the end, for a key the map lacks.
  template <class Q, class... Args>
  value_type& Append(const Q& key, std::uint32_t hash, Args&&... args) {
    if (order_.size() == order_.capacity()) order_.reserve(2 * order_.size() + kFirstBlock);
    void* place = TakePlace();
    value_type* entry;
    try {
      entry = ::new (place) value_type(std::piecewise_construct, std::forward_as_tuple(key),
                                       std::forward_as_tuple(std::forward<Args>(args)...));
    } catch (...) {
      free_.push_back(place);
      throw;
    }
    order_.push_back(entry);
    // Room while the slots stay at least twice the entries (SlotsFor's rule).
    if (Indexed() && 2 * order_.size() <= slots_.size())
      Place({static_cast<std::uint32_t>(order_.size()), hash});
    else if (Indexed() || order_.size() > kScanned)
      Rehash(SlotsFor(order_.size()));
    return *entry;
  }
  template <class Q>
  std::size_t Scan(const Q& key) const {
    for (std::size_t pos = 0; pos < order_.size(); ++pos)
      if (order_[pos]->first == key) return pos;
    return kNone;
  }
  template <class Q>
  std::size_t Position(const Q& key) const {
    return Indexed() ? Position(key, Hash(key)) : Scan(key);
  }
  // In the index, with the key's hash.
  template <class Q>
  std::size_t Position(const Q& key, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.entry == 0) return kNone;
      if (slot.hash == hash && order_[slot.entry - 1]->first == key) return slot.entry - 1;
    }
  }
  void Place(Slot slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot.hash & mask;
    while (slots_[i].entry != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
  void Rehash(std::size_t slotCount) {
    slots_.assign(slotCount, Slot{});
    for (std::size_t pos = 0; pos < order_.size(); ++pos)
      Place({static_cast<std::uint32_t>(pos + 1), Hash(order_[pos]->first)});
  }

  // A block of count places after the others; what the last block had left is
  // kept among the free places.
  void AddBlock(std::size_t count) {
    for (; unusedInBlock_ > 0; --unusedInBlock_)
      free_.push_back(&blocks_.back().first[blocks_.back().second - unusedInBlock_]);
    blocks_.emplace_back(std::make_unique_for_overwrite<Storage[]>(count), count);
    unusedInBlock_ = count;
  }
  void* TakePlace() {
    if (!free_.empty()) {
      void* place = free_.back();
      free_.pop_back();
      return place;
    }
    if (unusedInBlock_ == 0) AddBlock(blocks_.empty() ? kFirstBlock : 2 * blocks_.back().second);
    Storage& place = blocks_.back().first[blocks_.back().second - unusedInBlock_];
    --unusedInBlock_;
    return &place;
  }
  void DestroyEntries() {
    for (value_type* entry : order_) entry->~value_type();
  }
  void TakeFrom(OrderedMap& other) {
    order_ = std::move(other.order_);
    slots_ = std::move(other.slots_);
    blocks_ = std::move(other.blocks_);
    free_ = std::move(other.free_);
    unusedInBlock_ = std::exchange(other.unusedInBlock_, 0);
    other.order_.clear();
    other.slots_.clear();
    other.blocks_.clear();
    other.free_.clear();
  }

  std::vector<value_type*> order_;
  std::vector<Slot> slots_;
  std::vector<std::pair<std::unique_ptr<Storage[]>, std::size_t>> blocks_;
  std::vector<void*> free_;
  std::size_t unusedInBlock_ = 0;
};

}  // namespace engine
