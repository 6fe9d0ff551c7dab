/*
 * Compares the two centres' heights, not the point of contact, and passes a hit on to
 * GameManager4.
 */
#include "arcade/smashout/Player.h"

#include "arcade/smashout/GameManager4.h"
#include "platform/engine/GameObject.h"

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Obstacle")) return;
  if (other.transform().position().y <= transform().position().y) return;
  if (GameManager4* game = GameManager4::Instance) game->GameOver();
}
