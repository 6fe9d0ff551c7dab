/*
 * Runs the tutorial story as a chain of steps held in m_CreateNextType. ButtonNext stores a step
 * and calls Show, which hides the panels and plays that step: a text typed out with a button at
 * its end, or orders to the hero, the monster spawner or the village. The buttons lead on to V2,
 * V2_1, V2_2, V4 and V6; the other steps after V1 start when ButtonNext is called from outside the
 * class. SetKillMonsterNum counts the trial fight of V3.
 */
#include "ui/CreateView.h"

#include <utility>

#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "core/startup/GameScenes.h"
#include "core/state/UserControl.h"
#include "core/world/NoviceGameControl.h"
#include "core/world/RoleControl.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ToolsTween.h"
#include "toolkit/Widgets.h"
#include "ui/FullView.h"
#include "ui/StoryTyping.h"
#include "ui/UIControl.h"

using engine::GameObject;

namespace {

// The hero's contact area in the trial stands this far ahead of the body.
constexpr engine::Vector2 kTrialContactOffset{2.2f, 1};

// The role at index 0. It can be null, with no player state or no such role, so callers test it.
RoleControl* Hero() {
  const UserControl* user = UserControl::Instance;
  return user ? user->GetRoleControl(0).get() : nullptr;
}

NoviceMonsterControl* Spawner() {
  return NoviceGameControl::Instance ? NoviceGameControl::Instance->GetMonsterControl() : nullptr;
}

NoviceSceneControl* Village() {
  return NoviceGameControl::Instance ? NoviceGameControl::Instance->GetSceneControl() : nullptr;
}

void WalkOn() {
  if (RoleControl* hero = Hero()) hero->SetInputH(1);
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetTappable(GameObject* button, bool tappable) {
  if (auto* widget = button ? button->GetComponent<engine::ui::Button>() : nullptr) widget->SetInteractable(tappable);
}

// The button, relabelled, with one handler and no sound of its own (ButtonNext plays the click).
void Bind(GameObject* button, TextType label, std::function<void()> handler) {
  ToolsManager::OnClickAddListener(button, label, std::move(handler), AudioClipType::Empty);
}

void Bind(GameObject* button, std::function<void()> handler) {
  ToolsManager::OnClickAddListener(button, std::move(handler), AudioClipType::Empty);
}

std::string Text(TextType type) { return toolkit::GetText(type); }

}  // namespace

void CreateView::Awake() {
  // OnEnable plays whatever step is stored, so the first step of the story is stored here, before
  // that call.
  m_CreateNextType = CreateNextType::V1;
  auto panel = [this](const char* path) { return engine::MakeHandle(toolkit::ChildAt(&gameObject(), path)); };
  m_V1 = panel("View/V1");
  m_V2 = panel("View/V2");
  m_V2_1 = panel("View/V2_1");
  m_V2_3 = panel("View/V2_3");
  m_V2_5 = panel("View/V2_5");
  m_V3 = panel("View/V3");
  m_V5 = panel("View/V5");
}

// Enabling the object again replays the stored step from its beginning; the kill count is not
// reset.
void CreateView::OnEnable() { Show(true); }

void CreateView::ButtonNext(CreateNextType type) {
  toolkit::PlaySound(AudioClipType::DefaultButton);
  m_CreateNextType = type;
  Show(true);
}

void CreateView::Show(bool /*active*/) {
  // The panels are hidden first, so a step without a panel leaves none showing. The argument is
  // ignored: Show(false) plays the step as well.
  for (const auto& panel : {m_V1, m_V2, m_V2_1, m_V2_3, m_V2_5, m_V3, m_V5}) SetShown(panel.get(), false);
  RoleControl* hero = Hero();
  switch (m_CreateNextType) {
    case CreateNextType::V1:
      ShowLetter();
      break;
    case CreateNextType::V2:
      ShowLookChoice();
      break;
    case CreateNextType::V2_1:
      Narrate(m_V2_1.get(), TextType::Config184, [this] { ButtonNext(CreateNextType::V2_2); });
      break;
    case CreateNextType::V2_2:
    case CreateNextType::V2_4:
      // Nothing here ends the walk; the story goes on at the next ButtonNext.
      WalkOn();
      break;
    case CreateNextType::V2_3:
      // Unlike V2_1, the button here hands over to the village and leaves m_CreateNextType as it
      // is.
      Narrate(m_V2_3.get(), TextType::Config185, [] {
        if (NoviceSceneControl* village = Village()) village->StartStall();
      });
      break;
    case CreateNextType::V2_5:
      Narrate(m_V2_5.get(), TextType::Config186, [] {
        if (NoviceSceneControl* village = Village()) village->StartHouseH();
      });
      break;
    case CreateNextType::V2_6:
      WalkOn();
      if (hero) hero->SetMovement(MovementType::Run);
      break;
    case CreateNextType::V3:
      ShowTrial();
      break;
    case CreateNextType::V4:
      // The trial is wound up before the hero runs on: ShowTrial had switched on both his attack
      // and the spawner.
      if (hero) hero->SetIsAttack(false);
      if (NoviceMonsterControl* spawner = Spawner()) spawner->SetIsAction(false);
      if (NoviceSceneControl* village = Village()) village->ShowHouse();
      if (hero) hero->SetMovement(MovementType::Run);
      break;
    case CreateNextType::V5:
      Narrate(m_V5.get(), TextType::Config188, [this] { ButtonNext(CreateNextType::V6); });
      break;
    case CreateNextType::V6:
      LeaveVillage();
      break;
    default:
      break;
  }
}

void CreateView::ShowLetter() {
  GameObject* letter = m_V1.get();
  if (!letter) return;
  letter->SetActive(true);
  GameObject* button = toolkit::ChildAt(letter, "Image/Button");
  // The button stays hidden until the letter is fully typed; the callback then shows and binds it
  // and fills in the name.
  SetShown(button, false);
  ToolsManager::AddMusicAudioSource(letter, AudioClipType::Typingsoundeffect);
  views::TypeText(toolkit::ChildAt(letter, "Image/Desc"), Text(TextType::Config180), kLetterSeconds,
                  [this, letter = m_V1, button = engine::MakeHandle(button)] {
                    SetShown(button.get(), true);
                    toolkit::SetChildText(letter.get(), "Image/Name", Text(TextType::Config181));
                    Bind(button.get(), TextType::Text7, [this] { ButtonNext(CreateNextType::V2); });
                  });
}

void CreateView::ShowLookChoice() {
  GameObject* choice = m_V2.get();
  if (!choice) return;
  GameObject* confirm = toolkit::ChildAt(choice, "Text2/Button");
  SetTappable(confirm, false);
  choice->SetActive(true);
  // Preselects the female hero, so a confirm without a tap on either figure still has a look
  // stored.
  ButtonGender(1);
  views::TypeText(toolkit::ChildAt(choice, "Desc"), Text(TextType::Config182), kNarrationSeconds, {});
  // Both texts are typed at the same time; the end of the second one makes the confirm button
  // tappable.
  views::TypeText(toolkit::ChildAt(choice, "Desc2"), Text(TextType::Config183), kNarrationSeconds,
                  [confirm = engine::MakeHandle(confirm)] { SetTappable(confirm.get(), true); });
  Bind(toolkit::ChildAt(choice, "ButtonMale"), [this] { ButtonGender(2); });
  Bind(toolkit::ChildAt(choice, "ButtonFemale"), [this] { ButtonGender(1); });
  toolkit::SetChildText(choice, "Text1", Text(TextType::Text35));
  toolkit::SetChildText(choice, "Text2", Text(TextType::Text36));
  Bind(confirm, TextType::QueDing, [this] { ConfirmLook(); });
}

// The story stops covering the field but stays open; the hero comes and the walk begins.
void CreateView::ConfirmLook() {
  const FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr;
  // Only the Image components are switched off. The two objects stay active, so whatever hangs
  // below them can still be shown.
  if (GameObject* view = layer ? layer->GetFullViewDic(FullViewType::CreateView) : nullptr)
    for (GameObject* backdrop : {view, toolkit::ChildAt(view, "View")})
      if (auto* image = backdrop ? backdrop->GetComponent<engine::ui::Image>() : nullptr) image->SetEnabled(false);
  // The field starts before the story moves on, since the step after V2_1 already orders the hero
  // to walk.
  if (NoviceGameControl* field = NoviceGameControl::Instance) field->SetIsAction(true);
  ButtonNext(CreateNextType::V2_1);
}

void CreateView::ButtonGender(int value) {
  toolkit::PlaySound(AudioClipType::Togglecharacterskin);
  // 1 means female; any other value, such as the 2 of the male button, means male.
  const bool female = value == 1;
  if (UserControl* user = UserControl::Instance) user->SetRolesUse(female ? kFemaleHero : kMaleHero);
  GameObject* choice = m_V2.get();
  GameObject* chosen = toolkit::ChildAt(choice, female ? "Female" : "Male");
  GameObject* other = toolkit::ChildAt(choice, female ? "Male" : "Female");
  const engine::Vector3 small{kFigureScale, kFigureScale, kFigureScale};
  const engine::Vector3 large{kChosenScale, kChosenScale, kChosenScale};
  // Both tweens start from fixed scales, not from the present ones: the chosen figure goes from
  // kFigureScale to kChosenScale and the other one back. Tapping the chosen figure again replays
  // the same movement.
  if (chosen) ToolsTween::TweenScale(chosen, small, large, 1, 1);
  if (other) ToolsTween::TweenScale(other, large, small, 1, 1);
}

// The shared form of a told step: the text is typed, then a button appears that runs the given
// handler. Without a panel the handler is not called.
void CreateView::Narrate(GameObject* panel, TextType text, std::function<void()> then) {
  if (!panel) return;
  panel->SetActive(true);
  GameObject* button = toolkit::ChildAt(panel, "Desc/Button");
  SetShown(button, false);
  views::TypeText(toolkit::ChildAt(panel, "Desc/Text"), Text(text), kNarrationSeconds,
                  [shown = panel->handle(), button = engine::MakeHandle(button), then = std::move(then)] {
                    SetShown(button.get(), true);
                    Bind(button.get(), TextType::Text8, [shown, then] {
                      // Needed for handlers that do not call ButtonNext: at V2_3 and V2_5 no Show
                      // follows at once to hide the panel.
                      SetShown(shown.get(), false);
                      then();
                    });
                  });
}

void CreateView::ShowTrial() {
  // The fight begins even when the panel is missing; only the drawing depends on it.
  if (RoleControl* hero = Hero()) {
    hero->SetIsAttack(true);
    hero->SetMovement(MovementType::Walk);
  }
  if (NoviceMonsterControl* spawner = Spawner()) spawner->SetIsAction(true);
  GameObject* trial = m_V3.get();
  if (trial) {
    trial->SetActive(true);
    SetShown(toolkit::ChildAt(trial, "Desc/Button"), false);
    toolkit::SetChildText(trial, "Desc/Text", Text(TextType::Config190));
    DrawKills();
  }
  if (RoleControl* hero = Hero())
    if (PixelCharacterController* body = hero->GetPixelCharacterController())
      if (engine::CapsuleCollider2D* capsule = body->GetCollider()) capsule->offset = kTrialContactOffset;
  if (trial) Bind(toolkit::ChildAt(trial, "Desc/Button"), TextType::Text8, [this] { ButtonNext(CreateNextType::V4); });
}

void CreateView::DrawKills() {
  toolkit::SetChildText(m_V3.get(), "Desc/Text2", toolkit::Texts().GetText(TextType::Config187, m_KillMonsterNum));
}

void CreateView::SetKillMonsterNum() {
  // Kills reported during another step do not count.
  if (m_CreateNextType != CreateNextType::V3) return;
  m_KillMonsterNum += 1;
  GameObject* trial = m_V3.get();
  SetShown(trial, true);
  DrawKills();
  GameObject* slider = toolkit::ChildAt(trial, "Desc/Slider");
  auto* bar = slider ? slider->GetComponent<engine::ui::Slider>() : nullptr;
  // The goal is tested for equality, so its effects come once. With a goal of 10, the fourth kill
  // sets the bar to 0.4, the tenth fills it, shows the button and stops the field, and an eleventh
  // changes only the text.
  if (m_KillMonsterNum == kTrialKills) {
    if (NoviceGameControl* field = NoviceGameControl::Instance) field->SetIsAction(false);
    SetShown(toolkit::ChildAt(trial, "Desc/Button"), true);
    if (bar) bar->SetValue(1);
  } else if (m_KillMonsterNum < kTrialKills && bar) {
    bar->SetValue(static_cast<float>(m_KillMonsterNum) / kTrialKills);
  }
}

// The tutorial ends in "Main", with a rewarded video on its way when none is held.
void CreateView::LeaveVillage() {
  ToolsManager::LoadScene(startup::kMainScene);
  if (UserControl* user = UserControl::Instance)
    if (!user->m_ADManager.m_AdSdkManager.CheckRewardAd()) user->m_ADManager.m_AdSdkManager.LoadRewardAd();
}

void CreateView::Close() {
  // Closes through the full-view layer and leaves the stored step untouched.
  if (FullView* layer = UIControl::Instance ? UIControl::Instance->GetFullView() : nullptr) layer->Close();
}
