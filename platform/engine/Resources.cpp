#include "platform/engine/Resources.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/engine/Recording.h"

namespace engine {

namespace {

// A template with the path it is registered under (the index's entry views it).
struct Template {
  std::string path;
  ObjectBuilder builder;
};

// Objects in blocks that never move, so pointers to them stay valid until clear;
// each block holds twice the one before, so a few thousand sprites take a few
// allocations.
template <class T>
class StableList {
 public:
  template <class... Args>
  T& Add(Args&&... args) {
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) AddBlock();
    return blocks_.back().emplace_back(std::forward<Args>(args)...);
  }
  void clear() { blocks_.clear(); }

 private:
  static constexpr std::size_t kFirstBlock = 256;

  void AddBlock() {
    const std::size_t room = blocks_.empty() ? kFirstBlock : 2 * blocks_.back().capacity();
    blocks_.emplace_back().reserve(room);
  }
  // A block never grows past the room it reserved, so its objects never move (nor
  // do they when the list of blocks grows: a moved vector keeps its objects).
  std::vector<std::vector<T>> blocks_;
};

// The sprites' paths, end to end in blocks that never move. A path is written at
// the end first, where it can be hashed and looked up whole, and kept only when its
// sprite is registered; otherwise the next path overwrites it.
class PathTexts {
 public:
  std::string_view Write(std::string_view path) { return Write(path, std::string_view()); }
  std::string_view Write(std::string_view folder, std::string_view rest) {
    char* at = Room(folder.size() + rest.size());
    std::copy(rest.begin(), rest.end(), std::copy(folder.begin(), folder.end(), at));
    return {at, folder.size() + rest.size()};
  }
  std::string_view Write(std::string_view folder, int number) {
    constexpr std::size_t kMostDigits = 11;  // "-2147483648"
    char* at = Room(folder.size() + kMostDigits);
    char* digits = std::copy(folder.begin(), folder.end(), at);
    const char* end = std::to_chars(digits, digits + kMostDigits, number).ptr;
    return {at, static_cast<std::size_t>(end - at)};
  }
  // Keeps the path last written.
  void Keep(std::string_view written) { used_ += written.size(); }
  void clear() {
    blocks_.clear();
    last_ = nullptr;
    used_ = capacity_ = 0;
  }

 private:
  static constexpr std::size_t kFirstBlock = 16 * 1024;

  char* Room(std::size_t size) {
    if (capacity_ - used_ < size) AddBlock(size);
    return last_ + used_;
  }
  void AddBlock(std::size_t size) {
    capacity_ = std::max(size, blocks_.empty() ? kFirstBlock : 2 * capacity_);
    last_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(capacity_)).get();
    used_ = 0;
  }

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* last_ = nullptr;  // the last block, where the paths are written
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
};

constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t bits) {
  bits ^= bits >> 32;
  bits *= kOddMultiplier;
  return bits ^ (bits >> 29);
}
template <class Word>
std::uint64_t Read(const char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// A hash of a path, read eight bytes at a time. Paths are short, and the numbered
// ones differ only in their last few characters, so every byte is mixed into the
// low bits that pick the index's slot.
std::uint32_t PathHash(std::string_view path) {
  const char* text = path.data();
  const std::size_t size = path.size();
  std::uint64_t hash = size * kOddMultiplier;
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) hash = Mix(hash ^ Read<std::uint64_t>(text + at));
    hash ^= Read<std::uint64_t>(text + size - 8);  // the last eight, overlapping the word before
  } else if (size >= 4) {
    hash ^= Read<std::uint32_t>(text) | Read<std::uint32_t>(text + size - 4) << 32;
  } else if (size > 0) {
    const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    hash ^= byte(text[0]) | byte(text[size / 2]) << 8 | byte(text[size - 1]) << 16;
  }
  return static_cast<std::uint32_t>(Mix(hash) >> 32);
}

// A registered resource under its path.
struct Entry {
  std::string_view path;
  void* object;
  ResourceKind kind;
};

// Every registered path: the entries in the order registered, and an
// open-addressing table (linear probing, kept at most half full) of their places
// with each path's hash. The entries view the paths that the resources hold.
// Finding only reads, so lookups on several threads at once are safe.
class PathIndex {
 public:
  // Where a path is or belongs: its slot, and its entry when it is registered
  // (valid until the next Add).
  struct Place {
    std::size_t slot;
    const Entry* entry;
  };
  Place Locate(std::string_view path, std::uint32_t hash) {
    if (slots_.empty()) MakeRoom();
    const std::size_t slot = SlotOf(path, hash);
    return {slot, EntryIn(slots_[slot])};
  }
  // Adds entry at the free slot that Locate answered for its path.
  void Add(std::size_t slot, std::uint32_t hash, const Entry& entry) {
    entries_.push_back(entry);
    slots_[slot] = {hash, static_cast<std::uint32_t>(entries_.size())};
    if (2 * entries_.size() > slots_.size()) Grow();
  }
  const Entry* Find(std::string_view path) const {
    return slots_.empty() ? nullptr : EntryIn(slots_[SlotOf(path, PathHash(path))]);
  }
  void clear() {
    slots_ = {};
    entries_ = {};
  }

 private:
  // A path's hash and its entry's place + 1; a free slot has no entry (0).
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t entry = 0;
  };
  // Room for the shipped game's few thousand resources from the start.
  static constexpr std::size_t kFirstSlots = 8192;

  // The first registration's room, and more when the index is half full: kept out
  // of the short paths of Locate and Add, which every registration takes.
  void MakeRoom();
  void Grow();

  const Entry* EntryIn(const Slot& slot) const { return slot.entry ? &entries_[slot.entry - 1] : nullptr; }
  std::size_t SlotOf(std::string_view path, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].entry && (slots_[at].hash != hash || entries_[slots_[at].entry - 1].path != path))
      at = (at + 1) & mask;
    return at;
  }

  std::vector<Slot> slots_;
  std::vector<Entry> entries_;
};

void PathIndex::MakeRoom() {
  slots_.resize(kFirstSlots);
  entries_.reserve(kFirstSlots / 2);
}

void PathIndex::Grow() {
  const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.entry) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].entry) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

// The resources of each kind live in a list of their own, the sprites' paths in
// the texts, and the index maps each path to its resource.
struct Store {
  StableList<Sprite> sprites;
  StableList<AudioClip> clips;
  StableList<Material> materials;
  StableList<Template> templates;
  PathTexts spritePaths;
  PathIndex index;
  std::vector<ResourceMiss> misses;
  std::mutex missesLock;
};

// Made before any code runs (nothing to construct at run time), so reaching it
// needs no check that it exists.
constinit Store theStore;

Store& TheStore() { return theStore; }

// A new resource and the path it holds, which its index entry views.
struct Made {
  void* object;
  std::string_view path;
};

// Adds the resource that make() builds under path unless the path is registered:
// then keeps the first entry, which must be of the same kind. Answers the resource
// under the path. (make() may take path's text over: path is not read after it.)
template <class Make>
void* Register(ResourceKind kind, std::string_view path, Make&& make) {
  PathIndex& index = TheStore().index;
  const std::uint32_t hash = PathHash(path);
  const auto [slot, registered] = index.Locate(path, hash);
  if (registered) {
    if (registered->kind != kind)
      throw std::logic_error("the resource '" + std::string(path) + "' is already registered as another kind");
    return registered->object;
  }
  const Made made = make();
  index.Add(slot, hash, {made.path, made.object, kind});
  return made.object;
}

// Registers the sprite at the path just written at the end of the sprites' paths.
Sprite& AddSprite(std::string_view written, Vector2 size = {1, 1}) {
  Store& store = TheStore();
  return *static_cast<Sprite*>(Register(ResourceKind::Sprite, written, [&] {
    store.spritePaths.Keep(written);
    Sprite& sprite = store.sprites.Add(written, size);
    return Made{&sprite, sprite.path()};
  }));
}

const void* Load(std::string_view path, ResourceKind kind) {
  auto& store = TheStore();
  if (const Entry* entry = store.index.Find(path); entry && entry->kind == kind) return entry->object;
  if (Recording::On()) {
    // Lookups may come from several threads at once (the tables build side by side).
    const std::lock_guard lock(store.missesLock);
    store.misses.push_back({std::string(path), kind});
  }
  return nullptr;
}

}  // namespace

void Resources::RegisterSprite(std::string_view path, Vector2 size) {
  AddSprite(TheStore().spritePaths.Write(path), size);
}

void Resources::RegisterSprite(std::string_view path, PlaceholderArt art) {
  AddSprite(TheStore().spritePaths.Write(path)).SetPlaceholder(std::move(art));
}

void Resources::RegisterSprites(std::string_view folder, std::initializer_list<std::string_view> names) {
  PathTexts& paths = TheStore().spritePaths;
  for (const std::string_view name : names) AddSprite(paths.Write(folder, name));
}

void Resources::RegisterNumberedSprites(std::string_view folder, int first, int last) {
  PathTexts& paths = TheStore().spritePaths;
  // Counted wide, so that a run ending at the largest int ends.
  for (std::int64_t number = first; number <= last; ++number) AddSprite(paths.Write(folder, static_cast<int>(number)));
}

void Resources::RegisterAudioClip(std::string path, double lengthSeconds) {
  Register(ResourceKind::AudioClip, path, [&] {
    AudioClip& clip = TheStore().clips.Add(std::move(path), lengthSeconds);
    return Made{&clip, clip.path()};
  });
}

void Resources::RegisterMaterial(std::string path) {
  Register(ResourceKind::Material, path, [&] {
    Material& material = TheStore().materials.Add(std::move(path));
    return Made{&material, material.path()};
  });
}

void Resources::RegisterTemplate(std::string path, ObjectBuilder builder) {
  Register(ResourceKind::Template, path, [&] {
    Template& held = TheStore().templates.Add(Template{std::move(path), std::move(builder)});
    return Made{&held, held.path};
  });
}

const Sprite* Resources::LoadSprite(std::string_view path) {
  return static_cast<const Sprite*>(Load(path, ResourceKind::Sprite));
}

const AudioClip* Resources::LoadAudioClip(std::string_view path) {
  return static_cast<const AudioClip*>(Load(path, ResourceKind::AudioClip));
}

const Material* Resources::LoadMaterial(std::string_view path) {
  return static_cast<const Material*>(Load(path, ResourceKind::Material));
}

const ObjectBuilder* Resources::LoadTemplate(std::string_view path) {
  const auto* held = static_cast<const Template*>(Load(path, ResourceKind::Template));
  return held ? &held->builder : nullptr;
}

bool Resources::Has(std::string_view path) { return TheStore().index.Find(path) != nullptr; }

const std::vector<ResourceMiss>& Resources::Misses() { return TheStore().misses; }

void Resources::Clear() {
  Store& store = TheStore();
  store.index.clear();
  store.sprites.clear();
  store.clips.clear();
  store.materials.clear();
  store.templates.clear();
  store.spritePaths.clear();
  store.misses.clear();
}

}  // namespace engine
