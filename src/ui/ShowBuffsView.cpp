#include "ui/ShowBuffsView.h"

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

void ShowBuffsView::Awake() {
  ToolsManager::OnClickAddListener(toolkit::DirectChild(gameObject(), "ButtonX"), [this] { Close(); },
                                   AudioClipType::DefaultButton);
  engine::GameObject* list = toolkit::DirectChild(gameObject(), "Vertical Scroll View");
  scrollView = engine::MakeHandle(list ? list->GetComponent<engine::ui::RecyclingScrollList>() : nullptr);
}

void ShowBuffsView::Show() {
  if (scrollView) scrollView->SetItemCount(GameConfig::Instance->m_BuffsConfig->GetCount());
}

void ShowBuffsView::Close() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}
