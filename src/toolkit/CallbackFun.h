#pragma once
// The callback types every part of the game hands around: button and toggle
// handlers, dialog answers, server replies and the press-and-hold repeat. Each
// may be empty; whoever stores one tests it before calling where that matters.
// A scene object is passed as a GameObject pointer, valid for the call only.

#include <functional>
#include <string>

#include "config/UnlockType.h"

namespace engine {
class GameObject;
}

// Defined with the dialog and ad answers, the UI root and the small games; the
// callbacks only pass them through.
enum class CallbackType : int;
enum class ViewType : int;
enum class FunType : int;
class DevilsEyeInfo;

using CallbackFun = std::function<void()>;
using CallbackFun0 = std::function<void(CallbackType type)>;
using CallbackFun1 = std::function<void(CallbackType type, double value)>;
using CallbackFun2 = std::function<void(int value)>;
using CallbackFun3 = std::function<void(int value1, int value2)>;
using CallbackFun4 = std::function<void(bool ret, const std::string& str)>;
using CallbackFun5 = std::function<void(bool ret, const std::string& str, int value)>;
using CallbackFun6 =
    std::function<void(CallbackType type, engine::GameObject* go, double sum, bool isDoub, const DevilsEyeInfo& info)>;
using CallbackFun7 = std::function<void(ViewType vi, engine::GameObject* go)>;
using CallbackFun8 = std::function<void(const std::string& data)>;
using CallbackFun9 = std::function<void(UnlockType type, int id)>;
using CallbackFun10 = std::function<void(int value1, int value2, int value3)>;
using CallbackFunType = std::function<void(FunType type)>;
using CallbackFunGo = std::function<void(engine::GameObject* go)>;
using CallbackFunGoID = std::function<void(engine::GameObject* go, int value)>;
// Repeat callbacks of MyButton: false stops the repeat.
using CallbackButtonFun1 = std::function<bool(int value1)>;
using CallbackButtonFun2 = std::function<bool(int value1, int value2)>;
