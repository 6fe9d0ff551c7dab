/*
 * Registers labels, questions and hints for the settings and ascension screens, together with two
 * counters that take values. The fixed texts are read with the plain GetText, while the counters
 * need the overloads with two parameters. Some numbers of the Text series are absent here because
 * InitTemplateRows, which runs earlier, already holds them.
 */
#include "config/TextConfig.h"

// The settings panel, the ascension question, the tutorial buttons and two festival
// counters.

void TextConfig::InitSettingsAndStoryRows() {
  // Without a back-tick the literal is one form, which players of every language see.
  InitText(TextType::Text2, "登出当前TapTap账号");
  InitText(TextType::Text3, "完成试炼`完成試煉`Complete the trial");
  InitText(TextType::Text4, "一键购买`購買`Buy");
  InitText(TextType::Text5, "转生`轉生`Ascend");
  InitText(TextType::Text6, "启动魔法书`啟動魔法陣`Activate Magic Book");
  InitText(TextType::Text7, "开始探险`開始探險`Start exploring");
  InitText(TextType::Text8, "继续探险`繼續探險`Continue");
  InitText(TextType::Text9, "音量大小`音量大小`Volume");
  InitText(TextType::Text10, "背景音乐`背景音樂`Music");
  InitText(TextType::Text11, "音效`音效`Sound");
  InitText(TextType::Text12, "显示`顯示`Screen");
  InitText(TextType::Text13, "窗口`窗口`Windowed");
  InitText(TextType::Text14, "全屏`全屏`Fullscreen");
  // Text15 to Text17 are only labels. GeneralNumber, which writes doubles and floats into
  // templates, reads no notation setting.
  InitText(TextType::Text15, "数字符号`數字符號`Number notation");
  InitText(TextType::Text16, "正常`正常`Normal");
  InitText(TextType::Text17, "科学`科學`Scientific");
  // Text18 is already stored by InitTemplateRows, as are Text24, Text25 and Text34; a row for one
  // of them here would be ignored without notice.
  InitText(TextType::Text19, "礼包码`禮包碼`Gift Code");
  InitText(TextType::Text21, "删除存档`刪除存檔`Delete Save");
  InitText(TextType::Text22, "账号信息`賬號信息`Account Info");
  InitText(TextType::Text23, "当前装备`當前裝備`Equipment");
  // The space at the end of the English form is part of the text and is kept, as rows are stored
  // untrimmed.
  InitText(TextType::Text26, "转生可获得`轉生可獲得`Next ascension: ");
  InitText(TextType::Text27, "魔法币`魔法幣`Magic Coins");
  InitText(TextType::Text28, "点击空白处关闭(取消)`點擊空白處關閉(取消)`Click the blank to close (cancel)");
  InitText(TextType::Text29, "是否启动魔法书？`是否啟動魔法書？`Do you really want to ascend?");
  InitText(TextType::Text30, "启动后可使用`啟動後可使用`You have");
  InitText(TextType::Text31, "矿山产出速度增加`礦山產出速度增加`Boosts your mine higher output: ");
  // The \n escapes are real line breaks, giving three lines in each form. Only the back-tick
  // divides forms, so a break never ends one.
  InitText(TextType::Text32, "启动后，本轮游戏将重新开始，金币将转化为魔法币。\n成就、角色皮肤和装备都会保留。\n矿山的品质也会保留。`啟動後，本輪遊戲將重新開始，金幣將轉化為魔法幣。\n成就、角色皮膚和裝備都會保留。\n礦山的品質也會保留。`The run starts over and your gold turns into magic coins.\nAchievements, character skins and equipment are kept.\nThe quality of your mines is kept too.");
  InitText(TextType::Text33, "新获得装备`新獲得裝備`New equipment");
  InitText(TextType::Text35, "女战士`女戰士`Female warrior");
  InitText(TextType::Text36, "男战士`男戰士`Male warrior");
  InitText(TextType::Text37, "选择英雄`選擇英雄`Choose Your Hero");
  InitText(TextType::Text38, "更换装扮`更換裝扮`Change Look");
  InitText(TextType::Text39, "新手村`新手村`Novice Village");
  InitText(TextType::Text40, "恶魔之眼`恶魔之眼`Monster Eyes");
  InitText(TextType::Text41, "请先启动魔法书再购买魔法");
  InitText(TextType::Text42, "选中魔法，再次点击完成购买");
  // With 3 and 10 the English form reads "Children's Day magics:3 / 10", the 3 in the first
  // colour, the slash and the 10 in the second. Fill looks only for a digit in braces, so the
  // colour tags pass through unchanged.
  InitText(TextType::UpgradeChildrenDay, "儿童节魔法：<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>`兒童節魔法：<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>`Children's Day magics:<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>");
  InitText(TextType::UpgradeLaborDay, "劳动节魔法：<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>`勞動節魔法：<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>`Labor Day magics:<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>");
}
