/*
 * Builds the chain of novice tasks and supplies their texts in the player's language. Init passes
 * each task's trigger, goal, reward and texts to InitTask, which turns them into a row stored
 * under the task id. The texts are split into language forms once, when the row is built, and the
 * getters choose a form on each call. The title getter also fills in the progress and goal its
 * caller passes, because a row holds no player progress.
 */
#include "config/TaskConfig.h"

#include <cmath>

#include "config/IconPath.h"
#include "config/TextConfigFormat.h"
#include "toolkit/ToolsManager.h"

// Both numbers are formatted on every call, but they show only where the title has a placeholder:
// task 15 uses {0} and {1}, task 2 only {0}, and the other titles neither. The goal is passed in
// by the caller and not read from Value.
std::string TaskInfo::GetName(double value, double maxValue) const {
  return textformat::Fill(ToolsManager::GetTextLanguage(Name),
                          {ToolsManager::NumFormat(value), ToolsManager::NumFormat(maxValue)});
}

std::string TaskInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }

std::string TaskInfo::GetTips() const { return ToolsManager::GetTextLanguage(Tips); }

void TaskInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void TaskInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }

void TaskInfo::InitTips(std::string_view str) { Tips = ToolsManager::SetTextLanguage(str); }

// The order of the tasks carries meaning: a task's funType usually reveals the very feature the
// next task asks for. Task 3 reveals the daily rewards button and task 4 has the player claim a
// daily reward; task 8 reveals the chest and task 9 opens one. Moving or removing a row can leave
// the player with a task whose button is still hidden, so check the neighbours on both sides.
void TaskConfig::Init() {
  // Each text holds its Simplified Chinese, Traditional Chinese and English forms in that order,
  // separated by '`'. Long texts are split over adjacent literals that the compiler joins, so a
  // separator may stand at the end of one piece and its form begin in the next.
  InitTask(1, TaskType::MonsterInfo, 2001, 1, FunType::ButtonBarView_BuildingsView,
           "努力点击绿色粘液怪，开启一次粘液怪突袭`努力點擊藍色粘液怪，開啟一次粘液怪突襲`Try to click on the blue slime "
           "monster to launch a slime monster raid",
           "解锁：“矿山”功能`解鎖：“礦山”功能`Unlock function: Mine",
           "提示：点击屏幕或粘液怪突袭按钮，可以加快怪兽突袭。`提示：點擊螢幕或粘液怪突襲按鈕，可以加快怪獸突襲。`Tip: "
           "Click the screen or the Slime Raid button to speed up the monster raid.",
           1);
  // The goal appears twice, as the value 3 and as the written 3 in each language form of the
  // title. A changed goal must be changed in all four places, since only the progress is a
  // placeholder.
  InitTask(2, TaskType::BuildingNum, 1001, 3, FunType::ButtonBarView_BuffsView,
           "购买{0}/3名矿工`購買{0}/3名礦工`Buy {0}/3 miners", "解锁：“商店”功能`解鎖：“商店”功能`Unlock function: Upgrade",
           "提示：矿山里有无尽的财富，雇佣矿工开采，自动收获财富。`提示：礦山裡有無盡的財富，僱傭礦工開採，自動收穫財富。`"
           "Tip: There are endless wealth in the mine. Employ miners to mine and harvest wealth automatically.",
           1);
  // Here targetID names the upgrade to buy, 3001, and the value 1 asks for it once.
  InitTask(3, TaskType::BuffID, 3001, 1, FunType::TopButtonBarView_ButtonDailyRewards,
           "购买道具：新手矿工`購買道具：新手礦工`Buy upgrade: Novice miner",
           "解锁：“每日签到”活动`解鎖：“每日簽到”活動`Unlock function: Daily Bonus",
           "提示：不要小看这些道具，它们能帮你提高金币收益。`提示：不要小看這些道具，它們能幫你提高金幣收益。`Tip: Don't "
           "underestimate these upgrades. They can help you increase gold coin income.",
           1);
  InitTask(4, TaskType::DaliyRewards, 0, 1, FunType::TopButtonBarView_ButtonCurrency,
           "领取每日签到：第1日奖励`領取每日簽到：第1日獎勵`Claim the daily bonus",
           "解锁：“魔法商店”功能`解鎖：“魔法商店”功能`Unlock function: Magic Store",
           "提示：记得每天登录游戏，领取每日签到奖励。`提示：記得每天登錄遊戲，領取每日簽到獎勵。`Tip: Remember to login "
           "game everyday and claim the daily bonus. ",
           1);
  InitTask(5, TaskType::SelectCurrency, 0, 1, FunType::TopButtonBarView_ButtonPaper,
           "点击查看：魔法商店 `點擊查看：魔法商店 `Click: Magic Store",
           "解锁：“公告”功能`解鎖：“公告”功能`Unlock function: Notice ",
           "提示：魔法瓶十分珍贵，可以用来购买珍稀物品，提升你的收益能力。`提示：魔法瓶十分珍貴，可以用來購買珍稀物品，"
           "提升你的收益能力。`Tip: The magic potion is valuable. It can be used to buy cherish items and improve your "
           "earning ability.",
           1);
  InitTask(6, TaskType::PagerGame, 0, 1, FunType::ButtonBarView_ButtonAchievements,
           "点击查看：公告`點擊查看：公告`Click: Notice ",
           "解锁：“成就”功能`解鎖：“成就”功能`Unlock function: Achievement",
           "提示：记得每天打开公告领取魔法瓶，公告会不定期发布各种活动通知。`提示：記得每天打開公告領取魔法瓶，公告會不定期"
           "發佈各種活動通知。`Tip: Remember to open the announcement every day and collect the magic bottle. The "
           "announcement will open various activity notifications from time to time.",
           1);
  InitTask(7, TaskType::ReceiveAchievementID, 20001, 1, FunType::ButtonBarView_RolesView,
           "领取成就奖励：第一桶金`領取成就獎勵：第一桶金`Claim achievement reward",
           "解锁：“角色”功能`解鎖：“角色”功能`Unlock function: Character",
           "提示：领取成就奖励：第一桶金。每个成就都可以获得额外奖励。`提示：領取成就獎勵：第一桶金。每個成就都可以獲得額外"
           "獎勵。`Tip: Claim achievement reward: The first pot of gold. You can get extra rewards for each achievement. ",
           1);
  // The ten chests are mentioned only in the text. The row itself carries just the button to
  // reveal, so changing the number here does not change any gift.
  InitTask(8, TaskType::OpenRolesView, 0, 1, FunType::TopButtonBarView_ButtonChest,
           "点击查看：角色`點擊查看：角色`Click Character",
           "解锁：“宝箱”功能，获赠10个宝箱`解鎖：“寶箱”功能，獲贈10個寶箱`Unlock function: Equipment Chest, Get 10 "
           "Equipment Chest",
           "提示：部分皮肤解锁后可以为你带来额外属性。`提示：部分皮膚解鎖後可以為你帶來額外屬性。`Tip: Some skins can bring "
           "you additional attributes after being unlocked.",
           1);
  InitTask(9, TaskType::OpenChest, 0, 1, FunType::TopButtonBarView_ButtonCarnival,
           "开启一次：宝箱`開啟一次：寶箱`Trigger once: Equipment Chest",
           "解锁：“狂欢时刻”功能`解鎖：“狂歡時刻”功能`Unlock function: Carnival Moment",
           "提示：角色等级越高，宝箱开出的装备品质越高。`提示：角色等級越高，寶箱開出的裝備品質越高。`Tip: The higher the "
           "character level, the higher the quality of the Equipment Chest.",
           2);
  InitTask(10, TaskType::OpenCarnival, 0, 1, FunType::TopButtonBarView_ButtonAnger,
           "开启一次：狂欢时刻`開啟一次：狂歡時刻`Trigger once: Carnival Moment",
           "解锁：“怪兽的愤怒”功能`解鎖：“怪獸的憤怒”功能`Unlock function: Monster Attack",
           "提示：每5分钟可以开启一次狂欢时刻，享受最高10倍的矿山产出。`提示：每5分鐘可以開啟一次狂歡時刻，享受最高10倍的"
           "礦山產出。`Tip: You can trigger the carnival moment every 5 minutes. Enjoy up to 10 times of mine output.",
           1);
  InitTask(11, TaskType::OpenAnger, 0, 1, FunType::BaseBarView_News,
           "开启一次：怪潮`開啟一次：怪潮`Trigger once: Monster Attack",
           "解锁：“新闻”功能`解鎖：“新聞”功能`Unlock function: News",
           "提示：将会出现一大群怪兽。`提示：將會出現一大群怪獸。`Tip: There will be a mob of monsters.", 2);
  InitTask(12, TaskType::ClickNew, 0, 1, FunType::GameDevilsEye,
           "点击一条：新闻（顶部文字）`點擊一條：新聞（頂部文字）`Click a news item(Top Text)",
           "解锁：“恶魔之眼”功能`解鎖：“惡魔之眼”功能`Unlock function: Monster eyes",
           "提示：小镇每天都会发生许多事情，新闻是你获取建议的最好途径。`提示：小鎮每天都會發生許多事情，新聞是你獲取建議的"
           "最好途徑。`Tip: Every day, there are always many things happen in the town. News is the best way for you to "
           "get advice.",
           1);
  // This task pays bottles and reveals no button. The amount stands only in the text, 2 here and 5
  // for task 16, and the digits in the names Rewards1 and Rewards3 are not those amounts.
  InitTask(13, TaskType::ClickDevilsEye, 0, 1, FunType::Rewards1,
           "点击一次：恶魔之眼`點擊一次：惡魔之眼`Click once: Monster eyes",
           "奖励：2个魔法瓶`獎勵：2個魔法瓶`Reward 2 magic potions",
           "提示：恶魔之眼会随机出现在屏幕的任意位置，及时点击即可获得奖励。`提示：惡魔之眼會隨機出現在螢幕的任意位置，及時"
           "點擊即可獲得獎勵。`Tip: The Monster Eyes will appear randomly at any position on the screen. Click it in time "
           "to get rewards.",
           2);
  // The previous task reveals nothing, so this one relies on the mine view that task 1 opened.
  InitTask(14, TaskType::BuildingQu, 1002, 1, FunType::GameResearch,
           "矿山界面点击“煤炭”图片，提升一级煤炭品质`礦山介面點擊“煤炭”圖片，提升一級煤炭品質`Click on the image of coal in "
           "the mine interface to improve the quality of coal",
           "解锁：“怪兽研究所”功能`解鎖：“怪獸研究所”功能`Unlock function: Monster Institute",
           "提示：前往矿山点击煤炭图片，消耗魔法瓶即可提升煤炭品质。`提示：前往礦山點擊煤炭圖片，消耗魔法瓶即可提升煤炭"
           "品質。`Tip: Go to the mine and click on the Coal image to improve the quality of coal by consuming magic "
           "potions.",
           2);
  // For a gold task the two numbers are base and exponent, not an id and a goal: 10 and 12 make a
  // goal of 1,000,000,000,000 coins. Writing the full amount as the value would raise 10 to that
  // power and overflow to infinity. The title takes its goal from {1}, so it needs no edit when
  // the exponent changes.
  InitTask(15, TaskType::GoldNum, 10, 12, FunType::BaseBarView_MagicBook,
           "积攒金币{0}/{1}`積攢金幣{0}/{1}`Accumulate gold coins {0}/{1}",
           "解锁：“魔法书”功能(助力码:bramlet42)`解鎖：“魔法書”功能(助力码:bramlet42)`Unlock function: Magic "
           "Book(Assistance code: bramlet42)",
           "提示：魔法书拥有神秘的力量，可以加快你的游戏进程。`提示：魔法書擁有神秘的力量，可以加快你的遊戲進程。`Tip: The "
           "magic book has mysterious power. It can speed up the process of your game. ",
           3);
  InitTask(16, TaskType::OpenMagicBook, 0, 1, FunType::Rewards3,
           "开启一次：魔法书`開啟一次：魔法書`Activate once: magic book",
           "奖励：5个魔法瓶`獎勵：5個魔法瓶`Reward 5 magic potions",
           "提示：启动魔法书后，你将失去当前的游戏进度，并获得一些神秘的力量。`提示：啟動魔法書後，你將失去當前的遊戲進度，"
           "並獲得一些神秘的力量。`Tip: After starting the magic book, you will lose the current game progress and gain "
           "some mysterious power.",
           3);
}

// The meaning of targetID and value depends on type. For GoldNum they are combined into the goal;
// for the other types value is the goal itself and targetID is kept for matching.
void TaskConfig::InitTask(int id, TaskType type, int targetID, double value, FunType funType, std::string_view name,
                          std::string_view desc, std::string_view tips, int star) {
  TaskInfo info;
  info.ID = id;
  info.Icon = engine::Resources::LoadSprite(IconPath("Art/Tasks/", id));
  info.Type = type;
  info.funType = funType;
  // Stored unchanged for gold tasks too, so task 15 keeps the base 10 here beside its computed
  // goal.
  info.TargetID = targetID;
  // A gold task counts up to a power of ten: task 15 to 10^12.
  info.Value = type == TaskType::GoldNum ? std::pow(targetID, value) : value;
  info.Star = star;
  info.InitName(name);
  info.InitDesc(desc);
  info.InitTips(tips);
  // The row is moved into the map, so info must not be read after this line; the key comes from
  // the parameter, which the move leaves alone.
  m_TaskInfos.Add(id, std::move(info));
}

// Rows describe themselves, so the dump shows the stored goal, 10 to the power 12 for task 15, and
// not the exponent written in Init. A row without an icon is listed with a null value.
void TaskConfig::DumpRows(const dump::RowSink& sink) const { dump::DumpRowsOf(sink, m_TaskInfos); }
