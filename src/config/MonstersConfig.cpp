/*
 * Builds the monster table and the two level tables of the collection, and decides for the other
 * monster classes which card a flag means. InitMonsters reads parallel comma lists in step and
 * makes one form per template, while the level builders add their rows through
 * InitMonsterUnlockLevel and InitMonsterUnlockCard. Species rows also carry run-time factors, so
 * the table keeps changing after Init and ClearPro puts those factors back.
 */
#include "config/MonstersConfig.h"

#include <string>
#include <utility>

#include "config/GameConfig.h"
#include "config/TableNumber.h"
#include "platform/engine/Resources.h"
#include "toolkit/InPlaceText.h"
#include "toolkit/TextConcat.h"
#include "toolkit/TextSplit.h"
#include "toolkit/ToolsManager.h"

bool IsExpCardFlag(int flag) {
  // While the hub or its monster table does not exist, the constant is used; it is also the
  // default of m_CardFlag1, so both paths agree unless that field is changed.
  const int expFlag = GameConfig::Instance && GameConfig::Instance->m_MonstersConfig
                          ? GameConfig::Instance->m_MonstersConfig->m_CardFlag1
                          : MonstersConfig::kExpCardFlag;
  return flag == expFlag;
}

void MonstersConfig::Init() {
  InitMonsterRows();
  InitMonsterUnlockLevels();
  InitMonsterUnlockCards();
}

void MonstersConfig::InitMonsters(int id, TextForms name, std::string_view exp, std::string_view buyCoin,
                                  std::string_view produceCoin, std::string_view producePro, std::string_view url,
                                  float height, MonsterType monsterType, TextForms desc, TextForms accessDesc,
                                  TextForms attributeDesc, std::string_view monsterFormName,
                                  std::string_view expCardName, std::string_view coinCardName) {
  MonsterInfo info;
  info.ID = id;
  info.Name = std::move(name);
  info.Desc = std::move(desc);
  info.AccessDesc = std::move(accessDesc);
  info.AttributeDesc = std::move(attributeDesc);
  info.produceCoin = ParseTableNumber(produceCoin);
  info.buyCoin = ParseTableNumber(buyCoin);
  info.height = height;
  info.monsterType = monsterType;

  // The url list alone decides the number of forms; surplus entries in the other lists are not
  // read.
  toolkit::PieceReader urls(url, ','), formNames(monsterFormName, ','), producePros(producePro, ','),
      exps(exp, ','), expCardNames(expCardName, ','), coinCardNames(coinCardName, ',');
  // Every per-form list has one entry per template; a short list is a content error and throws.
  for (int i = 0; !urls.Done(); ++i) {
    // Species 2002, form 3 gives Art/Monsters/2002_3, and its experience card
    // Art/UnlockCard/2002_3_10000000. Changing a card flag therefore also changes which card
    // sprites are loaded.
    toolkit::InPlaceText<64> icon{"Art/Monsters/"};
    icon << id << "_" << i;
    toolkit::InPlaceText<64> expCard{"Art/UnlockCard/"};
    expCard << id << "_" << i << "_" << m_CardFlag1;
    toolkit::InPlaceText<64> coinCard{"Art/UnlockCard/"};
    coinCard << id << "_" << i << "_" << m_CardFlag2;
    MonsterFormInfo f;
    f.goPath = toolkit::Concat({"Prefabs/Monsters/", urls.Next()});
    f.go = engine::Resources::LoadTemplate(f.goPath);
    f.Icon = engine::Resources::LoadSprite(icon);
    f.IconExpCard = engine::Resources::LoadSprite(expCard);
    f.IconCoinCard = engine::Resources::LoadSprite(coinCard);
    f.InitNameExpCard(expCardNames.Next());
    f.InitNameCoinCard(coinCardNames.Next());
    f.ProducePro = ParseTableNumber(producePros.Next());
    f.Exp = ParseTableNumber(exps.Next());
    f.InitName(formNames.Next());
    // Appending in list order makes i the form index that GetMonsterFormInfo expects and that the
    // icon names contain.
    info.InitMonsterFormInfo(std::move(f));
  }
  // The row is added only after its forms are complete, so a list that throws leaves no partial
  // species in the table.
  m_MonsterInfos.Add(id, std::move(info));
}

void MonstersConfig::InitMonsterUnlockLevel(int id, int pro, double coin) {
  m_MonsterUnlockLevel.Add(id, MonsterUnlockLevel{pro, coin});
}

void MonstersConfig::InitMonsterUnlockCard(int id, int exp_pro, int coin_pro, int m1, int m2, int m3, int m4, int m5,
                                           int m6) {
  MonsterUnlockCard card{exp_pro, coin_pro, {}};
  card.MonsterCardNum.reserve(6);
  card.MonsterCardNum.Add(2001, m1);
  card.MonsterCardNum.Add(2002, m2);
  card.MonsterCardNum.Add(2003, m3);
  card.MonsterCardNum.Add(2004, m4);
  card.MonsterCardNum.Add(2005, m5);
  // The ids are not consecutive: the sixth count belongs to 2009. Card level 10 stores 10, 20, 40,
  // 60, 80 and 100 fragments.
  card.MonsterCardNum.Add(2009, m6);
  m_MonsterUnlockCard.Add(id, std::move(card));
}

void MonstersConfig::ClearPro() {
  for (auto& [id, info] : m_MonsterInfos) info.Clear();
}

int MonstersConfig::GetMonstersRandom2() const {
  const auto count = static_cast<std::ptrdiff_t>(m_MonsterInfos.size());
  // 0 means no species, as an empty table has no first row to fall back on.
  if (count == 0) return 0;
  // Rows are tried in order, so earlier ones win more often: with seven species the second row
  // comes up about 29% of the time and the third 21%. All five draws miss in about 18%, which goes
  // to the first row. With one or two rows the loop does not run.
  for (std::ptrdiff_t position = 1; position < count - 1; ++position)
    if (ToolsManager::GetRandom(1, 100) < 30) return m_MonsterInfos.AtIndex(position)->first;
  return m_MonsterInfos.AtIndex(0)->first;
}

void MonstersConfig::DumpRows(const dump::RowSink& sink) const {
  // The three lists share one sink and their ids overlap, since level 5 is a key in both level
  // tables; the List field tells the rows apart.
  auto dumpList = [&](std::string_view list, const auto& rows) {
    for (const auto& [id, row] : rows) {
      dump::FieldWriter w;
      w("List", list);
      row.Describe(w);
      sink(dump::ToValue(id), w.fields);
    }
  };
  dumpList("m_MonsterInfos", m_MonsterInfos);
  dumpList("m_MonsterUnlockLevel", m_MonsterUnlockLevel);
  dumpList("m_MonsterUnlockCard", m_MonsterUnlockCard);
}

// One row holds both bonuses, and they grow at different rates: level 61 gives 93 for the
// experience card and 72 for the gold card.
int MonsterUnlockCard::GetPro(int flag) const { return IsExpCardFlag(flag) ? ExpPro : CoinPro; }
