// The twenty tier labels, tier 1 to 20. They share one description and colour.
#include "buffs/BuffsConfig.h"

namespace {

// The backticks part the Simplified Chinese, Traditional Chinese and English forms, in that order.
// Each form must keep {0}, where HierarchyLabelInfo::GetDesc puts the number: 1.5 reads "Extra
// X1.5 times output".
constexpr const char* kTierDesc = "额外x{0}倍产出`額外x{0}倍產出`Extra X{0} times output";
// Red, green, blue and alpha on a 0 to 255 scale, so the last number makes the colour fully
// opaque.
constexpr const char* kTierColor = "148,185,0,255";

}  // namespace

// The tier number is passed explicitly and runs from 1 to 20 without a gap, so a further tier
// needs its own call here. Each name holds its three forms in the same order as the description;
// text moved across a backtick would count as another language.
void BuffsConfig::InitTierLabels() {
  InitHierarchyLabelInfos(1, "阶层：透明`階層：透明`Tier: Transparent", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(2, "阶层：白色`階層：白色`Tier: White", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(3, "阶层：青色`階層：青色`Tier: Turquoise", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(4, "阶层：绿色`階層：綠色`Tier: Green", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(5, "阶层：黄色`階層：黃色`Tier: Yellow", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(6, "阶层：粉色`階層：粉色`Tier: Pink", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(7, "阶层：蓝色`階層：藍色`Tier: Blue", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(8, "阶层：橘色`階層：橘色`Tier: Orange", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(9, "阶层：咖色`階層：咖色`Tier: Coffee", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(10, "阶层：紫色`階層：紫色`Tier: Purple", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(11, "阶层：红色`階層：紅色`Tier: Red", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(12, "阶层：绿茶`階層：綠茶`Tier: Green tea", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(13, "阶层：巧克力豆`階層：巧克力豆`Tier: Chocolate beans", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(14, "阶层：彩色`階層：彩色`Tier: Colour", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(15, "阶层：玫瑰`階層：玫瑰`Tier: Rose", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(16, "阶层：玉石`階層：玉石`Tier: Jade", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(17, "阶层：萤火虫`階層：萤火虫`Tier: Firefly", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(18, "阶层：柠檬水`階層：柠檬水`Tier: Lemonade", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(19, "阶层：薰衣草`階層：薰衣草`Tier: lavender", kTierDesc, kTierColor);
  InitHierarchyLabelInfos(20, "阶层：金盏花`階層：金盏花`Tier: marigold", kTierDesc, kTierColor);
}
