#pragma once
// The achievements panel (slot AchievementsView), a lower panel opened from the tab
// bar: one row per kind of achievement (26), each showing the first achievement of
// its kind not claimed yet with its progress and claim button, or the kind's last
// one with "MAX" once all are claimed. The title shows the achievement level (one
// more for every 25 achievements reached) and the counter of reached achievements;
// the book button opens the book of all 813.
//
// A claim whose reward is paid by the server (magic bottles) waits for its answer:
// the achievement is claimed on "OK" only, and while the answer is awaited the
// panel takes no second claim of it.

#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RecyclingScrollList.h"
#include "ui/LowerPanelView.h"

class AchievementsView : public LowerPanelView {
 public:
  void Awake() override;
  // Hidden, the book button bound, one row per kind, the red dot and the title,
  // then placed as a lower panel.
  void Start() override;

  // Shows or hides "View"; a change redraws the title and the counter.
  void Show(bool active) override;
  // Redraws the title and the counter and sets the tab's red dot: on when some
  // achievement is reached, not claimed and at its threshold.
  void CheckRedDot();
  void SetNum();
  // Opens the achievement book.
  void ButtonShow();

  // Whether the claim of achievement id waits for the server's answer.
  bool IsClaiming(int id) const { return m_Claiming.contains(id); }
  void SetClaiming(int id, bool claiming);

  engine::Handle<engine::GameObject> m_View, m_Title, m_Num;
  engine::Handle<engine::ui::RecyclingScrollList> scrollView;

 private:
  std::set<int> m_Claiming;
};
