#pragma once
// The UI root of a scene that has one: a component on the object that carries the
// scene's canvas, whose direct children are the views. When created it publishes
// itself and registers the child of each view slot; the rest of the game reaches
// a view only through it. Scenes without a UI root have no Instance.

#include <string_view>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"
#include "ui/ViewType.h"

class TipsView;

class UIControl : public engine::Component {
 public:
  // The root of the current scene; null in scenes without one.
  static UIControl* Instance;

  void Awake() override;
  void OnDestroy() override;

  // The component T on the slot's object; null when the slot has no entry or the
  // object lacks the component, and the caller then skips its step.
  template <class T>
  T* GetView(ViewType vt) const {
    const auto* view = m_ViewDic.Get(vt);
    engine::GameObject* object = view ? view->get() : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
  }
  TipsView* GetTipsView() const;
  // The toast and dialog layer of the live UI root; null in scenes without one,
  // where callers skip their toast.
  static TipsView* CurrentTipsView() { return Instance ? Instance->GetTipsView() : nullptr; }
  engine::ui::Canvas* GetCanvas() const { return m_Canvas.get(); }

  // Registers the direct child called name under the slot, when there is one.
  void Init(ViewType type, std::string_view name);

  engine::Handle<engine::ui::Canvas> m_Canvas;
  // Filled once when the root is created, never changed afterwards.
  engine::OrderedMap<ViewType, engine::Handle<engine::GameObject>> m_ViewDic;
};
