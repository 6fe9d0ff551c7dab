#pragma once
// Resources by path (without extension): sprites, audio clips, materials and
// object templates. Sprites and clips are named handles (no pixels or samples); a
// sprite has a size in world units (one unit square unless registered otherwise).
// A lookup of a missing path, or of a path registered as another kind, answers null
// and is kept in a list of misses, so tests and tools can tell what a table asked
// for that the resources lack.
//
// Registered resources live until Clear (the engine's reset clears them), so the
// pointers handed out stay valid for the whole run. A lookup only reads (but for
// the misses it records), so several threads may look up at once while nothing
// registers.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

// How a window draws a sprite, which has no pixels: a shape in a colour of its name,
// and either a one-word label of its own in the middle (a picture the player must
// recognise) or, without one, the sprite's name in a corner.
enum class PlaceholderShape { Box, Round, Banner, Figure };
struct PlaceholderArt {
  PlaceholderShape shape = PlaceholderShape::Box;
  std::string label;
};

// A sprite views its path: the resources keep the paths of the sprites they
// register for as long as the sprites (until Clear), and a sprite made on its own
// must be given a text that outlives it (a literal does).
class Sprite {
 public:
  explicit Sprite(std::string_view path, Vector2 size = {1, 1}) : path_(path), size_(size) {}
  std::string_view path() const { return path_; }
  // Its width and height in world units at scale 1.
  Vector2 size() const { return size_; }
  // The file name: the last segment of the path.
  std::string_view name() const {
    auto slash = path_.rfind('/');
    return slash == std::string_view::npos ? path_ : path_.substr(slash + 1);
  }
  const PlaceholderArt& placeholder() const { return placeholder_; }
  void SetPlaceholder(PlaceholderArt art) { placeholder_ = std::move(art); }

 private:
  std::string_view path_;
  PlaceholderArt placeholder_;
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
  static void RegisterSprite(std::string_view path, Vector2 size = {1, 1});
  // Registers the sprite (or keeps the one registered) and gives it that placeholder art.
  static void RegisterSprite(std::string_view path, PlaceholderArt art);
  // The sprites at folder + name for each name ("Art/Common/" and "Golden Coin").
  static void RegisterSprites(std::string_view folder, std::initializer_list<std::string_view> names);
  // The sprites at folder + n for every n from first to last ("Art/Buffs/" and 3001
  // to 3280), written as std::to_chars writes n.
  static void RegisterNumberedSprites(std::string_view folder, int first, int last);
  static void RegisterAudioClip(std::string path, double lengthSeconds);
  static void RegisterMaterial(std::string path);
  static void RegisterTemplate(std::string path, ObjectBuilder builder);

  static const Sprite* LoadSprite(std::string_view path);
  static const AudioClip* LoadAudioClip(std::string_view path);
  static const Material* LoadMaterial(std::string_view path);
  static const ObjectBuilder* LoadTemplate(std::string_view path);

  static bool Has(std::string_view path);
  // Every lookup since the last Clear that answered null, in the order asked, while
  // recording is on (Recording.h).
  static const std::vector<ResourceMiss>& Misses();
  static void Clear();
};

}  // namespace engine
