#pragma once
// The templates of the tutorial story and the novice tasks, laid out on the
// portrait reference screen: the story and the closing letter under the
// full-screen layer, the task card in the field's band of the main screen.

#include "platform/engine/GameObject.h"

namespace views {

// The story "CreateView" under the full-screen layer, hidden until the tutorial opens it.
engine::GameObject* BuildCreateView(engine::GameObject* layer);
// The closing letter "NoviceGuideEndView" under the full-screen layer, hidden.
engine::GameObject* BuildNoviceGuideEndView(engine::GameObject* layer);
// Registers the task card's template "UIPrefabs/NoviceGuideView".
void RegisterNoviceTemplates();

}  // namespace views
