#include "platform/engine/Resources.h"

#include <deque>
#include <mutex>
#include <stdexcept>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Recording.h"

namespace engine {

namespace {

// A template with the path it is registered under (the index's key views it).
struct Template {
  std::string path;
  ObjectBuilder builder;
};

// A registered resource: its kind and the object, held in the store's lists.
struct Held {
  ResourceKind kind;
  const void* object;
};

// The resources of each kind live in a list of their own (a deque keeps them in
// place as it grows, and allocates them in blocks); the index maps each path to
// its resource and views the path that the resource holds. The index is an
// OrderedMap, whose entries sit in a few blocks rather than one node each.
struct Store {
  std::deque<Sprite> sprites;
  std::deque<AudioClip> clips;
  std::deque<Material> materials;
  std::deque<Template> templates;
  OrderedMap<std::string_view, Held> index;
  std::vector<ResourceMiss> misses;
  std::mutex missesLock;

  // The shipped game registers a few thousand resources.
  static constexpr std::size_t kExpected = 4096;
  Store() { index.reserve(kExpected); }
  void ClearIndex() {
    index.clear();
    index.reserve(kExpected);
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string_view PathOf(const Template& held) { return held.path; }
template <class T>
std::string_view PathOf(const T& held) {
  return held.path();
}

// Adds the resource that make() builds to list unless its path is registered:
// then keeps the first entry, which must be of the same kind.
template <class List, class Make>
void Register(ResourceKind kind, List& list, Make&& make) {
  const auto& held = list.emplace_back(make());
  const auto [entry, added] = TheStore().index.emplace(PathOf(held), Held{kind, &held});
  if (added) return;
  const bool sameKind = entry->second.kind == kind;
  list.pop_back();
  if (!sameKind)
    throw std::logic_error("the resource '" + std::string(entry->first) + "' is already registered as another kind");
}

const void* Load(std::string_view path, ResourceKind kind) {
  auto& store = TheStore();
  if (const Held* held = store.index.Get(path); held && held->kind == kind) return held->object;
  if (Recording::On()) {
    // Lookups may come from several threads at once (the tables build side by side).
    const std::lock_guard lock(store.missesLock);
    store.misses.push_back({std::string(path), kind});
  }
  return nullptr;
}

}  // namespace

void Resources::RegisterSprite(std::string path, Vector2 size) {
  Register(ResourceKind::Sprite, TheStore().sprites, [&] { return Sprite(std::move(path), size); });
}

void Resources::RegisterSprite(std::string path, PlaceholderArt art) {
  const std::string key = path;
  RegisterSprite(std::move(path));
  // The index holds the store's own sprites as const for its readers.
  const Held& held = TheStore().index.at(key);
  const_cast<Sprite*>(static_cast<const Sprite*>(held.object))->SetPlaceholder(std::move(art));
}

void Resources::RegisterAudioClip(std::string path, double lengthSeconds) {
  Register(ResourceKind::AudioClip, TheStore().clips, [&] { return AudioClip(std::move(path), lengthSeconds); });
}

void Resources::RegisterMaterial(std::string path) {
  Register(ResourceKind::Material, TheStore().materials, [&] { return Material(std::move(path)); });
}

void Resources::RegisterTemplate(std::string path, ObjectBuilder builder) {
  Register(ResourceKind::Template, TheStore().templates, [&] { return Template{std::move(path), std::move(builder)}; });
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

bool Resources::Has(std::string_view path) { return TheStore().index.contains(path); }

const std::vector<ResourceMiss>& Resources::Misses() { return TheStore().misses; }

void Resources::Clear() {
  Store& store = TheStore();
  store.ClearIndex();
  store.sprites.clear();
  store.clips.clear();
  store.materials.clear();
  store.templates.clear();
  store.misses.clear();
}

}  // namespace engine
