#pragma once

// A claimed sign-in day; a record type nothing creates or reads.
struct DailyRewardsData {
  int ID = 0;
  int receiveDay = 0;
};
