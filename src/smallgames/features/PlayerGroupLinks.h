#pragma once
// The four player chat groups' join links (the app settings QQ_URL_1 to QQ_URL_4),
// on the buttons "Buttons/Button1" to "Buttons/Button4" of a view; they open the
// link in the device's browser, without a click sound.

#include "platform/engine/GameObject.h"

namespace smallgames {

void BindGroupLinks(engine::GameObject* view);

}  // namespace smallgames
