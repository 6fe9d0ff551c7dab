/*
 * Holds the hero and quality tables and applies the hero upgrades to the player's save. Init fills
 * the tables; after that the methods join a table row with the player's record of the same hero to
 * work out combat values and prices. An upgrade checks its limits, takes the price and only then
 * raises the level, and where mine output depends on that level it has production recalculated.
 * Without a player or a record, values come out as 0 and upgrades are refused.
 */
#include "config/RolesConfig.h"

#include <cmath>
#include <string>

#include "config/TextType.h"
#include "core/state/UserControl.h"
#include "toolkit/Balances.h"
#include "toolkit/Rounding.h"
#include "toolkit/ToolsManager.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// LvUpQuality refuses at this level, so the dearest step is the one from 34 to 35.
constexpr int kMaxQualityLevel = 35;
constexpr int kMaxAttributeLevel = 150;

SavedData* Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }

RolesData* Record(int id) { return UserControl::Instance ? UserControl::Instance->GetRoleDatasByID(id) : nullptr; }

// The error toast of an upgrade refused for a short stock; nothing in scenes without a UI root.
void ShowShortStock(TextType text) {
  if (TipsView* tips = UIControl::CurrentTipsView()) tips->ShowInformation(TextType::InformationErrorTitle, text, 2);
}

// Takes cost from stock when the stock covers it; otherwise shows the shortage toast.
bool Pay(double& stock, double cost, TextType shortage) {
  // True means the price is already gone from the stock, so the caller must raise the level
  // straight away.
  if (toolkit::TakeFromBalance(stock, cost, "a hero's price")) return true;
  ShowShortStock(shortage);
  return false;
}

}  // namespace

void RolesConfig::Init() {
  InitRoleRows();
  InitQualityRows();
}

void RolesConfig::InitRoles(int id, std::string_view name, TalentType type, double talentTypePro,
                            std::string_view channelDesc, std::string_view url) {
  RolesInfo info;
  info.ID = id;
  info.InitName(name);
  info.InitChannelDesc(channelDesc);
  info.type = type;
  info.typePro = talentTypePro;
  info.Icon = engine::Resources::LoadSprite("Art/Roles/" + std::to_string(id));
  info.Image = engine::Resources::LoadSprite("Art/Roles/" + std::to_string(id) + "_image");
  info.CharacterTemplatePath = "Prefabs/Roles/Character Preset/" + std::string(url);
  info.CharacterTemplate = engine::Resources::LoadTemplate(info.CharacterTemplatePath);
  m_RoleInfos.Add(id, std::move(info));
}

// The running sum is taken as given, so changing one row's pro means changing sum_pro in that row
// and all later ones.
void RolesConfig::InitRoleQualityInfo(int lv, int pro, int sum_pro) {
  m_RoleQualityInfo.Add(lv, RoleQualityInfo{lv, pro, sum_pro});
}

// Attack, health and defence share the factors a, q and m and the level. With L 11, AL 1 and QL 0
// they are 1.01, 1 and 2, so AttackMin is 1.01 * 2 * 16 * 11 = 355.52 before rounding.
double RolesConfig::ComputeAttributeRole(int id, AttributeDataType type, int monsterNum) const {
  const RolesData* record = Record(id);
  const RolesInfo* info = GetRoleInfosByID(id);
  if (!record || !info) return 0;
  const double a = record->AL * 0.01 + 1;
  const double q = std::pow(1.1, record->QL);
  const double m = GetRoleLevelUpNode2(record->L);
  double value = 0;
  switch (type) {
    case AttributeDataType::AttackMin:
      value = a * q * m * 16 * record->L;
      break;
    case AttributeDataType::AttackMax:
      // Only this case uses monsterNum, which must be above 0, and a random factor, so two calls
      // can give different results.
      value = a * q * m * 16 * record->L / monsterNum * ToolsManager::GetRandom(1.0f, 1.2f);
      break;
    case AttributeDataType::HP:
      value = a * q * m * 96 * record->L;
      break;
    case AttributeDataType::Defense:
      value = a * q * m * 3 * record->L;
      break;
    case AttributeDataType::Talent:
      // Talents grow with the attribute level alone; hero level and quality do not count.
      value = a * info->typePro;
      break;
  }
  return toolkit::RoundHalfEven(value, 5);
}

bool RolesConfig::GetRoleLevelUpNode(int currentLevel) {
  // Breakthroughs are at 10, 25, 50, 75 and so on. The test for above 10 keeps level 0 out, as 0 %
  // 25 is 0 too.
  return currentLevel == 10 || (currentLevel > 10 && currentLevel % 25 == 0);
}

double RolesConfig::GetRoleLevelUpNode2(int currentLevel) {
  if (currentLevel <= 10) return 1;
  if (currentLevel == 11) return 2;
  // Integer division makes bands of 25 levels: 12 to 25 give 2, 26 to 50 give 4. Level 226 gives
  // 2^10 here, and the next step multiplies it by 2^2 to 4096.
  double multiplier = std::pow(2.0, (currentLevel - 1) / 25 + 1);
  // From level 226 on every band of 25 levels grows faster.
  if (currentLevel >= 226) multiplier *= std::pow(2.0, (currentLevel - 176) / 25);
  return multiplier;
}

int RolesConfig::GetRoleLevelUpNodeShow(int currentLevel) { return currentLevel <= 200 ? 2 : 4; }

double RolesConfig::GetLvUpNum(int flag, int id) const {
  const RolesData* record = Record(id);
  if (!record) return 0;
  const double growth = std::pow(1.07, record->L - 1);
  // Flag 1 is the blue potion price, starting at 40; any other flag is the green one, starting at
  // 5.
  return std::floor(growth * (flag == 1 ? 40 : 5));
}

bool RolesConfig::LvUp(int id) const {
  RolesData* record = Record(id);
  if (!record) return false;
  SavedData& save = *Save();
  // A breakthrough costs green potions, every other level blue ones.
  const bool paid = GetRoleLevelUpNode(record->L) ? Pay(save.GreenPotion2, GetLvUpNum(2, id), TextType::WPText140)
                                                  : Pay(save.BluePotion2, GetLvUpNum(1, id), TextType::WPText141);
  if (!paid) return false;
  ++record->L;
  return true;
}

int RolesConfig::GetLvUpQualityNum(int id) const {
  const RolesData* record = Record(id);
  if (!record) return 0;
  // QL / 6 is an integer division, so the price holds for six levels and then grows fivefold: 8
  // for levels 0 to 5, 40 for 6 to 11.
  return static_cast<int>(8 * std::pow(5, record->QL / 6));
}

void RolesConfig::AddLvUpQualityNum(int id, int tmp) const {
  if (RolesData* record = Record(id)) record->FT += tmp;
}

void RolesConfig::AddLvUpNum(int flag, double tmp) const {
  SavedData* save = Save();
  if (!save) return;
  toolkit::AddToBalance(flag == 1 ? save->BluePotion2 : save->GreenPotion2, std::floor(tmp), "potions");
}

void RolesConfig::AddLvUpAttributeNum(double tmp) const {
  if (SavedData* save = Save()) toolkit::AddToBalance(save->Ham, std::floor(tmp), "ham");
}

bool RolesConfig::LvUpQuality(int id) const {
  RolesData* record = Record(id);
  if (!record || record->QL >= kMaxQualityLevel) return false;
  const int cost = GetLvUpQualityNum(id);
  if (record->FT < cost) {
    ShowShortStock(TextType::WPText139);
    return false;
  }
  record->FT -= cost;
  ++record->QL;
  // Quality rows from 13 on add mine output.
  const RoleQualityInfo* row = GetRoleQualityInfoByLv(record->QL);
  if (row && row->Pro > 0) UserControl::Instance->CalcBuildingsProduce(0);
  return true;
}

double RolesConfig::GetLvUpAttributeNum(int id) const {
  const RolesData* record = Record(id);
  if (!record) return 0;
  // Starts at 100 for level 1, then 150 and 225.
  return std::floor(std::pow(1.5, record->AL - 1) * 100);
}

bool RolesConfig::LvUpAttribute(int id) const {
  SavedData* save = Save();
  if (!save) return false;
  if (save->Ham <= 0) {
    ShowShortStock(TextType::WPText142);
    return false;
  }
  RolesData* record = Record(id);
  if (!record || record->AL >= kMaxAttributeLevel) return false;
  if (!Pay(save->Ham, GetLvUpAttributeNum(id), TextType::WPText142)) return false;
  ++record->AL;
  // The attribute level raises the talents, and gold talents raise production.
  UserControl::Instance->CalcBuildingsProduce(0);
  return true;
}

// Gives the last open position, counted from 0: one hero is open below battle level 3, two below
// 10, ten from there on. GetUlock holds the same thresholds, so change both together.
int RolesConfig::GetUlockNode() {
  const SavedData* save = Save();
  const int level = save ? save->BattleDatas.L : 1;
  if (level < 3) return 0;
  if (level < 10) return 1;
  return 9;
}

int RolesConfig::GetUlock(int i) {
  if (i < 2) return 3;
  if (i <= 9) return 10;
  return 0;
}

std::vector<int> RolesConfig::OpenOwnedRoles() {
  std::vector<int> ids;
  SavedData* save = Save();
  if (!save) return ids;
  const int lastOpen = GetUlockNode();
  int position = 0;
  for (const auto& [id, record] : save->RoleDatas) {
    // The position counts unowned heroes too, so owning fewer does not open later ones.
    if (position++ > lastOpen) break;
    if (UserControl::Instance->CheckRoleState(id)) ids.push_back(id);
  }
  return ids;
}

void RolesConfig::CombatAttNum() const {
  SavedData* save = Save();
  if (!save) return;
  save->CombatAttNum = 0;
  // AttackMin has no random factor, so the same save gives the same sum each time.
  for (int id : OpenOwnedRoles()) save->CombatAttNum += ComputeAttributeRole(id, AttributeDataType::AttackMin, 1);
}

void RolesConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [id, info] : m_RoleInfos) {
    dump::FieldWriter w;
    w("List", "m_RoleInfos");
    info.Describe(w);
    sink(dump::ToValue(id), w.fields);
  }
  for (const auto& [lv, quality] : m_RoleQualityInfo) {
    dump::FieldWriter w;
    w("List", "m_RoleQualityInfo");
    quality.Describe(w);
    sink(dump::ToValue(lv), w.fields);
  }
}
