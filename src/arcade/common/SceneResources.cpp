/*
 * Registers a scene's sprite or clip under its path and then loads it by that same path. The parts
 * are joined as they are, so the folder must end with a slash.
 */
#include "arcade/common/SceneResources.h"

namespace arcade {

const engine::Sprite* SceneSprite(const std::string& folder, const std::string& name, engine::Vector2 size) {
  const std::string path = folder + name;
  engine::Resources::RegisterSprite(path, size);
  return engine::Resources::LoadSprite(path);
}

const engine::AudioClip* SceneClip(const std::string& folder, const std::string& name, double seconds) {
  const std::string path = folder + "Sounds/" + name;
  engine::Resources::RegisterAudioClip(path, seconds);
  return engine::Resources::LoadAudioClip(path);
}

}  // namespace arcade
