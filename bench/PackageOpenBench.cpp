// Opening a 1 MiB asset package (one texture entry: a 512 x 512 PNG of noise) and taking its texture,
// through the engine's reader: the file read and the index checked on the thread pool, the checksum and
// the picture decoded there side by side, the texture made on the main thread at the next frame. Beside
// it, in the same run, reading the same PNG from a file of its own and decoding it with stb, which any
// reader of the picture has to do: on the calling thread, and as one work item of the thread pool (the
// main thread waiting), where the reader does it.
#include <benchmark/benchmark.h>

#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/render/Texture.h"
#include "engine/thread/ThreadPool.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "support/TexturePackage.h"

namespace {

namespace fs = std::filesystem;

struct World {
    Engine::Session session;
    TestSupport::TempDir folder{"brevant-bench-package"};
    fs::path package = folder / "picture.dat";
    fs::path png = folder / "picture.png";
    std::size_t packageBytes = 0;

    World() {
        Engine::Loop::BindMainThread();
        Engine::Texture noise(512, 512);
        std::mt19937 random(7);
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                const std::uint32_t bits = random();
                noise.SetPixel(x, y,
                               {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                static_cast<std::uint8_t>(bits >> 16), 255});
            }
        }
        const std::vector<std::uint8_t> encoded = noise.EncodeToPng();
        const std::vector<std::uint8_t> bytes = BenchSupport::TexturePackage("picture", encoded);
        packageBytes = bytes.size();
        TestSupport::WriteFile(package, std::string(bytes.begin(), bytes.end()));
        TestSupport::WriteFile(png, std::string(encoded.begin(), encoded.end()));
    }
};

World& world() {
    static World w;
    return w;
}

void OpenPackageAndTakeTexture(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        auto request = Engine::AssetPackage::LoadFromFileAsync(w.package);
        while (!request->IsDone()) {
            Engine::AssetPackage::WaitForOpens(1000);
            Engine::Loop::Step(1.0f / 60.0f);
        }
        auto texture = request->Package()->LoadAsset<Engine::Texture>("picture");
        if (!texture || texture->Width() != 512) {
            state.SkipWithError("the package did not open");
            break;
        }
        benchmark::DoNotOptimize(texture.get());
    }
    state.counters["package_bytes"] = static_cast<double>(w.packageBytes);
}
BENCHMARK(OpenPackageAndTakeTexture)->Unit(benchmark::kMillisecond)->UseRealTime();

int readAndDecode(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                            &channels, STBI_rgb_alpha);
    benchmark::DoNotOptimize(pixels);
    stbi_image_free(pixels);
    return width;
}

void BaselineReadFileAndDecodePngWithStb(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAndDecode(w.png));
    }
}
BENCHMARK(BaselineReadFileAndDecodePngWithStb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BaselineReadFileAndDecodePngWithStbOnThePool(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        std::promise<int> decoded;
        Engine::ThreadPool::Shared().Enqueue([&] { decoded.set_value(readAndDecode(w.png)); });
        benchmark::DoNotOptimize(decoded.get_future().get());
    }
}
BENCHMARK(BaselineReadFileAndDecodePngWithStbOnThePool)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
