#pragma once
// The texts of the exit question of the device's back button; it has no behaviour.

#include <string>

#include "platform/engine/Component.h"

class AndroidBackButtonHandler : public engine::Component {
 public:
  std::string title = "Exit Game";
  std::string message = "Are you sure you want to exit?";
  std::string yesButton = "Yes";
  std::string noButton = "No";
};
