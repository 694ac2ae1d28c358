// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// The arcade's sounds, one file each in assets/sounds (made by tools/make-sounds.py). A game gives
// each thing its play shows one of them (present/happening.h); the stake, the start and the
// settlement sound the same in every game.
enum class Sound {
    Coin,     // a stake
    Start,    // START, a throw, a deal, a race begun
    Tick,     // a reel or the pick moved on
    Lamp,     // the roulette's lamp moved on
    Stop,     // a reel came to rest
    Rattle,   // the dice tumbling
    Stride,   // the dogs moved on
    Deal,     // a card dealt face down
    Turn,     // a card turned
    Call,     // a bingo number drawn
    Reach,    // a bingo card one number short
    Line,     // a bingo line
    Gold,     // a chest on gold
    Empty,    // an empty chest
    Finish,   // the race over
    Reveal,   // a piece of the picture shown
    Complete, // the whole picture shown
    WinSmall, // a play that paid back at most twice its stake
    Win,      // ... up to ten times
    WinBig,   // ... more
    Lose,     // a play that paid nothing
};
inline constexpr int SoundCount = int(Sound::Lose) + 1;

// The file's name, without its folder and ".wav".
constexpr const char *fileName(Sound sound)
{
    constexpr const char *names[SoundCount] = {
        "coin",   "start",  "tick",     "lamp",      "stop", "rattle",  "stride",
        "deal",   "turn",   "call",     "reach",     "line", "gold",    "empty",
        "finish", "reveal", "complete", "win-small", "win",  "win-big", "lose"};
    return names[int(sound)];
}

} // namespace ui
