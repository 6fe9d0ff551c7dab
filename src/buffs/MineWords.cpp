/*
 * Turns a mine id into its words through one fixed table in which the position stands for the id.
 */
#include "buffs/MineWords.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Entry i belongs to mine 1001 + i, so the order must follow the ids: an entry inserted in the
// middle would shift the words of every later mine.
constexpr std::array<MineWord, 20> kMineWords = {{
    {"矿工", "礦工", "Miners", "Miner"},
    {"煤炭", "煤炭", "Coals", "Coal"},
    {"黑曜石", "黑曜石", "Obsidians", "Obsidian"},
    {"铜块", "銅塊", "Copper nuggets", "Copper nugget"},
    {"铜锭", "銅錠", "Copper ingots", "Copper ingot"},
    {"银块", "銀塊", "Silver nuggets", "Silver nugget"},
    {"银锭", "銀錠", "Silver ingots", "Silver ingot"},
    {"金块", "金塊", "Golden nuggets", "Golden nugget"},
    {"金锭", "金錠", "Golden ingots", "Golden ingot"},
    {"珍珠", "珍珠", "Pearls", "Pearl"},
    {"水晶", "水晶", "Crystals", "Crystal"},
    {"托帕石原石", "托帕石原石", "Topazes", "Topaz"},
    {"托帕石", "托帕石", "Cut topazes", "Cut topaz"},
    {"绿宝石原石", "綠寶石原石", "Emeralds", "Emerald"},
    {"蓝宝石原石", "藍寶石原石", "Sapphires", "Sapphire"},
    {"红宝石原石", "紅寶石原石", "Rubies", "Ruby"},
    {"祖母绿宝石", "祖母綠寶石", "Cut emeralds", "Cut emerald"},
    {"蓝宝石", "藍寶石", "Cut sapphires", "Cut sapphire"},
    {"红宝石", "紅寶石", "Cut rubies", "Cut ruby"},
    {"钻石", "鑽石", "Diamonds", "Diamond"},
}};

}  // namespace

const MineWord& MineWordOf(int mine) {
  if (mine < 1001 || mine > 1020) throw std::out_of_range("no mine " + std::to_string(mine));
  // The range check above must come first, as operator[] checks nothing. Mine 1004 reads index 3,
  // the copper nuggets.
  return kMineWords[static_cast<std::size_t>(mine - 1001)];
}
