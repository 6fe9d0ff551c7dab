#pragma once
// The template of the chest's equipment reveal under the full-screen layer, laid
// out on the portrait reference screen: the worn piece's box above the new piece's
// card, the two buttons under it; hidden until the layer opens it. Part of the view
// templates.

#include "platform/engine/GameObject.h"

namespace views {

engine::GameObject* BuildEquipmentView(engine::GameObject* layer);

}  // namespace views
