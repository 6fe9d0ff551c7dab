#pragma once

// One entry of the buff shop's list: the buff, its price as listed, and whether it is listed.
struct ContentItem {
  int ID = 0;
  double BuyCoin = 0;
  bool Flag = false;
};
