#pragma once
// The tooltip of a worn piece of equipment (template EquipmentsInfo of the tips
// layer): its quality frame, level badge and icon, its name, its value and its set
// bonus. "ButtonX" closes it.

#include <string>

#include "platform/engine/Component.h"

class EquipmentsInfo : public engine::Component {
 public:
  // Binds "ButtonX" to Close.
  void Awake() override;

  // Shows the panel and fills it with the piece of the slot called name; false
  // for a name that is no slot, an empty slot or a piece no table row knows.
  bool Show(const std::string& name);
  void Close();
};
