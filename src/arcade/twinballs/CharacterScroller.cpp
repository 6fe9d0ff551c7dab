/*
 * Turns pointer drags into slides of the design copies and, on release, picks the copy nearest the
 * centre and snaps it there. Each frame keeps a fixed order: the pointer step comes first, since
 * it may change the current copy, then the coin total, the price and the buttons, which depend on
 * that copy and the wallet. Selecting stores the index the copy got when it was made and raises
 * the event on which the game manager, the camera and the followers act.
 */
#include "arcade/twinballs/CharacterScroller.h"

#include "arcade/kit/Publication.h"
#include <algorithm>
#include <cmath>
#include <string>

#include "arcade/kit/Shown.h"
#include "arcade/twinballs/Character.h"
#include "arcade/twinballs/CharacterManager.h"
#include "arcade/twinballs/CoinManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Time.h"
#include "toolkit/Widgets.h"

namespace Gyrolet {

CharacterScroller* CharacterScroller::Instance = nullptr;
arcadekit::StaticEvent<int> CharacterScroller::SelectCurCharacter;

namespace {

using arcadekit::Show;

int WalletCoins() { return CoinManager::Instance ? CoinManager::Instance->Coins : 0; }

}  // namespace

void CharacterScroller::Awake() {
  // A later scroller replaces the earlier one, unlike the wallet and the registry, which are
  // published only if none is there.
  if (Instance && Instance != this) engine::Destroy(&Instance->gameObject());
  Instance = this;
}

void CharacterScroller::OnDestroy() { arcadekit::Unpublish(this, Instance); }

void CharacterScroller::OnEnable() {
  if (currentCharacter) StartRotateCurrentCharacter();
}

void CharacterScroller::Start() {
  const std::vector<engine::ObjectBuilder> none;
  const auto& designs = CharacterManager::Instance ? CharacterManager::Instance->characters : none;
  const int registryIndex = CharacterManager::Instance ? CharacterManager::Instance->CurrentCharacterIndex() : 0;
  // Capped to the last design: with 6 designs min(5, 9) starts at 5, and with none the index is
  // -1.
  const int startIndex = std::min(static_cast<int>(designs.size()) - 1, registryIndex);
  // Overwrites the local centre with its world position, so running this twice would transform it
  // twice.
  centerPoint = transform().TransformPoint(centerPoint);
  MakeCopies(designs, startIndex);
  Show(mainLockIcon, false);
}

void CharacterScroller::OnCopyMade(engine::GameObject& copy, int index) {
  if (auto* design = copy.GetComponent<Character>()) design->characterSequenceNumber = index;
}

void CharacterScroller::PlaySnapSound() {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->tick);
}

Character* CharacterScroller::Current() const {
  engine::GameObject* copy = currentCharacter.get();
  return copy ? copy->GetComponent<Character>() : nullptr;
}

void CharacterScroller::Update() {
  FollowPointer();
  toolkit::SetText(totalCoins.get(), std::to_string(WalletCoins()));
  ShowPrice();
  ShowControls(engine::DeviceInput::GetMouseButtonUp(0));
}

void CharacterScroller::FollowPointer() {
  using engine::DeviceInput;
  const engine::Vector2 pointer = DeviceInput::mousePosition();
  if (DeviceInput::GetMouseButtonDown(0)) {
    startPos = pointer;
    startTime = engine::Time::time();
    hasMoved = false;
    Show(mainLockIcon, false);
  } else if (DeviceInput::GetMouseButton(0)) {
    endPos = pointer;
    endTime = engine::Time::time();
    Show(mainLockIcon, false);
    if (std::fabs(startPos.x - endPos.x) >= swipeThresholdX && std::fabs(startPos.y - endPos.y) <= swipeThresholdY) {
      hasMoved = true;
      if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
      SlideBySwipe();
      // The next slide is measured from here, which cuts a long drag into steps: with a sideways
      // threshold of 10, a level drag of 25 in moves of 5 slides at 10 and again at 20.
      startPos = endPos;
      startTime = endTime;
    }
  }
  if (DeviceInput::GetMouseButtonUp(0) && hasMoved) {
    // Remembers the copy that was current before the snap. If the same copy is nearest again the
    // two are equal, and ShowControls leaves the buttons alone.
    lastCurrentCharacter = currentCharacter;
    engine::GameObject* nearest = FindCharacterNearestToCenter();
    currentCharacter = nearest ? nearest->handle() : engine::Handle<engine::GameObject>{};
    if (nearest) StartCoroutine(SnapAndRotate(LocalCenter().x - nearest->transform().localPosition.x));
  }
}

void CharacterScroller::ShowPrice() { arcadekit::ShowPrice(Current(), priceText, priceImg); }

void CharacterScroller::ShowControls(bool released) {
  if (currentCharacter.get() == lastCurrentCharacter.get()) return;
  Character* design = Current();
  if (!design) return;
  // One of the three buttons is shown: for a locked design priced 80, a wallet of 50 gives
  // lockButton and a wallet of 80 gives unlockButton.
  const bool unlocked = design->IsUnlocked(), affordable = WalletCoins() >= design->price;
  Show(selectButon, unlocked);
  Show(unlockButton, !unlocked && affordable);
  Show(lockButton, !unlocked && !affordable);
  if (released) Show(mainLockIcon, !unlocked);
}

void CharacterScroller::UnlockCharacter() {
  Character* design = Current();
  if (!design || !design->Unlock()) return;
  // Switched here too, because ShowControls returns early while the current and the last copy are
  // the same.
  Show(unlockButton, false);
  Show(selectButon, true);
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->unlock);
}

void CharacterScroller::SelectCharacter() {
  Character* design = Current();
  CharacterManager* registry = CharacterManager::Instance;
  if (!design || !registry) return;
  registry->SetCurrentCharacterIndex(design->characterSequenceNumber);
  SelectCurCharacter.Raise(registry->CurrentCharacterIndex());
}

}  // namespace Gyrolet
