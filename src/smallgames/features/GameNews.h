#pragma once
// The two news tickers of the base bar. GameNews types a random news line every
// 13 game seconds and, once its inherit node is bought, now and then a green
// lucky line that offers one of its 26 buffs; GameNews2 adds pink fortune lines
// offering its own 26. A tap on an offer unlocks the buff in the buff shop. The
// two are one design (NewsTicker) with the constants of their row (NewsRow).

#include <array>
#include <string>
#include <vector>

#include "config/FunType.h"
#include "config/TextType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "smallgames/core/SmallGame.h"
#include "smallgames/core/UpgradeType.h"

class GameConfig;
class NewsConfig;

// What sets one ticker apart from the other.
struct NewsRow {
  int gameID = 0;
  // Bought, it switches the offers on.
  int offerNode = 0;
  // The ticker's buffs, first to last.
  int firstBuff = 0;
  int lastBuff = 0;
  // The offer chance field of the table hub (an offer when a draw of 0 to 99 is
  // at most it), and the node that raises it by 2 at every start-up.
  int GameConfig::*chance = nullptr;
  int chanceNode = 0;
  // The coloured line of the buff at a place of the list.
  std::string (NewsConfig::*offerLine)(int idx) const = nullptr;
  // A random plain line when no offer comes; without, the ticker is left alone.
  bool plainLines = false;
  FunType page = FunType::Empty;
  // The page's texts: the function block, the list's description, the counter.
  TextType functionText = TextType::Empty;
  TextType listText = TextType::Empty;
  TextType counterText = TextType::Empty;
  // Bought, it keeps the ticker's bought buffs through an ascension, except two.
  int keepNode = 0;
  std::array<int, 2> neverKept{};
};

class NewsTicker : public SmallGame {
 public:
  explicit NewsTicker(const NewsRow& row);

  // At each load of "Main": the locked-buff flag, the offers, the activity entry
  // and, with the chance node bought, 2 more on the chance field.
  void Start();
  // Once per game second in StartGame: every 13 s a line on the ticker.
  void Update();
  // A tap on the ticker: task progress, the count, a new plain line, and the
  // offered buff (0: none) unlocked when it is still locked.
  void OnClickNews(int buffID);
  // Marks that a buff of the ticker is still locked (never cleared).
  void CheckBuffAllBuy();
  // The ticker's buffs still locked, in list order.
  std::vector<int> GetBuffAllBuy() const;
  const engine::OrderedMap<int, UpgradeType>& GetUpgrade() const { return m_Upgrade; }
  bool IsOpen() const { return m_AddBuff; }
  void OnClick();
  // Adds the activity entry and answers it.
  engine::GameObject* OnStart();
  const NewsRow& Row() const { return *m_Row; }

  bool m_AddBuff = false;
  engine::OrderedMap<int, UpgradeType> m_Upgrade;
  bool m_BuffsNotBuy = false;
  int m_RefreahTimer = 13;

 private:
  const NewsRow* m_Row;
};

class GameNews : public NewsTicker {
 public:
  static const NewsRow kRow;
  GameNews() : NewsTicker(kRow) {}
};

class GameNews2 : public NewsTicker {
 public:
  static const NewsRow kRow;
  GameNews2() : NewsTicker(kRow) {}
};
