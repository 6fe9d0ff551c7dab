#pragma once
// The templates of the achievements panel with its rows and of the achievement
// book, laid out on the portrait reference screen; part of the view templates.

#include "platform/engine/GameObject.h"

namespace views {

engine::GameObject* BuildAchievementsView(engine::GameObject* parent);
// The book under the full-screen layer, hidden until the layer opens it.
engine::GameObject* BuildShowAchieviementsView(engine::GameObject* layer);

}  // namespace views
