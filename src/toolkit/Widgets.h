#pragma once
// Small accessors the fillers and views share: children found by name or path,
// the text of a label, the sprite of an image, the table's texts and icons, the
// click sounds. Each tolerates a missing object, so a template that lacks a
// child leaves that part unfilled.

#include <string>
#include <string_view>

#include "config/AudioClipType.h"
#include "config/TextType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

class TextConfig;

namespace toolkit {

// The direct child of that name (a name is not read as a path); null when absent.
engine::GameObject* DirectChild(const engine::GameObject& parent, std::string_view name);
// The child at a slash path under object; null when object is null or the path is absent.
engine::GameObject* ChildAt(const engine::GameObject* object, std::string_view path);

// The text of the label on object (its Text component).
void SetText(engine::GameObject* object, std::string text);
void SetChildText(const engine::GameObject* object, std::string_view path, std::string text);
// The sprite of the image on object (its Image component).
void SetSprite(engine::GameObject* object, const engine::Sprite* sprite);
void SetChildSprite(const engine::GameObject* object, std::string_view path, const engine::Sprite* sprite);
void SetChildActive(const engine::GameObject* object, std::string_view path, bool active);

// The text table of the hub; every view runs after the hub exists.
const TextConfig& Texts();
std::string GetText(TextType type);
// The shared icon of that name; null when the icon table lacks it.
const engine::Sprite* GetIcon(std::string_view name);
// Plays the click sound on the sound hub, when there is one (Empty is silent).
void PlaySound(AudioClipType type);

}  // namespace toolkit
