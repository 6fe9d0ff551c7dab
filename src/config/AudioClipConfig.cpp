/*
 * Builds the table from sound kind to clip and name. Init hands each row to InitAudioClipInfos,
 * which loads the clip from its path, or reuses the one already held in m_Clips, and files it in
 * m_AudioClipInfos. The getters read that second map alone, so they find nothing until Init has
 * run. Several kinds share a path, and with it the clip.
 */
#include "config/AudioClipConfig.h"

#include "toolkit/ToolsManager.h"

// Rows 1 to 50 name the sound for the developers only; the names of the music
// tracks BG1 to BG4 and of the alert sounds Click1 to Click4 are shown by the
// music and alert pickers.
void AudioClipConfig::Init() {
  // Paths go to Resources::LoadAudioClip as written, without a file extension; spaces, brackets
  // and & are part of the name.
  InitAudioClipInfos(AudioClipType::StartGame, "点击按钮默认音效", "Sounds/Interface/restart");
  InitAudioClipInfos(AudioClipType::DefaultButton, "点击按钮默认音效", "Sounds/Interface/Clicks/Click (11)");
  InitAudioClipInfos(AudioClipType::Typingsoundeffect, "打字音效", "Sounds/MISC/Writing (3)");
  InitAudioClipInfos(AudioClipType::Togglecharacterskin, "切换角色皮肤", "Sounds/Interface/Pops/Pop (1)");
  InitAudioClipInfos(AudioClipType::Foodequipmentflyingineffect, "食备飞入效果", "Sounds/Items & Collectables/Coins (3)");
  InitAudioClipInfos(AudioClipType::Characterwalking, "角色走路", "Sounds/Interface/step");
  InitAudioClipInfos(AudioClipType::Characterrunning, "角色奔跑", "Sounds/Interface/step2");
  InitAudioClipInfos(AudioClipType::Missionaccomplished, "任务完成", "Sounds/MISC/Alert Turn");
  InitAudioClipInfos(AudioClipType::Eordinaryknifelight, "挥舞普通刀光", "Sounds/V 2.0 Files/quick transitions (1)");
  InitAudioClipInfos(AudioClipType::Etheadvancedknifelight, "挥舞高级刀光", "Sounds/V 2.0 Files/quick transitions (2)");
  // Same path as the row above, so no second load takes place: the clip comes from m_Clips. To
  // give this kind a sound of its own, change the path here; the other row is unaffected.
  InitAudioClipInfos(AudioClipType::Etheorangeknifelight, "挥舞橙色刀光", "Sounds/V 2.0 Files/quick transitions (2)");
  InitAudioClipInfos(AudioClipType::Hitthemonster6, "命中怪兽*6", "Sounds/MISC/Balloon");
  InitAudioClipInfos(AudioClipType::Thetreasurechestmonsterwashitanddidnotexplode, "宝箱怪被击中未炸裂", "Sounds/Items & Collectables/Crunch Bite Item (2)");
  InitAudioClipInfos(AudioClipType::Thetreasurechestmonsterexploded, "宝箱怪炸裂", "Sounds/Items & Collectables/Special & Powerup (11)");
  InitAudioClipInfos(AudioClipType::MonstersattacktheirhometownOpenthedoor, "怪兽攻击老家开门", "Sounds/V 3.0 Files/Car Door (2)");
  InitAudioClipInfos(AudioClipType::Strangetidecomingsoundeffect, "怪潮来临音效", "Sounds/MISC/Alarm[loop]");
  InitAudioClipInfos(AudioClipType::Decorativeattacksoundeffect4, "装饰攻击音效*4", "Sounds/Interface/Futuristic/Future Sounds (1)");
  InitAudioClipInfos(AudioClipType::Killmonstersandget0rewards, "击杀怪兽获得奖励（除宝箱怪）", "Sounds/V 4.0 Files/Special & Powerup (53)");
  InitAudioClipInfos(AudioClipType::Carnivaldroppedgoldcoins, "狂欢掉落金币", "Sounds/Items & Collectables/Special & Powerup (22)");
  InitAudioClipInfos(AudioClipType::ClicktheDevilsEye, "点击恶魔之眼", "Sounds/Interface/Pops/Pop (1)");
  InitAudioClipInfos(AudioClipType::DevilsEyeGeneralAward, "恶魔之眼普通领奖", "Sounds/Items & Collectables/Special & Powerup (15)");
  InitAudioClipInfos(AudioClipType::DevilsEyereceivestheawardtentimes, "恶魔之眼十倍领奖", "Sounds/Items & Collectables/Special & Powerup (21)");
  InitAudioClipInfos(AudioClipType::Ordinaryofflineincome, "普通领取离线收益", "Sounds/V 4.0 Files/Special & Powerup (53)");
  InitAudioClipInfos(AudioClipType::Doubletheofflineincome, "双倍领取离线收益", "Sounds/V 4.0 Files/Special & Powerup (50)");
  InitAudioClipInfos(AudioClipType::Minepurchase, "矿山购买", "Sounds/Interface/Item Purchase (5)");
  InitAudioClipInfos(AudioClipType::Shoppurchase, "商店购买", "Sounds/Interface/Item Purchase (5)");
  InitAudioClipInfos(AudioClipType::Awardbutton, "领奖按钮", "Sounds/MISC/Prize Wheel Spin 2 Reward");
  InitAudioClipInfos(AudioClipType::Purchasefailed, "购买失败", "Sounds/V 4.0 Files/Buzz Error (12)");
  InitAudioClipInfos(AudioClipType::Failedtoopen, "开启失败", "Sounds/V 4.0 Files/Buzz Error (12)");
  InitAudioClipInfos(AudioClipType::closebutton, "关闭按钮", "Sounds/V 3.0 Files/Click (15)");
  // Pop (2) serves three kinds: this one, Generalsystemmessages and Turnoffthebuttermixer. They
  // remain separate keys, so each can be given another sound without touching the callers.
  InitAudioClipInfos(AudioClipType::Storesystemmessagepopup, "商店系统消息弹框", "Sounds/Interface/Pops/Pop (2)");
  InitAudioClipInfos(AudioClipType::Generalsystemmessages, "普通系统消息", "Sounds/Interface/Pops/Pop (2)");
  InitAudioClipInfos(AudioClipType::Slidingsuspensionframe, "滑动悬浮框", "Sounds/Interface/Pops/Pop (3)");
  InitAudioClipInfos(AudioClipType::Doubleacceleration, "双倍加速", "Sounds/Interface/YE~");
  InitAudioClipInfos(AudioClipType::Flipofordinarytreasurechest, "普通宝箱翻牌", "Sounds/V 3.0 Files/Special & Powerup (44)");
  InitAudioClipInfos(AudioClipType::Flipoftheseniortreasurechest, "高级宝箱翻牌", "Sounds/V 3.0 Files/Special & Powerup (44)");
  InitAudioClipInfos(AudioClipType::Characterreplacementrig, "角色替换装备", "Sounds/Interface/Special (8)");
  InitAudioClipInfos(AudioClipType::Decomposeequipment, "分解装备", "Sounds/Items & Collectables/Ice (1)");
  InitAudioClipInfos(AudioClipType::Openthemagicarraypage, "打开魔法阵页面", "Sounds/MISC/Magical Harp (5)");
  InitAudioClipInfos(AudioClipType::ActivateMagicArray, "启动魔法书", "Sounds/V 3.0 Files/Special & Powerup (41)");
  InitAudioClipInfos(AudioClipType::Reincarnation, "转生", "Sounds/V 3.0 Files/Special & Powerup (41)");
  InitAudioClipInfos(AudioClipType::Buymagic, "购买魔法", "Sounds/V 3.0 Files/Special & Powerup (42)");
  InitAudioClipInfos(AudioClipType::Openthefestival, "开启节日", "Sounds/Interface/Clicks/Click (11)");
  InitAudioClipInfos(AudioClipType::Closethefestival, "关闭节日", "Sounds/Interface/Clicks/Click (11)");
  InitAudioClipInfos(AudioClipType::Turnoffthebuttermixer, "关闭黄油搅拌器", "Sounds/Interface/Pops/Pop (2)");
  // This track is also BG4 below. The first row to name a path causes the load, here
  // NoviceVillage, and BG4 finds the clip ready.
  InitAudioClipInfos(AudioClipType::NoviceVillage, "新手村", "Sounds/background music/Village");
  InitAudioClipInfos(AudioClipType::Fight, "自动战斗", "Sounds/Interface/fight");
  // From here on the names hold three forms split by backticks: Simplified Chinese, Traditional
  // Chinese and English. Keep that order in each row.
  InitAudioClipInfos(AudioClipType::BG1, "漫步黄昏后`漫步黃昏後`Walk after dusk", "Sounds/background music/Pizz Menu LOOP");
  InitAudioClipInfos(AudioClipType::BG2, "森林深处的探索`森林深處的探索`Exploration deep in the forest", "Sounds/background music/Casual Menu PIANO LOOP");
  InitAudioClipInfos(AudioClipType::BG3, "小心怪兽出没`小心怪獸出沒`Watch out for monsters", "Sounds/background music/Lighthearted LOOP LONG");
  InitAudioClipInfos(AudioClipType::BG4, "狩猎者的初体验`狩獵者的初體驗`The first experience of the hunter", "Sounds/background music/Village");
  InitAudioClipInfos(AudioClipType::Click1, "街机`街機`Arcade", "Sounds/V 4.0 Files/Special & Powerup (54)");
  InitAudioClipInfos(AudioClipType::Click2, "经典`經典`Classic", "Sounds/V 3.0 Files/Special & Powerup (37)");
  InitAudioClipInfos(AudioClipType::Click3, "铃音`鈴音`Bell", "Sounds/V 3.0 Files/Alert (2)");
  InitAudioClipInfos(AudioClipType::Click4, "泡泡`泡泡`Bubble", "Sounds/Items & Collectables/Special & Powerup (19)");
}

// Adds one row and gets its clip through a cache keyed by path. For Shoppurchase, the path was met
// one row earlier at Minepurchase, so Get finds it and nothing is loaded.
void AudioClipConfig::InitAudioClipInfos(AudioClipType type, std::string_view name, const std::string& url) {
  const engine::AudioClip* clip = nullptr;
  // Get returns a pointer to the stored entry, so the test asks whether the path is known and not
  // whether its clip is null. A path is thus tried once, whatever the load gave.
  if (const auto* loaded = m_Clips.Get(url))
    clip = *loaded;
  else
    clip = m_Clips.Add(url, engine::Resources::LoadAudioClip(url));
  // Single-form developer names go through the same SetTextLanguage call as the three-form ones.
  // The row keeps just a pointer to the clip, so rows with one path point to the same object.
  m_AudioClipInfos.Add(type, AudioClipInfo{type, ToolsManager::SetTextLanguage(name), clip});
}

// Gives null for a kind that Init did not file, so a caller has to test the result before using
// it.
const engine::AudioClip* AudioClipConfig::GetAudioClipByType(AudioClipType type) const {
  const auto* info = m_AudioClipInfos.Get(type);
  return info ? info->Clip : nullptr;
}

std::string AudioClipConfig::GetAudioClipName(AudioClipType type) const {
  const auto* info = m_AudioClipInfos.Get(type);
  return info ? info->GetName() : std::string();
}

void AudioClipConfig::DumpRows(const dump::RowSink& sink) const {
  // Passes the kind as the row's key and the info's fields as its content, in the order in which
  // the map is walked.
  for (const auto& [type, info] : m_AudioClipInfos) sink(dump::ToValue(type), dump::Fields(info));
}
