/*
 * Builds every small game and runs them through two fixed lists, one for start-up and one for the
 * regular update. The constructor only creates the members; Init then walks the start list and
 * Update the update list, so Init should come before the first Update. A step pairs a member's
 * name with a function that calls it on the manager it is given, so the lists hold no objects and
 * serve any manager. Fun stands apart from the walks and opens a page on request.
 */
#include "smallgames/core/SmallGameManager.h"

namespace {

using Step = SmallGameManager::Step;
using M = SmallGameManager;

// A member's start-up and per-second step.
template <auto Member>
void StartMember(SmallGameManager& manager) {
  (manager.*Member)->Start();
}
// The member is a template argument, so naming one without an Update fails to compile. The pointer
// is not tested at run time, which means a member listed in a walk must be created in the
// constructor.
template <auto Member>
void UpdateMember(SmallGameManager& manager) {
  (manager.*Member)->Update();
}

// The order of this list is the order of the Start calls, and it is not the order of construction:
// Christmas is built after the numbered festivals but starts first. DevilsEye, ChestMonster and
// MinCurrency are built without a start step. A new member with a Start of its own needs an entry
// here as well as its line in the constructor. The text beside each step is not checked against
// the member, so the two must be changed together.
std::vector<Step> BuildStartOrder() {
  return {
      {"Christmas", StartMember<&M::Christmas>}, {"Easter", StartMember<&M::Easter>},
      {"Halloween", StartMember<&M::Halloween>}, {"ValentinesDay", StartMember<&M::ValentinesDay>},
      {"BusinessFestival", StartMember<&M::BusinessFestival>}, {"Bg", StartMember<&M::Bg>},
      {"MinAD", StartMember<&M::MinAD>},
      {"GoldMusic", StartMember<&M::GoldMusic>}, {"Music", StartMember<&M::Music>}, {"CandyBar", StartMember<&M::CandyBar>},
      {"ShiningVeil", StartMember<&M::ShiningVeil>}, {"GoldSwitch", StartMember<&M::GoldSwitch>},
      {"Research", StartMember<&M::Research>}, {"News", StartMember<&M::News>}, {"News2", StartMember<&M::News2>},
      {"PositiveEnergy", StartMember<&M::PositiveEnergy>},
      {"WorldHealthDay", StartMember<&M::WorldHealthDay>}, {"LaborDay", StartMember<&M::LaborDay>},
      {"ChildrenDay", StartMember<&M::ChildrenDay>}, {"DuanFestival", StartMember<&M::DuanFestival>},
      {"NationalDay", StartMember<&M::NationalDay>}, {"ElectronicFestival", StartMember<&M::ElectronicFestival>},
      {"Festival10013", StartMember<&M::Festival10013>}, {"Festival10014", StartMember<&M::Festival10014>},
      {"Festival10015", StartMember<&M::Festival10015>}, {"Festival10016", StartMember<&M::Festival10016>},
      {"Festival10017", StartMember<&M::Festival10017>}, {"Festival10018", StartMember<&M::Festival10018>},
      {"Festival10019", StartMember<&M::Festival10019>}, {"Festival10020", StartMember<&M::Festival10020>},
      {"Festival10021", StartMember<&M::Festival10021>}, {"Festival10022", StartMember<&M::Festival10022>},
      {"Festival10023", StartMember<&M::Festival10023>}, {"Festival10024", StartMember<&M::Festival10024>},
      {"Festival10025", StartMember<&M::Festival10025>}, {"Festival10026", StartMember<&M::Festival10026>},
      {"Festival10027", StartMember<&M::Festival10027>}, {"Festival10028", StartMember<&M::Festival10028>},
      {"Festival10029", StartMember<&M::Festival10029>}, {"Festival10030", StartMember<&M::Festival10030>},
      {"Festival10031", StartMember<&M::Festival10031>}, {"Festival10032", StartMember<&M::Festival10032>},
      {"Festival10033", StartMember<&M::Festival10033>}, {"Festival10034", StartMember<&M::Festival10034>},
      {"Festival10035", StartMember<&M::Festival10035>}, {"Festival10036", StartMember<&M::Festival10036>},
      {"Festival10037", StartMember<&M::Festival10037>}, {"Festival10038", StartMember<&M::Festival10038>},
      {"Festival10039", StartMember<&M::Festival10039>}, {"Festival10040", StartMember<&M::Festival10040>},
      {"Festival10041", StartMember<&M::Festival10041>},
      {"MinCarnival", StartMember<&M::MinCarnival>}, {"MinDailyRewards", StartMember<&M::MinDailyRewards>},
      {"MinDoubleSpeed", StartMember<&M::MinDoubleSpeed>},
      {"MinChest", StartMember<&M::MinChest>},
      {"MinAnger", StartMember<&M::MinAnger>},
      {"MinAutoBattle", StartMember<&M::MinAutoBattle>},
      {"MinMonsters", StartMember<&M::MinMonsters>},
      {"MinMagicCoin", StartMember<&M::MinMagicCoin>}, {"MinMatch", StartMember<&M::MinMatch>},
      {"MinMedal", StartMember<&M::MinMedal>},
  };
}

// Holds only the members that need regular work; the others are started and then left alone by the
// manager. DevilsEye and ChestMonster appear here although they have no start step, so their first
// call from a walk is Update. A member missing from this list gets no Update from the manager,
// even if it declares one.
std::vector<Step> BuildUpdateOrder() {
  return {
      {"ValentinesDay", UpdateMember<&M::ValentinesDay>}, {"BusinessFestival", UpdateMember<&M::BusinessFestival>},
      {"ChestMonster", UpdateMember<&M::ChestMonster>},
      {"DevilsEye", UpdateMember<&M::DevilsEye>}, {"News", UpdateMember<&M::News>},
      {"News2", UpdateMember<&M::News2>}, {"Research", UpdateMember<&M::Research>},
      {"MinCarnival", UpdateMember<&M::MinCarnival>},
      {"MinChest", UpdateMember<&M::MinChest>},
      {"MinAutoBattle", UpdateMember<&M::MinAutoBattle>},
      {"MinMatch", UpdateMember<&M::MinMatch>},
  };
}

// Runs the steps one after another in list order, each finishing before the next begins. A step
// without a function is passed over and does not end the walk.
void Walk(const std::vector<Step>& walk, SmallGameManager& manager) {
  for (const Step& step : walk)
    if (step.run) step.run(manager);
}

}  // namespace

// Only creates the objects; no Start is called until Init. Each member has to be assigned here,
// because the walks and Fun dereference the pointers without a test.
SmallGameManager::SmallGameManager() {
  // The first number is the table row and the second the inherit node, as in SmallGame's
  // constructor. The row differs for each member, but Easter, Halloween, ValentinesDay,
  // BusinessFestival and Christmas share node 7105, so a node does not identify one game.
  Easter = std::make_unique<GameEaster>(9004, 7105);
  Halloween = std::make_unique<GameHalloween>(9006, 7105);
  ValentinesDay = std::make_unique<GameValentinesDay>(9005, 7105);
  BusinessFestival = std::make_unique<GameBusinessFestival>(9007, 7105);
  LaborDay = std::make_unique<GameLaborDay>(10006, 7155);
  ChildrenDay = std::make_unique<GameChildrenDay>(10007, 7156);
  DuanFestival = std::make_unique<GameDuanFestival>(10008, 7188);
  WorldHealthDay = std::make_unique<GameWorldHealthDay>(10009, 7209);
  NationalDay = std::make_unique<GameNationalDay>(10011, 7221);
  ElectronicFestival = std::make_unique<GameElectronicFestival>(10012, 7249);
  // From here to Festival10041 the row equals the number in the member's name. The node rises by
  // uneven steps, such as 7254, 7257 and 7259, so it must be given for each festival and cannot be
  // computed from the row.
  Festival10013 = std::make_unique<GameFestival10013>(10013, 7254);
  Festival10014 = std::make_unique<GameFestival10014>(10014, 7257);
  Festival10015 = std::make_unique<GameFestival10015>(10015, 7259);
  Festival10016 = std::make_unique<GameFestival10016>(10016, 7261);
  Festival10017 = std::make_unique<GameFestival10017>(10017, 7272);
  Festival10018 = std::make_unique<GameFestival10018>(10018, 7276);
  Festival10019 = std::make_unique<GameFestival10019>(10019, 7278);
  Festival10020 = std::make_unique<GameFestival10020>(10020, 7281);
  Festival10021 = std::make_unique<GameFestival10021>(10021, 7289);
  Festival10022 = std::make_unique<GameFestival10022>(10022, 7292);
  Festival10023 = std::make_unique<GameFestival10023>(10023, 7296);
  Festival10024 = std::make_unique<GameFestival10024>(10024, 7300);
  Festival10025 = std::make_unique<GameFestival10025>(10025, 7303);
  Festival10026 = std::make_unique<GameFestival10026>(10026, 7306);
  Festival10027 = std::make_unique<GameFestival10027>(10027, 7310);
  Festival10028 = std::make_unique<GameFestival10028>(10028, 7314);
  Festival10029 = std::make_unique<GameFestival10029>(10029, 7318);
  Festival10030 = std::make_unique<GameFestival10030>(10030, 7322);
  Festival10031 = std::make_unique<GameFestival10031>(10031, 7326);
  Festival10032 = std::make_unique<GameFestival10032>(10032, 7336);
  Festival10033 = std::make_unique<GameFestival10033>(10033, 7343);
  Festival10034 = std::make_unique<GameFestival10034>(10034, 7347);
  Festival10035 = std::make_unique<GameFestival10035>(10035, 7356);
  Festival10036 = std::make_unique<GameFestival10036>(10036, 7360);
  Festival10037 = std::make_unique<GameFestival10037>(10037, 7365);
  Festival10038 = std::make_unique<GameFestival10038>(10038, 7369);
  Festival10039 = std::make_unique<GameFestival10039>(10039, 7374);
  Festival10040 = std::make_unique<GameFestival10040>(10040, 7380);
  Festival10041 = std::make_unique<GameFestival10041>(10041, 7385);
  Christmas = std::make_unique<GameChristmas>(9003, 7105);
  // The members from here on take no arguments, so their row and node are not chosen in this
  // constructor.
  DevilsEye = std::make_unique<GameDevilsEye>();
  News = std::make_unique<GameNews>();
  News2 = std::make_unique<GameNews2>();
  CandyBar = std::make_unique<GameCandyBar>();
  Bg = std::make_unique<GameBG>();
  GoldMusic = std::make_unique<GameGoldMusic>();
  Music = std::make_unique<GameMusic>();
  ShiningVeil = std::make_unique<GameShiningVeil>();
  GoldSwitch = std::make_unique<GameGoldSwitch>();
  ChestMonster = std::make_unique<GameChestMonster>();
  Research = std::make_unique<GameResearch>();
  PositiveEnergy = std::make_unique<GamePositiveEnergy>();
  MinDailyRewards = std::make_unique<MinGameDailyRewards>();
  MinCarnival = std::make_unique<MinGameCarnival>();
  MinDoubleSpeed = std::make_unique<MinGameDoubleSpeed>();
  MinChest = std::make_unique<MinGameChest>();
  MinAnger = std::make_unique<MinGameAnger>();
  MinCurrency = std::make_unique<MinGameCurrency>();
  MinAutoBattle = std::make_unique<MinGameAutoBattle>();
  MinMonsters = std::make_unique<MinGameMonsters>();
  MinAD = std::make_unique<MinGameAD>();
  MinMagicCoin = std::make_unique<MinGameMagicCoin>();
  MinMatch = std::make_unique<MinGameMatch>();
  MinMedal = std::make_unique<MinGameMedal>();
}

// Each call runs the whole start list again, since nothing here remembers an earlier one; call it
// once for a manager.
void SmallGameManager::Init() { Walk(StartOrder(), *this); }

// There is no throttle here, so the pace is the caller's, and a member that wants longer intervals
// has to count them itself.
void SmallGameManager::Update() { Walk(UpdateOrder(), *this); }

// Passes on whatever the member's OnStart returns. Types other than these three answer null, so
// the caller must be ready for no page.
engine::GameObject* SmallGameManager::Fun(FunType type) {
  switch (type) {
    case FunType::GameDevilsEye: return DevilsEye->OnStart();
    case FunType::GameResearch: return Research->OnStart();
    case FunType::GameNews: return News->OnStart();
    default: return nullptr;
  }
}

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and later calls cost nothing. Sharing it between managers works because its steps
// receive the manager as an argument.
const std::vector<Step>& SmallGameManager::StartOrder() {
  static const std::vector<Step> steps = BuildStartOrder();
  return steps;
}

const std::vector<Step>& SmallGameManager::UpdateOrder() {
  static const std::vector<Step> steps = BuildUpdateOrder();
  return steps;
}

// Uses the same test as Walk, so the names are exactly those of the steps a walk would run, in the
// same order and with any repeats kept. The views borrow their text from the steps; with
// StartOrder or UpdateOrder as the argument, that text lasts for the whole run.
std::vector<std::string_view> SmallGameManager::Called(const std::vector<Step>& walk) {
  std::vector<std::string_view> members;
  for (const Step& step : walk)
    if (step.run) members.push_back(step.member);
  return members;
}
