#pragma once
// The twenty mines' materials as the achievement and magic-book texts name them,
// in every language form. These are text fragments, not a table: the texts that
// quote a mine are built from them, so no builder has to read the mines table.

#include <array>
#include <string_view>

struct MineText {
  int mine;
  std::string_view hans;
  std::string_view hant;
  std::string_view en;
  std::string_view ja;
};

inline constexpr int kFirstMineText = 1001;

inline constexpr std::array<MineText, 20> kMineTexts{{
    {1001, "矿工", "礦工", "Miner", "鉱夫"},
    {1002, "煤炭", "煤炭", "Coal", "石炭"},
    {1003, "黑曜石", "黑曜石", "Obsidian", "黒曜石"},
    {1004, "铜块", "銅塊", "Copper Nugget", "銅塊"},
    {1005, "铜锭", "銅錠", "Copper Ingot", "銅インゴット"},
    {1006, "银块", "銀塊", "Silver Nugget", "銀塊"},
    {1007, "银锭", "銀錠", "Silver Ingot", "銀インゴット"},
    {1008, "金块", "金塊", "Gold Nugget", "金塊"},
    {1009, "金锭", "金錠", "Gold Ingot", "金インゴット"},
    {1010, "珍珠", "珍珠", "Pearl", "真珠"},
    {1011, "水晶", "水晶", "Crystal", "水晶"},
    {1012, "托帕石原石", "托帕石原石", "Topaz", "トパーズ原石"},
    {1013, "托帕石", "托帕石", "Cut Topaz", "トパーズ"},
    {1014, "绿宝石原石", "綠寶石原石", "Emerald", "エメラルド原石"},
    {1015, "蓝宝石原石", "藍寶石原石", "Sapphire", "サファイア原石"},
    {1016, "红宝石原石", "紅寶石原石", "Ruby", "ルビー原石"},
    {1017, "祖母绿宝石", "祖母綠寶石", "Cut Emerald", "エメラルド"},
    {1018, "蓝宝石", "藍寶石", "Cut Sapphire", "サファイア"},
    {1019, "红宝石", "紅寶石", "Cut Ruby", "ルビー"},
    {1020, "钻石", "鑽石", "Diamond", "ダイヤモンド"},
}};

// The texts of mine 1001 to 1020.
inline constexpr const MineText& MineTextOf(int mine) { return kMineTexts.at(mine - kFirstMineText); }
