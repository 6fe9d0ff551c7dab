/*
 * Gives each of a view's four group buttons a listener that opens its link, passing over a button
 * that is not found.
 */
#include "smallgames/features/PlayerGroupLinks.h"

#include <string>

#include "core/net/AppInfo.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/Widgets.h"

namespace smallgames {

void BindGroupLinks(engine::GameObject* view) {
  using Link = std::string (*)();
  // These are functions, not texts: the listener keeps the function and asks for the link at the
  // tap.
  constexpr Link kLinks[] = {AppInfo::QQ_URL_1, AppInfo::QQ_URL_2, AppInfo::QQ_URL_3, AppInfo::QQ_URL_4};
  for (int n = 1; n <= 4; ++n)
    if (engine::ui::Button* button = ToolsManager::OnClickAddListener1(
            toolkit::ChildAt(view, "Buttons/Button" + std::to_string(n)), TextType::Empty))
      button->onClick.AddListener([link = kLinks[n - 1]] { engine::Application::OpenURL(link()); });
}

}  // namespace smallgames
