#pragma once
// Text pieces that several buff row families share.

#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/TextForms.h"

namespace buffs {

// Language forms joined into one text ("煤炭`煤炭`Coal").
std::string JoinForms(std::initializer_list<std::string_view> forms);
// The same for forms given as their pieces ({{"黄油", "饼干"}, {"Butter", " ", "cookie"}}),
// written in one allocation.
std::string JoinPieceForms(std::initializer_list<std::initializer_list<std::string_view>> forms);
// Pieces written one after the other, in one allocation.
inline std::string Concat(std::initializer_list<std::string_view> pieces) { return JoinPieceForms({pieces}); }

// A Chinese description as the buff panel shows it: a line holds 30 columns (a
// Chinese character or full-width sign takes two, a digit or Latin letter one),
// and a text that does not fit breaks once, at the last place where the first
// line still fits. A line never starts with closing punctuation, and a run of
// digits and letters ("10%") stays whole.
std::string BreakChineseLine(std::string_view text);

// Whether a text carries a fourth, Japanese form.
inline bool HasJapaneseForm(const TextForms& text) { return text.size() >= 4; }

// "Mines are N% more efficient." in every form; with `japanese` also the
// Japanese form.
std::string MinesMoreEfficient(int percent, bool japanese);

}  // namespace buffs
