#pragma once
// The information view: info panels opened by hovering a button, and labels
// anchored to world positions (the mimic chests' coin labels). The main scene's
// UI root registers none, so its getter answers null there.

#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "toolkit/Direction.h"
#include "ui/InfomationType.h"

class InfomationView : public engine::Component {
 public:
  // Seconds a label made by AddText stands.
  static constexpr double kLabelSeconds = 3;

  void Awake() override;

  // Plays the sound of a hovered button; it shows nothing.
  void ShowInfomation(const std::string& name, InfomationType type, engine::GameObject* tr, Direction dir);
  // Hides every info panel, whatever the type.
  void Close(InfomationType type);
  // Sets the text of the label called name, or makes one at the world position pos.
  void UpdateText(engine::Vector3 pos, const std::string& name, const std::string& val);
  // A copy of "MimicText" called name, showing val at the canvas point of the world
  // position pos, destroyed kLabelSeconds later.
  void AddText(engine::Vector3 pos, const std::string& name, const std::string& val);
  // Hides the label called name, when there is one.
  void DelText(const std::string& name);
  // Keeps go as the panel of type (isClose is not kept).
  void Init(InfomationType type, engine::GameObject* go, bool isClose);

  engine::OrderedMap<InfomationType, engine::Handle<engine::GameObject>> m_Dic;
};
