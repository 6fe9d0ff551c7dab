/*
 * Looks up scene objects, table entries and the sound hub for the views, and turns a failed lookup
 * into null or no action. The Child variants resolve a path with ChildAt and hand the result on to
 * the plain setters, so the null checks sit in one place.
 */
#include "toolkit/Widgets.h"

#include <utility>

#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace toolkit {

engine::GameObject* DirectChild(const engine::GameObject& parent, std::string_view name) {
  // A destroyed child is passed over, so a live one of the same name listed after it is still
  // found.
  for (const auto& child : parent.children())
    if (!child->IsDestroyed() && child->name() == name) return child.get();
  return nullptr;
}

engine::GameObject* ChildAt(const engine::GameObject* object, std::string_view path) {
  return object ? object->FindChild(path) : nullptr;
}

void SetText(engine::GameObject* object, std::string text) {
  if (auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr) label->text = std::move(text);
}

void SetChildText(const engine::GameObject* object, std::string_view path, std::string text) {
  SetText(ChildAt(object, path), std::move(text));
}

void SetSprite(engine::GameObject* object, const engine::Sprite* sprite) {
  // A null sprite is assigned too, which clears the picture a reused row showed before.
  if (auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr) image->sprite = sprite;
}

void SetChildSprite(const engine::GameObject* object, std::string_view path, const engine::Sprite* sprite) {
  SetSprite(ChildAt(object, path), sprite);
}

void SetChildActive(const engine::GameObject* object, std::string_view path, bool active) {
  if (engine::GameObject* child = ChildAt(object, path)) child->SetActive(active);
}

// Needs GameConfig::Instance to be set, unlike GetIcon, which answers null without it.
const TextConfig& Texts() { return *GameConfig::Instance->m_TextConfig; }

std::string GetText(TextType type) { return Texts().GetText(type); }

const engine::Sprite* GetIcon(std::string_view name) {
  return GameConfig::Instance ? GameConfig::Instance->m_IconConfig->GetIconsByKey(name) : nullptr;
}

void PlaySound(AudioClipType type) {
  if (type != AudioClipType::Empty && FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(type);
}

}  // namespace toolkit
