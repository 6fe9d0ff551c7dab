#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/InfomationView.h"
#include "ui/MessageView.h"
#include "ui/TemplateShapes.h"
#include "ui/UiRootFixture.h"

namespace {

using engine::GameObject;
using views::Widget;

class InfoAndMessages : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // Each view's children are built before its component is added, so they are already there for
    // whatever the component looks up when it starts.
    LoadMain([](GameObject* root) {
      // The floating overlay, whose rectangle labels are placed in, spread over the canvas.
      views::Stretch(engine::ui::CreateUIObject("FloatingView", root));
      GameObject* info = engine::ui::CreateUIObject("InfomationView", root);
      views::Stretch(info);
      // The empty path puts the label on the MimicText object itself. It is switched off so that
      // Labels(), which reads only active children, does not count the template as a shown label.
      engine::Instantiate([](GameObject* at) { return views::BuildShape(at, "MimicText", {{"", Widget::Label}}); },
                          info)
          ->SetActive(false);
      for (const char* panel : {"MagicCoinInfo", "AngerInfo"}) engine::ui::CreateUIObject(panel, info);
      info->AddComponent<InfomationView>();
      GameObject* messages = engine::ui::CreateUIObject("MessageView", root);
      engine::Instantiate(
          [](GameObject* at) {
            return views::BuildShape(at, "Info",
                                     {{"Name", Widget::Label}, {"Text", Widget::Label}, {"Image", Widget::Picture},
                                      {"Title/Text", Widget::Label}, {"ButtonX", Widget::Button}});
          },
          messages);
      messages->AddComponent<MessageView>();
    });
    info = engine::GameObject::Find("UIControl/InfomationView")->GetComponent<InfomationView>();
    messages = engine::GameObject::Find("UIControl/MessageView")->GetComponent<MessageView>();
  }
  // Only active children with a text of their own count, which leaves out both the hidden template
  // and the two bare info panels.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const auto& child : info->gameObject().children())
      if (child->activeSelf() && child->GetComponent<engine::ui::Text>()) labels.push_back(TextOf(child.get()));
    return labels;
  }
  // The keys are the running numbers the view hands out, not the IDs given to AddMessage: cards
  // for 3001 and 3002 are listed as 1 and 2.
  std::vector<int> Cards() const {
    std::vector<int> cards;
    for (const auto& [autoID, card] : messages->m_MessageDic) cards.push_back(autoID);
    return cards;
  }

  InfomationView* info = nullptr;
  MessageView* messages = nullptr;
};

TEST_F(InfoAndMessages, ALabelStandsAtItsWorldPointForThreeSecondsAndUpdatesKeepItsLife) {
  // The root has no entry for the view, so its getter answers none.
  EXPECT_EQ(UIControl::Instance->GetInfomationView(), nullptr);

  // One world unit is 192 canvas units: the camera sees 10 units over 1920 pixels. The
  // point stands one unit right of the camera and two above it.
  const engine::Vector3 point = engine::Camera::main()->transform().position() + engine::Vector3{1, 2, 10};
  info->UpdateText(point, "7", "+12");
  GameObject* label = info->gameObject().FindChild("7");
  ASSERT_NE(label, nullptr);
  const engine::Vector2 at = engine::ui::GetRectTransform(label)->anchoredPosition();
  // One unit right gives 1 × 192 = 192 and two units up give 2 × 192 = 384.
  EXPECT_NEAR(at.x, 192, 0.01);
  EXPECT_NEAR(at.y, 384, 0.01);
  EXPECT_EQ(Labels(), std::vector<std::string>{"+12"});

  runner.RunFor(2);
  info->UpdateText(point, "7", "+30");
  EXPECT_EQ(Labels(), std::vector<std::string>{"+30"});
  // The update came at 2 seconds. At 2.9 the label still stands and at 3.1 it is gone, so the new
  // text did not start a new three seconds, which would have run to 5.
  runner.RunFor(0.9);
  EXPECT_EQ(Labels(), std::vector<std::string>{"+30"});
  runner.RunFor(0.2);
  EXPECT_TRUE(Labels().empty());

  info->AddText({0, 0, 0}, "8", "+1");
  info->DelText("8");
  // Deleting a name that has no label must pass quietly.
  info->DelText("no such label");
  EXPECT_TRUE(Labels().empty());
}

TEST_F(InfoAndMessages, InfoPanelsAllCloseAndHoveringPlaysTheirSound) {
  info->ShowInfomation("Button", InfomationType::AngerInfo, nullptr, Direction::up);
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Slidingsuspensionframe)});
  EXPECT_EQ(info->m_Dic.size(), 2u);
  // The type passed is neither the one just shown nor one of the two panels built, yet both panels
  // must end up inactive.
  info->Close(InfomationType::ItemNameInfo);
  for (const auto& [type, panel] : info->m_Dic) EXPECT_FALSE(panel->activeSelf()) << engine::EnumToName(type);
}

TEST_F(InfoAndMessages, ACardShowsAtTheNextTickAndClosesOnTheFourthWithItsNeighbour) {
  EXPECT_FALSE(messages->m_Info->activeSelf());
  // Sets the view's last seen second to 10 before any card exists, so the cards' first step comes
  // at 11.
  messages->UpdateMessages(10);
  messages->AddMessage(3001, "Gold rush", "x2", MessageViewType::Buff, nullptr);
  messages->AddMessage(3002, "Gold rush II", "x3", MessageViewType::Buff, nullptr);
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>(2, ClipPath(AudioClipType::Storesystemmessagepopup)));
  EXPECT_EQ(Cards(), (std::vector<int>{1, 2}));
  // A handle rather than a plain pointer, because it is tested after the card has been destroyed.
  const engine::Handle<GameObject> first = messages->m_MessageDic.Get(1)->go;
  EXPECT_EQ(TextOf(first->FindChild("Title/Text")), "商店");

  messages->UpdateMessages(10);  // the same second: no step
  EXPECT_FALSE(messages->m_MessageDic.Get(1)->active);
  for (int second : {11, 12, 13}) {
    messages->UpdateMessages(second);
    EXPECT_TRUE(messages->m_MessageDic.Get(1)->active);
    // The count rises by one for each new second: 1 at 11, 2 at 12, 3 at 13. At 14 both cards
    // reach their fourth step and leave the dictionary.
    EXPECT_EQ(messages->m_MessageDic.Get(1)->count, second - 10);
    EXPECT_EQ(messages->m_MessageDic.Get(2)->count, second - 10);
  }
  messages->UpdateMessages(14);
  EXPECT_TRUE(Cards().empty());
  // The card leaves the dictionary at once, but its object is gone only after this frame.
  runner.Step();
  EXPECT_FALSE(first);
}

TEST_F(InfoAndMessages, ACardsCloseButtonClosesItAtOnce) {
  messages->AddMessage(3001, "Gold rush", "x2", MessageViewType::BuyItem, nullptr);
  messages->AddMessage(3002, "Gold rush II", "x3", MessageViewType::BuyItem, nullptr);
  const GameObject* second = messages->m_MessageDic.Get(2)->go.get();
  // No second has been passed in yet, so the card goes by its button alone and its neighbour,
  // number 1, stays.
  ASSERT_TRUE(engine::ui::Input::Click(second->FindChild("ButtonX")));
  EXPECT_EQ(Cards(), std::vector<int>{1});
}

}  // namespace
