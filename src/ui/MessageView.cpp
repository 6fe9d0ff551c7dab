/*
 * Copies a hidden template into message cards and ages them once per game second until they close.
 * AddMessage enters a card in the map, Update walks that map, and both the close button and the
 * ageing end in ButtonClose, so a card's object and entry go together. Without the template that
 * Awake looks up, no card is made.
 */
#include "ui/MessageView.h"

#include <vector>

#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"
#include "ui/PlayerStateReads.h"

void MessageView::Awake() {
  m_Info = engine::MakeHandle(toolkit::DirectChild(gameObject(), "Info"));
  if (m_Info) m_Info->SetActive(false);
}

void MessageView::Update() { UpdateMessages(views::CurrentGameSecond()); }

void MessageView::AddMessage(int id, const std::string& name, const std::string& text, MessageViewType type,
                             const engine::Sprite* icon) {
  toolkit::PlaySound(AudioClipType::Storesystemmessagepopup);
  const int autoID = ++m_MessageAutoID;
  engine::GameObject* card = m_Info ? engine::Instantiate(m_Info.get(), &gameObject()) : nullptr;
  if (!card) return;
  toolkit::SetChildText(card, "Name", name);
  toolkit::SetChildText(card, "Text", text);
  toolkit::SetChildSprite(card, "Image", icon);
  toolkit::SetChildText(card, "Title/Text", toolkit::GetText(TextType::ButtonBuffs));
  card->SetActive(true);
  // The key is the running number, not the caller's id, so two messages with the same id can stand
  // side by side.
  m_MessageDic.insert_or_assign(autoID, MessageViewValue{type, card->handle(), id, name, text, false, 0});
  ToolsManager::OnClickAddListener(
      card->FindChild("ButtonX"), TextType::Empty,
      [this](engine::GameObject* go, int value) { ButtonClose(go, value); }, card, autoID,
      AudioClipType::DefaultButton);
}

void MessageView::ButtonClose(engine::GameObject* go, int autoID) {
  if (go) engine::Destroy(go);
  m_MessageDic.erase(autoID);
}

void MessageView::UpdateMessages(int currentTimer) {
  if (currentTimer < UpdataTimer) return;
  // Later frames of the same second return early, and a jump of several seconds still counts as
  // one step.
  UpdataTimer = currentTimer + 1;
  // Closing a card changes the map, so the walk goes over the ids as they were.
  std::vector<int> ids;
  for (const auto& [autoID, card] : m_MessageDic) ids.push_back(autoID);
  for (int autoID : ids) {
    MessageViewValue* card = m_MessageDic.Get(autoID);
    if (!card) continue;
    if (!card->active) {
      if (card->go) card->go->SetActive(true);
      card->active = true;
    } else if (card->count == kClosingCount) {
      ButtonClose(card->go.get(), autoID);
      continue;
    }
    // The first three steps leave the count at 1, 2 and 3; the fourth finds 3 and closes the card.
    ++card->count;
  }
}
