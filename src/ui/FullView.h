#pragma once
// The full-screen layer (slot FullView): the ascension tree, the chest equipment
// reveal, the two collection books, the monster talents, the tutorial story and
// the closing letter, one at a time over the common backdrop "WindowBg".

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/FullViewType.h"

class FullView : public engine::Component {
 public:
  void Awake() override;
  // Binds the backdrop's tap to Close and writes the game's title into it.
  void Start() override;

  // Opens the view of type over the backdrop, which closes the layer when tapped
  // exactly when flag is true; with flag the small-game window closes first. A
  // type without a view changes nothing.
  void ShowView(FullViewType type, bool flag);
  // The same for a page of the layer that has no type (the credits, the
  // statistics book); Close leaves such a page to close itself.
  void ShowPage(engine::GameObject* view, bool flag);
  // Shows the tutorial story alone: no backdrop, nothing closed.
  void ShowCreateView();
  // Hides every registered child, the backdrop included.
  void Close();

  engine::GameObject* GetFullViewDic(FullViewType type) const;
  // Registers the child t under type when it exists.
  void InitFullView(FullViewType type, engine::GameObject* t);

  engine::OrderedMap<FullViewType, engine::Handle<engine::GameObject>> m_FullViewDic;
};
