#pragma once
// The monster table: seven species and their 22 forms, the form-level and the
// card-level tables of the monster collection, and the two card flags.

#include <string_view>

#include "config/MonsterInfo.h"
#include "config/MonsterType.h"
#include "config/MonsterUnlockCard.h"
#include "config/MonsterUnlockLevel.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class MonstersConfig : public ConfigTable {
 public:
  static constexpr int kExpCardFlag = 10000000;
  static constexpr int kCoinCardFlag = 20000000;

  void Init() override;
  std::string_view TableName() const override { return "MonstersConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // One species row. exp, producePro, url (template names) and the three name
  // texts are comma lists with one entry per form.
  void InitMonsters(int id, TextForms name, std::string_view exp, std::string_view buyCoin,
                    std::string_view produceCoin, std::string_view producePro, std::string_view url, float height,
                    MonsterType monsterType, TextForms desc, TextForms accessDesc, TextForms attributeDesc,
                    std::string_view monsterFormName, std::string_view expCardName, std::string_view coinCardName);
  void InitMonsterUnlockLevel(int id, int pro, double coin);
  void InitMonsterUnlockCard(int id, int exp_pro, int coin_pro, int m1, int m2, int m3, int m4, int m5, int m6);

  const engine::OrderedMap<int, MonsterInfo>& GetMonsterInfos() const { return m_MonsterInfos; }
  const MonsterInfo* GetMonsterInfosByID(int id) const { return m_MonsterInfos.Get(id); }
  // The key of a form's saved record: species 2002, form 3 -> 200203.
  static int GetUID(int id, int idx) { return id * 100 + idx; }
  // Resets the run-time factors of every species.
  void ClearPro();
  // A species for the tutorial spawner: from the second row on, each row is taken
  // with 29 chances in 99; the first row when none is taken. The last row never comes.
  int GetMonstersRandom2() const;

  const engine::OrderedMap<int, MonsterUnlockLevel>& GetMonsterUnlockLeve() const { return m_MonsterUnlockLevel; }
  const MonsterUnlockLevel* GetMonsterUnlockLevelByID(int id) const { return m_MonsterUnlockLevel.Get(id); }
  const engine::OrderedMap<int, MonsterUnlockCard>& GetMonsterUnlockCard() const { return m_MonsterUnlockCard; }
  const MonsterUnlockCard* GetMonsterUnlockCardByID(int id) const { return m_MonsterUnlockCard.Get(id); }

  engine::OrderedMap<int, MonsterInfo> m_MonsterInfos;
  engine::OrderedMap<int, MonsterUnlockLevel> m_MonsterUnlockLevel;
  engine::OrderedMap<int, MonsterUnlockCard> m_MonsterUnlockCard;
  int m_CardFlag1 = kExpCardFlag;
  int m_CardFlag2 = kCoinCardFlag;

 private:
  void InitMonsterRows();
  void InitMonsterUnlockLevels();
  void InitMonsterUnlockCards();
};

// Whether a card flag selects the experience card, read from the hub's monster table.
bool IsExpCardFlag(int flag);
