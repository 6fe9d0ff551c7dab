#pragma once
// The game executable's command line.
//   --headless            no window even where a display exists
//   --seconds N           game seconds that a headless run plays "Main" (5 unless given)
//   --save FILE           the save document that the start-up road loads in place of the
//                         downloaded one (the server's copy or a new game)
//   --buy                 that run also buys mine levels and buffs by tapping the panels' rows
//   --screenshot FILE     writes a PNG of the window once --after seconds of frames have
//   --after SECONDS       run (3 unless given), then exits
//   --help                the usage

#include <string>

struct AppOptions {
  bool headless = false;
  bool help = false;
  int mainSeconds = 5;
  std::string saveFile;
  bool buy = false;
  std::string screenshotFile;
  double screenshotAfter = 3;
};

extern const char* const kAppUsage;

// False, with the reason, for an argument it does not know, a missing value, a time that
// is not a number of seconds, a play time that is not a whole number of seconds, or a
// screenshot asked of a headless run.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error);
