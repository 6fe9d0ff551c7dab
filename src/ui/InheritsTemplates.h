#pragma once
// The template of the ascension tree under the full-screen layer, laid out on the
// portrait reference screen: the tree of the magic book's node slots in a view that
// scrolls both ways, the selected node's details, the start button and the close
// button; hidden until the layer opens it. Part of the view templates.

#include "platform/engine/GameObject.h"

namespace views {

engine::GameObject* BuildInheritsView(engine::GameObject* layer);

}  // namespace views
