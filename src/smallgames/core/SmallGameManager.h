#pragma once
// The owner of every small game for the whole run of the app. The player state
// creates it once, when the server's user record arrives, and keeps it across
// every scene load. Each load of "Main" starts the members (Init) in a fixed
// order, the game-second tick updates some of them in StartGame (Update), and the
// novice-task card unlocks a few through Fun.
//
// The members are reached through their typed properties, in the table's order.
// Each walk is written as the whole order of the table, every member with its
// step (the store's MinCurrency is never started).

#include <memory>
#include <string_view>
#include <vector>

#include "config/FunType.h"
#include "platform/engine/GameObject.h"
#include "smallgames/features/Choosers.h"
#include "smallgames/features/GameCandyBar.h"
#include "smallgames/features/GameChestMonster.h"
#include "smallgames/features/GameDevilsEye.h"
#include "smallgames/features/GameNews.h"
#include "smallgames/features/GamePositiveEnergy.h"
#include "smallgames/features/GameResearch.h"
#include "smallgames/features/MinGameAD.h"
#include "smallgames/features/MinGameAnger.h"
#include "smallgames/features/MinGameAutoBattle.h"
#include "smallgames/features/MinGameCarnival.h"
#include "smallgames/features/MinGameChest.h"
#include "smallgames/features/MinGameDailyRewards.h"
#include "smallgames/features/MinGameDoubleSpeed.h"
#include "smallgames/features/MinGameMatch.h"
#include "smallgames/features/MinGameMedal.h"
#include "smallgames/features/MinGameMonsters.h"
#include "smallgames/features/PlainTopBarGames.h"
#include "smallgames/features/TimedBoosts.h"
#include "smallgames/seasons/Seasons.h"

class SmallGameManager {
 public:
  // One place of a walk: the member's property name and its call.
  struct Step {
    std::string_view member;
    void (*run)(SmallGameManager& manager) = nullptr;
  };

  // Creates the members in the table's creation order; their constructors may
  // read the save.
  SmallGameManager();

  // The members' start-up at a load of "Main".
  void Init();
  // The members' per-second step, in StartGame only.
  void Update();
  // The feature a completed novice task unlocks: the golden-coin popups, research
  // and the news ticker (GameDevilsEye, GameResearch, GameNews) add their activity
  // entry and answer it; every other type does nothing and answers null.
  engine::GameObject* Fun(FunType type);

  // The walks of Init and Update, every member of the table in order.
  static const std::vector<Step>& StartOrder();
  static const std::vector<Step>& UpdateOrder();
  // The members each walk calls, in order.
  static std::vector<std::string_view> Called(const std::vector<Step>& walk);

  std::unique_ptr<GameNews> News;
  std::unique_ptr<GameNews2> News2;
  std::unique_ptr<GameCandyBar> CandyBar;
  std::unique_ptr<GameDevilsEye> DevilsEye;
  std::unique_ptr<GameBG> Bg;
  std::unique_ptr<GameMusic> Music;
  std::unique_ptr<GameChristmas> Christmas;
  std::unique_ptr<GameEaster> Easter;
  std::unique_ptr<GameValentinesDay> ValentinesDay;
  std::unique_ptr<GameHalloween> Halloween;
  std::unique_ptr<GameBusinessFestival> BusinessFestival;
  std::unique_ptr<GameLaborDay> LaborDay;
  std::unique_ptr<GameChildrenDay> ChildrenDay;
  std::unique_ptr<GameDuanFestival> DuanFestival;
  std::unique_ptr<GameElectronicFestival> ElectronicFestival;
  std::unique_ptr<GameFestival10013> Festival10013;
  std::unique_ptr<GameFestival10014> Festival10014;
  std::unique_ptr<GameFestival10015> Festival10015;
  std::unique_ptr<GameFestival10016> Festival10016;
  std::unique_ptr<GameFestival10017> Festival10017;
  std::unique_ptr<GameFestival10018> Festival10018;
  std::unique_ptr<GameFestival10019> Festival10019;
  std::unique_ptr<GameFestival10020> Festival10020;
  std::unique_ptr<GameFestival10021> Festival10021;
  std::unique_ptr<GameFestival10022> Festival10022;
  std::unique_ptr<GameFestival10023> Festival10023;
  std::unique_ptr<GameFestival10024> Festival10024;
  std::unique_ptr<GameFestival10025> Festival10025;
  std::unique_ptr<GameFestival10026> Festival10026;
  std::unique_ptr<GameFestival10027> Festival10027;
  std::unique_ptr<GameFestival10028> Festival10028;
  std::unique_ptr<GameFestival10029> Festival10029;
  std::unique_ptr<GameFestival10030> Festival10030;
  std::unique_ptr<GameFestival10031> Festival10031;
  std::unique_ptr<GameFestival10032> Festival10032;
  std::unique_ptr<GameFestival10033> Festival10033;
  std::unique_ptr<GameFestival10034> Festival10034;
  std::unique_ptr<GameFestival10035> Festival10035;
  std::unique_ptr<GameFestival10036> Festival10036;
  std::unique_ptr<GameFestival10037> Festival10037;
  std::unique_ptr<GameFestival10038> Festival10038;
  std::unique_ptr<GameFestival10039> Festival10039;
  std::unique_ptr<GameFestival10040> Festival10040;
  std::unique_ptr<GameFestival10041> Festival10041;
  std::unique_ptr<GameWorldHealthDay> WorldHealthDay;
  std::unique_ptr<GameNationalDay> NationalDay;
  std::unique_ptr<GameShiningVeil> ShiningVeil;
  std::unique_ptr<GameResearch> Research;
  std::unique_ptr<GameGoldMusic> GoldMusic;
  std::unique_ptr<GameGoldSwitch> GoldSwitch;
  std::unique_ptr<GameChestMonster> ChestMonster;
  std::unique_ptr<GamePositiveEnergy> PositiveEnergy;
  std::unique_ptr<MinGameDailyRewards> MinDailyRewards;
  std::unique_ptr<MinGameCarnival> MinCarnival;
  std::unique_ptr<MinGameDoubleSpeed> MinDoubleSpeed;
  std::unique_ptr<MinGameChest> MinChest;
  std::unique_ptr<MinGameAnger> MinAnger;
  std::unique_ptr<MinGameCurrency> MinCurrency;
  std::unique_ptr<MinGameAutoBattle> MinAutoBattle;
  std::unique_ptr<MinGameMonsters> MinMonsters;
  std::unique_ptr<MinGameAD> MinAD;
  std::unique_ptr<MinGameMagicCoin> MinMagicCoin;
  std::unique_ptr<MinGameMatch> MinMatch;
  std::unique_ptr<MinGameMedal> MinMedal;
};
