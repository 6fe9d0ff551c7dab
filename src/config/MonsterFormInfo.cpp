/*
 * Turns a form's stored texts and card art into what the screens show. The Init methods convert a
 * table string into language forms through ToolsManager, and the getters pick the current language
 * on each call. The card getters all choose through IsExpCardFlag, so one flag value decides name,
 * icon and description together. GetDescCard also needs the GameConfig hub and its text table to
 * exist already.
 */
#include "config/MonsterFormInfo.h"

#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "config/TextConfig.h"
#include "toolkit/ToolsManager.h"

std::string MonsterFormInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

void MonsterFormInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void MonsterFormInfo::InitNameExpCard(std::string_view str) { NameExpCard = ToolsManager::SetTextLanguage(str); }

void MonsterFormInfo::InitNameCoinCard(std::string_view str) { NameCoinCard = ToolsManager::SetTextLanguage(str); }

std::string MonsterFormInfo::GetNameCard(int flag) const {
  return ToolsManager::GetTextLanguage(IsExpCardFlag(flag) ? NameExpCard : NameCoinCard);
}

const engine::Sprite* MonsterFormInfo::GetIconCard(int flag) const {
  return IsExpCardFlag(flag) ? IconExpCard : IconCoinCard;
}

std::string MonsterFormInfo::GetDescCard(int flag, std::string_view name) const {
  const TextType text = IsExpCardFlag(flag) ? TextType::WPText40 : TextType::WPText41;
  return GameConfig::Instance->m_TextConfig->GetText(text, name, name);
}

void MonsterFormInfo::Describe(dump::FieldWriter& w) const {
  // The template is written as its path, or as null when it did not load, so a dump shows missing
  // resources.
  w("go", go ? &goPath : nullptr)("Name", Name)("Icon", Icon)("ProducePro", ProducePro)("Exp", Exp);
  w("NameExpCard", NameExpCard)("NameCoinCard", NameCoinCard)("IconExpCard", IconExpCard)("IconCoinCard", IconCoinCard);
}
