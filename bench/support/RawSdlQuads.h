#pragma once

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/FramePercentile.h"

namespace BenchSupport {

// The baseline of a frame the engine draws into memory: as many quads, each a textured copy of one
// 64 x 64 picture, cleared and drawn one by one with plain SDL calls on a software renderer of the same
// size, one frame per iteration. `place(i)` is where the i-th quad goes. Reports the frames' percentile
// and the quads drawn per frame as "quads".
template <class Place>
void DrawRawSdlQuads(benchmark::State& state, int width, int height, int quads, Place&& place) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    std::vector<uint32_t> pixels(64 * 64, 0xffaad2f0u);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 64 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int count = std::max(1, quads);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        micros.push_back(TimedMicros([&] {
            SDL_SetRenderDrawColor(renderer, 20, 20, 36, 255);
            SDL_RenderClear(renderer);
            for (int i = 0; i < count; ++i) {
                const SDL_Rect rect = place(i);
                SDL_RenderCopyEx(renderer, texture, nullptr, &rect, 0.0, nullptr, SDL_FLIP_NONE);
            }
            SDL_RenderFlush(renderer);
        }));
    }
    state.counters["quads"] = count;
    ReportFramePercentile(state, micros);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace BenchSupport
