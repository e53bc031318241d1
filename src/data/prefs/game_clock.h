// The time that saved stamps are written in and counted against: the clock, but never behind the latest
// reading of it that the game has seen, so that a clock turned back brings no day already had round again
// and fills no refill.
#pragma once

namespace qm::GameClock {

// How far the clock may lie behind the latest reading seen and still count as turned back, in seconds: a
// little over a year, so that a clock set back by a year waits out the year it took. A clock further behind
// is taken for one that is right again after it ran ahead, wrong: the game counts from it once more, and
// what the wrong clock stamped is put back to it, so that nothing waits for ever on a clock that was wrong.
inline constexpr double kSetBackLimit = 400.0 * 24 * 60 * 60;

// As `Clock::LocalNow` and `Clock::UtcNow`, each against the latest reading of its own kind, so that a
// time zone moved west holds back local stamps as a clock turned back does.
double LocalNow();
double UtcNow();

// The rule behind both: the game's time for a clock's reading and the latest reading seen before it.
double Reading(double clock, double latestSeen);

}  // namespace qm::GameClock
