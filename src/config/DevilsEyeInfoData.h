#pragma once

// A golden-coin reward in progress; a record type nothing creates or reads.
struct DevilsEyeInfoData {
  int ID = 0;
  int Timer = 0;
  int Seconds = 0;
  bool IsDoub = false;
};
