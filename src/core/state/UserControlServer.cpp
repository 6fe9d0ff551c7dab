// The player state's traffic with the game server: the time request and the
// save upload. The upload stamps the save and writes its compact text here; the
// requests themselves belong to the server client, and until it is built the
// time request is not sent and the upload text goes nowhere.
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"

void UserControl::GetTimestamp() {}

void UserControl::SavePlyaerData(const std::string& /*message*/) {
  if (!SData || SData->IsGameState == GameState::DelReStartGame) return;
  SData->LastSavedTimer = GetTime();
  SData->DataOrder += 1;
  ToolsJson::SaveJsonFile2(*SData, true);
}

void UserControl::SetPlayerData(const std::string& /*data*/, bool /*flag*/) {}
