#pragma once
// The design carousel: copies of the designs in a line, swiped sideways, snapped to
// the centre, unlocked with the visit's coins and chosen. A choice is stored and
// announced; the pair is built again, always from design 9.

#include "arcade/kit/Carousel.h"
#include "arcade/kit/StaticEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Gyrolet {

class Character;

class CharacterScroller : public arcadekit::CarouselBase {
 public:
  static CharacterScroller* Instance;
  // The registry's current index after a choice.
  static arcadekit::StaticEvent<int> SelectCurCharacter;

  engine::Handle<engine::GameObject> totalCoins, priceText, priceImg, selectButon, unlockButton, lockButton,
      mainLockIcon;

  void UnlockCharacter();
  void SelectCharacter();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnCopyMade(engine::GameObject& copy, int index) override;
  void PlaySnapSound() override;

 private:
  Character* Current() const;
  void FollowPointer();
  void ShowPrice();
  void ShowControls(bool released);
};

}  // namespace Gyrolet
