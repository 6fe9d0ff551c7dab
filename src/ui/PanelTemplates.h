#pragma once
// The templates of the mines panel, the buff shop, the challenge, heroes and
// achievements panels and the top bar, with their list rows, laid out on the
// portrait reference screen; part of the view templates.

#include "platform/engine/GameObject.h"

namespace views {

void RegisterPanelTemplates();
// The buff book under the full-screen layer, hidden until the layer opens it.
engine::GameObject* BuildShowBuffsView(engine::GameObject* layer);

}  // namespace views
