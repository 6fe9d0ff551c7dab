/*
 * Fills the player-group page once, in Awake; there is no redraw, because nothing shown here
 * changes during play. The title comes from the model's registry entry and stays as laid out when
 * there is none, while the group links and the close button work without a model.
 */
#include "smallgames/features/GamePositiveEnergyView.h"

#include <string>

#include "core/net/AppInfo.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/PlayerGroupLinks.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace {

// The three points: the forum's guides, the chat groups, and the groups' numbers.
std::string InvitationText() {
  // The group numbers are read from AppInfo when the text is built, so they are changed there and
  // not in this string.
  return "1. 前往应用商店论坛，阅读游戏攻略；\n"
         "2. 加入玩家交流群，与更多玩家一起交流心得；\n"
         "3. 玩家一群：" + AppInfo::QQ_1() + "　玩家二群：" + AppInfo::QQ_2() + "　玩家三群：" + AppInfo::QQ_3() +
         "　玩家四群：" + AppInfo::QQ4();
}

}  // namespace

void GamePositiveEnergyView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->PositiveEnergy.get();
  engine::GameObject& page = gameObject();
  if (Model && Model->Info) toolkit::SetChildText(&page, "Title/Text", Model->Info->GetName());
  smallgames::BindGroupLinks(&page);
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [this] { Close(); }, AudioClipType::DefaultButton);
  toolkit::SetChildText(&page, "FunctionText/Title/Text", "活动描述");
  toolkit::SetChildText(&page, "FunctionText/Desc", "和更多玩家交流，提升游戏体验！");
  toolkit::SetChildText(&page, "Upgrade/Title/Text", "您可以");
  toolkit::SetChildText(&page, "Upgrade/Title/Desc", InvitationText());
}
