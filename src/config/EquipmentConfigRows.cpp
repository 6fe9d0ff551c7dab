// The rows of the equipment table: the chest tables, the 66 templates and the 258
// value ranges.
#include <array>
#include <initializer_list>

#include "config/EquipmentConfig.h"

namespace {

using Q = EquipmentQualityType;

// The six slots in enumeration order, as every level lists its templates.
constexpr std::array<EquipmentType, 6> kSlots = {EquipmentType::Weapons, EquipmentType::Shield,
                                                 EquipmentType::Helmet,  EquipmentType::Armor,
                                                 EquipmentType::Belt,    EquipmentType::Boots};

// One level's template names, slots in enumeration order.
struct LevelNames {
  int level;
  std::array<StaticText, 6> names;
};

constexpr LevelNames kNames[] = {
    {1, {"新手武器`新手武器`Novice weapon", "新手法杖`新手法杖`Novice wand", "新手头盔`新手頭盔`Novice helmet",
         "新手护具`新手護具`Novice protector", "新手心情`新手心情`Novice mood", "新手行囊`新手行囊`Novice bag"}},
    {2, {"勇气武器`勇氣武器`Courage weapon", "勇气法杖`勇氣法杖`Courage wand", "勇气头盔`勇氣頭盔`Courage helmet",
         "勇气护具`勇氣護具`Courage protector", "勇气心情`勇氣心情`Courage mood", "勇气行囊`勇氣行囊`Courage bag"}},
    {3, {"稀有武器`稀有武器`Rare weapon", "稀有法杖`稀有法杖`Rare wand", "稀有头盔`稀有頭盔`Rare helmet",
         "稀有护具`稀有護具`Rare protector", "稀有心情`稀有心情`Rare mood", "稀有行囊`稀有行囊`Rare bag"}},
    {4, {"史诗武器`史詩武器`Epic weapon", "史诗法杖`史詩法杖`Epic wand", "史诗头盔`史詩頭盔`Epic helmet",
         "史诗护具`史詩護具`Epic protector", "史诗心情`史詩心情`Epic mood", "史诗行囊`史詩行囊`Epic bag"}},
    {5, {"传说武器`傳說武器`Legendary weapon", "传说法杖`傳說法杖`Legendary wand", "传说头盔`傳說頭盔`Legendary helmet",
         "传说护具`傳說護具`Legendary protector", "传说心情`傳說心情`Legendary mood", "传说行囊`傳說行囊`Legendary bag"}},
    {6, {"圣战武器`聖戰武器`Sacred weapon", "圣战法杖`聖戰法杖`Sacred wand", "圣战头盔`聖戰頭盔`Sacred helmet",
         "圣战护具`聖戰護具`Sacred protector", "圣战心情`聖戰心情`Sacred mood", "圣战行囊`聖戰行囊`Sacred bag"}},
    {7, {"极品武器`極品武器`Premium weapon", "极品法杖`極品法杖`Premium Staff", "极品头盔`極品頭盔`Premium Helmets",
         "极品护具`極品護具`Premium protective gear", "极品心情`極品心情`Premium mood",
         "极品行囊`極品行囊`Premium Luggage"}},
    {8, {"神话武器`神話武器`Mythological weapon", "神话法杖`神話法杖`Mythological staff",
         "神话头盔`神話頭盔`Mythical Helmet", "神话护具`神話護具`Mythical Protector",
         "神话心情`神話心情`Mythological mood", "神话行囊`神話行囊`Mythical Luggage"}},
    {9, {"至尊武器`至尊武器`Supreme Weapon", "至尊法杖`至尊法杖`Supreme Dharma Staff", "至尊头盔`至尊頭盔`Supreme Helmet",
         "至尊护具`至尊護具`Supreme Protector", "至尊心情`至尊心情`Supreme mood", "至尊行囊`至尊行囊`Supreme Luggage"}},
    {10, {"不朽武器`不朽武器`Immortal Weapon", "不朽法杖`不朽法杖`Immortal Dharma Staff",
          "不朽头盔`不朽头盔`Immortal Helmet", "不朽护具`不朽护具`Immortal Protector", "不朽心情`不朽心情`Immortal mood",
          "不朽行囊`不朽行囊`Immortal Luggage"}},
    {11, {"无上武器`无上武器`Supreme weapon", "无上法杖`无上法杖`The Supreme Staff", "无上头盔`无上头盔`Supreme helmet",
          "无上护具`无上护具`Supreme protective gear", "无上心情`无上心情`Supreme mood", "无上行囊`无上行囊`Supreme Bag"}},
};

constexpr StaticText kMonsterAtt = "怪兽产出收益加成{0}%`怪獸產出收益加成{0}%`Monsters drop +{0}%";
constexpr StaticText kMineAtt = "矿山产出收益加成{0}%`礦山產出收益加成{0}%`Mines are {0}% more efficient.";
constexpr StaticText kChestAtt = "宝箱生成时间缩短{0}秒`寶箱生成時間縮短{0}秒`Chest produce {0}sec sooner.";
constexpr StaticText kUpgradeAtt = "商店购买成本降低{0}%`商店購買成本降低{0}%`All upgrades are {0}% cheaper.";
constexpr StaticText kSetAtt = "【套装】装备属性效果+10%`【套裝】裝備屬性效果+10%`[Set] All Attr+10%";

StaticText Att1Of(EquipmentType type) {
  switch (type) {
    case EquipmentType::Weapons:
    case EquipmentType::Shield: return kMonsterAtt;
    case EquipmentType::Helmet:
    case EquipmentType::Armor: return kMineAtt;
    case EquipmentType::Belt: return kChestAtt;
    default: return kUpgradeAtt;
  }
}

struct Range {
  float min;
  float max;
};

// One (level, quality) pair's ranges: Shield shares those of Weapons and Armor
// those of Helmet.
struct RangeRow {
  int level;
  Q quality;
  Range weapons;
  Range helmet;
  Range belt;
  Range boots;
};

constexpr RangeRow kRanges[] = {
    {1, Q::White, {0.0001f, 0.02f}, {0.0001f, 0.01f}, {1, 3}, {0.0001f, 0.02f}},
    {1, Q::Green, {0.0201f, 0.04f}, {0.0101f, 0.02f}, {4, 6}, {0.0201f, 0.04f}},
    {1, Q::Blue, {0.0401f, 0.06f}, {0.0201f, 0.03f}, {7, 9}, {0.0401f, 0.06f}},
    // The Helmet and Armor range of this pair has its Min above its Max.
    {2, Q::White, {0.0501f, 0.06f}, {0.0301f, 0.03f}, {10, 12}, {0.0501f, 0.06f}},
    {2, Q::Green, {0.0601f, 0.07f}, {0.0301f, 0.035f}, {13, 15}, {0.0601f, 0.07f}},
    {2, Q::Blue, {0.0701f, 0.08f}, {0.0351f, 0.04f}, {16, 18}, {0.0701f, 0.08f}},
    {2, Q::Purple, {0.0801f, 0.1f}, {0.0401f, 0.05f}, {19, 21}, {0.0801f, 0.1f}},
    {3, Q::Green, {0.0801f, 0.11f}, {0.0501f, 0.055f}, {22, 24}, {0.0801f, 0.11f}},
    {3, Q::Blue, {0.1101f, 0.14f}, {0.0551f, 0.07f}, {25, 27}, {0.1101f, 0.14f}},
    {3, Q::Purple, {0.1401f, 0.17f}, {0.0701f, 0.085f}, {28, 30}, {0.1401f, 0.17f}},
    {3, Q::Gold, {0.1701f, 0.2f}, {0.0851f, 0.1f}, {31, 33}, {0.1701f, 0.2f}},
    {4, Q::Green, {0.1801f, 0.21f}, {0.1001f, 0.105f}, {34, 36}, {0.1801f, 0.21f}},
    {4, Q::Blue, {0.2101f, 0.24f}, {0.1051f, 0.12f}, {37, 39}, {0.2101f, 0.24f}},
    {4, Q::Purple, {0.2401f, 0.27f}, {0.1201f, 0.135f}, {40, 42}, {0.2401f, 0.27f}},
    {4, Q::Gold, {0.2701f, 0.3f}, {0.1351f, 0.15f}, {43, 45}, {0.2701f, 0.3f}},
    {5, Q::Blue, {0.2801f, 0.31f}, {0.1501f, 0.155f}, {46, 48}, {0.2801f, 0.31f}},
    {5, Q::Purple, {0.3101f, 0.34f}, {0.1551f, 0.17f}, {49, 51}, {0.3101f, 0.34f}},
    {5, Q::Gold, {0.3401f, 0.37f}, {0.1701f, 0.185f}, {52, 54}, {0.3401f, 0.37f}},
    {5, Q::Red, {0.3701f, 0.4f}, {0.1851f, 0.2f}, {55, 57}, {0.3701f, 0.4f}},
    {6, Q::Blue, {0.3801f, 0.41f}, {0.2001f, 0.205f}, {58, 60}, {0.3801f, 0.41f}},
    {6, Q::Purple, {0.4101f, 0.44f}, {0.2051f, 0.22f}, {61, 63}, {0.4101f, 0.44f}},
    {6, Q::Gold, {0.4401f, 0.47f}, {0.2201f, 0.235f}, {64, 66}, {0.4401f, 0.47f}},
    {6, Q::Red, {0.4701f, 0.5f}, {0.2351f, 0.25f}, {67, 69}, {0.4701f, 0.5f}},
    // From level 7 on Boots have ranges of their own.
    {7, Q::Blue, {0.4801f, 0.51f}, {0.2501f, 0.255f}, {68, 70}, {0.501f, 0.505f}},
    {7, Q::Purple, {0.5101f, 0.54f}, {0.2551f, 0.27f}, {69, 71}, {0.506f, 0.51f}},
    {7, Q::Gold, {0.5401f, 0.57f}, {0.2701f, 0.285f}, {70, 72}, {0.511f, 0.515f}},
    {7, Q::Red, {0.5701f, 0.6f}, {0.2851f, 0.3f}, {71, 73}, {0.516f, 0.52f}},
    {8, Q::Blue, {0.6001f, 0.65f}, {0.3001f, 0.35f}, {72, 74}, {0.5201f, 0.53f}},
    {8, Q::Purple, {0.6501f, 0.7f}, {0.3501f, 0.4f}, {73, 75}, {0.5301f, 0.54f}},
    {8, Q::Gold, {0.7001f, 0.75f}, {0.4001f, 0.45f}, {74, 76}, {0.5401f, 0.55f}},
    {8, Q::Red, {0.7501f, 0.8f}, {0.4501f, 0.5f}, {75, 77}, {0.5501f, 0.56f}},
    {9, Q::Blue, {0.8001f, 0.85f}, {0.5001f, 0.55f}, {76, 78}, {0.5601f, 0.57f}},
    {9, Q::Purple, {0.8501f, 0.9f}, {0.5501f, 0.6f}, {77, 79}, {0.5701f, 0.58f}},
    {9, Q::Gold, {0.9001f, 0.95f}, {0.6001f, 0.65f}, {78, 80}, {0.5801f, 0.59f}},
    {9, Q::Red, {0.9501f, 1}, {0.6501f, 0.7f}, {79, 81}, {0.5901f, 0.6f}},
    {10, Q::Blue, {1.0001f, 1.05f}, {0.7001f, 0.75f}, {82, 84}, {0.6001f, 0.61f}},
    {10, Q::Purple, {1.0501f, 1.1f}, {0.7501f, 0.8f}, {83, 85}, {0.6101f, 0.62f}},
    {10, Q::Gold, {1.1001f, 1.15f}, {0.8001f, 0.85f}, {84, 86}, {0.6201f, 0.63f}},
    {10, Q::Red, {1.1501f, 1.2f}, {0.8501f, 0.9f}, {85, 87}, {0.6301f, 0.64f}},
    {11, Q::Blue, {1.2001f, 1.25f}, {0.9001f, 0.95f}, {86, 88}, {0.6401f, 0.65f}},
    {11, Q::Purple, {1.2501f, 1.3f}, {0.9501f, 1}, {87, 89}, {0.6501f, 0.66f}},
    {11, Q::Gold, {1.3001f, 1.35f}, {1.0001f, 1.05f}, {88, 90}, {0.6601f, 0.67f}},
    {11, Q::Red, {1.3501f, 1.4f}, {1.0501f, 1.1f}, {89, 91}, {0.6701f, 0.68f}},
};

Range RangeOf(const RangeRow& row, EquipmentType type) {
  switch (type) {
    case EquipmentType::Weapons:
    case EquipmentType::Shield: return row.weapons;
    case EquipmentType::Helmet:
    case EquipmentType::Armor: return row.helmet;
    case EquipmentType::Belt: return row.belt;
    default: return row.boots;
  }
}

}  // namespace

void EquipmentConfig::InitLevelTables() {
  const int common[] = {1000, 2000, 3000, 4500, 6750, 10125, 10500, 10850, 11100, 11320, 11480};
  const int rare[] = {10, 40, 160, 640, 2560, 10240, 11040, 11800, 12500, 13150, 13700};
  for (int bracket = 1; bracket <= 11; ++bracket) {
    m_EquipmentLevelPro1.Add(bracket, common[bracket - 1]);
    m_EquipmentLevelPro2.Add(bracket, rare[bracket - 1]);
  }
}

void EquipmentConfig::InitQualityTables() {
  // Each item level lists its qualities from the lowest one on. The common chest
  // never reaches the last listed quality, the rare chest never the first two.
  auto level = [this](int itemLevel, Q first, std::initializer_list<int> common, std::initializer_list<int> rare) {
    auto& commonRow = m_EquipmentQualityPro1[itemLevel];
    auto& rareRow = m_EquipmentQualityPro2[itemLevel];
    int quality = engine::EnumInt(first);
    for (auto c = common.begin(), r = rare.begin(); c != common.end(); ++c, ++r, ++quality) {
      commonRow.Add(static_cast<Q>(quality), *c);
      rareRow.Add(static_cast<Q>(quality), *r);
    }
  };
  level(1, Q::White, {5000, 10000, 10000}, {0, 0, 10000});
  level(2, Q::White, {4500, 9000, 10000, 10000}, {0, 0, 3000, 10000});
  for (int itemLevel : {3, 4}) level(itemLevel, Q::Green, {4500, 9000, 10000, 10000}, {0, 0, 3000, 10000});
  for (int itemLevel = 5; itemLevel <= 11; ++itemLevel)
    level(itemLevel, Q::Blue, {4500, 9000, 10000, 10000}, {0, 0, 3000, 10000});
}

void EquipmentConfig::InitEquipmentRows() {
  m_EquipmentInfos.reserve(std::size(kNames) * kSlots.size());
  for (const LevelNames& row : kNames)
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot)
      InitEquipments(row.level, kSlots[slot], row.names[slot], Att1Of(kSlots[slot]), kSetAtt);
}

void EquipmentConfig::InitAttributeRows() {
  m_EquipmentAttribute.reserve(std::size(kRanges) * kSlots.size());
  for (EquipmentType type : kSlots)
    for (const RangeRow& row : kRanges) {
      const Range range = RangeOf(row, type);
      InitAttribute(row.level, row.quality, type, range.min, range.max, 0);
    }
}
