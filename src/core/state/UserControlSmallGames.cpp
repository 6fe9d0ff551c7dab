// The player state's side of the small games: their manager, made once per run.
#include <memory>

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"

void UserControl::CreateSmallGameManager() { m_SmallGameManager = std::make_shared<SmallGameManager>(); }
