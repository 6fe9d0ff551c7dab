/*
 * Turns the command line into AppOptions and holds the usage text. One loop walks the arguments
 * from left to right and stops with a reason at the first bad one. The rules between options are
 * checked after the loop, so the order of the arguments does not matter.
 */
#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

const char* const kAppUsage =
    "usage: brindlewick [--save FILE] [--headless [--seconds N] [--buy]] [--screenshot FILE [--after SECONDS]]\n"
    "  --save FILE           the save the start-up road loads in place of the server's copy or a new game,\n"
    "                        in the window as headless (docs/example-save.json: a returning player)\n"
    "  --headless            run without a window, even where a display exists\n"
    "  --seconds N           game seconds the headless run plays \"Main\" (5 by default)\n"
    "  --buy                 that run also buys mine levels and buffs by tapping the panels' rows\n"
    "  --screenshot FILE     write a PNG of the window after the given seconds (3 by default), then exit\n";

namespace {

// The whole text must be a number: "3s" stops at the s and is refused. from_chars also reads "inf"
// and "nan", which isfinite turns away. On failure out keeps its default.
bool ParseSeconds(std::string_view text, double& out) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return false;
  out = value;
  return true;
}

// Zero passes; "2.5" is refused because parsing stops at the dot, and a number too large for int
// comes back as an error.
bool ParseWholeSeconds(std::string_view text, int& out) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error) {
  bool afterGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool takesValue = arg == "--screenshot" || arg == "--after" || arg == "--seconds" || arg == "--save";
    // Checked once here, so the branches below may read argv[++i] freely. The value is taken as it
    // stands: "--save --buy" names a file called "--buy".
    if (takesValue && i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--screenshot") {
      options.screenshotFile = argv[++i];
      if (options.screenshotFile.empty()) {
        error = "--screenshot needs a file name";
        return false;
      }
    } else if (arg == "--seconds") {
      if (!ParseWholeSeconds(argv[++i], options.mainSeconds)) {
        // i was already moved on to the value, so argv[i] is the text that was refused.
        error = std::string("--seconds takes a whole number of game seconds, not '") + argv[i] + "'";
        return false;
      }
    } else if (arg == "--save") {
      options.saveFile = argv[++i];
    } else if (arg == "--buy") {
      options.buy = true;
    } else if (arg == "--after") {
      afterGiven = true;
      if (!ParseSeconds(argv[++i], options.screenshotAfter)) {
        error = std::string("--after takes a number of seconds, not '") + argv[i] + "'";
        return false;
      }
    } else {
      error = "unknown argument '" + std::string(arg) + "'";
      return false;
    }
  }
  // A flag is needed because screenshotAfter has a default and cannot show whether --after was
  // given.
  if (afterGiven && options.screenshotFile.empty()) {
    error = "--after goes with --screenshot";
    return false;
  }
  if (options.headless && !options.screenshotFile.empty()) {
    error = "a screenshot needs the window: --screenshot and --headless do not go together";
    return false;
  }
  return true;
}
