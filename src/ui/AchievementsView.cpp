/*
 * Runs the achievements panel: it shows the level and the count, opens the book and keeps the
 * tab's red dot current. Awake resolves the children that Start and the later calls use. Rows
 * report back through SetClaiming and CheckRedDot, and the set of ids being claimed lives here, so
 * it does not depend on a row that may be rebound or gone.
 */
#include "ui/AchievementsView.h"

#include "config/AchievementsConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/ButtonBarView.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

namespace {

// Every 25 achievements reached raise the achievement level by one.
constexpr int kAchievementsPerLevel = 25;

const AchievementsConfig& Table() { return *GameConfig::Instance->m_AchievementsConfig; }

// Whether some achievement is reached, not claimed and at its threshold.
bool AnyToClaim() {
  UserControl* user = UserControl::Instance;
  if (!user) return false;
  for (const auto& [kind, group] : Table().GetAch())
    for (const auto& [id, row] : group) {
      const AchievementData* record = user->GetAchievementDatasByID(kind, id);
      // The record's state is tested first, so the progress value is computed only for records in
      // state U.
      if (record && record->S == InfoState::U &&
          GameConfig::Instance->GetUnlockTypeValue(kind, id, row.Primary1, row.Primary2) >= row.Primary2)
        return true;
    }
  return false;
}

}  // namespace

void AchievementsView::Awake() {
  m_View = engine::MakeHandle(toolkit::DirectChild(gameObject(), "View"));
  m_Title = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Title/Text"));
  m_Num = engine::MakeHandle(toolkit::ChildAt(m_View.get(), "Num"));
  engine::GameObject* list = toolkit::ChildAt(m_View.get(), "Vertical Scroll View");
  scrollView = engine::MakeHandle(list ? list->GetComponent<engine::ui::RecyclingScrollList>() : nullptr);
}

void AchievementsView::Start() {
  if (!m_View) return;
  // Starting hidden makes the first Show(true) a real change; Show returns early when the state
  // already matches.
  m_View->SetActive(false);
  ToolsManager::OnClickAddListener(toolkit::ChildAt(m_View.get(), "Button"), [this] { ButtonShow(); },
                                   AudioClipType::Shoppurchase);
  // One row per kind, not per achievement, matching AchievementItem::ItemCount.
  if (scrollView) scrollView->SetItemCount(static_cast<int>(Table().GetAch().size()));
  CheckRedDot();
  ToolsUI::SetPost(&gameObject());
}

void AchievementsView::Show(bool active) {
  if (!m_View || m_View->activeSelf() == active) return;
  m_View->SetActive(active);
  // Refreshes the numbers on each change of visibility, since the count may have grown while the
  // panel was hidden.
  SetNum();
}

void AchievementsView::CheckRedDot() {
  // The numbers are refreshed even when there is no tab bar to carry the dot.
  SetNum();
  if (ButtonBarView* tabs = UIControl::Instance ? UIControl::Instance->GetButtonBarView() : nullptr)
    tabs->ShowRedDot(FunType::ButtonBarView_ButtonAchievements, AnyToClaim());
}

void AchievementsView::SetNum() {
  const UserControl* user = UserControl::Instance;
  if (!user) return;
  const int reached = user->GetAchievementDatasCount();
  const TextConfig& texts = toolkit::Texts();
  // Integer division, with levels starting at 1: 0 to 24 reached give level 1, 25 gives 2 and 60
  // gives 3.
  toolkit::SetText(m_Title.get(), texts.GetText(TextType::Config77, reached / kAchievementsPerLevel + 1));
  toolkit::SetText(m_Num.get(), texts.GetText(TextType::Config75, reached, Table().GetCount()));
}

void AchievementsView::ButtonShow() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr)
    layer->ShowView(FullViewType::ShowAchieviementsView, true);
}

// The mark holds the id without its kind, so it relies on ids differing between kinds. Each mark
// set needs a matching call with false, or that achievement stays blocked while the panel lives.
void AchievementsView::SetClaiming(int id, bool claiming) {
  if (claiming)
    m_Claiming.insert(id);
  else
    m_Claiming.erase(id);
}
