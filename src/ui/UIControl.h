#pragma once
// The UI root of a scene that has one ("Main" and "NoviceGuide"): a component on
// the object that carries the scene's canvas, whose direct children are the
// views. When created it publishes itself, keeps the canvas and the main camera,
// and registers the child of each view slot; the rest of the game reaches a view
// only through it. It also switches the lower panels (one shown at a time) and the HUD between the
// normal screen and the challenge. Scenes without a UI root have no Instance.

#include <string_view>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"
#include "ui/MainFieldReports.h"
#include "ui/ViewType.h"

class AchievementsView;
class ActivityView;
class BaseBarView;
class BuffsView;
class BuildingsView;
class Button2BarView;
class ButtonBarView;
class FloatingView;
class FullView;
class InfomationView;
class MatchOffView;
class MessageView;
class MonstersView;
class NoviceGuideView;
class PhilanthropistView;
class SettingsView;
class SmallGameView;
class TipsView;
class TopButtonBarView;

class UIControl : public engine::Component {
 public:
  // The root of the current scene; null in scenes without one.
  static UIControl* Instance;

  void Awake() override;
  void OnDestroy() override;
  // While enabled the root's views serve the main field's reports, unless another
  // listener took them first (the field's tests listen themselves).
  void OnEnable() override;
  void OnDisable() override;

  // The component T on the slot's object; null when the slot has no entry or the
  // object lacks the component, and the caller then skips its step.
  template <class T>
  T* GetView(ViewType vt) const {
    engine::GameObject* object = GetViewObject(vt);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // The object registered under the slot; null when it has no entry.
  engine::GameObject* GetViewObject(ViewType vt) const;

  // The typed getters. A view that its scene lacks, or whose panel is not part of
  // the game yet, answers null.
  TopButtonBarView* GetTopButtonBarView() const;
  ButtonBarView* GetButtonBarView() const;
  Button2BarView* GetButton2BarView() const;
  BaseBarView* GetBaseBarView() const;
  SmallGameView* GetSmallGameView() const;
  SettingsView* GetSettingsView() const;
  ActivityView* GetActivityView() const;
  MessageView* GetMessageView() const;
  MatchOffView* GetMatchOffView() const;
  MonstersView* GetMonstersView() const;
  BuildingsView* GetBuildingsView() const;
  BuffsView* GetBuffsView() const;
  AchievementsView* GetAchievementsView() const;
  PhilanthropistView* GetPhilanthropistView() const;
  TipsView* GetTipsView() const;
  InfomationView* GetInfomationView() const;
  FloatingView* GetFloatingView() const;
  FullView* GetFullView() const;
  NoviceGuideView* GetNoviceGuideView() const;
  engine::ui::Canvas* GetCanvas() const { return m_Canvas.get(); }
  engine::Camera* GetCamera() const { return m_Camera.get(); }

  // The toast and dialog layer of the live UI root; null in scenes without one,
  // where callers skip their toast.
  static TipsView* CurrentTipsView() { return Instance ? Instance->GetTipsView() : nullptr; }

  // The lower-panel switch: shows the panel of type and hides the other lower
  // panels, in their fixed order; a type that is no lower panel hides them all.
  void ViewClose(ViewType type);
  // ViewClose, then closes every dialog (toasts stay).
  void ViewShow(ViewType type);
  // Shows the settings panel and the tab bar (the tutorial, once a language is chosen).
  void ShowNoviceGame();
  // The HUD: true the normal screen, false the challenge (the monster strip hidden).
  void StartMatch(bool flag);

  // Registers the direct child called name under the slot, when there is one.
  void Init(ViewType type, std::string_view name);

  engine::Handle<engine::ui::Canvas> m_Canvas;
  // The camera of the scene object "Main Camera".
  engine::Handle<engine::Camera> m_Camera;
  // Filled once when the root is created, never changed afterwards.
  engine::OrderedMap<ViewType, engine::Handle<engine::GameObject>> m_ViewDic;
  MainFieldReports m_FieldReports;
};
