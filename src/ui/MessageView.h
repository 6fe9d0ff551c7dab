#pragma once
// A list of self-closing message cards: each card shows itself at the next game
// second after it was added and closes on the fourth, unless its close button
// closed it before. The main scene's UI root registers none.

#include <string>

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

#define MESSAGE_VIEW_TYPES(X) \
  X(Buff, 0)                  \
  X(BuyItem, 1)
ENGINE_ENUM(MessageViewType, MESSAGE_VIEW_TYPES)

struct MessageViewValue {
  MessageViewType type = MessageViewType::Buff;
  engine::Handle<engine::GameObject> go;  // the card
  int id = 0;                             // the caller's id
  std::string name;
  std::string text;
  bool active = false;
  int count = 0;  // game seconds the card has been shown
};

class MessageView : public engine::Component {
 public:
  // The count at which a shown card closes.
  static constexpr int kClosingCount = 3;

  void Awake() override;
  // Advances the cards at each new game second of the player state.
  void Update() override;

  // A card from the template "Info" with the name, text and icon; plays its sound.
  void AddMessage(int id, const std::string& name, const std::string& text, MessageViewType type,
                  const engine::Sprite* icon);
  // Destroys the card go and forgets the entry autoID.
  void ButtonClose(engine::GameObject* go, int autoID);
  void SetMessageDesc() {}

  // The list's step for the game second currentTimer: once per second, each card
  // is shown and marked active if it is not yet, or closed when its count has
  // reached kClosingCount, and then counts one more second.
  void UpdateMessages(int currentTimer);

  engine::Handle<engine::GameObject> m_Info;
  engine::OrderedMap<int, MessageViewValue> m_MessageDic;
  int m_MessageAutoID = 0;
  int UpdataTimer = 0;
};
