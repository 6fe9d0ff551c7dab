#pragma once
// The shared sprites of the views, keyed by file name: button frames with their
// hover and pressed states, bar fills, common item icons, card and equipment
// frames, the devil's-eye icons and the banners. A sprite that exists once per
// language is stored under "<language>_<name>" and found through its bare name.

#include <string>
#include <string_view>

#include "config/EquipmentQualityType.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

class IconConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "IconConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Loads the sprite at url + name and keeps it (null when missing) under name.
  void InitIcons(std::string_view url, std::string_view name);

  // The sprite of key, else of the current language's variant "<Language>_key";
  // null when neither exists.
  const engine::Sprite* GetIconsByKey(std::string_view key) const;

  // The frame colour of an equipment quality, White to Red, from its hex text
  // RRGGBB; transparent black for any other value. The views take their quality
  // colours from the toolkit instead.
  static engine::Color GetQualityColor(EquipmentQualityType type);
  // An opaque colour from six hex digits RRGGBB ("#" before them allowed);
  // transparent black for any other text.
  static engine::Color ColorFromHex(std::string_view hex);

  engine::OrderedMap<std::string, const engine::Sprite*> m_Icons;
};
