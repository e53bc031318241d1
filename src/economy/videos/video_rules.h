// The rules of the menu's rewarded videos: how many a day, how long between them, and what they pay. Each
// draw takes a roll of 0 to 99, so that a test can name the roll.
#pragma once

#include "data/enums.h"

namespace qm {

inline constexpr int kVideoRolls = 100;

// The video shop's daily limit and cooldown in seconds of a slot; 0 for a value that is no slot.
int MaxTimeWatchVideo(ShopVideoType type);
int DeltaTimeReset(ShopVideoType type);

enum class VideoSlotState { Ready, Cooling, Full };

// A slot that was never watched is ready at once; the day's limit outlasts any cooldown.
VideoSlotState SlotState(int watchedToday, int dailyLimit, double secondsSinceLast, int cooldown);
// The seconds since the slot's last video, and its state now, from the saved state and the clock.
double SecondsSinceLastVideo(ShopVideoType type);
VideoSlotState SlotState(ShopVideoType type);

// Gold in thousands, diamonds, the plane of a card and the number of cards, by roll.
int GetGoldReward(int roll);
int GetGemReward(int roll);
GiftPlaneType GetTypeCardReward(int roll);
int GetCardValueReward(int roll);

// The free gift's gold for the n-th video of the day, counted from 1; nothing outside the day's five.
int FreeGiftVideoGold(int videoOfTheDay);
inline constexpr int kFreeGiftVideosPerDay = 5;

// The wheel's stock of videos once `elapsed` seconds of its refill window have passed: one for each whole
// window, up to the full stock.
int RefilledStock(int stock, double elapsed, int secondsPerVideo, int fullStock);

}  // namespace qm
