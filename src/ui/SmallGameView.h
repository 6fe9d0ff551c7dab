#pragma once
// The small-game window (slot SmallGameView): one page per FunType, one page at a
// time over the window's backdrop "ButtonBG". A page is the window's child named
// after its FunType member, else a copy of the template of that name under
// "UIPrefabs/SmallGameView/", made the first time the page opens and kept, hidden
// between openings, for the life of the scene.

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "toolkit/CallbackFun.h"

class SmallGameView : public engine::Component {
 public:
  // Finds the backdrop and binds its tap to Close.
  void Awake() override;

  // Opens the page of type, hiding any other; every page but the offline
  // earnings gets the backdrop. A page that exists neither as a child nor as a
  // template changes nothing.
  void ShowView(FunType type);
  // Hides the backdrop and every page opened so far.
  void Close();

  engine::GameObject* GetSmallGameViewDic(FunType type) const;
  // Keeps tr as the page of type and answers it.
  engine::GameObject* InitSmallGameView(FunType type, engine::GameObject* tr);

  engine::Handle<engine::GameObject> m_ButtonBG;
  engine::OrderedMap<FunType, engine::Handle<engine::GameObject>> m_SmallGameViewDic;
};
