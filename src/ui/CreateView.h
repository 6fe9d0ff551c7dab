#pragma once
// The tutorial story (full view CreateView of the tutorial scene): a
// grandmother's letter, the choice of the hero's look, typed narration panels
// with a continue button, the guided walk through the village and the trial of
// ten kills, then the load of "Main". Its own buttons move it on, and so do the
// village: the hero's markers, the end of the props' flights and the kills.
// Every entry into the tutorial starts at the letter; showing the view again
// shows the current step again, its text typed again after what it holds.

#include <functional>

#include "config/TextType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/CreateNextType.h"

class CreateView : public engine::Component {
 public:
  static constexpr double kLetterSeconds = 4;
  static constexpr double kNarrationSeconds = 2;
  static constexpr int kTrialKills = 10;
  static constexpr int kFemaleHero = 101;
  static constexpr int kMaleHero = 102;
  // The figures' scales: the chosen one grows to kChosenScale, the other shrinks back.
  static constexpr float kFigureScale = 300;
  static constexpr float kChosenScale = 350;

  // Starts the story at the letter and finds the step panels.
  void Awake() override;
  // Shows the current step.
  void OnEnable() override;

  // Goes to step type, whatever the current one, and shows it, with the click sound.
  void ButtonNext(CreateNextType type);
  // One more kill of the trial; nothing outside it.
  void SetKillMonsterNum();
  // Shows the current step; active is not read.
  void Show(bool active);
  // The look: 1 the female hero, any other value the male hero.
  void ButtonGender(int value);
  // Closes the full-screen layer.
  void Close();

  CreateNextType GetCreateNextType() const { return m_CreateNextType; }
  int GetKillMonsterNum() const { return m_KillMonsterNum; }

  CreateNextType m_CreateNextType = CreateNextType::V1;
  int m_KillMonsterNum = 0;
  engine::Handle<engine::GameObject> m_V1, m_V2, m_V2_1, m_V2_3, m_V2_5, m_V3, m_V5;

 private:
  void ShowLetter();
  void ShowLookChoice();
  void ConfirmLook();
  // A narration panel: text typed, then the continue button, which hides the
  // panel and runs then.
  void Narrate(engine::GameObject* panel, TextType text, std::function<void()> then);
  void ShowTrial();
  void DrawKills();
  void LeaveVillage();
};
