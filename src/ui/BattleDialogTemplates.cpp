/*
 * Describes six dialogs as data: pieces with a path, a widget kind and a box, looks for some of
 * the paths, and a finishing function that fills in labels, icons and components.
 * BattleDialogTemplate picks the builder by type and hands the result to the caller, which builds
 * and dresses the tree before it calls the finishing function. The three parts are tied together
 * by path strings alone, so renaming a piece means changing its looks and labels too. Parents are
 * listed before their children. A label holds simplified Chinese, traditional Chinese and English,
 * separated by backticks.
 */
#include "ui/BattleDialogTemplates.h"

#include <string>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "ui/EquipmentsInfo.h"
#include "ui/RewardInfo.h"
#include "ui/TemplateDressing.h"

namespace views {

namespace {

using engine::GameObject;
using W = Widget;

// Measured from the parent's centre: the inner edges lie at -20 and 20, leaving a gap of 40, and
// the outer edges at -400 and 400, inside the narrowest panel that uses them (900).
constexpr Box kLeftButton{-210, 0, 380, 150}, kRightButton{210, 0, 380, 150};

// Moves a shared box to another height and keeps its x and size, so that one button pair serves
// several dialogs.
Box At(Box box, float y) { return {box.x, y, box.width, box.height}; }

// An item of a reward list: its icon over its amount.
void AddRewardItem(std::vector<Piece>& pieces, const std::string& path, Box box) {
  // The children's boxes are relative to the item, so the item can be placed anywhere without
  // changing them.
  pieces.push_back({path, W::Picture, box});
  pieces.push_back({path + "/Image", W::Picture, {0, 25, 110, 110}});
  pieces.push_back({path + "/Text", W::Label, {0, -65, box.width, 60}});
}

// An ad button: the video icon beside its reward text.
void AddAdButton(std::vector<Piece>& pieces, const std::string& path, Box box) {
  // Only the layout is made here; both dialogs that use it set the icon on Reward/Image in their
  // finishing function.
  pieces.push_back({path, W::Button, box});
  pieces.push_back({path + "/Reward", W::None, kRewardGroup});
  pieces.push_back({path + "/Reward/Image", W::Picture, kRewardIcon});
  pieces.push_back({path + "/Reward/Text", W::Label, kRewardAmount});
}

// The victory dialog: the paid reward in two rows of three, next level and the doubled reward.
DialogTemplate LevelCompleted() {
  const std::string list = "Scroll View/Viewport/Content/RewardList";
  std::vector<Piece> pieces = {{"", W::Picture, {0, 0, 940, 1000}},
                               {"Title", W::Label, {0, 400, 800, 110}},
                               {"Scroll View", W::None, {0, 70, 880, 460}},
                               {"Scroll View/Viewport", W::None, {0, 0, 880, 460}},
                               {"Scroll View/Viewport/Content", W::None, {0, 0, 880, 460}},
                               {list, W::None, {0, 0, 880, 460}}};
  std::vector<LookAt> looks;
  const float columns[] = {-290, 0, 290};
  for (int item = 1; item <= 6; ++item) {
    const std::string path = list + "/Item" + std::to_string(item);
    // Item 5 gives column (5 - 1) % 3 = 1, so x 0, and the lower row, y -115. The rows reach 115 +
    // 105 = 220 from the centre, just inside half the list's height of 460; a third row would not
    // fit.
    AddRewardItem(pieces, path, {columns[(item - 1) % 3], item <= 3 ? 115.0f : -115.0f, 270, 210});
    looks.push_back({path, Look::Inset});
  }
  pieces.push_back({"ButtonConfirm", W::Button, At(kLeftButton, -340)});
  pieces.push_back({"ButtonConfirm/Text", W::Label});
  AddAdButton(pieces, "ButtonAD", At(kRightButton, -340));
  // The finishing function is a plain function pointer, so the lambda can capture nothing; that is
  // why the list's path is spelled out again inside it and must be kept equal to the one above.
  return {pieces, looks, [](GameObject* dialog) {
            SetLabel(dialog, "Title", "挑战胜利`挑戰勝利`Victory");
            SetLabel(dialog, "ButtonConfirm/Text", "下一关`下一關`Next level");
            // The hero's and the monster form's icons come with the reward.
            const std::string items = "Scroll View/Viewport/Content/RewardList/Item";
            // Indexed by item number minus one. A null entry, as for items 4 and 5, leaves that
            // picture unset.
            const char* icons[] = {"Blue Potion2", "Green Potion2", "Ham", nullptr, nullptr, "Red Potion3"};
            for (int item = 1; item <= 6; ++item)
              if (icons[item - 1]) Icon(dialog, items + std::to_string(item) + "/Image", icons[item - 1]);
            Icon(dialog, "ButtonAD/Reward/Image", "Video");
          }};
}

DialogTemplate LevelFailed() {
  // Panel takes the right button's place and ButtonConfirm1 sits at its centre, so moving or
  // hiding Panel takes the button with it.
  return {{{"", W::Picture, {0, 0, 900, 760}},
           {"Title", W::Label, {0, 270, 800, 110}},
           {"Text", W::Label, {0, 70, 800, 240}},
           {"ButtonCancel", W::Button, At(kLeftButton, -240)},
           {"ButtonCancel/Text", W::Label},
           {"Panel", W::None, At(kRightButton, -240)},
           {"Panel/ButtonConfirm1", W::Button, {0, 0, 380, 150}},
           {"Panel/ButtonConfirm1/Text", W::Label}},
          {},
          [](GameObject* dialog) {
            SetLabel(dialog, "Title", "挑战失败`挑戰失敗`Defeated");
            SetLabel(dialog, "Text",
                     "英雄们还不够强大，强化英雄后再来挑战吧！`英雄們還不夠強大，強化英雄後再來挑戰吧！`"
                     "Your heroes are not strong enough yet: make them stronger and come back!");
            SetLabel(dialog, "ButtonCancel/Text", "再次挑战`再次挑戰`Try again");
            SetLabel(dialog, "Panel/ButtonConfirm1/Text", "强化英雄`強化英雄`Heroes");
          }};
}

DialogTemplate Letter() {
  std::vector<Piece> pieces = {{"", W::Picture, {0, 0, 940, 1300}},
                               {"Title", W::Label, {0, 550, 820, 110}},
                               {"Text", W::Label, {0, 190, 840, 560}},
                               {"Buttons", W::None, {0, -200, 880, 130}}};
  for (int n = 1; n <= 4; ++n) {
    const std::string button = "Buttons/Button" + std::to_string(n);
    // Steps of 220 with a width of 200 leave gaps of 20. Button 1 stands at -330 and button 4 at
    // 330, so the row ends at 430 on either side, inside the 440 that half of Buttons allows.
    pieces.push_back({button, W::Button, {-330.0f + 220.0f * static_cast<float>(n - 1), 0, 200, 120}});
    pieces.push_back({button + "/Text", W::Label});
  }
  pieces.push_back({"ButtonPlay", W::Button, {0, -470, 440, 150}});
  pieces.push_back({"ButtonPlay/Text", W::Label});
  return {pieces, {{"Text", Look::Paragraph}}, [](GameObject* letter) {
            SetLabel(letter, "Title", "致冒险者的一封信`致冒險者的一封信`A letter to our adventurers");
            // The adjacent literals join into one string, so no comma may come between them. Each
            // language carries its own line break, and a backtick inside a text would be taken for
            // the next language.
            SetLabel(letter, "Text",
                     "感谢你一路的陪伴！今天的奖励已经为你准备好了，点击下方按钮即可领取。\n"
                     "欢迎加入我们的玩家群，和其他冒险者一起交流心得，第一时间获取活动消息。"
                     "`感謝你一路的陪伴！今天的獎勵已經為你準備好了，點擊下方按鈕即可領取。\n"
                     "歡迎加入我們的玩家群，和其他冒險者一起交流心得，第一時間獲取活動消息。"
                     "`Thank you for playing with us! Today's reward is ready for you: claim it with the button "
                     "below.\nJoin one of our player groups to share tips with other adventurers and hear of "
                     "every event first.");
            for (int n = 1; n <= 4; ++n) {
              const std::string group = std::to_string(n);
              // For n = 2 the English part reads "Group 2"; the number is put into all three
              // languages.
              SetLabel(letter, "Buttons/Button" + group + "/Text",
                       "玩家群" + group + "`玩家群" + group + "`Group " + group);
            }
            SetLabel(letter, "ButtonPlay/Text", "领取奖励`領取獎勵`Claim");
          }};
}

DialogTemplate DevilsEye() {
  // The frame is the child View and not the root, so every path of this dialog starts with View.
  std::vector<Piece> pieces = {{"View", W::Picture, {0, 0, 940, 1180}},
                               {"View/Title", W::None, {0, 510, 800, 110}},
                               {"View/Title/Text", W::Label},
                               {"View/Name", W::Label, {0, 395, 800, 80}},
                               {"View/Icon", W::Picture, {0, 220, 240, 240}},
                               {"View/GameObject", W::None, {0, 50, 800, 80}},
                               {"View/GameObject/Reward", W::None, {0, 0, 800, 80}},
                               {"View/GameObject/Reward/Text", W::Label},
                               {"View/Num1", W::None, {0, -45, 800, 70}},
                               {"View/Num1/Text", W::Label},
                               {"View/Num2", W::None, {0, -125, 800, 70}},
                               {"View/Num2/Text", W::Label},
                               {"View/Text", W::Label, {0, -230, 840, 100}}};
  AddAdButton(pieces, "View/ButtonAD", At(kRightButton, -430));
  pieces.push_back({"View/ButtonCancel", W::Button, At(kLeftButton, -430)});
  pieces.push_back({"View/ButtonCancel/Text", W::Label});
  // This button spans -250 to 250 in the same row as the other two and overlaps both, so the
  // dialog should show either it or the pair.
  pieces.push_back({"View/ButtonFree", W::Button, {0, -430, 500, 150}});
  pieces.push_back({"View/ButtonFree/Reward", W::None, {0, 0, 500, 150}});
  pieces.push_back({"View/ButtonFree/Reward/Text", W::Label});
  // Only the video icon is set here. The title, name, amounts and button labels have no text in
  // the template and must be written by whoever shows the dialog.
  return {pieces,
          {{"View", Look::Frame}, {"View/Text", Look::Caption}},
          [](GameObject* dialog) { Icon(dialog, "View/ButtonAD/Reward/Image", "Video"); }};
}

// The chest items in rows of five under the panel's top edge.
GameObject* ChestItem(GameObject* list) {
  GameObject* item = BuildShape(list, "Item",
                                {{"", W::Picture, {0, 0, 140, 140}},
                                 {"Image", W::Picture, {0, 14, 90, 90}},
                                 {"Text", W::Label, {0, -50, 140, 40}}});
  // The item is created by the panel's finishing function, when the panel's own looks are already
  // applied, so it has to be dressed here.
  Dress(item, {{"", Look::Inset}, {"Text", Look::Caption}});
  return item;
}

// Keeps the object's box a fixed distance under its parent's top edge (or over its
// bottom edge), so that it stays in place as the panel's height changes.
void FromEdge(GameObject* root, const char* path, float anchorY, float y) {
  // A path without a rectangle is skipped. Minimum and maximum anchor are equal, so the box keeps
  // its size; anchors that differ would stretch it with the panel.
  auto* rect = engine::ui::GetRectTransform(ObjectAt(root, path));
  if (!rect) return;
  rect->SetAnchorMin({0.5f, anchorY});
  rect->SetAnchorMax({0.5f, anchorY});
  rect->SetAnchoredPosition({0, y});
}

DialogTemplate RewardInfoPanel() {
  // The zero positions of the title, the list and the button are provisional: FromEdge sets the
  // real ones. A new piece that should follow an edge needs a call there as well.
  return {{{"", W::Picture, {0, 0, RewardInfo::kWidth, RewardInfo::kHeight}},
           {"Title", W::Label, {0, 0, 900, 90}},
           {"RewardList", W::None, {0, 0, 900, 590}},
           {"Button", W::Button, {0, 0, 380, 130}},
           {"Button/Text", W::Label}},
          {},
          [](GameObject* panel) {
            // With centred boxes the title covers 15 to 105 below the top edge and the list 110 to
            // 700, while the button covers 20 to 150 above the bottom edge. Changing one height
            // means checking its neighbours.
            FromEdge(panel, "Title", 1, -60);
            FromEdge(panel, "RewardList", 1, -405);
            FromEdge(panel, "Button", 0, 85);
            SetLabel(panel, "Title", "金钥匙宝箱`金鑰匙寶箱`Golden-key chests");
            SetLabel(panel, "Button/Text", "收下`收下`Take");
            GameObject* list = panel->FindChild("RewardList");
            auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
            // Five cells of 140 with four gaps of 10 take 740 of the list's 900 in width. Four
            // rows take 4 * 140 + 3 * 10 = 590, exactly the list's height.
            grid->cellSize = {140, 140};
            grid->spacing = {10, 10};
            grid->constraint = engine::ui::GridConstraint::FixedColumnCount;
            grid->constraintCount = 5;
            grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
            engine::Instantiate(ChestItem, list);  // the item template, copied per item
            // Added last, so that the component starts with the grid and the item template in
            // place.
            panel->AddComponent<RewardInfo>();
          }};
}

DialogTemplate EquipmentsInfoPanel() {
  // Item/Image lies in the lower right corner of Item: it reaches 105 to the right and 105 down, 5
  // short of the frame's edges.
  return {{{"", W::Picture, {0, 0, 900, 620}},
           {"Title", W::None, {0, 240, 760, 90}},
           {"Title/Text", W::Label},
           {"ButtonX", W::Button, {390, 250, 100, 100}},
           {"ButtonX/Text", W::Label},
           {"Item", W::Picture, {-290, 20, 220, 220}},
           {"Item/Item", W::Picture, {0, 0, 170, 170}},
           {"Item/Image", W::Picture, {70, -80, 70, 50}},
           {"Desc", W::None, {120, 20, 580, 300}},
           {"Desc/Name", W::Label, {0, 100, 580, 80}},
           {"Desc/Att1", W::Label, {0, 10, 580, 80}},
           {"Desc/Att2", W::Label, {0, -90, 580, 110}}},
          {{"Desc/Att1", Look::Line}, {"Desc/Att2", Look::Note}},
          [](GameObject* tooltip) {
            SetLabel(tooltip, "ButtonX/Text", "X`X`X");
            tooltip->AddComponent<EquipmentsInfo>();
          }};
}

}  // namespace

DialogTemplate BattleDialogTemplate(TipsType type) {
  switch (type) {
    case TipsType::LevelCompleted: return LevelCompleted();
    case TipsType::LevelFailed: return LevelFailed();
    case TipsType::Letter: return Letter();
    case TipsType::DevilsEye: return DevilsEye();
    case TipsType::RewardInfo: return RewardInfoPanel();
    case TipsType::EquipmentsInfo: return EquipmentsInfoPanel();
    // An unknown type gets no pieces, no looks and a null finish, so a caller must test finish
    // before calling it.
    default: return {};
  }
}

}  // namespace views
