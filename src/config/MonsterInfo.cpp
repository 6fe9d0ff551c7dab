#include "config/MonsterInfo.h"

#include "config/TextConfigFormat.h"
#include "toolkit/ToolsManager.h"

std::string MonsterInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string MonsterInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }

std::string MonsterInfo::GetAccessDesc() const { return ToolsManager::GetTextLanguage(AccessDesc); }

std::string MonsterInfo::GetAttributeDesc(int idx) const {
  const std::string text = ToolsManager::GetTextLanguage(AttributeDesc);
  const MonsterFormInfo* form = GetMonsterFormInfo(idx);
  if (!form) return text;
  const std::string exp = textformat::GeneralNumber(form->Exp);
  const std::string ability = textformat::GeneralNumber(form->ProducePro * 100) + "%";
  return textformat::Fill(text, {exp, ability});
}

const MonsterFormInfo* MonsterInfo::GetMonsterFormInfo(int idx) const {
  if (idx < 0 || static_cast<std::size_t>(idx) >= Forms.size()) return nullptr;
  return &Forms[static_cast<std::size_t>(idx)];
}

void MonsterInfo::Clear() {
  LevelPro = 1;
  BuyPro = 1;
  LevelProCount.clear();
  BuyProCount.clear();
}

void MonsterInfo::Describe(dump::FieldWriter& w) const {
  w("ID", ID)("Name", Name)("Desc", Desc)("AccessDesc", AccessDesc)("AttributeDesc", AttributeDesc);
  w("buyCoin", buyCoin)("produceCoin", produceCoin)("Forms", Forms)("height", height)("monsterType", monsterType);
  w("basicinjury", basicinjury)("movingSpeed", movingSpeed)("LevelPro", LevelPro)("LevelProCount", LevelProCount);
  w("BuyPro", BuyPro)("BuyProCount", BuyProCount);
}
