/*
 * Follows a texture's pixels from encoded bytes to the screen and back. The first tests work on a
 * small numbered picture in memory: coding, turning, writing and the revision that counts changes.
 * Others draw through an offscreen backend to show when the device's copy is renewed and released.
 * The folder tests write real files, register them as resources and watch with weak pointers what
 * an unload lets go.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/assets/Resources.h"
#include "engine/backend/sdl/OffscreenBackend.h"
#include "engine/loop/Loop.h"
#include "engine/render/PictureFolder.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {
namespace TextureTests {

using Engine::Color32;
using Engine::Texture;

// A 3 x 2 picture whose every pixel differs: rows top first.
std::shared_ptr<Texture> numbered() {
    // Pixel i sits at column i % 3, row i / 3. For i = 2 that is (2, 0) with {80, 253, 2, 102}.
    // The alpha differs too, so a coder that drops or fills it is noticed, and the largest red, 5
    // * 40 = 200, still fits a byte.
    std::vector<Color32> pixels;
    for (uint8_t i = 0; i < 6; ++i) {
        pixels.push_back(
            {static_cast<uint8_t>(i * 40), static_cast<uint8_t>(255 - i), i, static_cast<uint8_t>(100 + i)});
    }
    return std::make_shared<Texture>(3, 2, pixels);
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Binary mode matters: a PNG holds line-end bytes that text mode would change on some
    // platforms.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class TextureTest : public RenderTests::RenderFixture {};

TEST_F(TextureTest, EncodesToPngAndReadsItBackPixelForPixel) {
    auto original = numbered();
    std::vector<uint8_t> png = original->EncodeToPng();
    // A PNG's signature alone takes 8 bytes, so anything useful is longer.
    ASSERT_GT(png.size(), 8u);
    auto read = Texture::FromEncoded(png, "numbered.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->ReadPixels(), original->ReadPixels());
    // Fixed numbers catch a row or channel order that is wrong in the same way on both sides of
    // the comparison above. Reading past the edge gives transparent black, not an error.
    EXPECT_EQ(read->GetPixel(2, 0), (Color32{80, 253, 2, 102}));
    EXPECT_EQ(read->GetPixel(3, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(TextureTest, BadBytesGiveNoTextureAndAnErrorNamingTheSource) {
    TestSupport::TempDir dir;
    // The first four bytes are those of a real PNG, so looking at the start alone is not enough to
    // refuse this file.
    writeFile(dir / "broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    TestSupport::LogCapture log;
    const std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    EXPECT_FALSE(Texture::FromEncoded(garbage, "Pictures/garbage"));
    EXPECT_FALSE(Texture::FromEncoded({}, "Pictures/empty"));
    EXPECT_FALSE(Texture::FromFile(dir / "broken.png"));
    EXPECT_FALSE(Texture::FromFile(dir / "missing.png"));
    auto errors = log.Errors();
    // Each of the four failures logs exactly one error, in the order of the calls. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Pictures/garbage"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Pictures/empty"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("broken.png"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("missing.png"), std::string::npos) << errors[3];
}

TEST_F(TextureTest, TurnsAQuarterEitherWay) {
    auto original = numbered();
    auto clockwise = original->Rotated90();
    ASSERT_EQ(clockwise->Width(), 2);
    ASSERT_EQ(clockwise->Height(), 3);
    // Clockwise, the bottom left pixel comes to the top left.
    EXPECT_EQ(clockwise->GetPixel(0, 0), original->GetPixel(0, 1));
    // Turned clockwise, pixel (x, y) comes from (y, 1 - x) of the 3 x 2 original, so (0, 2) is
    // taken from (2, 1), its bottom right.
    EXPECT_EQ(clockwise->GetPixel(1, 0), original->GetPixel(0, 0));
    EXPECT_EQ(clockwise->GetPixel(0, 2), original->GetPixel(2, 1));
    auto back = clockwise->Rotated90(false);
    EXPECT_EQ(back->ReadPixels(), original->ReadPixels());
}

TEST_F(TextureTest, PixelWritesMoveTheRevisionAndAWrongCountIsRefused) {
    auto texture = numbered();
    uint64_t revision = texture->Revision();
    texture->SetPixel(1, 1, {1, 2, 3, 4});
    EXPECT_GT(texture->Revision(), revision);
    EXPECT_EQ(texture->GetPixel(1, 1), (Color32{1, 2, 3, 4}));
    revision = texture->Revision();
    // A write outside the picture is dropped and leaves the revision alone, as no pixel changed.
    texture->SetPixel(5, 5, {});
    EXPECT_EQ(texture->Revision(), revision);
    // The picture needs 3 * 2 = 6 pixels. Five are refused before anything is written, which the
    // unchanged revision shows.
    EXPECT_THROW(texture->SetPixels(std::vector<Color32>(5)), std::invalid_argument);
    EXPECT_EQ(texture->Revision(), revision);

    // A block over the right edge: the part inside is written, as one change.
    const std::vector<Color32> block{{9, 0, 0, 1}, {9, 0, 0, 2}, {9, 0, 0, 3}, {9, 0, 0, 4}};
    const std::vector<Color32> before = texture->ReadPixels();
    // The block covers columns 2 and 3, and only column 2 exists. Its pixels run row by row, so
    // block[0] and block[2] land while block[1] and block[3] are dropped instead of wrapping onto
    // the next row.
    texture->WritePixels(2, 0, 2, 2, block);
    EXPECT_EQ(texture->Revision(), revision + 1);
    EXPECT_EQ(texture->GetPixel(2, 0), block[0]);
    EXPECT_EQ(texture->GetPixel(2, 1), block[2]);
    EXPECT_EQ(texture->GetPixel(1, 0), before[1]);
    // Index 4 is row 1, column 1: 1 * 3 + 1.
    EXPECT_EQ(texture->GetPixel(1, 1), before[4]);
    EXPECT_THROW(texture->WritePixels(0, 0, 2, 2, std::vector<Color32>(3)), std::invalid_argument);
    EXPECT_EQ(texture->Revision(), revision + 1);
}

// The drawn texture is uploaded once, and again after its pixels change.
TEST_F(TextureTest, ADrawnTextureShowsItsNewPixelsOnTheNextFrame) {
    Engine::Loop::SetBackend(Engine::OffscreenBackend::Create());
    RenderTests::AddCamera();
    auto texture = RenderTests::SolidPicture({255, 0, 0, 255}, 8, 8);
    // The 8-pixel square lies around the middle of the 64-pixel screen, so (32, 32) is well inside
    // it.
    RenderTests::AddSprite(Engine::Sprite::Whole(texture), {0, 0});
    EXPECT_EQ(RenderTests::CaptureFrame()->GetPixel(32, 32), (Color32{255, 0, 0, 255}));
    texture->SetPixels(std::vector<Color32>(64, Color32{0, 0, 255, 255}));
    EXPECT_EQ(RenderTests::CaptureFrame()->GetPixel(32, 32), (Color32{0, 0, 255, 255}));
}

// The device's copy of a texture goes with whichever ends first, the texture or the device; the sanitizer
// builds tell a copy freed twice or left behind.
TEST_F(TextureTest, ADevicesCopyOfATextureEndsWithTheTextureOrTheDevice) {
    for (bool deviceFirst : {false, true}) {
        auto backend = Engine::OffscreenBackend::Create();
        // This reference ends with the backend, so it must not be used after the reset below.
        Engine::SdlDrawDevice& device = backend->SdlDevice();
        auto texture = RenderTests::SolidPicture({9, 9, 9, 255}, 4, 4);
        std::vector<Engine::Vertex> quad{{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                         {{4, 0}, {255, 255, 255, 255}, {1, 0}},
                                         {{4, 4}, {255, 255, 255, 255}, {1, 1}}};
        // One triangle is enough here: drawing is what makes the device's copy, and without that
        // copy the two orders of release would test nothing.
        device.DrawGeometry(texture.get(), Engine::BlendMode::Alpha, quad, std::vector<int>{0, 1, 2});
        ASSERT_NE(texture->GetDeviceCopy(), nullptr);
        if (deviceFirst) {
            // With the device gone, the texture released next must neither free the copy again nor
            // reach for the device.
            backend.reset();
        }
        texture.reset();
    }
}

TEST_F(TextureTest, ASpriteSheetKeepsItsOrderAndNamesTheUnnamed) {
    auto texture = std::make_shared<Texture>(64, 64);
    Engine::SpriteSheet sheet;
    sheet.SetName("runner");
    for (int i = 0; i < 3; ++i) {
        sheet.Add(std::make_shared<Engine::Sprite>(texture,
                                                   Engine::Rect{16.0f * static_cast<float>(i), 0, 16, 16}));
    }
    auto named = std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 16, 16, 16});
    named->SetName("jump");
    sheet.Add(named);
    ASSERT_EQ(sheet.Count(), 4u);
    // An unnamed sprite takes the sheet's name and its index from 0, so the sprite cut at x = 2 *
    // 16 = 32 is runner_2.
    EXPECT_EQ(sheet.Sprites()[0]->Name(), "runner_0");
    EXPECT_EQ(sheet.Sprites()[2]->Name(), "runner_2");
    EXPECT_EQ(sheet.Sprites()[2]->PixelRect().x, 32.0f);
    EXPECT_EQ(sheet.Find("jump"), named);
    EXPECT_EQ(sheet.Find("runner_1"), sheet.Sprites()[1]);
    EXPECT_FALSE(sheet.Find("fall"));
}

class PictureFolderTest : public RenderTests::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // One plain picture, one with its extension in capitals, one file that is no picture and
        // one that only claims to be. Sky is turned so that its width of 2 tells it from hero's 3.
        writeFile(dir_ / "hero.png", numbered()->EncodeToPng());
        writeFile(dir_ / "Sky.PNG", numbered()->Rotated90()->EncodeToPng());
        writeFile(dir_ / "notes.txt", {'h', 'i'});
        writeFile(dir_ / "torn.png", {1, 2, 3});
    }
    void TearDown() override {
        // The registry is reached through static calls and does not end with the fixture, so the
        // paths are taken out by hand. A test that registered none of them passes through here as
        // well.
        for (const char* path : {"Pictures/hero", "Pictures/Sky", "Pictures/torn"}) {
            Engine::Resources::Unregister(path);
        }
        RenderFixture::TearDown();
    }

    TestSupport::TempDir dir_;
};

TEST_F(PictureFolderTest, EachPngIsATextureAndASpriteUnderItsFileName) {
    // The count of 3 includes torn.png: registering goes by the file name, and bad bytes show only
    // on loading.
    EXPECT_EQ(Engine::PictureFolder::Register(dir_.Path(), "Pictures"), 3);
    EXPECT_FALSE(Engine::Resources::Exists("Pictures/notes"));
    auto texture = Engine::Resources::Load<Texture>("Pictures/hero");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "hero");
    EXPECT_EQ(texture->ReadPixels(), numbered()->ReadPixels());
    auto sprite = Engine::Resources::Load<Engine::Sprite>("Pictures/hero");
    ASSERT_TRUE(sprite);
    // Sprite and texture share one object, so the picture is not held twice.
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->PixelRect(), (Engine::Rect{0, 0, 3, 2}));
    EXPECT_EQ(Engine::Resources::Load<Texture>("Pictures/Sky")->Width(), 2);
    // LoadAll leaves out the torn picture and gives hero and Sky.
    EXPECT_EQ(Engine::Resources::LoadAll<Engine::Sprite>("Pictures").size(), 2u);

    TestSupport::LogCapture log;
    EXPECT_FALSE(Engine::Resources::Load<Texture>("Pictures/torn"));
    EXPECT_FALSE(Engine::Resources::Load<Engine::Sprite>("Pictures/torn"));
    EXPECT_GE(log.Count("torn.png"), 1u);
}

TEST_F(PictureFolderTest, AFolderThatCannotBeReadRegistersNothing) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::PictureFolder::Register(dir_ / "absent", "Pictures"), 0);
    EXPECT_EQ(log.Count("absent"), 1u);
}

// Unloading lets go of what only the registry holds, and of what that held in turn; a texture a
// renderer still draws stays.
TEST_F(PictureFolderTest, UnloadingUnusedAssetsFreesTheTexturesNothingHolds) {
    Engine::PictureFolder::Register(dir_.Path(), "Pictures");
    // The loaded sprite is a temporary that ends with this statement, so afterwards only the
    // registry keeps hero alive. A shared pointer here would hold it through the unload.
    std::weak_ptr<Texture> hero = Engine::Resources::Load<Engine::Sprite>("Pictures/hero")->GetTexture();
    auto* drawn = Engine::SceneObject::Create("sky")->AddComponent<Engine::WorldSprite>();
    drawn->SetSprite(Engine::Resources::Load<Engine::Sprite>("Pictures/Sky"));
    std::weak_ptr<Texture> sky = drawn->GetSprite()->GetTexture();
    ASSERT_FALSE(hero.expired());

    auto operation = Engine::SceneManager::UnloadUnusedAssets();
    // The call only asks for the unload; the work is done in the next frame, so hero must still be
    // there now.
    EXPECT_FALSE(hero.expired());
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(hero.expired());
    EXPECT_FALSE(sky.expired());
    // The same sprite comes back, not a second one loaded from the file, because the renderer kept
    // it in use.
    EXPECT_EQ(Engine::Resources::Load<Engine::Sprite>("Pictures/Sky"), drawn->GetSprite());
    // What was let go loads again.
    auto again = Engine::Resources::Load<Texture>("Pictures/hero");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Width(), 3);
}

// Headless there is no picture: the capture is the main camera's background.
TEST_F(TextureTest, AHeadlessCaptureIsTheMainCamerasBackground) {
    // Without a camera the capture falls back to opaque black.
    auto black = Engine::ScreenCapture::Read({0, 0, 4, 4});
    EXPECT_EQ(black->GetPixel(0, 0), (Color32{0, 0, 0, 255}));
    RenderTests::AddCamera({0, 1, 0, 1});
    // The screen is 64 pixels wide and high, so a 10-pixel area starting at 60 is cut to 64 - 60 =
    // 4 each way.
    auto capture = Engine::ScreenCapture::Read({60, 60, 10, 10});
    EXPECT_EQ(capture->Width(), 4);
    EXPECT_EQ(capture->Height(), 4);
    EXPECT_EQ(capture->GetPixel(3, 3), (Color32{0, 255, 0, 255}));
}

}  // namespace TextureTests
}  // namespace
