// The game's sounds by name: which recipe makes each one, and the bank that keeps them once made.
#include "art/sounds.h"

#include "art/music_loops.h"
#include "art/sound_effects.h"
#include "art/synth.h"

namespace zenvi::art {

namespace {

// The enumerators count from 0 (Tap) to 7 (ShowcaseMusic) and serve directly as slots of the
// bank's array, which is as long as kAllSounds. A sound added to the enum alone pushes the last
// one past the array, so it would be made anew on each call.
std::size_t indexOf(SoundId id) { return static_cast<std::size_t>(id); }

std::vector<float> samplesOf(SoundId id) {
    using namespace synth;
    switch (id) {
        case SoundId::Tap: return makeTap();
        case SoundId::Coin: return makeCoin();
        case SoundId::Purchase: return makePurchase();
        case SoundId::PuzzleEnd: return makePuzzleEnd();
        case SoundId::WinFanfare: return makeWinFanfare();
        case SoundId::MenuMusic: return makeMenuMusic();
        case SoundId::PuzzleMusic: return makePuzzleMusic();
        case SoundId::ShowcaseMusic: return makeShowcaseMusic();
    }
    return {};
}

}  // namespace

std::string_view soundName(SoundId id) {
    switch (id) {
        case SoundId::Tap: return "tap";
        case SoundId::Coin: return "coin";
        case SoundId::Purchase: return "purchase";
        case SoundId::PuzzleEnd: return "puzzle_end";
        case SoundId::WinFanfare: return "win_fanfare";
        case SoundId::MenuMusic: return "menu_music";
        case SoundId::PuzzleMusic: return "puzzle_music";
        case SoundId::ShowcaseMusic: return "showcase_music";
    }
    return "unknown";
}

bool isMusic(SoundId id) {
    return id == SoundId::MenuMusic || id == SoundId::PuzzleMusic || id == SoundId::ShowcaseMusic;
}

std::shared_ptr<const platform::AudioClip> synthesize(SoundId id) {
    // The rate only labels the samples, so it must be the one their recipe used: a 44100 Hz effect
    // marked 32000 would play about 1.4 times too slow and low. A new loop therefore has to be
    // listed in isMusic too.
    return synth::makeClip(std::string(soundName(id)), isMusic(id) ? synth::kMusicRate : synth::kEffectRate, samplesOf(id));
}

std::shared_ptr<const platform::AudioClip> SoundBank::clip(SoundId id) {
    const std::size_t index = indexOf(id);
    // A negative id turns into a huge unsigned index, so this one comparison catches both ends.
    if (index >= clips_.size()) return synthesize(id);  // not a known sound: an empty clip, not kept
    // The bank's own pointer keeps the clip alive after callers drop theirs.
    if (!clips_[index]) clips_[index] = synthesize(id);
    return clips_[index];
}

}  // namespace zenvi::art
