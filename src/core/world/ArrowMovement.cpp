/*
 * Fills the column with copies of its "Image" child, then restyles or shifts that list one step
 * per call. Start finds the template and sets both counters, so it has to run before AutoScale and
 * AutoMove. Those two share m_List but keep separate positions, m_idx for the highlight and
 * m_Count for the grow-or-shrink turn.
 */
#include "core/world/ArrowMovement.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ArrowMovement::Start() {
  m_Image = engine::MakeHandle(gameObject().FindChild("Image"));
  const engine::ui::RectTransform* column = engine::ui::GetRectTransform(&gameObject());
  // The quotient is cut to a whole number: a height of 130 gives 5.2, so 5 arrows. Without a
  // RectTransform the column stays empty.
  const int n = column ? static_cast<int>(column->rect().height / kArrowHeight) : 0;
  for (int i = 0; i < n; ++i) AddArrow();
  // An even start makes the first AutoMove drop an arrow; the next one, at 3, adds one.
  m_Count = 2;
  // One past the end, because AutoScale counts down before it lights: with 5 arrows the first call
  // lights index 4.
  m_idx = static_cast<int>(m_List.size());
}

void ArrowMovement::AddArrow() {
  engine::GameObject* arrow = m_Image ? engine::Instantiate(m_Image.get(), &gameObject()) : nullptr;
  if (!arrow) return;
  arrow->SetActive(true);
  m_List.push_back(arrow->handle());
}

void ArrowMovement::AutoScale() {
  m_idx -= 1;
  for (std::size_t i = 0; i < m_List.size(); ++i) {
    engine::GameObject* arrow = m_List[i].get();
    if (!arrow) continue;
    const bool lit = static_cast<int>(i) == m_idx;
    const float scale = lit ? kHighlightScale : 1;
    arrow->transform().localScale = {scale, scale, scale};
    if (auto* image = arrow->GetComponent<engine::ui::Image>()) image->sprite = lit ? m_Arrow2 : m_Arrow1;
  }
  // The top arrow is never lit: after position 1 the highlight starts at the bottom again.
  if (m_idx <= 1) m_idx = static_cast<int>(m_List.size());
}

void ArrowMovement::AutoMove() {
  if (m_Count % 2 == 1) {
    AddArrow();
  } else if (!m_List.empty()) {
    if (engine::GameObject* first = m_List.front().get()) engine::Destroy(first);
    m_List.erase(m_List.begin());
  }
  m_Count += 1;
}
