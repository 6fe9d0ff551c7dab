/*
 * Connects a book's close button and list in Awake, and passes the row count given by a derived
 * book on to the list; CountList does nothing until Awake has found that list.
 */
#include "ui/BookView.h"

#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

void BookView::Awake() {
  ToolsManager::OnClickAddListener(toolkit::DirectChild(gameObject(), "ButtonX"), [this] { Close(); },
                                   AudioClipType::DefaultButton);
  engine::GameObject* list = toolkit::DirectChild(gameObject(), "Vertical Scroll View");
  scrollView = engine::MakeHandle(list ? list->GetComponent<engine::ui::RecyclingScrollList>() : nullptr);
}

void BookView::Close() {
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}

void BookView::CountList(int count) {
  if (scrollView) scrollView->SetItemCount(count);
}
