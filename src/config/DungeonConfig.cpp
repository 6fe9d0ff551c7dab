#include "config/DungeonConfig.h"

void DungeonConfig::Init() {
  auto dungeon = [this](int id, std::string_view name, float x, float y, float left, float right) {
    DungeonInfo info;
    info.ID = id;
    info.InitName(name);
    info.X = x;
    info.Y = y;
    info.Left_x = left;
    info.Right_x = right;
    m_DungeonInfos.Add(id, std::move(info));
  };
  dungeon(1, "地下城1", 34, -41.31f, -6.45f, 6.45f);
  dungeon(2, "地下城2", -9.98f, -36.31f, -6.05f, 7.3f);
  dungeon(3, "地下城3", 40.26f, -26.6f, -6.169998f, 4.84f);
}
