#pragma once
// The dialog and toast layer of the UI root (slot TipsView). Its dialogs are
// template children named after their TipsType member, hidden when the layer is
// created. A toast is a copy of a toast template that shows a title and a text
// and destroys itself after its time; several may stand at once.

#include <string>

#include "config/TextType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/TipsType.h"

struct TipsManager {
  engine::Handle<engine::GameObject> go;  // the dialog's template
};

class TipsView : public engine::Component {
 public:
  void Awake() override;

  // The template of the type, or null when the layer has none.
  engine::GameObject* GetTipsDic(TipsType type) const;
  // Keeps go as the template of the type and hides it (isClose is not kept).
  void InitTipsManager(TipsType type, engine::GameObject* go, bool isClose);

  // A toast on the template Information for time seconds: the error title plays
  // Purchasefailed, any other title Generalsystemmessages.
  void ShowInformation(TextType titleType, TextType textType, float time);
  void ShowInformation(TextType titleType, const std::string& text, float time);
  // The same on the template Information2.
  void ShowInformation2(TextType titleType, TextType textType, float time);
  void ShowInformation2(TextType titleType, const std::string& text, float time);

  engine::OrderedMap<TipsType, TipsManager> m_TipsDic;

 private:
  void ShowToast(TipsType toastTemplate, TextType titleType, const std::string& text, float time);
};
