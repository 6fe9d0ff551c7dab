/*
 * Defines the game's sound kinds as one X-macro list of name and value pairs, which the last line
 * turns into the AudioClipType enum. The enum is the key of the sound table's rows, so a kind is
 * both an identifier in code and a lookup key. The values run from 0 to 58 without a gap, and
 * Empty, at 0, is the type a new AudioClipInfo starts with.
 */
#pragma once
#include "platform/base/EnumNames.h"

// The sounds of the game. Every click binding names one; the sound hub plays them by
// type. Empty, Monsterfootsteps6 and the two devil's-eye explosion sounds have no row
// in the sound table.
#define AUDIO_CLIP_TYPES(X) \
  X(Empty, 0) \
  X(StartGame, 1) \
  X(DefaultButton, 2) \
  X(Typingsoundeffect, 3) \
  X(Togglecharacterskin, 4) \
  X(Foodequipmentflyingineffect, 5) \
  X(Characterwalking, 6) \
  X(Characterrunning, 7) \
  X(Missionaccomplished, 8) \
  X(Eordinaryknifelight, 9) \
  X(Etheadvancedknifelight, 10) \
  X(Etheorangeknifelight, 11) \
  X(Hitthemonster6, 12) \
  X(Thetreasurechestmonsterwashitanddidnotexplode, 13) \
  X(Thetreasurechestmonsterexploded, 14) \
  X(Monsterfootsteps6, 15) \
  X(MonstersattacktheirhometownOpenthedoor, 16) \
  X(Strangetidecomingsoundeffect, 17) \
  X(Decorativeattacksoundeffect4, 18) \
  X(Killmonstersandget0rewards, 19) \
  X(Carnivaldroppedgoldcoins, 20) \
  X(ClicktheDevilsEye, 21) \
  X(DevilsEyeGeneralAward, 22) \
  X(DevilsEyereceivestheawardtentimes, 23) \
  X(DevilsEyeOrdinaryExplodedGoldCoin, 24) \
  X(DevilsEyeAdvancedExplodedGoldCoin, 25) \
  X(Ordinaryofflineincome, 26) \
  X(Doubletheofflineincome, 27) \
  X(Minepurchase, 28) \
  X(Shoppurchase, 29) \
  X(Awardbutton, 30) \
  X(Purchasefailed, 31) \
  X(Failedtoopen, 32) \
  X(closebutton, 33) \
  X(Storesystemmessagepopup, 34) \
  X(Generalsystemmessages, 35) \
  X(Slidingsuspensionframe, 36) \
  X(Doubleacceleration, 37) \
  X(Flipofordinarytreasurechest, 38) \
  X(Flipoftheseniortreasurechest, 39) \
  X(Characterreplacementrig, 40) \
  X(Decomposeequipment, 41) \
  X(Openthemagicarraypage, 42) \
  X(ActivateMagicArray, 43) \
  X(Reincarnation, 44) \
  X(Buymagic, 45) \
  X(Openthefestival, 46) \
  X(Closethefestival, 47) \
  X(Turnoffthebuttermixer, 48) \
  X(NoviceVillage, 49) \
  X(Fight, 50) \
  X(BG1, 51) \
  X(BG2, 52) \
  X(BG3, 53) \
  X(BG4, 54) \
  X(Click1, 55) \
  X(Click2, 56) \
  X(Click3, 57) \
  X(Click4, 58)
// The list has to be defined above this line, where it is expanded. Each name becomes an
// enumerator exactly as spelled, closebutton with its small c included, so renaming an entry means
// changing the code that uses it too.
ENGINE_ENUM(AudioClipType, AUDIO_CLIP_TYPES)
