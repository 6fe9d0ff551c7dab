#pragma once
// The score keeper: the run's points and the stored best run.

#include "arcade/kit/StaticEvent.h"
#include "platform/engine/Component.h"

namespace Gyrolet {

class ScoreManager : public engine::Component {
 public:
  static ScoreManager* Instance;
  static constexpr const char* kHighScoreKey = "HIGHSCORE";
  static arcadekit::StaticEvent<int> ScoreUpdated;
  static arcadekit::StaticEvent<int> HighscoreUpdated;

  int Score = 0;
  int HighScore = 0;
  bool HasNewHighScore = false;

  void Reset();
  // Once the run passes the record, every later point passes it again; equalling it does not.
  void AddScore(int amount);
  // Stores v as the record when it beats it.
  void UpdateHighScore(int newHighScore);

  void Awake() override;
  void Start() override { Reset(); }
  void OnDestroy() override;
};

}  // namespace Gyrolet
