#pragma once
// Static helpers that every table, view and controller calls: language forms of
// texts, big-number and duration texts, version numbers, random numbers and the
// day counters. They keep no state; the current language, the number style and
// the login-day count come from the player state when it exists.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ToolsManager {
 public:
  // Language forms, separated by '`' in the order Simplified Chinese,
  // Traditional Chinese, English, Japanese. Empty forms are kept in place.
  static std::vector<std::string> SetTextLanguage(std::string_view text);
  // The form of the current language; the first form when that language has none.
  static std::string GetTextLanguage(const std::vector<std::string>& list);
  // As above; a null list gives the empty text.
  static std::string GetTextLanguage(const std::vector<std::string>* list);
  // The index GetTextLanguage picks from a list of formCount forms.
  static std::size_t GetLanguageIndex(std::size_t formCount);
  // The language a save gets when none has been chosen yet.
  static int GetCurrentGameLanguage();

  // Display text of a big number: "1,234.50", "1,234", "123.45万", "1.2E+06".
  static std::string NumFormat(double number, bool flag = false);
  // The same before a ".00" is dropped.
  static std::string NumFormat2(double number);
  // Duration text of a number of seconds: "59", "01:01", "01:01:00", "1:01:01:01".
  static std::string SecondToHour2(double seconds);
  // Comparable number of a version text "a.b.c": a * 100000 + b * 1000 + c * 10.
  static int GetStringToNum(std::string_view version);

  // Uniform integer in [min, max); min when the bounds are equal.
  static int GetRandom(int min, int max);
  // Uniform float in [min, max].
  static float GetRandom(float min, float max);
  // Minus a draw from [0, |negative|) with 51 chances in 100, else a draw from [0, positive).
  static int GetRandomPN(int positive, int negative);

  // The day number daily limits compare: the server's login-day count once the
  // player state exists, the device's day of the year before.
  static int GetDayOfYear();
  // Day of the week, 0 Sunday to 6 Saturday, unless the hub fixes one.
  static int GetWeekFirstDayMon();
  // Today's weekday name in Simplified Chinese.
  static std::string GetWeekFirstDayMonToString();
};
