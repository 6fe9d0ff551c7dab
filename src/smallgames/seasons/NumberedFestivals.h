#pragma once
// The numbered seasons whose whole rule is one roll or one drop on their list:
// the festivals roll with a fixed chance and open for a minute of production; the
// events drop at most one buff per ascension and open for ten minutes.

#include "smallgames/seasons/SeasonKinds.h"

// Halloween: a roll when the gold switch starts or is extended.
class GameFestival10013 : public seasons::RollSeason<GameFestival10013> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10013, .list = {70554, 70561}, .chance = 30};
  using RollSeason::RollSeason;
};

// Easter: a roll when the shining veil starts or is extended.
class GameFestival10014 : public seasons::RollSeason<GameFestival10014> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10014, .list = {70570, 70577}, .chance = 30};
  using RollSeason::RollSeason;
};

// Christmas: a roll when the banked auto battle is released.
class GameFestival10015 : public seasons::RollSeason<GameFestival10015> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10015, .list = {70578, 70585}, .chance = 5};
  using RollSeason::RollSeason;
};

// The random diamond event: a drop on golden-coin taps.
class GameFestival10016 : public seasons::DropSeason<GameFestival10016> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10016, .list = {70586, 70589}, .chance = 20, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The random meteor event: a drop when the carnival starts.
class GameFestival10017 : public seasons::DropSeason<GameFestival10017> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10017, .list = {70614, 70617}, .chance = 20, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The random angel event: a drop on mimics killed on the field.
class GameFestival10018 : public seasons::DropSeason<GameFestival10018> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10018, .list = {70634, 70637}, .chance = 10, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// World Bee Day: a roll on every zombie killed.
class GameFestival10021 : public seasons::RollSeason<GameFestival10021> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10021, .list = {70678, 70685}, .chance = 1};
  using RollSeason::RollSeason;
};

// The frog event: a drop on chests opened.
class GameFestival10022 : public seasons::DropSeason<GameFestival10022> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10022, .list = {70694, 70697}, .chance = 10, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The fortune-stick event: a drop on mimic chests broken.
class GameFestival10023 : public seasons::DropSeason<GameFestival10023> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10023, .list = {70706, 70709}, .chance = 20, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The moon event: a drop on zombies killed.
class GameFestival10024 : public seasons::DropSeason<GameFestival10024> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10024, .list = {70710, 70713}, .chance = 4, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The three-goats festival: a roll on every bat killed.
class GameFestival10025 : public seasons::RollSeason<GameFestival10025> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10025, .list = {70714, 70721}, .chance = 3};
  using RollSeason::RollSeason;
};

// The jellyfish event: a drop on bats killed.
class GameFestival10026 : public seasons::DropSeason<GameFestival10026> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10026, .list = {70730, 70733}, .chance = 6, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// International Dog Day: a roll on every spider killed.
class GameFestival10027 : public seasons::RollSeason<GameFestival10027> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10027, .list = {70742, 70749}, .chance = 4};
  using RollSeason::RollSeason;
};

// The cloud event: a drop on spiders killed.
class GameFestival10028 : public seasons::DropSeason<GameFestival10028> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10028, .list = {70758, 70761}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The Double Ninth Festival: a roll on every ghost killed.
class GameFestival10029 : public seasons::RollSeason<GameFestival10029> {
 public:
  static constexpr seasons::SeasonRow kRow{.page = FunType::GameFestival10029, .list = {70768, 70775}, .chance = 5};
  using RollSeason::RollSeason;
};

// The cat-lunch event: a drop on ghosts killed.
class GameFestival10030 : public seasons::DropSeason<GameFestival10030> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10030, .list = {70782, 70785}, .chance = 10, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The toast event: a drop when the gold switch starts or is extended.
class GameFestival10031 : public seasons::DropSeason<GameFestival10031> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10031, .list = {70798, 70801}, .chance = 60, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The zombie mother's blessing: a drop on zombies of form 1 killed.
class GameFestival10033 : public seasons::DropSeason<GameFestival10033> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10033, .list = {70848, 70853}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The zombie father's blessing: a drop on zombies of form 2 killed.
class GameFestival10034 : public seasons::DropSeason<GameFestival10034> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10034, .list = {70862, 70867}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The bloodthirsty zombie's blessing: a drop on zombies of form 3 killed.
class GameFestival10035 : public seasons::DropSeason<GameFestival10035> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10035, .list = {70898, 70903}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The dark bat's blessing: a drop on bats of form 1 killed.
class GameFestival10036 : public seasons::DropSeason<GameFestival10036> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10036, .list = {70914, 70919}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The bloodthirsty bat's blessing: a drop on bats of form 2 killed.
class GameFestival10037 : public seasons::DropSeason<GameFestival10037> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10037, .list = {70928, 70933}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The venom spider's blessing: a drop on spiders of form 1 killed.
class GameFestival10038 : public seasons::DropSeason<GameFestival10038> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10038, .list = {70950, 70955}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The spider queen's blessing: a drop on spiders of form 2 killed.
class GameFestival10039 : public seasons::DropSeason<GameFestival10039> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10039, .list = {70969, 70974}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The elder ghost's blessing: a drop on ghosts of form 1 killed.
class GameFestival10040 : public seasons::DropSeason<GameFestival10040> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10040, .list = {70990, 70995}, .chance = 8, .priceFactor = 10};
  using DropSeason::DropSeason;
};

// The random tarot event: a drop when the shining veil starts or is extended.
class GameFestival10041 : public seasons::DropSeason<GameFestival10041> {
 public:
  static constexpr seasons::SeasonRow kRow{
      .page = FunType::GameFestival10041, .list = {71023, 71026}, .chance = 60, .priceFactor = 10};
  using DropSeason::DropSeason;
};
