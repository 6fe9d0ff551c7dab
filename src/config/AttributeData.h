#pragma once

// The battle values of one fighter of the challenge: a hero card or a match monster.
class AttributeData {
 public:
  double HP = 0;
  // Taken off every hit the fighter takes.
  double Defense = 0;

  // A monster species (id above 1000) starts at 100 health and no defence; a hero id changes nothing.
  void Init(int id);
  // Replaces the health (it does not add to it) and clears the defence.
  void AddHP(double hp);
  // Hero id's maximum attack against a level of monsterNum monsters.
  double GetAttackMax(int id, int monsterNum) const;
};
