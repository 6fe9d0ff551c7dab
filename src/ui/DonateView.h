#pragma once
// The credits page: the app's version, the game's title and studio, the two
// makers with their roles, the resource packs the game uses and the invitation to
// send words for the news ticker. It is a page of the full-screen layer without a
// type of its own, opened from the settings panel's credits button; its texts are
// written once, when it is created.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class DonateView : public engine::Component {
 public:
  // The layer's child the page is.
  static constexpr const char* kPageName = "DonateView";

  // Writes the version and every text, binds "View/ButtonX".
  void Awake() override;
  void OnEnable() override {}
  void Show(bool /*active*/) {}
  // Closes the full-screen layer and the page with it.
  void Close();

  // Opens the page of the live UI root's full-screen layer, when there is one.
  static void Open();

  engine::Handle<engine::GameObject> m_View;
};
