/*
 * Puts short-lived feedback over the main screen and takes it away again. A number follows one
 * path: a world point becomes an overlay point, NewNumber copies a hidden template there, text and
 * look are set, and Rise starts the movement and schedules the destruction. Devil's eyes are
 * listed in m_DevilsEyeObjList instead, which Update works down by UserControl's clock rather than
 * by frames. Banners end through the coroutine TimeroutC, the slider through its tween's
 * completion.
 */
#include "ui/FloatingView.h"

#include <algorithm>
#include <string>

#include "config/TextConfig.h"
#include "config/GameConfig.h"
#include "config/MonstersConfig.h"
#include "config/SmallGameConfig.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/RoleControl.h"
#include "core/world/SceneControl.h"
#include "platform/engine/Application.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/SmallGameManager.h"
#include "smallgames/seasons/Festival.h"
#include "smallgames/seasons/SeasonRules.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsTween.h"
#include "toolkit/Widgets.h"
#include "ui/LaterFeatures.h"
#include "ui/MonstersView.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity: 0xc9610f has the bytes 201, 97 and
// 15 and gives about 0.79, 0.38 and 0.06.
constexpr engine::Color Rgb(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) / 255, static_cast<float>((rgb >> 8) & 0xFFu) / 255,
          static_cast<float>(rgb & 0xFFu) / 255, 1};
}

// The icon and text colour of each kind of reward number, kinds 1 to 4.
struct RewardLook {
  const char* icon;
  engine::Color colour;
};
// The order is the lookup: ShowFloatingText reads entry type - 1, so gold, kind 3, is the third
// row. Moving or inserting a row shifts the kinds and must go together with kGoldKind.
constexpr RewardLook kRewardLooks[] = {
    {"Golden Sword", Rgb(0xc9610f)},  // auto-battle seconds
    {"exp", Rgb(0x9f25ff)},           // experience
    {"Golden Coin", Rgb(0xd1a132)},   // gold
    {"Slime Gel", Rgb(0x378c37)},     // rage charge
};
constexpr int kGoldKind = 3;
constexpr engine::Color kStripNumberColour = Rgb(0x4BA9DA);
constexpr engine::Color kBattleNumberColour = Rgb(0xFFFFFF);

constexpr float kEyeDepth = -200;
constexpr float kTideBannerSeconds = 5;
constexpr int kBannerPulses = 100;
constexpr int kCarnivalAfterAd = 10;

const SavedData* Save() { return UserControl::Instance ? UserControl::Instance->SData.get() : nullptr; }

// An on/off setting of the save, which stores 0 for on; on while no save is loaded.
bool SwitchedOn(int SavedData::*setting) {
  const SavedData* save = Save();
  return !save || save->*setting == 0;
}

// "+12.5K" for a gain, the plain number otherwise ("-1").
std::string GainText(double value, const std::string& shown) {
  // The argument shown matters for gains alone: zero and losses ignore it and go through
  // NumFormat, whatever precision the caller chose for shown.
  return value > 0 ? toolkit::Texts().GetText(TextType::FontStyle, shown) : ToolsManager::NumFormat(value);
}

void Paint(GameObject* number, const engine::Sprite* icon, engine::Color colour) {
  if (auto* image = number->GetComponent<engine::ui::Image>()) image->sprite = icon;
  if (GameObject* text = number->FindChild("Text"))
    if (auto* label = text->GetComponent<engine::ui::Text>()) label->color = colour;
}

const engine::Sprite* FirstFormIcon(int monsterID) {
  const MonsterInfo* info = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(monsterID);
  const MonsterFormInfo* form = info ? info->GetMonsterFormInfo(0) : nullptr;
  return form ? form->Icon : nullptr;
}

// A tap on a floating number feeds the monster strip, while the field has its hero.
void FeedStripOnTap(GameObject* number) {
  ToolsManager::OnClickAddListener(
      number,
      [] {
        // Looked up at tap time, since the hero or the strip may have changed after the number was
        // made.
        const UserControl* user = UserControl::Instance;
        RoleControl* hero = user ? user->GetRoleControl(0).get() : nullptr;
        if (!hero || !hero->GetPixelCharacterController()) return;
        if (MonstersView* strip = UIControl::Instance ? UIControl::Instance->GetMonstersView() : nullptr)
          strip->OnClickAll(FloatingView::kNumberTapFeed);
      },
      AudioClipType::Empty);
}

// The start must be the point where NewNumber placed the copy, or the number would jump as the
// tween begins. From (0, 200) by (40, 400) it travels to (40, 600).
void Rise(GameObject* number, engine::Vector2 start, engine::Vector2 by) {
  ToolsTween::TweenMove(number, {start.x, start.y, 0}, {start.x + by.x, start.y + by.y, 0});
  engine::Destroy(number, FloatingView::kNumberSeconds);
}

engine::Vector2 OverlayPoint(engine::Vector3 world) {
  return ToolsManager::WorldPointToUILocalPoint(world, UIControl::Instance ? UIControl::Instance->GetCanvas() : nullptr);
}

void ShowBubbleEffect(bool flag) {
  if (SceneControl* scene = GameControl::Instance ? GameControl::Instance->GetSceneControl() : nullptr)
    scene->ShowBubbleEffect(flag);
}

}  // namespace

void FloatingView::Update() { CountDownEyes(); }

void FloatingView::CountDownEyes() {
  const UserControl* user = UserControl::Instance;
  // The next mark is one past the current time, not past the old mark: a pass at 7 sets 8, and if
  // the clock then jumps to 12 the eyes lose 1, not 5.
  if (!user || user->m_CurrentTimer < UpdataTimer) return;
  UpdataTimer = static_cast<float>(user->m_CurrentTimer + 1);
  for (DevilsEyeObj& eye : m_DevilsEyeObjList) eye.Timer -= 1;
  // Living eyes keep their order at the front and expired ones gather at the back, so these can be
  // destroyed first and erased in one go. An eye given 2.5 goes through 1.5 and 0.5 and expires on
  // the third pass at -0.5.
  auto expired = std::stable_partition(m_DevilsEyeObjList.begin(), m_DevilsEyeObjList.end(),
                                       [](const DevilsEyeObj& eye) { return eye.Timer > 0; });
  for (auto it = expired; it != m_DevilsEyeObjList.end(); ++it)
    if (GameObject* go = it->Go.get()) {
      // Tweens are ended first so that the scaling begun in ShowDevilsEye is not left driving a
      // destroyed object.
      engine::tween::Kill(go->transform());
      if (auto* image = go->GetComponent<engine::ui::Image>()) engine::tween::Kill(*image);
      engine::Destroy(go);
    }
  m_DevilsEyeObjList.erase(expired, m_DevilsEyeObjList.end());
}

// Callers treat null as nothing to show. The template is hidden, so the copy is placed first and
// then activated, which keeps it from appearing at the template's own position.
GameObject* FloatingView::NewNumber(const char* templatePath, engine::Vector2 start) {
  GameObject* parent = gameObject().FindChild("FloatingText");
  GameObject* prefab = gameObject().FindChild(templatePath);
  GameObject* number = parent && prefab ? engine::Instantiate(prefab, parent) : nullptr;
  if (!number) return nullptr;
  number->transform().localPosition = {start.x, start.y, 0};
  number->SetActive(true);
  return number;
}

void FloatingView::ShowFloatingText(engine::Vector3 pos, double value, double appendValue, int type) {
  // Checked before anything else, so with the setting off a gold reward makes no sound here
  // either.
  if (!SwitchedOn(&SavedData::SettingsFloatingObj)) return;
  if (MonstersView* strip = UIControl::Instance ? UIControl::Instance->GetMonstersView() : nullptr)
    pos = strip->transform().position();
  if (type == kGoldKind) toolkit::PlaySound(AudioClipType::Killmonstersandget0rewards);
  const engine::Vector2 start = OverlayPoint(pos);
  const float dx = static_cast<float>(ToolsManager::GetRandom(-100, 100));
  const float dy = ToolsManager::GetRandom(350.0f, 500.0f);
  GameObject* number = NewNumber("FloatingText/Obj", start);
  if (!number) return;
  const std::string shown = ToolsManager::NumFormat(value);
  // The bracketed form needs both amounts above 0; with a value of -1 the appended amount is
  // dropped and the plain -1 is shown.
  toolkit::SetChildText(number, "Text",
                        value > 0 && appendValue > 0
                            ? toolkit::Texts().GetText(TextType::FontStyle2, shown, ToolsManager::NumFormat(appendValue))
                            : GainText(value, shown));
  if (type >= 1 && type <= static_cast<int>(std::size(kRewardLooks))) {
    const RewardLook& look = kRewardLooks[type - 1];
    Paint(number, toolkit::GetIcon(look.icon), look.colour);
  }
  Rise(number, start, {dx, dy});
  FeedStripOnTap(number);
}

void FloatingView::ShowFloatingTextMonster(engine::Vector3 pos, double value, int type) {
  if (!SwitchedOn(&SavedData::SettingsMonsters)) return;
  const engine::Vector2 start = OverlayPoint(pos);
  const float dx = ToolsManager::GetRandom(-80.0f, 80.0f);
  const float dy = ToolsManager::GetRandom(50.0f, 150.0f);
  GameObject* number = NewNumber("FloatingText/ObjMonster", start);
  if (!number) return;
  toolkit::SetChildText(number, "Text", GainText(value, ToolsManager::NumberText(value, 1)));
  // Here type is a monster id, not a reward kind; an id without a config row yields a null icon,
  // which clears the sprite.
  Paint(number, FirstFormIcon(type), kStripNumberColour);
  Rise(number, start, {dx, dy});
  FeedStripOnTap(number);
}

void FloatingView::ShowBattleFloatingText(engine::Vector3 pos, double value, bool flag, const std::string& value2) {
  if (flag) toolkit::PlaySound(AudioClipType::Killmonstersandget0rewards);
  const engine::Vector2 start = WorldToUgui(pos);
  const float dy = ToolsManager::GetRandom(100.0f, 300.0f);
  GameObject* number = NewNumber("FloatingText/BattleObj", start);
  if (!number) return;
  toolkit::SetChildText(number, "Text", flag ? GainText(value, ToolsManager::NumFormat(value)) : value2);
  Paint(number, nullptr, kBattleNumberColour);
  Rise(number, start, {0, dy});
  FeedStripOnTap(number);
}

engine::Vector2 FloatingView::WorldToUgui(engine::Vector3 position) {
  const UIControl* root = UIControl::Instance;
  const engine::Camera* camera = root ? root->GetCamera() : nullptr;
  const engine::ui::RectTransform* canvas = root ? engine::ui::GetRectTransform(&root->gameObject()) : nullptr;
  // Without a usable camera or canvas the result is (0, 0), the canvas's centre, so a number then
  // rises from the middle.
  if (!camera || !canvas || !camera->CanProject()) return {};
  const engine::Vector3 screen = camera->WorldToScreenPoint(position);
  const float w = camera->screenSize.x;
  const float h = camera->screenSize.y;
  const engine::ui::Rect size = canvas->rect();
  // Moves the origin from the screen's corner to its centre and rescales pixels to canvas units: x
  // 750 on a screen 1000 wide and a canvas 1080 wide gives (750 - 500) / 1000 * 1080 = 270.
  return {(screen.x - w / 2) / w * size.width, (screen.y - h / 2) / h * size.height};
}

void FloatingView::ShowDevilsEye(float timer) {
  GameObject* area = gameObject().FindChild("DevilsEye");
  GameObject* corner1 = gameObject().FindChild("DevilsEye/Object1");
  GameObject* corner2 = gameObject().FindChild("DevilsEye/Object2");
  GameObject* prefab = gameObject().FindChild("DevilsEye/MonsterEye");
  if (!area || !corner1 || !corner2 || !prefab) return;
  const engine::Vector3 a = corner1->transform().localPosition;
  const engine::Vector3 b = corner2->transform().localPosition;
  // The two markers are opposite corners; with the template's (-380, 40) and (380, 620) the eye
  // lands between those x and y values.
  const float x = ToolsManager::GetRandom(a.x, b.x);
  const float y = ToolsManager::GetRandom(a.y, b.y);
  GameObject* eye = engine::Instantiate(prefab, area);
  if (!eye) return;
  if (const Festival* festival = seasons::OpenFestival())
    if (const SmallGameInfo* row = GameConfig::Instance->m_SmallGameConfig->GetGamesByID(festival->FestivalID))
      toolkit::SetSprite(eye, row->Icon);
  eye->transform().localPosition = {x, y, kEyeDepth};
  eye->SetActive(true);
  AddDevilsEyeObjList(eye, timer);
  ToolsTween::TweenScale(eye, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, -1, 1);
  ToolsManager::OnClickAddListener(
      eye, TextType::Empty, [this](GameObject* go) { CallbackDevilsEye(go); }, eye, AudioClipType::ClicktheDevilsEye);
  if (const engine::AudioClip* music = later::DevilsEyeMusic(); music && FeelControl::Instance)
    FeelControl::Instance->SetClickAudioSource0(music);
  // The save keeps 1 (off) for the vibration unless the player switched it on.
  if (const SavedData* save = Save(); save && save->SettingsVibrate == 0) engine::Handheld::Vibrate();
}

void FloatingView::CallbackDevilsEye(GameObject* go) {
  if (!go) return;
  // Switched off before the payout call, so a second tap on the same eye cannot reach it. This
  // method leaves the list entry in place for the countdown to drop.
  if (auto* button = go->GetComponent<engine::ui::Button>()) button->SetInteractable(false);
  if (SmallGameManager* games = UserControl::Instance ? UserControl::Instance->m_SmallGameManager.get() : nullptr)
    games->DevilsEye->ClickGoldenCoin(go, "GoldenCoin");
}

void FloatingView::AddDevilsEyeObjList(GameObject* go, float timer) {
  // A handle is stored because the eye may be destroyed before its time; the countdown then finds
  // null and just drops the entry.
  m_DevilsEyeObjList.push_back({engine::MakeHandle(go), timer});
}

void FloatingView::StartBanner(GameObject* banner, const engine::Sprite* sprite, float seconds) {
  // The routine runs on the overlay, not on the banner, so hiding the banner does not end it, and
  // the handle lets it cope with a banner destroyed meanwhile.
  StartCoroutine(TimeroutC(banner->handle(), seconds));
  toolkit::SetSprite(banner, sprite);
  banner->SetActive(true);
  ToolsTween::TweenScale(banner, {0.3f, 0.3f, 0.3f}, {1, 1, 1}, kBannerPulses, 1);
}

void FloatingView::ShowTipsMonsterComing(int id) {
  GameObject* carnival = gameObject().FindChild("TipsCarnival");
  GameObject* banner = gameObject().FindChild("TipsMonsterComing");
  // Both banners have the same place in the overlay's template, so the carnival one takes
  // precedence and the tide goes unannounced while it is up.
  if (!banner || (carnival && carnival->activeSelf())) return;
  StartBanner(banner, toolkit::GetIcon("tips_monster_coming" + std::to_string(id)), kTideBannerSeconds);
}

void FloatingView::ShowTipsCarnival(bool state, float timerout, int pro) {
  if (GameObject* tide = gameObject().FindChild("TipsMonsterComing")) tide->SetActive(false);
  GameObject* banner = gameObject().FindChild("TipsCarnival");
  if (!banner) return;
  if (!state) {
    // Takes down the picture alone; a routine already waiting still switches the bubble effect off
    // when its seconds are up.
    banner->SetActive(false);
    return;
  }
  StartBanner(banner, toolkit::GetIcon(pro == kCarnivalAfterAd ? "tips_carnival" : "tips_carnival_2"), timerout);
  ToolsManager::AddMusicAudioSource(banner, AudioClipType::Carnivaldroppedgoldcoins);
  ShowBubbleEffect(true);
}

// The handle is taken by value because it is read after the wait, when the caller has long
// returned. The bubble effect ends even if the banner no longer exists.
engine::Routine FloatingView::TimeroutC(engine::Handle<GameObject> go, float timer) {
  co_await engine::WaitForSeconds(timer);
  if (GameObject* banner = go.get()) banner->SetActive(false);
  ShowBubbleEffect(false);
}

void FloatingView::ShowSlider() {
  GameObject* object = gameObject().FindChild("Slider");
  auto* slider = object ? object->GetComponent<engine::ui::Slider>() : nullptr;
  if (!slider) return;
  object->SetActive(true);
  // The completion callback gets a handle instead of the raw pointer, since the object may be
  // destroyed while the slider is still running.
  engine::Handle<GameObject> shown = object->handle();
  engine::tween::SliderValue(*slider, 1, 1.5)
      .SetEase(engine::tween::Ease::InOutQuad)
      .SetLoops(10, engine::tween::LoopType::Yoyo)
      .OnComplete([shown] {
        if (GameObject* done = shown.get()) done->SetActive(false);
      });
}
