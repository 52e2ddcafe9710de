// 500 sprites of one sprite sheet over three textures, drawn each frame into memory with SDL's software
// renderer: whole frames of the engine's loop (cameras, renderers, sorting, batching into one geometry
// call per texture) beside the same draws made straight with SDL, one SDL_RenderCopyEx per sprite, on
// a software renderer of the same size. Every heap allocation of the program is counted; a steady
// frame of the engine should make none.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/SpriteSheet.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/OffscreenFrames.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 500;
constexpr int kTextures = 3;
constexpr int kTextureSize = 128;
constexpr int kCell = 32;
constexpr int kCellsPerRow = kTextureSize / kCell;

// Where sprite i goes, in screen pixels from the top left, spread over the screen.
SDL_Rect placeOf(int i) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    return {static_cast<int>(h % (kWidth - kCell)), static_cast<int>((h >> 12) % (kHeight - kCell)), kCell,
            kCell};
}

// Each texture a different pattern of half-transparent cells, so that blending does real work.
std::vector<Engine::Color32> texturePixels(int t) {
    std::vector<Engine::Color32> pixels(kTextureSize * kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            pixels[static_cast<size_t>(y * kTextureSize + x)] = {
                static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 2), static_cast<uint8_t>(80 * t),
                static_cast<uint8_t>((x + y) % 3 ? 255 : 128)};
        }
    }
    return pixels;
}

SDL_Rect cellOf(int sprite) {
    int cell = sprite % (kCellsPerRow * kCellsPerRow);
    return {cell % kCellsPerRow * kCell, cell / kCellsPerRow * kCell, kCell, kCell};
}

void BM_EngineSprites(benchmark::State& state) {
    BenchSupport::OffscreenFrames frames(kWidth, kHeight);
    Engine::SpriteSheet sheet;
    for (int t = 0; t < kTextures; ++t) {
        auto texture = std::make_shared<Engine::Texture>(kTextureSize, kTextureSize, texturePixels(t));
        for (int s = 0; s < kCellsPerRow * kCellsPerRow; ++s) {
            SDL_Rect cell = cellOf(s);
            sheet.Add(std::make_shared<Engine::Sprite>(
                texture, Engine::Rect{float(cell.x), float(cell.y), float(cell.w), float(cell.h)}));
        }
    }
    for (int i = 0; i < kSprites; ++i) {
        SDL_Rect place = placeOf(i);
        Engine::SceneObject* object = Engine::SceneObject::Create("sprite");
        object->GetTransform()->SetPosition(BenchSupport::OffscreenFrames::At(
            static_cast<float>(place.x + kCell / 2), static_cast<float>(place.y + kCell / 2)));
        object->AddComponent<Engine::WorldSprite>()->SetSprite(
            sheet.Sprites()[static_cast<size_t>(i) % sheet.Count()]);
    }
    BenchSupport::OffscreenFrames::Run(state);
}
BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMicrosecond);

// Baseline: the same sprites, textures and cells, cleared and copied one by one.
void BM_RawSdlSprites(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (int t = 0; t < kTextures; ++t) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 kTextureSize, kTextureSize);
        std::vector<Engine::Color32> pixels = texturePixels(t);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures.push_back(texture);
    }
    constexpr int kSheetCells = kCellsPerRow * kCellsPerRow;
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            int sheetIndex = i % (kSheetCells * kTextures);
            SDL_Rect source = cellOf(sheetIndex % kSheetCells);
            SDL_Rect place = placeOf(i);
            SDL_RenderCopyEx(renderer, textures[static_cast<size_t>(sheetIndex / kSheetCells)], &source,
                             &place, 0.0, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    for (SDL_Texture* texture : textures) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
