/*
 * Sizes the buff list from the catalogue's count whenever shown.
 */
#include "ui/ShowBuffsView.h"

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"

void ShowBuffsView::Show() { CountList(GameConfig::Instance->m_BuffsConfig->GetCount()); }
