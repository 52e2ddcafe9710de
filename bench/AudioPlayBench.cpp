// 64 one-shots through the engine's sound (a player's PlayOneShot into the channel pool, on the mixer)
// beside the same 64 plays made straight on SDL_mixer with Mix_PlayChannel, all on SDL's dummy audio
// driver in the same run. Each round ends by stopping every channel, so that the next finds them free.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "support/SineWav.h"

namespace {

constexpr int kPlays = 64;

void BM_EngineOneShots(benchmark::State& state) {
    auto clip = Engine::SoundClip::FromBytes("tap", TestSupport::SineWav(0.5, 44100));
    auto* player = Engine::SceneObject::Create("speaker")->AddComponent<Engine::AudioPlayer>();
    for (auto _ : state) {
        for (int i = 0; i < kPlays; ++i) {
            benchmark::DoNotOptimize(player->PlayOneShot(clip));
        }
        Engine::AudioOutput::StopAll();
    }
    state.SetItemsProcessed(state.iterations() * kPlays);
    Engine::Destroy(player->GetSceneObject());
    Engine::Loop::Step(1.0f / 60.0f);
}
BENCHMARK(BM_EngineOneShots);

// Baselines: the mixer's own calls for the same clip, converted for the same device, with the mixer
// finding a free channel (-1) as a plain caller would, and with each channel named, which leaves out
// that search as the engine's pool does.
void rawPlays(benchmark::State& state, bool numbered) {
    const auto wav = TestSupport::SineWav(0.5, 44100);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    for (auto _ : state) {
        for (int i = 0; i < kPlays; ++i) {
            benchmark::DoNotOptimize(Mix_PlayChannel(numbered ? i : -1, chunk, 0));
        }
        Mix_HaltChannel(-1);
    }
    state.SetItemsProcessed(state.iterations() * kPlays);
    Mix_FreeChunk(chunk);
}

void BM_RawMixerPlayChannel(benchmark::State& state) {
    rawPlays(state, false);
}
BENCHMARK(BM_RawMixerPlayChannel);

void BM_RawMixerPlayChannelNumbered(benchmark::State& state) {
    rawPlays(state, true);
}
BENCHMARK(BM_RawMixerPlayChannelNumbered);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Settings::Override("audio.channels", std::to_string(kPlays));
    Engine::Loop::BindMainThread();
    {
        Engine::Session session;
        if (!Engine::AudioOutput::Open()) {
            std::fprintf(stderr, "the dummy audio driver did not open\n");
            return 1;
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return 0;
}
