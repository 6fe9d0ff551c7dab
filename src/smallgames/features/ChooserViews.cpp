/*
 * Fills the pages on which the player picks a background, a music track or an alert sound. Awake
 * borrows the page's chooser from the manager, and Show then draws the rule blocks, the options
 * and the close button from it. The options go through BindOption, which marks the stored choice
 * and hands a switched-on index to the chooser's setter. Without a chooser, Show leaves the page
 * as it was built.
 */
#include "smallgames/features/ChooserViews.h"

#include <functional>

#include "core/state/UserControl.h"
#include "platform/ui/Toggle.h"
#include "smallgames/core/SmallGameManager.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"

namespace {

// The two rule blocks of a chooser's page: what the feature does, and what the
// options choose.
void DrawRules(engine::GameObject& page, TextType title, TextType desc, TextType optionsTitle) {
  ToolsUI::SetFunctionTextView(page.FindChild("FunctionText"), title, toolkit::GetText(desc), "Home",
                               FunctionTextState::Empty);
  ToolsUI::SetFunctionTextView(page.FindChild("FunctionText2"), optionsTitle, "", "Tiles", FunctionTextState::Empty);
}

// One option's toggle: on when it is the current choice; switching it on plays
// sound and calls choose(idx).
void BindOption(engine::GameObject* toggle, int idx, bool current, AudioClipType sound,
                const std::function<void(int)>& choose) {
  // A page that lacks this option's object just goes without it.
  if (!toggle) return;
  // The toggle is only ever switched on here, and before this call adds its listener. Options that
  // are not current keep the state they have.
  if (auto* widget = toggle->GetComponent<engine::ui::Toggle>(); widget && current) widget->SetIsOn(true);
  ToolsManager::OnClickToggleAddListener(toggle, choose, idx, sound);
}

void BindClose(engine::GameObject& page, SmallGamePage* view) {
  ToolsManager::OnClickAddListener(
      page.FindChild("ButtonX"), [view] { view->Close(); }, AudioClipType::DefaultButton);
}

// A sound chooser's options "View/O0" to "View/O3": each with its clip's name, the
// stored choice switched on.
template <class Chooser>
void DrawSoundOptions(engine::GameObject& page, Chooser* model, SettingType setting,
                      const std::function<AudioClipType(int)>& sound) {
  // Without a UserControl the choice reads -1, which equals no i from 0 to 3, so no toggle is
  // switched on.
  const int current = UserControl::Instance ? UserControl::Instance->GetSettingsByType(setting) : -1;
  for (int i = 0; i < kChooserOptions; ++i) {
    engine::GameObject* toggle = page.FindChild("View/O" + std::to_string(i));
    toolkit::SetChildText(toggle, "Text", model->GetName(i));
    // The loop passes only 0 to 3, so a toggle can never hand GameMusic its kSilence value of -1.
    BindOption(toggle, i, i == current, sound(i), [model](int idx) { model->SetMusic(idx); });
  }
}

void SetTitle(engine::GameObject& page, const SmallGame* model) {
  if (model && model->Info) toolkit::SetChildText(&page, "Title/Text", model->Info->GetName());
}

}  // namespace

void GameBGView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->Bg.get();
  SetTitle(gameObject(), Model);
}

void GameBGView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  DrawRules(page, TextType::GongNengJieShao, TextType::Config32, TextType::JiChuBeiJing);
  // GetBGCount is the highest index that may be marked, hence the <= below. It is 0 until
  // GameBG::Start finds its node bought, then 3: a stored 2 fails 2 <= 0 and stays unmarked, but
  // passes 2 <= 3.
  const int current = Model->GetBGIdx();
  for (int i = 0; i < kChooserOptions; ++i)
    BindOption(page.FindChild("BG_" + std::to_string(i)), i, i == current && i <= Model->GetBGCount(),
               AudioClipType::DefaultButton, [this](int idx) { Model->SetBGIdx(idx); });
  BindClose(page, this);
}

void GameMusicView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->Music.get();
  SetTitle(gameObject(), Model);
}

void GameMusicView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  DrawRules(page, TextType::JiChuGongNeng, TextType::Config33, TextType::QuMuXuanZe);
  DrawSoundOptions(page, Model, SettingType::GameMusicIdx, [](int) { return AudioClipType::DefaultButton; });
  BindClose(page, this);
}

void GameGoldMusicView::Awake() {
  if (SmallGameManager* manager = Manager()) Model = manager->GoldMusic.get();
}

void GameGoldMusicView::Show() {
  if (!Model) return;
  engine::GameObject& page = gameObject();
  // The title is set here at each Show, while the other two pages set theirs once in Awake.
  SetTitle(page, Model);
  DrawRules(page, TextType::JiChuGongNeng, TextType::Config34, TextType::YinXiaoXuanZe);
  // Each alert option sounds as it will on a popup.
  GameGoldMusic* model = Model;
  DrawSoundOptions(page, Model, SettingType::GameGoldMusicIdx, [model](int i) { return model->GetAudioClipType(i); });
  BindClose(page, this);
}
