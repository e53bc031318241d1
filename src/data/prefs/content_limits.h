// The highest values of stored indexes that depend on content: the last entry of each table of the
// database, read afresh each time, since a downloaded bundle may change the tables.
#pragma once

namespace qm::ContentLimits {

int LastPlane();
int LastPet();
int LastLevel();
// A level one past the last is the top of the campaign once every level is open.
int LevelCount();
int LastDailyQuest();
int LastSpecialPack();
int OnlineGiftCount();
// The base of the energy cap, which the first read stores once.
int BaseMaxEnergy();

}  // namespace qm::ContentLimits
