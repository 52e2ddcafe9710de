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

#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/AllocationReport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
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
    Engine::Session session;
    Engine::Loop::BindMainThread();
    Engine::Loop::Reset();
    Engine::Screen::SetSize(kWidth, kHeight);
    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("camera");
    cameraObject->GetTransform()->SetPosition({kWidth / 200.0f, -kHeight / 200.0f, -10.0f});
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(kHeight / 200.0f);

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
        object->GetTransform()->SetPosition(
            {(place.x + kCell / 2) / 100.0f, -(place.y + kCell / 2) / 100.0f, 0.0f});
        object->AddComponent<Engine::WorldSprite>()->SetSprite(
            sheet.Sprites()[static_cast<size_t>(i) % sheet.Count()]);
    }
    Engine::Loop::StepFrames(3, kFrame);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    Engine::Loop::Reset();
    Engine::Loop::SetBackend(nullptr);
    Engine::Screen::Reset();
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
