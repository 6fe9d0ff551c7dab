#pragma once
// One card of the challenge's card-match battle: the hero it stands for, whether
// its pair has been matched, the hero's battle values, the card in the grid, the
// hero's entry in the attacking row (the first card of a pair only) and whether
// the hero is the current doubled hero.

#include "config/AttributeData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

struct RoleCardInfo {
  int id = 0;
  bool flag = false;
  AttributeData Attribute;
  engine::Handle<engine::GameObject> card_go;
  engine::Handle<engine::GameObject> icon_go;
  bool IsDouble = false;
};
