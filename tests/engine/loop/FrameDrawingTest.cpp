#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/backend/Backend.h"
#include "engine/loop/FrameDrawing.h"
#include "engine/loop/Loop.h"
#include "engine/render/DrawDevice.h"
#include "support/EngineFixture.h"

namespace FrameDrawingTests {
namespace {

using Engine::FramePhase;
using Engine::Loop;

// A device that notes each frame it draws ("d": the frame's first view begun), and a backend that notes
// each present ("p") into the same journal, a frame's marks between brackets.
class JournalDevice final : public Engine::DrawDevice {
public:
    explicit JournalDevice(std::string& journal) : journal_(journal) {}
    int Width() const override { return 8; }
    int Height() const override { return 8; }
    void BeginView(const Engine::Rect&, std::optional<Engine::Color>) override { journal_ += "d"; }
    void DrawGeometry(const Engine::Texture*, Engine::BlendMode, std::span<const Engine::Vertex>,
                      std::span<const int>) override {}
    std::shared_ptr<Engine::Texture> ReadPixels(const Engine::Rect&) override { return nullptr; }

private:
    std::string& journal_;
};

class JournalBackend final : public Engine::Backend {
public:
    explicit JournalBackend(std::string& journal) : device_(journal), journal_(journal) {}

    void PollInput() override { journal_ += "["; }
    Engine::DrawDevice* Device() override { return &device_; }
    void Present() override { journal_ += "p"; }

private:
    JournalDevice device_;
    std::string& journal_;
};

class FrameDrawingTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Loop::SetBackend(std::make_unique<JournalBackend>(journal));
        Loop::AddHook(FramePhase::Render, [this] { journal += "]"; });
    }

    std::string journal;
};

TEST_F(FrameDrawingTest, EveryFrameIsDrawnAndPresentedUnlessOnlyTheFramesAskedForAre) {
    Frames(2);
    EXPECT_EQ(journal, "[dp][dp]");

    journal.clear();
    Engine::FrameDrawing::OnlyWhenAsked(true);
    Frames(2);
    Engine::FrameDrawing::AskForThisFrame();
    Frames(2);
    EXPECT_EQ(journal, "[][][dp][]") << "the ask holds for one frame";

    journal.clear();
    Engine::FrameDrawing::OnlyWhenAsked(false);
    Frames(1);
    EXPECT_EQ(journal, "[dp]");
}

// An ask in the frame's updates draws that frame; once its picture is drawn, the ask is the next frame's.
TEST_F(FrameDrawingTest, AnAskDrawsTheFrameItIsMadeInUntilItsDrawingAndTheNextOneAfter) {
    Engine::FrameDrawing::OnlyWhenAsked(true);
    for (const FramePhase phase : {FramePhase::EarlyUpdate, FramePhase::Layout, FramePhase::EndOfFrame}) {
        const Loop::HookId ask = Loop::AddHook(phase, [] { Engine::FrameDrawing::AskForThisFrame(); });
        Frames(1);
        Loop::RemoveHook(ask);
        Frames(1);
    }
    EXPECT_EQ(journal, "[dp][][dp][][][dp]");
}

}  // namespace
}  // namespace FrameDrawingTests
