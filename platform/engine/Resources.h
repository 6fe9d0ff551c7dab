#pragma once
// Resources by path (without extension): sprites, audio clips, materials and
// object templates. Sprites and clips are named handles (no pixels or samples); a
// sprite has a size in world units (one unit square unless registered otherwise).
// A lookup of a missing path, or of a path registered as another kind, answers null
// and is kept in a list of misses, so tests and tools can tell what a table asked
// for that the resources lack.
//
// Registered resources live until Clear (the engine's reset clears them), so the
// pointers handed out stay valid for the whole run.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

class Sprite {
 public:
  explicit Sprite(std::string path, Vector2 size = {1, 1}) : path_(std::move(path)), size_(size) {}
  const std::string& path() const { return path_; }
  // Its width and height in world units at scale 1.
  Vector2 size() const { return size_; }
  // The file name: the last segment of the path.
  std::string_view name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? std::string_view(path_) : std::string_view(path_).substr(slash + 1);
  }

 private:
  std::string path_;
  Vector2 size_;
};

class AudioClip {
 public:
  AudioClip(std::string path, double length) : path_(std::move(path)), length_(length) {}
  const std::string& path() const { return path_; }
  // Seconds the clip sounds when played once.
  double length() const { return length_; }

 private:
  std::string path_;
  double length_;
};

class Material {
 public:
  explicit Material(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

enum class ResourceKind { Sprite, AudioClip, Material, Template };

// A lookup that answered null: the path and the kind that was asked for.
struct ResourceMiss {
  std::string path;
  ResourceKind kind;
};

struct Resources {
  // Registering a path again as the same kind keeps the first entry (and its
  // handle); registering it as another kind is a content error and throws.
  static void RegisterSprite(std::string path, Vector2 size = {1, 1});
  static void RegisterAudioClip(std::string path, double lengthSeconds);
  static void RegisterMaterial(std::string path);
  static void RegisterTemplate(std::string path, ObjectBuilder builder);

  static const Sprite* LoadSprite(std::string_view path);
  static const AudioClip* LoadAudioClip(std::string_view path);
  static const Material* LoadMaterial(std::string_view path);
  static const ObjectBuilder* LoadTemplate(std::string_view path);

  static bool Has(std::string_view path);
  // Every lookup since the last Clear that answered null, in the order asked.
  static const std::vector<ResourceMiss>& Misses();
  static void Clear();
};

}  // namespace engine
