/*
 * Registers number formats, shared titles and buttons, and the messages shown when an action fails
 * or a reward arrives. The rows are stored unfilled; placeholders are replaced at each lookup by
 * the GetText overload that fits the number and types of the values. A value left out keeps its
 * placeholder visible in the result, so callers have to pass as many values as the template names.
 * Rows made of symbols and markup mostly carry one form, since they need no translation.
 */
#include "config/TextConfig.h"

// The format templates and the titles, buttons and messages that other tables and
// the toasts cite by name. They come first so that any later row of the same type
// is ignored.

void TextConfig::InitTemplateRows() {
  InitText(TextType::FontStyleBold, "<b>{0}</b>");
  // The plus sign is in the template, so the second value comes without one: 5 and 2 give "5 +2".
  // Passing "+2" would show two signs.
  InitText(TextType::FontStyleBold2, "<b>{0}<color=#45FF00> +{1}</color></b>`<b>{0}<color=#45FF00> +{1}</color></b>`<b>{0}<color=#45FF00> +{1}</color></b>");
  // Unlike FontStyleBold2 this template writes no sign, so the second value has to bring its own.
  InitText(TextType::FontStyleBold3, "<b>{0}<color=#FF000D> {1}</color></b>`<b>{0}<color=#FF000D> {1}</color></b>`<b>{0}<color=#FF000D> {1}</color></b>");
  InitText(TextType::NumHong, "<color=#FF0000>{0}</color>`<color=#FF0000>{0}</color>`<color=#FF0000>{0}</color>");
  // Same layout as Config75 below, with another colour for the first number; a change of the
  // layout belongs in both.
  InitText(TextType::WPText38, "<color=#c00000>{0}</color><color=#D1D8E1> / {1}</color>");
  InitText(TextType::Config75, "<color=#399D5E>{0}</color><color=#D1D8E1> / {1}</color>");
  InitText(TextType::FontStyle, "+{0}");
  // Expects the size of the loss without its sign: 5 gives "-5", while -5 would give "--5".
  InitText(TextType::FontStyle1, "-{0}");
  // The brackets are full-width characters; 10 and 5 give "+10 （+5）".
  InitText(TextType::FontStyle2, "+{0} （+{1}）");
  InitText(TextType::MeiMiao, "{0}/s");
  // The dollar sign is plain text, as Fill reacts only to the braces: 5 gives "$5".
  InitText(TextType::CurrencySymbol, "${0}");
  InitText(TextType::LV, "Lv.{0}");
  // Both percent signs are supplied here, so 10 and 15 give "10% > 15%"; the values are
  // percentages already, not fractions.
  InitText(TextType::WPText61, "{0}% > {1}%");
  InitText(TextType::WPText29, "{0}/{1}");
  InitText(TextType::Config205, "{0}X");
  InitText(TextType::Config197, "{0} > {1}");
  InitText(TextType::Config121, "x{0}");
  InitText(TextType::Config203, "MAX`MAX`MAX");
  InitText(TextType::Config204, "AI`AI`AI");
  InitText(TextType::InformationTitle, "消息提示`消息提示`Message");
  InitText(TextType::InformationErrorTitle, "错误提示`錯誤提示`Error");
  InitText(TextType::InformationCelebrateTitle, "感谢您的支持");
  InitText(TextType::Config146, "系统消息`系統消息`Message");
  InitText(TextType::ConfigText1, "友情提示`友情提示`Tip");
  InitText(TextType::QueDing, "确定`確定`Comfirm");
  InitText(TextType::QuXiao, "取消`取消`Cancel");
  InitText(TextType::WoZaiXiangXiang, "我再想想");
  InitText(TextType::Text18, "语言`語言`Language");
  InitText(TextType::Text34, "切换语言需要重新启动游戏！`切換語言需要重新啟動遊戲！`You need to restart the game to complete the language switch!");
  InitText(TextType::Version, "版本号：{0}`版本號：{0}`Version : {0}");
  // SwitchUnlockType compares the player name with this text for the GiveName condition, so
  // editing it also changes when that condition is met. Its three forms are equal, which keeps the
  // comparison independent of the language.
  InitText(TextType::Text1, "Brindlewick`Brindlewick`Brindlewick");
  InitText(TextType::ButtonDonate, "《Brindlewick》开发者`《Brindlewick》開發者`《Brindlewick》Developer");
  // The colour tag is repeated in each form because a lookup returns one form alone.
  InitText(TextType::GuanBi, "<color=#4BA9DA>关闭</color>`<color=#4BA9DA>關閉</color>`<color=#4BA9DA>End</color>");
  InitText(TextType::Config4, "您还没有解锁。`您還沒有解鎖。`You haven't unlocked yet.");
  InitText(TextType::Text24, "待启动`待啟動`To be launched");
  InitText(TextType::Text25, "已开启`已開啟`Turned on");
  InitText(TextType::Config147, "保存数据成功`保存數據成功`Game Saved");
  InitText(TextType::Config149, "抱歉，您没有足够的魔法瓶`抱歉，您沒有足夠的魔法瓶`Sorry, you don't have enough magic potions.");
  InitText(TextType::Config136, "恭喜您，获得初级装备宝箱：{0}个");
  InitText(TextType::Config142, "恭喜您，获得金币：{0}`恭喜您，獲得金幣：{0}`+ gold coins: {0}");
  InitText(TextType::Config145, "恭喜您，获得新的角色皮肤：{0}`恭喜您，獲得新的角色皮膚：{0}`Unlock character: {0}");
  // Takes three values, which GetText accepts only as strings, so the caller writes the numbers
  // out first: "10" and "15" after a name end in "+10% > +15%", the second part coloured.
  InitText(TextType::Config129, "{0}产出加成：+{1}% > <color=#399D5E>+{2}%</color>`{0}產出加成：+{1}% > <color=#399D5E>+{2}%</color>`{0}output：+{1}% > <color=#399D5E>+{2}%</color>");
  InitText(TextType::WPText71, "累计{0}倍收益");
  // From here to WPText173 the messages have one Chinese form, shown whatever the language; adding
  // the other two forms to the literal is all a translation takes.
  InitText(TextType::WPText112, "广告加载中，请稍后尝试！");
  InitText(TextType::WPText113, "展示广告失败，请稍后尝试！");
  InitText(TextType::WPText114, "操作过于频繁请稍后再试！");
  InitText(TextType::WPText115, "金钥匙不足！");
  InitText(TextType::WPText116, "今日次数已经用完，请明日再来！");
  InitText(TextType::WPText125, "数据错误！");
  InitText(TextType::WPText129, "魔法瓶不足！");
  InitText(TextType::WPText134, "魔法币不足！");
  InitText(TextType::WPText135, "碎片不足！");
  InitText(TextType::WPText139, "英雄碎片不足！");
  InitText(TextType::WPText140, "突破失败，绿瓶不足！");
  InitText(TextType::WPText141, "升级失败，蓝瓶不足！");
  InitText(TextType::WPText142, "火腿不足！");
  // WPText149 to WPText152 are the failures of a gift code: no such code, already redeemed,
  // expired, and unknown error.
  InitText(TextType::WPText149, "礼包码不存在");
  InitText(TextType::WPText150, "礼包码已兑换");
  InitText(TextType::WPText151, "礼包码已过期");
  InitText(TextType::WPText152, "未知错误");
  InitText(TextType::WPText121, "未解锁沙滩小子英雄！");
  InitText(TextType::WPText122, "已经领取，请明日再来！");
  InitText(TextType::WPText124, "谢谢您，请明天再来！");
  InitText(TextType::WPText126, "请转生以后在来！");
  InitText(TextType::WPText127, "第二日登录可以领取！");
  InitText(TextType::WPText128, "第三日登录可以领取！");
  InitText(TextType::WPText131, "今日已经领取，请明天再来！");
  // The value is what has to be unlocked before ascending, inserted at the end of the sentence.
  InitText(TextType::WPText132, "此次转升您至少要解锁{0}");
  InitText(TextType::WPText133, "关卡暂未开放，请等待更新！");
  // The 5 here and the 10 in the next two rows are fixed words, not placeholders. Nothing ties
  // them to the limits that are checked, so a changed limit needs its text changed too.
  InitText(TextType::WPText136, "累计观看广告数量不足5个！");
  InitText(TextType::WPText137, "碎片数量不足10个！");
  InitText(TextType::WPText138, "积分数量不足10个！");
  InitText(TextType::WPText145, "请拥有至少一个魔法币，再来开启！");
  InitText(TextType::WPText173, "请确认是否需要退出游戏离线挂机？");
  InitText(TextType::Config99, "抱歉，时间未到无法开启狂欢`抱歉，時間未到無法開啟狂歡`Sorry, the time is not enough to turn on the Carnival Moment");
  // The chest kind is written into the sentence, so common and rare chests need separate rows
  // (Config148 and Config150).
  InitText(TextType::Config148, "初级宝箱数量不足！`初級寶箱數量不足！`Common Equipment Chest is not enough.");
  InitText(TextType::Config150, "高级宝箱数量不足！`高級寶箱數量不足！`Rare Equipment Chest is not enough.");
  InitText(TextType::Config163, "抱歉，怒气不足无法开启怪潮`抱歉，怒氣不足無法開啟怪潮`Sorry, it's not angry enough to start the Monster Attack.");
  InitText(TextType::Config165, "后期版本开放相关功能`後期版本開放相關功能`Open related functions in later versions");
}
