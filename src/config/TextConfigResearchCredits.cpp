/*
 * Registers the story and requirement texts of the research feature and the lines of the credits.
 * Each call hands one literal to InitText, which stores it under its TextType unless an earlier
 * row already holds that type. Rows are found by key, so the order of the calls here has no effect
 * on lookups. None of these texts has a placeholder, so the plain GetText is enough to read them.
 */
#include "config/TextConfig.h"

// The monster institute: one story line per study (GameResearchIDXDesc0 + study) and
// the magic-book requirement of studies 11 to 17. Then the credits panel: the title,
// the studio, its two makers, the fifteen outside packs and the news-collection note.

void TextConfig::InitResearchAndCreditRows() {
  // The back-tick separates the forms: Simplified Chinese, Traditional Chinese, English, at index
  // 0, 1 and 2. Because the study number is added to this key, the enumerators Desc0 to Desc16
  // have to stay consecutive in TextType; moving the calls is harmless, moving the enumerators is
  // not.
  InitText(TextType::GameResearchIDXDesc0, "矿工们在矿井深处发现了奇怪的怪兽足迹，是时候建立一座怪兽研究所了。`礦工們在礦井深處發現了奇怪的怪獸足跡，是時候建立一座怪獸研究所了。`The miners found strange monster tracks deep in the mine. It is time to found a monster institute.");
  InitText(TextType::GameResearchIDXDesc1, "研究所的第一项成果：一瓶能让矿工精神焕发的魔法药水。`研究所的第一項成果：一瓶能讓礦工精神煥發的魔法藥水。`The institute's first result: a magic potion that refreshes the miners.");
  InitText(TextType::GameResearchIDXDesc2, "加入粘液凝胶后，药水让矿工们热情高涨。`加入粘液凝膠後，藥水讓礦工們熱情高漲。`With a little slime gel the potion fills the miners with enthusiasm.");
  InitText(TextType::GameResearchIDXDesc3, "矿工们对怪兽越来越好奇，研究员调制出了好奇药水。`礦工們對怪獸越來越好奇，研究員調製出了好奇藥水。`The miners grow ever more curious about monsters, so the researchers brew a curious potion.");
  InitText(TextType::GameResearchIDXDesc4, "有趣药水的气味吸引来了宝箱怪，它们开始出没在矿区附近。`有趣藥水的氣味吸引來了寶箱怪，它們開始出沒在礦區附近。`The smell of the fun potion lures mimics, and they start to roam near the mines.");
  // A back-tick inside a sentence would start another form and shift the ones after it, so the
  // texts have to do without that character.
  InitText(TextType::GameResearchIDXDesc5, "研究员开始仿制宝箱怪，想弄清它们为什么装满金币。`研究員開始仿製寶箱怪，想弄清它們為什麼裝滿金幣。`The researchers start making mimics of their own to learn why they are full of gold.");
  InitText(TextType::GameResearchIDXDesc6, "仿制的宝箱怪需要精心准备，研究所的灯彻夜通明。`仿製的寶箱怪需要精心準備，研究所的燈徹夜通明。`The home-made mimics need careful preparation; the institute's lamps burn all night.");
  InitText(TextType::GameResearchIDXDesc7, "研究员破解了宝箱怪的视神经，它们能更快发现矿工了。`研究員破解了寶箱怪的視神經，它們能更快發現礦工了。`The researchers decode the mimic's optic nerve, so mimics now find the miners faster.");
  InitText(TextType::GameResearchIDXDesc8, "宝箱怪的口腔黏膜藏着保存金币的秘密。`寶箱怪的口腔黏膜藏著保存金幣的秘密。`The mimic's oral mucosa hides the secret of how it keeps its gold.");
  // The line only tells of higher output. Storing it changes no production value, so a change of
  // the real effect has to be matched here by hand.
  InitText(TextType::GameResearchIDXDesc9, "掌握了宝箱怪的咀嚼系统后，矿工和水晶矿的产量都提高了。`掌握了寶箱怪的咀嚼系統後，礦工和水晶礦的產量都提高了。`Having mastered the mimic's chewing system, the miners and the crystal mine produce more.");
  // Studies count from 0, so this key belongs to the eleventh study, the first one with a
  // magic-book requirement (GameResearchDesc1).
  InitText(TextType::GameResearchIDXDesc10, "第一代矿工实验开始了，需要魔法书的力量才能继续。`第一代礦工實驗開始了，需要魔法書的力量才能繼續。`The first-generation miner experiment begins; it needs the magic book's power to go on.");
  InitText(TextType::GameResearchIDXDesc11, "进阶矿工实验让矿工的体力更加充沛。`進階礦工實驗讓礦工的體力更加充沛。`The advanced miner experiment gives the miners more stamina.");
  InitText(TextType::GameResearchIDXDesc12, "研究所开办了矿工培训学院，新人也能很快上手。`研究所開辦了礦工培訓學院，新人也能很快上手。`The institute opens a miner training school, so newcomers learn the trade quickly.");
  InitText(TextType::GameResearchIDXDesc13, "培养矿工的兴趣，让他们爱上挖矿。`培養礦工的興趣，讓他們愛上挖礦。`The institute cultivates the miners' interests until they love their work.");
  InitText(TextType::GameResearchIDXDesc14, "新的采矿技术让矿工们如虎添翼。`新的採礦技術讓礦工們如虎添翼。`New mining technology makes the miners stronger than ever.");
  InitText(TextType::GameResearchIDXDesc15, "洞察力训练让矿工一眼就能找到最好的矿脉。`洞察力訓練讓礦工一眼就能找到最好的礦脈。`Insight training lets the miners spot the best vein at a glance.");
  InitText(TextType::GameResearchIDXDesc16, "最后一项研究：为矿工们设立目标奖励。`最後一項研究：為礦工們設立目標獎勵。`The last study: rewards for miners who reach their targets.");
  // Stands outside the numbering: it tells that every study is finished, so it fits the state
  // after study 16 and not a study of its own.
  InitText(TextType::GameResearchIDXDescEnd, "怪兽研究所完成了全部研究，矿区迎来了前所未有的繁荣。`怪獸研究所完成了全部研究，礦區迎來了前所未有的繁榮。`The monster institute has finished every study, and the mines flourish as never before.");
  // The requirement rows count from 1 while the story keys count from 0: GameResearchDesc1 speaks
  // of the eleventh study, whose story is GameResearchIDXDesc10, and GameResearchDesc7 of the
  // seventeenth, whose story is GameResearchIDXDesc16. They have a single form, so GetTextLanguage
  // with index 2 also gives the Chinese text.
  InitText(TextType::GameResearchDesc1, "需要先在魔法书中购买开启第十一项研究的魔法");
  InitText(TextType::GameResearchDesc2, "需要先在魔法书中购买开启第十二项研究的魔法");
  InitText(TextType::GameResearchDesc3, "需要先在魔法书中购买开启第十三项研究的魔法");
  InitText(TextType::GameResearchDesc4, "需要先在魔法书中购买开启第十四项研究的魔法");
  InitText(TextType::GameResearchDesc5, "需要先在魔法书中购买开启第十五项研究的魔法");
  InitText(TextType::GameResearchDesc6, "需要先在魔法书中购买开启第十六项研究的魔法");
  InitText(TextType::GameResearchDesc7, "需要先在魔法书中购买开启第十七项研究的魔法");
  // The title is spelled out in each form, so renaming it here means three edits; Text1 and
  // ButtonDonate in InitTemplateRows hold the name as well.
  InitText(TextType::Donate1, "《Brindlewick》`《Brindlewick》`《Brindlewick》");
  InitText(TextType::Donate2, "Orvane网络`Orvane網絡`Orvane Network");
  // Role and name are separate rows in pairs: Donate3 is the role for the name in Donate4, and
  // Donate5 the role for Donate6.
  InitText(TextType::Donate3, "制作人与编程`製作人與編程`Producer & Programmer");
  InitText(TextType::Donate4, "林知远`林知遠`Lin Zhiyuan");
  InitText(TextType::Donate5, "策划与艺术设计`策劃與藝術設計`Designer");
  InitText(TextType::Donate6, "苏晓禾`蘇曉禾`Su Xiaohe");
  // Heading for the pack names in Donate7_1 to Donate7_15.
  InitText(TextType::Donate7, "资源包`資源包`Resource");
  // Pack names read the same in every language. The repeated forms show what a single form would,
  // since a row with one form serves all languages.
  InitText(TextType::Donate7_1, "Lanternwork Save Kit`Lanternwork Save Kit`Lanternwork Save Kit");
  InitText(TextType::Donate7_2, "Brassline Net Tools`Brassline Net Tools`Brassline Net Tools");
  InitText(TextType::Donate7_3, "Art by Mira Castellan`Art by Mira Castellan`Art by Mira Castellan");
  InitText(TextType::Donate7_4, "Pebblecut Icon Pack`Pebblecut Icon Pack`Pebblecut Icon Pack");
  InitText(TextType::Donate7_5, "Foxglove Fantasy Icons`Foxglove Fantasy Icons`Foxglove Fantasy Icons");
  InitText(TextType::Donate7_6, "Tinderbox Sound Effects`Tinderbox Sound Effects`Tinderbox Sound Effects");
  InitText(TextType::Donate7_7, "Quillane Pixel Heroes`Quillane Pixel Heroes`Quillane Pixel Heroes");
  InitText(TextType::Donate7_8, "Grimfolk Pixel Monsters`Grimfolk Pixel Monsters`Grimfolk Pixel Monsters");
  InitText(TextType::Donate7_9, "Mossbridge Platformer Tiles`Mossbridge Platformer Tiles`Mossbridge Platformer Tiles");
  InitText(TextType::Donate7_10, "Cinderbrook Dungeon Tiles`Cinderbrook Dungeon Tiles`Cinderbrook Dungeon Tiles");
  InitText(TextType::Donate7_11, "Hazelmere Backgrounds`Hazelmere Backgrounds`Hazelmere Backgrounds");
  InitText(TextType::Donate7_12, "Driftwood Parallax Skies`Driftwood Parallax Skies`Driftwood Parallax Skies");
  InitText(TextType::Donate7_13, "Glidepath Tween`Glidepath Tween`Glidepath Tween");
  InitText(TextType::Donate7_14, "Pulsekit Feedbacks`Pulsekit Feedbacks`Pulsekit Feedbacks");
  InitText(TextType::Donate7_15, "Crestfall UI Kit`Crestfall UI Kit`Crestfall UI Kit");
  InitText(TextType::Donate12, "新闻收集`新聞收集`News collection");
  // Donate13 to Donate16 are one paragraph cut into four rows, so a translation has to keep the
  // sense split at the same places.
  InitText(TextType::Donate13, "我们的新闻栏同时也是你的树洞。`我們的新聞欄同時也是你的樹洞。`Our news column is also your tree hole.");
  InitText(TextType::Donate14, "你有任何想说的话都可以告诉我们。`你有任何想說的話都可以告訴我們。`You can tell us if you have any words.");
  InitText(TextType::Donate15, "我们会挑选部分在新闻栏中滚动展示。`我們會挑選部分在新聞欄中滾動展示。`We will choose some to scroll in the news column.");
  // The contact address is part of each form, not a placeholder, so a new address has to be
  // written three times.
  InitText(TextType::Donate16, "想说的话请发送到邮箱：news@orvane.example`想說的話請發送到郵箱：news@orvane.example`Send us your words at news@orvane.example");
}
