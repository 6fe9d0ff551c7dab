#pragma once
#include "config/MonsterInfo.h"

// A second species-row type with the fields and operations of MonsterInfo; no
// table creates one.
class MonsterBattleInfo : public MonsterInfo {};
