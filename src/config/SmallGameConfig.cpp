/*
 * Fills the small-game registry from a fixed list of calls and lists its rows for the table dump.
 * Each call builds one row from an id and a name text, finds the icon by the id, and takes the
 * next running number from a counter kept in the table. The order of the calls therefore decides
 * the numbering, while the ids play no part in it.
 */
#include "config/SmallGameConfig.h"

#include "config/IconPath.h"
#include "toolkit/ToolsManager.h"

std::string SmallGameInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

void SmallGameInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void SmallGameConfig::Init() {
  // The festivals and random events, then the feature small games.
  InitGames(9003, "春节`春節`Spring Festival");
  InitGames(9004, "中秋节`中秋節`Mid -Autumn Festival");
  InitGames(9005, "七夕`七夕`Valentine's Day");
  InitGames(9006, "中元节`中元節`Zhongyuan Festival");
  InitGames(9007, "购物节`購物節`Shopping Festival");
  InitGames(10006, "劳动节");
  InitGames(10007, "儿童节");
  InitGames(10008, "端午节");
  InitGames(10009, "世界卫生日");
  InitGames(10011, "国庆节");
  InitGames(10012, "复古电子节");
  InitGames(10013, "万圣节");
  InitGames(10014, "复活节");
  InitGames(10015, "圣诞节");
  InitGames(10016, "随机钻石事件");
  InitGames(10017, "随机流星事件");
  InitGames(10018, "随机天使事件");
  InitGames(10019, "元宵节");
  InitGames(10020, "招财猫随机事件");
  InitGames(10021, "世界蜜蜂日");
  InitGames(10022, "青蛙随机事件");
  InitGames(10023, "求签随机事件");
  InitGames(10024, "月亮随机事件");
  InitGames(10025, "三羊开泰");
  InitGames(10026, "水母随机事件");
  InitGames(10027, "国际小狗日");
  InitGames(10028, "云朵随机事件");
  InitGames(10029, "重阳节");
  InitGames(10030, "猫咪午餐随机事件");
  InitGames(10031, "吐司随机事件");
  InitGames(10032, "巳巳如意");
  InitGames(10033, "僵尸妈妈的祝福");
  InitGames(10034, "僵尸爸爸的祝福");
  InitGames(10035, "僵尸嗜血的祝福");
  InitGames(10036, "暗黑蝙蝠的祝福");
  InitGames(10037, "嗜血蝙蝠的祝福");
  InitGames(10038, "毒液蜘蛛的祝福");
  InitGames(10039, "不死蛛后的祝福");
  InitGames(10040, "长者鬼魂的祝福");
  InitGames(10041, "随机塔罗牌事件");
  // The numbering runs on across the groups: forty festivals and events come before this row, so
  // it gets 41 although its id is lower than most of theirs. Inserting a row further up shifts the
  // number of every row after it.
  InitGames(9008, "恶魔之声`惡魔之聲`Monster 's Voice");
  InitGames(9012, "装饰物`裝飾物`Decoration");
  InitGames(9013, "背景`背景`Background");
  InitGames(9014, "点唱机`點唱機`Jukebox");
  InitGames(9011, "钻木取火`鑽木取火`Drill wood to make fire");
  InitGames(9016, "恶魔钥匙`惡魔鑰匙`Monster switch");
  InitGames(9017, "黄油搅拌器`黃油攪拌器`Butter mixer");
  InitGames(9501, "恶魔之眼`惡魔之眼`Monster Eyes");
  InitGames(9018, "新闻播报`新聞播報`News ticker");
  InitGames(10001, "怪兽研究所`怪獸研究所`Monster Institute");
  InitGames(10003, "囚笼`囚籠`Cage");
  InitGames(10004, "宝箱怪`寶箱怪`Mimics");
  InitGames(10010, "运势指南");
  InitGames(10005, "正能量传播者");
}

void SmallGameConfig::InitGames(int id, std::string_view name) {
  SmallGameInfo info;
  info.ID = id;
  info.Idx = m_Idx;
  info.InitName(name);
  // The picture is found by id, so a new id needs a matching picture under Art/Games/.
  info.Icon = engine::Resources::LoadSprite(IconPath("Art/Games/", id));
  m_Games.Add(id, std::move(info));
  // The counter is never reset, so after the 54 rows of Init it stands at 55, and a row added
  // later continues from there.
  ++m_Idx;
}

void SmallGameConfig::DumpRows(const dump::RowSink& sink) const { dump::DumpRowsOf(sink, m_Games); }
