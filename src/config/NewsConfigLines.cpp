// The ticker lines. Forms are separated by '`': Simplified Chinese, Traditional
// Chinese, English; the pink fortune lines have only the Simplified Chinese form.
#include "config/NewsConfig.h"

// Order carries meaning in the first two lists: each call appends, so a line's position becomes
// the idx that GetNewsText1 or GetNewsText2 looks up. Inserting or removing a line in the middle
// shifts those behind it onto the wrong upgrades. Both lists hold 26 lines, green covering 6201 to
// 6226 and pink 6227 to 6252. Nothing is cleared first, so a second run would append the whole set
// again.
void NewsConfig::Init() {
  // Green lines: one per ticker upgrade 6201 + k. Lines 0 to 18 each name the ore
  // of mines 1002 to 1020.
  InitNewsText1("新的开采技术： 煤炭开采被发现可提高生产效率。`新的開採技術： 煤炭開採被發現可提高生產效率。`New mining technology: Coal mining has been found to improve production efficiency.");
  // Index 1, so this is the text of upgrade 6202 and names the ore of mine 1003; both numbers grow
  // by one with each line.
  InitNewsText1("新的开采技术： 黑曜岩开采被发现可提高生产效率。`新的開採技術： 黑曜岩開採被發現可提高生產效率。`New mining technology: Obsidian mining has been found to improve production efficiency.");
  // Copper, silver and gold take two lines apiece, nugget before ingot, at indexes 2 to 7.
  InitNewsText1("新的开采技术： 铜块开采被发现可提高生产效率。`新的開採技術： 銅塊開採被發現可提高生產效率。`New mining technology: Copper nugget mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 铜锭开采被发现可提高生产效率。`新的開採技術： 銅錠開採被發現可提高生產效率。`New mining technology: Copper ingot mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 银块开采被发现可提高生产效率。`新的開採技術： 銀塊開採被發現可提高生產效率。`New mining technology: Silver nugget mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 银锭开采被发现可提高生产效率。`新的開採技術： 銀錠開採被發現可提高生產效率。`New mining technology: Silver ingot mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 金块开采被发现可提高生产效率。`新的開採技術： 金塊開採被發現可提高生產效率。`New mining technology: Golden nugget mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 金锭开采被发现可提高生产效率。`新的開採技術： 金錠開採被發現可提高生產效率。`New mining technology: Golden ingot mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 珍珠开采被发现可提高生产效率。`新的開採技術： 珍珠開採被發現可提高生產效率。`New mining technology: Pearl mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 水晶开采被发现可提高生产效率。`新的開採技術： 水晶開採被發現可提高生產效率。`New mining technology: Crystal mining has been found to improve production efficiency.");
  // Index 10, upgrade 6211. The Chinese forms say raw topaz while the English one says just Topaz,
  // so only the next line's "Cut topaz" tells the two apart in English.
  InitNewsText1("新的开采技术： 托帕石原石开采被发现可提高生产效率。`新的開採技術： 托帕石原石開採被發現可提高生產效率。`New mining technology: Topaz mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 托帕石开采被发现可提高生产效率。`新的開採技術： 托帕石開採被發現可提高生產效率。`New mining technology: Cut topaz mining has been found to improve production efficiency.");
  // The pattern changes here: topaz has raw and cut side by side, but emerald, sapphire and ruby
  // come raw at indexes 12 to 14 and then cut at 15 to 17. Regrouping them by gem would break the
  // link to mines 1014 to 1019.
  InitNewsText1("新的开采技术： 绿宝石原石开采被发现可提高生产效率。`新的開採技術： 綠寶石原石開採被發現可提高生產效率。`New mining technology: Emerald mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 蓝宝石原石开采被发现可提高生产效率。`新的開採技術： 藍寶石原石開採被發現可提高生產效率。`New mining technology: Sapphire mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 红宝石原石开采被发现可提高生产效率。`新的開採技術： 紅寶石原石開採被發現可提高生產效率。`New mining technology: Ruby mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 祖母绿宝石开采被发现可提高生产效率。`新的開採技術： 祖母綠寶石開採被發現可提高生產效率。`New mining technology: Cut emerald mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 蓝宝石开采被发现可提高生产效率。`新的開採技術： 藍寶石開採被發現可提高生產效率。`New mining technology: Cut sapphire mining has been found to improve production efficiency.");
  InitNewsText1("新的开采技术： 红宝石开采被发现可提高生产效率。`新的開採技術： 紅寶石開採被發現可提高生產效率。`New mining technology: Cut ruby mining has been found to improve production efficiency.");
  // Index 18 ends the ore run: upgrade 6219, mine 1020.
  InitNewsText1("新的开采技术： 钻石开采被发现可提高生产效率。`新的開採技術： 鑽石開採被發現可提高生產效率。`New mining technology: Diamond mining has been found to improve production efficiency.");
  // From index 19 the lines announce general effects instead of an ore, so the mine numbering
  // stops; the upgrade rule still holds, giving 6220 here.
  InitNewsText1("采矿技术取得突破： 升级和矿山的成本降低了，矿山的生产效率也提高了。`採礦技術取得突破： 升級和礦山的成本降低了，礦山的生產效率也提高了。`Mining breakthrough: Upgrades and mines cost less, and the mines work more efficiently.");
  InitNewsText1("矿工热情高涨： 矿工们干劲十足，所有矿山的产量都提高了。`礦工熱情高漲： 礦工們幹勁十足，所有礦山的產量都提高了。`Miners' zeal: Your miners are fired up, and every mine produces more.");
  InitNewsText1("矿工热情不减： 即使您离开游戏，矿工们也会更加卖力地工作。`礦工熱情不減： 即使您離開遊戲，礦工們也會更加賣力地工作。`Tireless miners: Your miners work even harder while you are away.");
  // Index 22 belongs to upgrade 6223, an id that OthersConfig lists with a candle value of 0.11.
  InitNewsText1("照明改善： 矿井里点亮了更多蜡烛，您的成就越多，获得的金币就越多。`照明改善： 礦井裡點亮了更多蠟燭，您的成就越多，獲得的金幣就越多。`Better lighting: More candles light the mines, and the more achievements you have, the more coins you earn.");
  InitNewsText1("刀刃更锋利： 磨好的刀刃让您击杀怪兽时获得更多金币。`刀刃更鋒利： 磨好的刀刃讓您擊殺怪獸時獲得更多金幣。`Sharper blade: A freshly honed blade brings in more gold from every monster you defeat.");
  // The 50% is plain wording: this call only stores text, so a changed reward has to be edited in
  // all three forms.
  InitNewsText1("幸运：您将立即50%的当前储存金币。`幸運：您將立即50%的當前儲存金幣。`Lucky: You will immediately get 50% of the current gold coins.");
  // Index 25 is the last green line, upgrade 6226. One more would claim 6227, where the pink range
  // begins.
  InitNewsText1("幸运：您将获得1小时挂机金币奖金。`幸運：您將獲得1小時掛機金幣獎金。`Lucky: You will get mine output for one hour.");

  // Pink lines: one per fortune upgrade 6227 + k, lines 0 to 18 again by ore.
  InitNewsText2("由于供需失衡或者市场供需变化，煤炭价格出现上涨趋势。");
  // Index 1, upgrade 6228, again obsidian. Pink line k and green line k share an ore up to index
  // 18.
  InitNewsText2("黑曜岩被称为火山的眼泪，据说把它放在矿井口能挡住霉运。");
  InitNewsText2("工匠们大量收购铜块，铜块的价格连续三天上涨。");
  InitNewsText2("新的冶炼炉投入使用，铜锭供不应求，价格稳中有升。");
  InitNewsText2("银块在月光下最亮，商人们说这是检验成色的最好时机。");
  InitNewsText2("银锭自古就是财富的象征，本周银锭交易格外活跃。");
  InitNewsText2("今日宜淘金：雨后的河滩上，金块比往常更容易找到。");
  InitNewsText2("金锭价格再创新高，囤积金锭的矿主们笑得合不拢嘴。");
  InitNewsText2("珍珠象征纯洁与好运，佩戴珍珠的人据说会财源广进。");
  InitNewsText2("水晶能聚集光芒，在矿井中摆放水晶可让矿工精神百倍。");
  InitNewsText2("托帕石原石被认为能带来友谊与财富，是馈赠亲友的上佳之选。");
  InitNewsText2("切割后的托帕石光彩夺目，珠宝店本周推出买二送一的优惠。");
  InitNewsText2("绿宝石原石代表生机与希望，每到春天价格总会上涨。");
  InitNewsText2("蓝宝石原石象征智慧，商人们相信随身携带它能谈成好生意。");
  InitNewsText2("红宝石原石被誉为宝石之王，据说能让持有者勇气倍增。");
  InitNewsText2("工匠精心打磨的祖母绿宝石供不应求，订单已经排到下个月。");
  InitNewsText2("蓝宝石在拍卖会上大受欢迎，成交价屡创新高。");
  InitNewsText2("红宝石的火彩令人着迷，收藏家们正在争相抢购。");
  // Index 18, upgrade 6245, closes the ore run with diamond as in the green list.
  InitNewsText2("钻石恒久远，今天正是购入钻石的黄道吉日。");
  // Indexes 19 to 23 keep the themes of their green counterparts, starting here with cheaper
  // upgrades and mines, so the two lists can be compared line by line.
  InitNewsText2("商店大促销：升级和矿山全部打折，机不可失。");
  InitNewsText2("今日大吉，宜开矿，所有矿山都将迎来丰收。");
  InitNewsText2("今日宜休息，即使您不在，矿工们也会替您多挖一些金币。");
  // Index 22 gives upgrade 6249, the other ticker id with a candle value in OthersConfig.
  InitNewsText2("今日宜点灯，成就越多的人财运越旺。");
  InitNewsText2("今日宜出征，击败怪兽会带来意外之财。");
  InitNewsText2("偏财运势当头，一笔意外之财即将到手。");
  // Index 25, upgrade 6252, is the last pink line; GetNewsText2 returns an empty string from 26
  // on.
  InitNewsText2("正财运势亨通，勤劳的矿工将迎来丰厚的回报。");

  // Plain lines: 0 to 17 monster tales with an unrelated English pun, then play tips.
  InitNewsText("史莱姆最喜欢在雨后的草地上晒太阳。\n据说它们晒得越久，身体就越透亮。`史萊姆最喜歡在雨後的草地上曬太陽。\n據說牠們曬得越久，身體就越透亮。`I used to be a banker, but I lost interest.");
  // Position carries no meaning in this list, since GetNewsText draws an index at random. The \n
  // inside the Chinese forms breaks a tale over two rows, while the English pun stays on one.
  InitNewsText("两只史莱姆撞在一起，就会合成一只更大的史莱姆。\n所以矿工们从不让它们排队。`兩隻史萊姆撞在一起，就會合成一隻更大的史萊姆。\n所以礦工們從不讓牠們排隊。`I'm reading a book about anti-gravity. It's impossible to put down.");
  InitNewsText("史莱姆没有牙齿，却能吞下整块矿石。\n几天以后，它们会把磨得发亮的石头吐出来。`史萊姆沒有牙齒，卻能吞下整塊礦石。\n幾天以後，牠們會把磨得發亮的石頭吐出來。`Time flies like an arrow; fruit flies like a banana.");
  InitNewsText("史莱姆的颜色取决于它们吃过的东西。\n吃了太多铜矿的史莱姆会慢慢变成绿色。`史萊姆的顏色取決於牠們吃過的東西。\n吃了太多銅礦的史萊姆會慢慢變成綠色。`The bicycle couldn't stand up by itself because it was two tired.");
  InitNewsText("僵尸走得很慢，是因为它们总在回想自己忘了什么。\n可惜它们从来都想不起来。`殭屍走得很慢，是因為牠們總在回想自己忘了什麼。\n可惜牠們從來都想不起來。`I wondered why the ball was getting bigger, and then it hit me.");
  InitNewsText("有一只僵尸每天清晨都会准时来到矿井门口。\n没人知道它生前是不是这里的矿工。`有一隻殭屍每天清晨都會準時來到礦井門口。\n沒人知道牠生前是不是這裡的礦工。`A boiled egg every morning is hard to beat.");
  InitNewsText("僵尸和蝙蝠是多年的老朋友。\n每当僵尸迷了路，蝙蝠就会飞在前面为它带路。`殭屍和蝙蝠是多年的老朋友。\n每當殭屍迷了路，蝙蝠就會飛在前面為牠帶路。`The scarecrow won an award because he was outstanding in his field.");
  InitNewsText("蝙蝠白天倒挂在矿洞顶上睡觉。\n矿工们说，它们的鼾声能把蜡烛吹灭。`蝙蝠白天倒掛在礦洞頂上睡覺。\n礦工們說，牠們的鼾聲能把蠟燭吹滅。`I would tell you a joke about paper, but it's tearable.");
  InitNewsText("蝙蝠靠回声辨认方向。\n矿井里叮叮当当的敲镐声总让它们晕头转向。`蝙蝠靠回聲辨認方向。\n礦井裡叮叮噹噹的敲鎬聲總讓牠們暈頭轉向。`Never trust atoms; they make up everything.");
  InitNewsText("矿洞深处的蜘蛛会用银色的丝织网。\n有人说，收集这些网就能纺出一件闪亮的披风。`礦洞深處的蜘蛛會用銀色的絲織網。\n有人說，收集這些網就能紡出一件閃亮的披風。`The calendar's days are numbered.");
  InitNewsText("蜘蛛从不在同一个地方织两次网。\n它们说，好风景要留给别的蜘蛛。`蜘蛛從不在同一個地方織兩次網。\n牠們說，好風景要留給別的蜘蛛。`I'm on a seafood diet: I see food and I eat it.");
  InitNewsText("幽灵穿墙而过时会留下一阵凉风。\n到了夏天，矿工们反倒盼着它们出现。`幽靈穿牆而過時會留下一陣涼風。\n到了夏天，礦工們反倒盼著它們出現。`A pencil with no point is pointless.");
  InitNewsText("有个幽灵总在深夜里数矿车。\n它每次数到九十九就停下来，然后从头再数一遍。`有個幽靈總在深夜裡數礦車。\n它每次數到九十九就停下來，然後從頭再數一遍。`The baker quit because he couldn't make enough dough.");
  InitNewsText("兽人用石头和木头打造自己的武器。\n它们最瞧不起的就是生了锈的铁剑。`獸人用石頭和木頭打造自己的武器。\n牠們最瞧不起的就是生了鏽的鐵劍。`I can't trust stairs; they're always up to something.");
  InitNewsText("兽人部落每年都会举行一次摔跤大会。\n冠军可以在篝火旁多分到一条烤猪腿。`獸人部落每年都會舉行一次摔跤大會。\n冠軍可以在篝火旁多分到一條烤豬腿。`The tailor won his case because he had a perfect suit.");
  InitNewsText("宝箱怪会假装成一只普通的宝箱。\n它最喜欢看冒险者伸手时吓一跳的样子。`寶箱怪會假裝成一隻普通的寶箱。\n牠最喜歡看冒險者伸手時嚇一跳的樣子。`The cross-eyed teacher couldn't control his pupils.");
  InitNewsText("宝箱怪的肚子里装满了它吞下的金币。\n打败它的人常常能满载而归。`寶箱怪的肚子裡裝滿了牠吞下的金幣。\n打敗牠的人常常能滿載而歸。`The hungry clock went back four seconds.");
  InitNewsText("年幼的宝箱怪只能装成一只小木盒。\n要过好多年，它们才会长出铁箍和铜锁。`年幼的寶箱怪只能裝成一隻小木盒。\n要過好多年，牠們才會長出鐵箍和銅鎖。`Did you hear about the man hit by a can of soda? Luckily it was a soft drink.");
  // The tips, indexes 18 to 22, give the same advice in all three forms and have no line break.
  InitNewsText("矿山每秒都会产出金币，即使离开游戏也能获得离线收益。`礦山每秒都會產出金幣，即使離開遊戲也能獲得離線收益。`Mines produce gold every second, and they keep earning offline income while the game is closed.");
  InitNewsText("购买升级可以大幅提高矿山的产量，记得经常看看升级商店。`購買升級可以大幅提高礦山的產量，記得經常看看升級商店。`Upgrades greatly increase the output of your mines, so check the upgrade shop often.");
  InitNewsText("开启魔法书重新开始，可以获得魔法币，用来解锁永久的加成。`開啟魔法書重新開始，可以獲得魔法幣，用來解鎖永久的加成。`Start the magic book to begin a new run and earn magic coins for permanent bonuses.");
  InitNewsText("完成成就可以领取奖励，成就越多，部分升级的效果就越强。`完成成就可以領取獎勵，成就越多，部分升級的效果就越強。`Complete achievements to claim rewards; some upgrades grow stronger the more achievements you have.");
  InitNewsText("击杀怪兽可以提高角色等级，开宝箱可获得更高等级的装备。`擊殺怪獸可以提高角色等級，開寶箱可獲得更高等級的裝備。`Killing monsters can increase your character level, and opening equipment chests can give you higher-level equipment.");
}
