/*
 * Serves a species row: its texts, its forms by index, and two run-time factors with a record of
 * their sources. GetAttributeDesc fills the language text with the numbers of the chosen form.
 * SetLevelPro and SetBuyPro multiply onto the current value, so Clear has to run before effects
 * are applied again, or the earlier ones count twice.
 */
#include "config/MonsterInfo.h"

#include "config/TextConfigFormat.h"
#include "toolkit/ToolsManager.h"

std::string MonsterInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string MonsterInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }

std::string MonsterInfo::GetAccessDesc() const { return ToolsManager::GetTextLanguage(AccessDesc); }

void MonsterInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void MonsterInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }

void MonsterInfo::InitAccessDesc(std::string_view str) { AccessDesc = ToolsManager::SetTextLanguage(str); }

void MonsterInfo::InitAttributeDesc(std::string_view str) { AttributeDesc = ToolsManager::SetTextLanguage(str); }

std::string MonsterInfo::GetAttributeDesc(int idx) const {
  const std::string text = ToolsManager::GetTextLanguage(AttributeDesc);
  const MonsterFormInfo* form = GetMonsterFormInfo(idx);
  // An index outside Forms gives the text with its placeholders unfilled.
  if (!form) return text;
  const std::string exp = textformat::GeneralNumber(form->Exp);
  // ProducePro is a fraction: 0.25 is shown as 25%.
  const std::string ability = textformat::GeneralNumber(form->ProducePro * 100) + "%";
  return textformat::Fill(text, {exp, ability});
}

const MonsterFormInfo* MonsterInfo::GetMonsterFormInfo(int idx) const {
  if (idx < 0 || static_cast<std::size_t>(idx) >= Forms.size()) return nullptr;
  // Points into the vector, so adding another form can invalidate it.
  return &Forms[static_cast<std::size_t>(idx)];
}

void MonsterInfo::Clear() {
  LevelPro = 1;
  BuyPro = 1;
  LevelProCount.clear();
  BuyProCount.clear();
}

namespace {

// A repeated id still multiplies the factor but keeps its first record: 1.5 and then 2 from id 7
// give a factor of 3 and a record of 1.5.
void MultiplyFactor(double& factor, engine::OrderedMap<int, double>& sources, int id, double data) {
  factor *= data;
  if (!sources.contains(id)) sources.Add(id, data);
}

// Sources 7 with 1.5 and 9 with 2 give "id:7,1.5.id:9,2.".
std::string SourcesText(const engine::OrderedMap<int, double>& sources) {
  std::string text;
  for (const auto& [id, data] : sources) text += "id:" + std::to_string(id) + "," + textformat::GeneralNumber(data) + ".";
  return text;
}

}  // namespace

void MonsterInfo::SetLevelPro(int id, double data) { MultiplyFactor(LevelPro, LevelProCount, id, data); }

void MonsterInfo::SetBuyPro(int id, double data) { MultiplyFactor(BuyPro, BuyProCount, id, data); }

std::string MonsterInfo::DebugLevelProCount() const { return SourcesText(LevelProCount); }

std::string MonsterInfo::DebugBuyProCount() const { return SourcesText(BuyProCount); }

void MonsterInfo::Describe(dump::FieldWriter& w) const {
  w("ID", ID)("Name", Name)("Desc", Desc)("AccessDesc", AccessDesc)("AttributeDesc", AttributeDesc);
  w("buyCoin", buyCoin)("produceCoin", produceCoin)("Forms", Forms)("height", height)("monsterType", monsterType);
  w("basicinjury", basicinjury)("movingSpeed", movingSpeed)("LevelPro", LevelPro)("LevelProCount", LevelProCount);
  w("BuyPro", BuyPro)("BuyProCount", BuyProCount);
}
