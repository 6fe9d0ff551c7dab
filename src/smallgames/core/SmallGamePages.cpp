#include "smallgames/core/SmallGamePages.h"

#include <string>
#include <utility>
#include <vector>

#include "config/FunType.h"
#include "platform/engine/Resources.h"
#include "smallgames/core/GameOffLineView.h"
#include "smallgames/features/GameAngerView.h"
#include "smallgames/features/GameAutoBattleView.h"
#include "smallgames/features/GameChestMonsterView.h"
#include "smallgames/features/GameMedalView.h"
#include "toolkit/ToolsUI.h"
#include "ui/TemplateShapes.h"

namespace smallgames {

namespace {

using views::Piece;
using W = views::Widget;

const std::vector<Piece> kOffLine = {
    {"Name", W::Label},
    {"View/Title", W::Label},
    {"View/GameObject1/Text", W::Label},
    {"View/GameObject2/Text", W::Label},
    {"View/GameObject3/Text", W::Label},
    {"View/GameObject4/Text", W::Label},
    {"View/GameObject5/RewardList/Item1/Text", W::Label},
    {"View/GameObject5/RewardList/Item2/Text", W::Label},
    {"View/GameObject5/RewardList/Item3/Text", W::Label},
    {"View/Num1/Text", W::Label},
    {"View/Num2/Text", W::Label},
    {"View/ButtonAD", W::Button},
    {"View/ButtonAD/Text", W::Label},
    {"View/ButtonAD/Reward/Text", W::Label},
    {"View/ButtonCancel", W::Button},
    {"View/ButtonCancel/Text", W::Label},
};

const std::vector<Piece> kAnger = {
    {"Title/Text", W::Label},
    {"Desc", W::Label},
    {"Text", W::Label},
    {"ButtonX", W::Button},
    {"Bar", W::Slider},
    {"Bar/Text", W::Label},
    {"GameObject/ButtonOpen", W::Button},
    {"GameObject/ButtonOpen/Text", W::Label},
    {"GameObject/ButtonOpen/ButtonDesc1", W::Label},
    {"GameObject/ButtonAD", W::Button},
    {"GameObject/ButtonAD/Reward/Image", W::Picture},
    {"GameObject/ButtonAD/Reward/Text", W::Label},
    {"GameObject/ButtonAD/ButtonDesc2", W::Label},
};

const std::vector<Piece> kAutoBattle = {
    {"Title/Text", W::Label},
    {"Desc", W::Label},
    {"Desc2", W::Label},
    {"ButtonX", W::Button},
    {"Bar", W::Slider},
    {"Bar/Text", W::Label},
    {"ButtonDesc1", W::Label},
    {"ButtonOpen", W::Button},
    {"ButtonOpen/Text", W::Label},
    {"ButtonDesc2", W::Label},
    {"ButtonAD", W::Button},
    {"ButtonAD/Reward/Image", W::Picture},
    {"ButtonAD/Reward/Text", W::Label},
};

const std::vector<Piece> kMedal = {
    {"Title/Text", W::Label},
    {"ButtonX", W::Button},
    {"Label/Icon", W::Picture},
    {"Label/Name", W::Label},
    {"Label/Label/Text", W::Label},
    {"Label/Desc", W::Label},
    {"Label/Desc1", W::Label},
    {"Label/Desc2", W::Label},
    {"Label/Button", W::Button},
    {"Label/Button/Reward/Text", W::Label},
    {"Label/Button/Reward/Image", W::Picture},
};

// The board's 31 toggles: panel p holds the medals of series p, 3 in the first
// and 4 in every other.
void MedalToggles(engine::GameObject* page) {
  for (int panel = 1; panel <= 8; ++panel) {
    engine::GameObject* at = views::MakePath(page, "GameObject/Panel" + std::to_string(panel));
    for (int place = 1; place <= (panel == 1 ? 3 : 4); ++place)
      views::BuildShape(at, "Toggle" + std::to_string(place),
                        {{"", W::Toggle}, {"Label", W::Label}, {"Image", W::Picture}});
  }
}

const std::vector<Piece> kChestMonster = {
    {"Title/Text", W::Label},
    {"ButtonX", W::Button},
    {"FunctionText/Title/Text", W::Label},
    {"FunctionText/Title/Icon", W::Picture},
    {"FunctionText/Title/StateStart/Text", W::Label},
    {"FunctionText/Title/StateNot/Text", W::Label},
    {"FunctionText/Desc", W::Label},
    {"Upgrade/Title/Text", W::Label},
    {"Upgrade/Title/Desc", W::Label},
    {"Upgrade/View/Text", W::Label},
    {"Upgrade/View/Num/Text", W::Label},
    {"Upgrade/View/List", W::None},
};

// The row template of an upgrade list, hidden under its list and copied per row.
engine::GameObject* UpgradeRow(engine::GameObject* list) {
  return views::BuildShape(list, "Item", {{"", W::Toggle}, {"Background", W::Picture}});
}

template <class Page>
void Register(FunType type, std::vector<Piece> pieces, void (*extra)(engine::GameObject* page) = nullptr) {
  const std::string name(engine::EnumToName(type));
  engine::Resources::RegisterTemplate(std::string(ToolsUI::kSmallGamePages) + name,
                                      [name, pieces = std::move(pieces), extra](engine::GameObject* parent) {
                                        engine::GameObject* page = views::BuildShape(parent, name, pieces);
                                        views::Stretch(page);
                                        if (extra) extra(page);
                                        page->AddComponent<Page>();
                                        return page;
                                      });
}

}  // namespace

void RegisterSmallGamePages() {
  Register<GameOffLineView>(FunType::GameOffLineView, kOffLine);
  Register<GameAngerView>(FunType::GameAnger, kAnger);
  Register<GameAutoBattleView>(FunType::GameAutoBattle, kAutoBattle);
  Register<GameMedalView>(FunType::GameMedal, kMedal, MedalToggles);
  Register<GameChestMonsterView>(FunType::GameChestMonster, kChestMonster, [](engine::GameObject* page) {
    engine::Instantiate(UpgradeRow, page->FindChild("Upgrade/View/List"))->SetActive(false);
  });
}

}  // namespace smallgames
