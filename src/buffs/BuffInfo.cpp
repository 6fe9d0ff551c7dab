/*
 * Turns the name and description texts into language forms when a row is filled, picks a form each
 * time one is read, and passes the row's fields to a dump writer in a fixed order.
 */
#include "buffs/BuffInfo.h"

#include "toolkit/ToolsManager.h"

void BuffInfo::InitName(std::string_view text) { Name = ToolsManager::SetTextLanguage(text); }

void BuffInfo::InitDesc(std::string_view text) { Desc = ToolsManager::SetTextLanguage(text); }

std::string BuffInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string BuffInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }

// Each call returns something callable, which lets the fields chain. All three effect and
// condition slots are passed on, Empty ones included.
void BuffInfo::Describe(dump::FieldWriter& w) const {
  w("ID", ID)("Icon", Icon)("Type", Type)("Name", Name)("Desc", Desc)("BuyCoin", BuyCoin);
  w("stratum", stratum)("group", group);
  w("EffectType", EffectType)("targetID", targetID)("targetVal", targetVal);
  w("EffectType2", EffectType2)("targetID2", targetID2)("targetVal2", targetVal2);
  w("EffectType3", EffectType3)("targetID3", targetID3)("targetVal3", targetVal3);
  w("buffUnlockType", buffUnlockType)("primaryID", primaryID)("primaryVal", primaryVal);
  w("buffUnlockType2", buffUnlockType2)("primaryID2", primaryID2)("primaryVal2", primaryVal2);
  w("buffUnlockType3", buffUnlockType3)("primaryID3", primaryID3)("primaryVal3", primaryVal3);
}
