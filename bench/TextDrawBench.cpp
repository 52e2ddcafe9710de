// 200 labels, Latin and Japanese, some with rich text tags, drawn each frame into memory with SDL's
// software renderer: whole frames of the engine's loop (WorldText components laid out once, their glyph
// quads from the atlas, sorting and batching) beside the same quads drawn straight with SDL, one
// SDL_RenderGeometry per label and atlas page of vertices made once beforehand, from the same atlas
// pages, on a software renderer of the same size. Plain, and with a one-pixel outline and a shadow.
// Every heap allocation of the program is counted; a steady frame of the engine should make none.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/AllocationReport.h"
#include "support/LabelTexts.h"
#include "support/OffscreenFrames.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLabels = 200;
constexpr int kBoxWidth = 240;
constexpr int kBoxHeight = 80;

// The upper left corner of label i's box, in screen pixels from the top left, spread over the screen.
SDL_Point cornerOf(int i) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    return {static_cast<int>(h % (kWidth - kBoxWidth)), static_cast<int>((h >> 12) % (kHeight - kBoxHeight))};
}

struct Fonts {
    std::shared_ptr<Engine::Font> latin =
        Engine::Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Fonts() { latin->SetFallback(Engine::Font::OpenCjk()); }
};

Engine::TextStyle styleOf(const Fonts& fonts, bool decorated) {
    Engine::TextStyle style;
    style.font = fonts.latin;
    style.size = 20;
    style.alignment = Engine::TextAlignment::MiddleCenter;
    if (decorated) {
        style.outlineWidth = 1;
        style.shadow = true;
    }
    return style;
}

void BM_EngineLabels(benchmark::State& state) {
    BenchSupport::OffscreenFrames frames(kWidth, kHeight);
    {
        Fonts fonts;
        const Engine::TextStyle style = styleOf(fonts, state.range(0) != 0);
        for (int i = 0; i < kLabels; ++i) {
            SDL_Point corner = cornerOf(i);
            Engine::SceneObject* object = Engine::SceneObject::Create("label");
            object->GetTransform()->SetPosition(BenchSupport::OffscreenFrames::At(
                static_cast<float>(corner.x + kBoxWidth / 2), static_cast<float>(corner.y + kBoxHeight / 2)));
            auto* text = object->AddComponent<Engine::WorldText>();
            text->SetStyle(style);
            text->SetText(BenchSupport::LabelText(i));
            text->SetSize({kBoxWidth / 100.0f, kBoxHeight / 100.0f});
        }
    }
    BenchSupport::OffscreenFrames::Run(state);
}
BENCHMARK(BM_EngineLabels)->Arg(0)->Arg(1)->ArgName("decorated")->Unit(benchmark::kMicrosecond);

// One label's quads on one atlas page, placed in screen pixels.
struct RawRun {
    size_t page;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

void addQuad(RawRun& run, const Engine::AtlasGlyph& picture, float x, float y, Engine::Color color) {
    const Engine::Color32 c = Engine::Color32::From(color);
    const SDL_Color tint{c.r, c.g, c.b, c.a};
    const float right = x + static_cast<float>(picture.width);
    const float bottom = y + static_cast<float>(picture.height);
    const int first = static_cast<int>(run.vertices.size());
    run.vertices.push_back({{x, y}, tint, {picture.uvMin.x, picture.uvMin.y}});
    run.vertices.push_back({{right, y}, tint, {picture.uvMax.x, picture.uvMin.y}});
    run.vertices.push_back({{right, bottom}, tint, {picture.uvMax.x, picture.uvMax.y}});
    run.vertices.push_back({{x, bottom}, tint, {picture.uvMin.x, picture.uvMax.y}});
    run.indices.insert(run.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

size_t pageIndex(const Engine::GlyphAtlas& atlas, const Engine::Texture* page) {
    size_t i = 0;
    while (atlas.Pages()[i].get() != page) {
        ++i;
    }
    return i;
}

// The quads WorldText makes for the label, in the same passes: shadow, outline, face.
void addLabel(std::vector<RawRun>& runs, Engine::GlyphAtlas& atlas, const Engine::TextLayout& layout,
              SDL_Point corner) {
    const Engine::TextStyle& style = layout.Style();
    const size_t firstRun = runs.size();
    auto quad = [&](const Engine::AtlasGlyph& picture, float x, float y, Engine::Color color) {
        if (!picture.page) {
            return;
        }
        size_t page = pageIndex(atlas, picture.page);
        if (runs.size() == firstRun || runs.back().page != page) {
            runs.push_back({page, {}, {}});
        }
        addQuad(runs.back(), picture, x + static_cast<float>(picture.left),
                y + static_cast<float>(picture.top), color);
    };
    const auto faded = [](Engine::Color color, const Engine::PlacedGlyph& glyph) {
        color.a *= glyph.color.a;
        return color;
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (const Engine::PlacedGlyph& glyph : layout.Glyphs()) {
            const float x = static_cast<float>(corner.x) + std::round(glyph.x);
            const float y = static_cast<float>(corner.y) + std::round(glyph.baseline);
            if (pass == 0 && style.shadow) {
                quad(atlas.Find(glyph, style.outlineWidth), x + style.shadowOffset.x,
                     y + style.shadowOffset.y, faded(style.shadowColor, glyph));
            } else if (pass == 1 && style.outlineWidth > 0) {
                quad(atlas.Find(glyph, style.outlineWidth), x, y, faded(style.outlineColor, glyph));
            } else if (pass == 2) {
                quad(atlas.Find(glyph, 0), x, y, glyph.color);
            }
        }
    }
}

// Baseline: the same labels' quads from an atlas filled the same way, made once, then cleared and
// drawn label by label.
void BM_RawSdlLabels(benchmark::State& state) {
    Engine::Session session;
    Engine::GlyphAtlas atlas;
    std::vector<RawRun> runs;
    {
        Fonts fonts;
        const Engine::TextStyle style = styleOf(fonts, state.range(0) != 0);
        for (int i = 0; i < kLabels; ++i) {
            const Engine::TextLayout layout =
                Engine::TextLayout::Make(BenchSupport::LabelText(i), style, kBoxWidth, kBoxHeight);
            addLabel(runs, atlas, layout, cornerOf(i));
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> pages;
    for (const auto& page : atlas.Pages()) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 page->Width(), page->Height());
        SDL_UpdateTexture(texture, nullptr, page->ReadPixels().data(), page->Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        pages.push_back(texture);
    }
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
        SDL_RenderClear(renderer);
        for (const RawRun& run : runs) {
            SDL_RenderGeometry(renderer, pages[run.page], run.vertices.data(),
                               static_cast<int>(run.vertices.size()), run.indices.data(),
                               static_cast<int>(run.indices.size()));
        }
        SDL_RenderFlush(renderer);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["geometry_calls"] = static_cast<double>(runs.size());
    for (SDL_Texture* texture : pages) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlLabels)->Arg(0)->Arg(1)->ArgName("decorated")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
