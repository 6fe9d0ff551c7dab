#include "platform/engine/Resources.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

namespace engine {

namespace {

using Entry = std::variant<std::unique_ptr<Sprite>, std::unique_ptr<AudioClip>, std::unique_ptr<Material>,
                           std::unique_ptr<ObjectBuilder>>;

struct Store {
  std::map<std::string, Entry, std::less<>> entries;
  std::vector<ResourceMiss> misses;
};

Store& TheStore() {
  static Store store;
  return store;
}

template <class T, class... Args>
void Register(const std::string& path, Args&&... args) {
  auto& entries = TheStore().entries;
  auto it = entries.find(path);
  if (it == entries.end()) {
    entries.emplace(path, std::make_unique<T>(std::forward<Args>(args)...));
    return;
  }
  if (!std::holds_alternative<std::unique_ptr<T>>(it->second))
    throw std::logic_error("the resource '" + path + "' is already registered as another kind");
}

template <class T>
const T* Load(std::string_view path, ResourceKind kind) {
  auto& store = TheStore();
  auto it = store.entries.find(path);
  if (it != store.entries.end())
    if (auto* held = std::get_if<std::unique_ptr<T>>(&it->second)) return held->get();
  store.misses.push_back({std::string(path), kind});
  return nullptr;
}

}  // namespace

void Resources::RegisterSprite(const std::string& path, Vector2 size) { Register<Sprite>(path, path, size); }

void Resources::RegisterAudioClip(const std::string& path, double lengthSeconds) {
  Register<AudioClip>(path, path, lengthSeconds);
}

void Resources::RegisterMaterial(const std::string& path) { Register<Material>(path, path); }

void Resources::RegisterTemplate(const std::string& path, ObjectBuilder builder) {
  Register<ObjectBuilder>(path, std::move(builder));
}

const Sprite* Resources::LoadSprite(std::string_view path) { return Load<Sprite>(path, ResourceKind::Sprite); }

const AudioClip* Resources::LoadAudioClip(std::string_view path) {
  return Load<AudioClip>(path, ResourceKind::AudioClip);
}

const Material* Resources::LoadMaterial(std::string_view path) { return Load<Material>(path, ResourceKind::Material); }

const ObjectBuilder* Resources::LoadTemplate(std::string_view path) {
  return Load<ObjectBuilder>(path, ResourceKind::Template);
}

bool Resources::Has(std::string_view path) {
  auto& entries = TheStore().entries;
  return entries.find(path) != entries.end();
}

const std::vector<ResourceMiss>& Resources::Misses() { return TheStore().misses; }

void Resources::Clear() {
  TheStore().entries.clear();
  TheStore().misses.clear();
}

}  // namespace engine
