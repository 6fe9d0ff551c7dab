#pragma once
// The forty season classes.

#include "smallgames/seasons/GameChristmas.h"
#include "smallgames/seasons/HolidaySeasons.h"
#include "smallgames/seasons/LanternAndChainFestivals.h"
#include "smallgames/seasons/NumberedFestivals.h"
#include "smallgames/seasons/OldFestivals.h"
