/*
 * Draws the strip of monster tiles and passes taps on to the MinGameMonsters model. Init builds a
 * tile for each monster of the model and stores it in m_Info, which the redraws and floating
 * numbers look up by monster id, so they do nothing before it has run. Update, OnClick and
 * OnClickAll change the model first and then call Reflash, which reads the values back and draws
 * them. Two further buttons open the talent tree and the medals, and stay closed until the first
 * ascension.
 */
#include "ui/MonstersView.h"

#include "config/TextConfig.h"
#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "core/state/UserControl.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/features/MinGameMonsters.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/Widgets.h"
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/SmallGameView.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

// Names both the template in the scene and the tiles copied from it.
constexpr const char* kTileName = "MonsterInfo";
// Stored settings that mark the first opening of the talents and of the medals.
constexpr const char* kMonsterOpened = "ButtonMonster";
constexpr const char* kMedalOpened = "ButtonMedal";

// Without a player or save the count is 0, so the buttons stay closed and the red dots hidden.
int Ascensions() {
  const UserControl* user = UserControl::Instance;
  return user && user->SData ? user->SData->MagicArrayNum : 0;
}

// Form 0 stands for the whole monster: without a record for it, or with one not in state U, the
// tile is locked.
bool Unlocked(int id) {
  const MonsterStatisticsData* record =
      UserControl::Instance ? UserControl::Instance->GetMonsterStatisticsDataByID(id, 0) : nullptr;
  return record && record->S == InfoState::U;
}

const engine::Sprite* FirstFormIcon(int id) {
  const MonsterInfo* info = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(id);
  const MonsterFormInfo* form = info ? info->GetMonsterFormInfo(0) : nullptr;
  return form ? form->Icon : nullptr;
}

bool ChallengeRunning() { return UserControl::Instance && UserControl::Instance->m_IsStartMatch; }

// The red dot under button: shown after the first ascension until the button is opened once.
void DrawRedDot(GameObject& strip, const char* button) {
  // The same string is the child's name and the key of the stored setting, so renaming a button in
  // the scene also means changing the setting that remembers its first opening.
  toolkit::SetChildActive(&strip, std::string(button) + "/RedDot",
                          Ascensions() > 0 && engine::PlayerPrefs::GetInt(button, 0) != 1);
}

// Before the first ascension a button of the strip only explains itself; answers
// whether it may open.
bool MayOpen(TextType notice) {
  if (Ascensions() > 0) return true;
  if (TipsView* tips = UIControl::CurrentTipsView())
    tips->ShowConfirmInformation(toolkit::GetText(TextType::InformationTitle), toolkit::GetText(notice));
  return false;
}

}  // namespace

// Looked up afresh on each use, since any link from the player to the model may be absent; callers
// treat null as nothing to do.
MinGameMonsters* MonstersView::Model() {
  const UserControl* user = UserControl::Instance;
  SmallGameManager* manager = user ? user->m_SmallGameManager.get() : nullptr;
  return manager ? manager->MinMonsters.get() : nullptr;
}

template <class F>
void MonstersView::ForEachMonster(F&& f) const {
  if (const MinGameMonsters* model = Model())
    for (const auto& [id, info] : model->GetMinGameMonstersInfo()) f(id);
}

void MonstersView::Start() {
  ToolsManager::OnClickAddListener(
      toolkit::DirectChild(gameObject(), "ButtonMonster"), [this] { ButtonShow(); }, AudioClipType::Shoppurchase);
  ToolsManager::OnClickAddListener(
      toolkit::DirectChild(gameObject(), "ButtonMedal"), [this] { ButtonMedal(); }, AudioClipType::Empty);
  if (const std::optional<engine::Vector2> anchor = ToolsUI::FieldAnchor()) {
    // Only the height follows the anchor; x and z keep the values from the scene.
    engine::Vector3 at = transform().localPosition;
    at.y = anchor->y;
    transform().localPosition = at;
  }
  ShowButtonMonsterRedDot();
  ShowButtonMedalRedDot();
  ToolsUI::SetPost(GameObject::Find("UIControl/CutApartView"));
}

void MonstersView::Update() {
  const UserControl* user = UserControl::Instance;
  if (!user || static_cast<float>(user->m_CurrentTimer) < UpdateTimer) return;
  // Limits the work to once per whole step of the timer: at 40 the next run is due at 41, and the
  // frames between return at once. It is set before the model is looked up, so a missing model is
  // also retried only once per step.
  UpdateTimer = static_cast<float>(user->m_CurrentTimer + 1);
  MinGameMonsters* model = Model();
  if (!model) return;
  for (const auto& [id, tile] : m_Info)
    if (Unlocked(id)) {
      model->UpdateMonsterData(id);
      Reflash(id);
    }
}

// May be run again: the old tiles are destroyed and forgotten before new ones are made. It has to
// be, for a monster unlocked later, because the lock picture and the tap handler are chosen here
// and Reflash changes neither.
void MonstersView::Init() {
  for (const auto& [id, tile] : m_Info)
    if (GameObject* old = tile.get()) engine::Destroy(old);
  m_Info.clear();
  // The template is the strip's first "MonsterInfo"; tiles destroyed above linger
  // until the frame ends, so it is found once.
  if (!m_MonsterInfo) m_MonsterInfo = engine::MakeHandle(toolkit::DirectChild(gameObject(), kTileName));
  GameObject* prefab = m_MonsterInfo.get();
  if (!prefab) return;
  prefab->SetActive(false);
  ForEachMonster([this, prefab](int id) {
    GameObject* tile = engine::Instantiate(prefab, &gameObject());
    if (!tile) return;
    tile->SetActive(true);
    tile->SetName(kTileName);
    toolkit::SetChildSprite(tile, "Image", FirstFormIcon(id));
    const bool unlocked = Unlocked(id);
    toolkit::SetChildActive(tile, "LockGrey", !unlocked);
    // A locked tile gets no handler and its button is disabled, so OnClick is reached only from
    // tiles that were unlocked when built.
    if (unlocked)
      ToolsManager::OnClickAddListener(
          tile, [this](int monster, int idx) { OnClick(monster, idx); }, id, 0, AudioClipType::DefaultButton);
    else if (auto* button = tile->GetComponent<engine::ui::Button>())
      button->SetInteractable(false);
    m_Info.insert_or_assign(id, tile->handle());
  });
}

void MonstersView::ShowFloatingNumber(int id, double value) const {
  const engine::Handle<GameObject>* tile = m_Info.Get(id);
  FloatingView* overlay = UIControl::Instance ? UIControl::Instance->GetFloatingView() : nullptr;
  // Tests the entry and then the handle, as a tile may be missing from the map or already
  // destroyed.
  if (tile && *tile && overlay) overlay->ShowFloatingTextMonster((*tile)->transform().position(), value, id);
}

void MonstersView::OnClick(int id, int idx) {
  MinGameMonsters* model = Model();
  if (!model) return;
  // Opened is given no amount, so kTapAddition only feeds the floating number, which appears when
  // the model accepts the tap.
  if (model->Opened(id, idx)) ShowFloatingNumber(id, kTapAddition);
  Reflash(id);
}

void MonstersView::OnClickAll(double value) {
  MinGameMonsters* model = Model();
  if (!model) return;
  ForEachMonster([this, model, value](int id) {
    // Locked monsters are passed over, so value goes in full to each unlocked one and is not
    // shared out among them.
    if (!Unlocked(id)) return;
    if (model->AddClick(id, value)) ShowFloatingNumber(id, value);
    Reflash(id);
  });
}

void MonstersView::Reflash(int id) {
  const MinGameMonsters* model = Model();
  const engine::Handle<GameObject>* entry = m_Info.Get(id);
  GameObject* tile = entry ? entry->get() : nullptr;
  // While a challenge is running the tiles keep the look they had; only the drawing stops here,
  // not the changes to the model.
  if (ChallengeRunning() || !model || !tile) return;
  GameObject* bar = tile->FindChild("Bar");
  // Hidden first, so that a full tile can return below without its bar.
  if (bar) bar->SetActive(false);
  const double v = model->GetValue(id);
  const double m = model->GetMaxValue(id);
  // Also guards the division further down: with a maximum of 0 and a value of 0 the tile counts as
  // full and v / m is not reached. A value of 30 out of 120 sets the bar to 0.25.
  if (v >= m) {
    toolkit::SetSprite(tile, toolkit::GetIcon("Blue"));
    return;
  }
  toolkit::SetSprite(tile, toolkit::GetIcon("Translucent"));
  if (!bar) return;
  bar->SetActive(true);
  if (auto* slider = bar->GetComponent<engine::ui::Slider>()) slider->SetValue(static_cast<float>(v / m));
  toolkit::SetChildText(bar, "Text",
                        toolkit::Texts().GetText(TextType::WPText29, ToolsManager::NumberText(v, 1), static_cast<int>(m)));
}

void MonstersView::ButtonShow() {
  if (!MayOpen(TextType::WPText169)) return;
  // Stored before the redraw, because DrawRedDot reads the setting back. A tap before the first
  // ascension returns above and leaves the setting alone, so the dot can still appear later.
  engine::PlayerPrefs::SetInt(kMonsterOpened, 1);
  ShowButtonMonsterRedDot();
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr)
    layer->ShowView(FullViewType::MonstersUnlockView, true);
}

void MonstersView::ButtonMedal() {
  if (!MayOpen(TextType::WPText170)) return;
  engine::PlayerPrefs::SetInt(kMedalOpened, 1);
  ShowButtonMedalRedDot();
  if (SmallGameView* window = UIControl::Instance ? UIControl::Instance->GetSmallGameView() : nullptr)
    window->ShowView(FunType::GameMedal);
}

// Nothing here watches the ascension count, so the dots change only when these two methods are
// called.
void MonstersView::ShowButtonMonsterRedDot() { DrawRedDot(gameObject(), kMonsterOpened); }

void MonstersView::ShowButtonMedalRedDot() { DrawRedDot(gameObject(), kMedalOpened); }
