/*
 * Keeps the run's points and the record, and raises an event when either changes. Reset, run from
 * Start, loads the record from PlayerPrefs; AddScore raises the new score first and only then
 * compares it with the record.
 */
#include "arcade/twinballs/ScoreManager.h"

#include "arcade/kit/Publication.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Gyrolet {

ScoreManager* ScoreManager::Instance = nullptr;
arcadekit::StaticEvent<int> ScoreManager::ScoreUpdated = arcadekit::StaticEvent<int>::WithEmptyHandler();
arcadekit::StaticEvent<int> ScoreManager::HighscoreUpdated = arcadekit::StaticEvent<int>::WithEmptyHandler();

void ScoreManager::Reset() {
  Score = 0;
  HighScore = engine::PlayerPrefs::GetInt(kHighScoreKey, 0);
  HasNewHighScore = false;
}

void ScoreManager::AddScore(int amount) {
  Score += amount;
  ScoreUpdated.Raise(Score);
  if (Score > HighScore) {
    // HighscoreUpdated is raised inside this call, so its listeners still see HasNewHighScore as
    // the previous point left it.
    UpdateHighScore(Score);
    HasNewHighScore = true;
  } else {
    HasNewHighScore = false;
  }
}

void ScoreManager::UpdateHighScore(int newHighScore) {
  if (HighScore >= newHighScore) return;
  HighScore = newHighScore;
  engine::PlayerPrefs::SetInt(kHighScoreKey, newHighScore);
  HighscoreUpdated.Raise(newHighScore);
}

void ScoreManager::Awake() { arcadekit::PublishIfNone(this, Instance); }

void ScoreManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

}  // namespace Gyrolet
