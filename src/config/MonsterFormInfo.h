#pragma once
// One form of a monster species: what a kill of it is worth, its template and
// icon, and its two collection cards.

#include <string>
#include <string_view>

#include "config/TableDump.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class MonsterFormInfo {
 public:
  // The spawnable object; null when the resource is missing.
  const engine::ObjectBuilder* go = nullptr;
  TextForms Name;
  const engine::Sprite* Icon = nullptr;
  // Share of the mines' output per second that one kill pays, before bonuses.
  double ProducePro = 0;
  // Hero experience per kill, before the experience-card bonus.
  double Exp = 0;
  TextForms NameExpCard;
  TextForms NameCoinCard;
  const engine::Sprite* IconExpCard = nullptr;
  const engine::Sprite* IconCoinCard = nullptr;
  // The path go was loaded from, so the table dump can name it.
  std::string goPath;

  std::string GetName() const;
  void InitName(std::string_view str);
  void InitNameExpCard(std::string_view str);
  void InitNameCoinCard(std::string_view str);
  // The experience card for the experience-card flag, the gold card for any other flag.
  std::string GetNameCard(int flag) const;
  const engine::Sprite* GetIconCard(int flag) const;
  // The card's description with both placeholders filled with name.
  std::string GetDescCard(int flag, std::string_view name) const;

  void Describe(dump::FieldWriter& w) const;
};
