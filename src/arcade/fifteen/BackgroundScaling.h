#pragma once
// Stretches its object on its first frame so that the background fills the main
// camera's view: the background object's 2D box collider has the size of its
// picture, and the scale becomes (view width / picture width, view height / picture
// height, 1).

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class BackgroundScaling : public engine::Component {
 public:
  engine::Handle<engine::GameObject> background;

  void Start() override;
};
