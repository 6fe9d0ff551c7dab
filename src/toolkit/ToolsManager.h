#pragma once
// Static helpers that every table, view and controller calls: language forms of
// texts, big-number and duration texts, version numbers, random numbers and the
// day counters; the click binders of buttons and toggles; the scene switch, the
// resource loaders, the looping sound source and the download-folder clean-up;
// the price order of the buff shop and a few string helpers. They keep no state;
// the current language, the number style and the login-day count come from the
// player state when it exists.

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "config/AudioClipType.h"
#include "config/TextType.h"
#include "config/UnlockType.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "toolkit/CallbackFun.h"
#include "toolkit/TextForms.h"
#include "ui/ContentItem.h"

namespace engine::ui {
class Button;
class Canvas;
class Toggle;
}  // namespace engine::ui

class ToolsManager {
 public:
  // Language forms, separated by '`' in the order Simplified Chinese,
  // Traditional Chinese, English, Japanese. Empty forms are kept in place.
  static TextForms SetTextLanguage(std::string_view text);
  // The form of the current language; the first form when that language has none.
  static std::string GetTextLanguage(const TextForms& forms);
  static std::string GetTextLanguage(const std::vector<std::string>& list);
  // As above; a null list gives the empty text.
  static std::string GetTextLanguage(const TextForms* forms);
  static std::string GetTextLanguage(const std::vector<std::string>* list);
  static std::string GetTextLanguage(std::nullptr_t) { return {}; }
  // The form of the current language of a text written as its forms ("简`繁`English").
  static std::string GetTextLanguageOf(std::string_view forms);
  // The index GetTextLanguage picks from a list of formCount forms.
  static std::size_t GetLanguageIndex(std::size_t formCount);
  // The language a save gets when none has been chosen yet.
  static int GetCurrentGameLanguage();

  // Display text of a big number: "1,234.50", "1,234", "123.45万", "1.2E+06".
  static std::string NumFormat(double number, bool flag = false);
  // The same before a ".00" is dropped.
  static std::string NumFormat2(double number);
  // A number with the given decimals and ',' between groups of three whole digits,
  // whatever its size: NumberText(1234.5, 2) is "1,234.50", NumberText(25, 0) "25".
  static std::string NumberText(double number, int decimals);
  // Duration text of a number of seconds: "59", "01:01", "01:01:00", "1:01:01:01".
  static std::string SecondToHour2(double seconds);
  // Comparable number of a version text "a.b.c": a * 100000 + b * 1000 + c * 10.
  static int GetStringToNum(std::string_view version);

  // Uniform integer in [min, max); min when the bounds are equal.
  static int GetRandom(int min, int max);
  // Uniform float between the two ends, both included, whichever is the larger.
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

  // Click binders. Each replaces the listeners that code added to the widget of tr
  // (those the scene or template set up stay) with one listener that, unless the
  // callback is empty, plays the click sound (Empty is silent) and calls the
  // callback with copies of the values given here. The labelled ones first write
  // the text of name into tr's child "Text" (not for Empty). A widget without a
  // button (toggle) is left untouched. Toggle listeners act only when switched on.
  // Binders do not debounce; handlers ask the player state's ClickDelayManager.
  //
  // Drops the code listeners and sets the label; the caller adds its own listener.
  static engine::ui::Button* OnClickAddListener1(engine::GameObject* tr, TextType name);
  // Only drops the code listeners (list rows that are switched off).
  static engine::ui::Button* OnRemoveAllListeners(engine::GameObject* tr);
  static void OnClickAddListener(engine::GameObject* tr, CallbackFun func, AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, TextType name, CallbackFun func, AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, TextType name, CallbackFunType func, FunType funType,
                                 AudioClipType type);
  // The object is held weakly: the callback gets null once it is destroyed.
  static void OnClickAddListener(engine::GameObject* tr, TextType name, CallbackFunGo func, engine::GameObject* go,
                                 AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, TextType name, CallbackFunGoID func, engine::GameObject* go,
                                 int value1, AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, CallbackFun2 func, int value1, AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, TextType name, CallbackFun2 func, int value1,
                                 AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, TextType name, CallbackFun3 func, int value1, int value2,
                                 AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, CallbackFun3 func, int value1, int value2,
                                 AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, CallbackFun10 func, int value1, int value2, int value3,
                                 AudioClipType type);
  static void OnClickAddListener(engine::GameObject* tr, CallbackFun9 func, UnlockType unlockType, int id,
                                 AudioClipType type);
  // Drops the code listeners of the toggle; the caller adds its own listener.
  static engine::ui::Toggle* OnClickToggleAddListener1(engine::GameObject* tr);
  static void OnClickToggleAddListener(engine::GameObject* tr, CallbackFun func, AudioClipType type);
  static void OnClickToggleAddListener(engine::GameObject* tr, CallbackFun2 func, int value, AudioClipType type);
  static void OnClickToggleAddListener(engine::GameObject* tr, CallbackFun7 func, ViewType vi, engine::GameObject* go,
                                       AudioClipType type);
  static void OnClickToggleAddListener(engine::GameObject* tr, CallbackFun8 func, const std::string& data,
                                       AudioClipType type);

  // The main game's scene switch: stops every tween without completing it, then
  // loads the scene (single mode, at the end of the frame). A name without a scene
  // is refused with an error and changes nothing, its tweens included.
  static void LoadScene(const std::string& name);

  // The local point in the floating overlay's rectangle of the world position
  // mousePos, seen through the canvas's camera; (0, 0) without an overlay.
  static engine::Vector2 WorldPointToUILocalPoint(engine::Vector3 mousePos, engine::ui::Canvas* canvas);

  // Resources by path; null when missing or of another kind. The flag has no effect.
  static const engine::Sprite* ResourcesLoadSprite(std::string_view url, bool flag = false);
  static const engine::AudioClip* ResourcesLoadAudioClip(std::string_view url);
  static const engine::ObjectBuilder* ResourcesLoadPrefabs(std::string_view url);
  static const engine::Material* ResourcesLoadMaterial(std::string_view url);

  // Loops the sound table's clip of type on go's audio source (added when missing),
  // muted unless the ClickMusic setting is 0, at the VolumeMusic setting / 100. The
  // clip is set only when it differs, and play starts only when the source is idle,
  // so binding the same sound again neither restarts nor doubles it.
  static void AddMusicAudioSource(engine::GameObject* go, AudioClipType type);
  static void AddMusicAudioSource(engine::GameObject* go, const engine::AudioClip* clip);

  // Empties the folder "Download" of the persistent data folder; the folder stays.
  // Links inside are removed, never followed; a missing folder, or one that is
  // itself a link, is left alone.
  static void ClearDownloadCache();

  // Adds the entries of dic to refDic in ascending order of BuyCoin; equal prices
  // keep their order in dic. refDic must not hold those keys yet.
  static void DictonarySort(const engine::OrderedMap<int, ContentItem>& dic,
                            engine::OrderedMap<int, ContentItem>& refDic);
  // The same order, each key with the value 0.
  static void DictonarySort(const engine::OrderedMap<int, ContentItem>& dic, engine::OrderedMap<int, int>& refDic);

  // Whether str contains checkStr.
  static bool CheckString(std::string_view str, std::string_view checkStr);
  // Joins with "|"; splits at "|", keeping empty pieces.
  static std::string ArrToString(const std::vector<std::string>& strArr);
  static std::vector<std::string> StringToArr(std::string_view str);
  // The member of T named (or numbered) str; T's zero value when there is none.
  template <engine::NamedEnum T>
  static T ToEnum(std::string_view str);
};

template <engine::NamedEnum T>
T ToolsManager::ToEnum(std::string_view str) {
  if (str.empty()) return T{};
  if (auto member = engine::EnumFromName<T>(str)) return *member;
  int number = 0;
  const char* end = str.data() + str.size();
  auto [at, error] = std::from_chars(str.data(), end, number);
  if (error == std::errc() && at == end)
    if (auto member = engine::EnumFromValue<T>(number)) return *member;
  return T{};
}
