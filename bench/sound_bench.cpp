// Cost of making each of the game's sounds from nothing, and of mixing a block of device output.
#include <benchmark/benchmark.h>

#include <vector>

#include "art/sounds.h"
#include "platform/mixer.h"

namespace zenvi::art {
namespace {

void synthesizeSound(benchmark::State& state) {
    const auto id = static_cast<SoundId>(state.range(0));
    state.SetLabel(std::string(soundName(id)));
    for (auto _ : state) benchmark::DoNotOptimize(synthesize(id));
}
BENCHMARK(synthesizeSound)->DenseRange(0, static_cast<int>(kAllSounds.size()) - 1)->Unit(benchmark::kMillisecond);

// One 1024-frame device block with a music loop and several effects playing at once.
void mixBlock(benchmark::State& state) {
    platform::Mixer mixer(44100);
    SoundBank bank;
    mixer.startVoice(bank.clip(SoundId::PuzzleMusic), 0.6f, true);
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) mixer.startVoice(bank.clip(SoundId::Tap), 1.0f, true);
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        mixer.mix(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(mixBlock)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zenvi::art
