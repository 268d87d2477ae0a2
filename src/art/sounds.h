// The game's sounds: effects and music loops made by the synthesiser, and the bank that keeps them.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/audio.h"

namespace zenvi::art {

enum class SoundId { Tap, Coin, Purchase, PuzzleEnd, WinFanfare, MenuMusic, PuzzleMusic, ShowcaseMusic };

inline constexpr std::array kAllSounds{SoundId::Tap,        SoundId::Coin,      SoundId::Purchase,
                                       SoundId::PuzzleEnd,  SoundId::WinFanfare, SoundId::MenuMusic,
                                       SoundId::PuzzleMusic, SoundId::ShowcaseMusic};

// "tap", "coin", "purchase", "puzzle_end", "win_fanfare", "menu_music", "puzzle_music", "showcase_music";
// also the name of the sound's clip.
std::string_view soundName(SoundId id);

// True for the three music loops, which are meant to be played with loop set.
bool isMusic(SoundId id);

// Synthesises one sound; deterministic (the same samples on every run and machine). Effects are at
// 44100 Hz and peak near 0.85 (the tap softer); music loops are at 32000 Hz, about -18 dBFS RMS, and
// their end runs seamlessly into their start.
std::shared_ptr<const platform::AudioClip> synthesize(SoundId id);

// Makes each sound on first use and keeps it; owned by the game, used from the game thread.
class SoundBank {
public:
    std::shared_ptr<const platform::AudioClip> clip(SoundId id);

private:
    std::array<std::shared_ptr<const platform::AudioClip>, kAllSounds.size()> clips_;
};

}  // namespace zenvi::art
