#pragma once
// The "StartGame" scene's controller: it owns the letter on which start-up stops
// when the save cannot be had (its button "ButtonPlay" quits the app, "Button"
// opens the fourth community link) and starts the player state's start-up road on
// the scene's first frame.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class StartGameControl : public engine::Component {
 public:
  // The scene's controller; null in every other scene.
  static StartGameControl* Instance;

  // Publishes Instance and hides the letter.
  void Awake() override;
  // Binds the letter's buttons, fills m_Desc and starts the road.
  void Start() override;
  void OnDestroy() override;

  // Shows the letter; start-up ends there.
  void ShowLetter();

  // The letter and its text of the version and the player's server id.
  engine::Handle<engine::GameObject> m_Letter;
  engine::Handle<engine::GameObject> m_Desc;
};
