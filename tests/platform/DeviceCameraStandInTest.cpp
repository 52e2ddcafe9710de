#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "platform/album/PhotoAlbumPicker.h"
#include "platform/camera/DeviceCamera.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace DeviceCameraStandInTests {
namespace {

using Platform::AlbumPickResult;
using Platform::ICameraFeed;
using Platform::LocalDeviceCamera;

class DeviceCameraStandInTest : public TestSupport::EngineFixture {
protected:
    // A fixture picture of 4 x 2 pixels: its left half red, its right half blue, or all of it one colour.
    std::string fixture(const std::string& name, std::optional<Engine::Color32> plain = std::nullopt) const {
        Engine::Texture picture(4, 2, plain.value_or(Engine::Color32{255, 0, 0, 255}));
        for (int y = 0; y < 2 && !plain; ++y) {
            for (int x = 2; x < 4; ++x) {
                picture.SetPixel(x, y, Engine::Color32{0, 0, 255, 255});
            }
        }
        const std::string path = (folder / name).string();
        const std::vector<std::uint8_t> png = picture.EncodeToPng();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
        return path;
    }

    TestSupport::TempDir folder;
};

TEST_F(DeviceCameraStandInTest, TheAuthorisationIsAnsweredAsScriptedAtOnceOrWhenHeldLater) {
    struct Case {
        LocalDeviceCamera::Authorization scripted;
        std::optional<bool> atOnce;
    };
    for (const Case& c : {Case{LocalDeviceCamera::Authorization::Granted, true},
                          Case{LocalDeviceCamera::Authorization::Refused, false},
                          Case{LocalDeviceCamera::Authorization::Held, std::nullopt}}) {
        LocalDeviceCamera camera;
        camera.ScriptAuthorization(c.scripted);
        std::vector<bool> answers;
        camera.RequestAuthorization([&](bool granted) { answers.push_back(granted); });
        if (c.atOnce) {
            EXPECT_EQ(answers, std::vector<bool>{*c.atOnce});
            EXPECT_EQ(camera.HasAuthorization(), *c.atOnce);
            continue;
        }
        EXPECT_TRUE(answers.empty());
        EXPECT_FALSE(camera.HasAuthorization());
        camera.AnswerHeld(true);
        camera.AnswerHeld(false);
        EXPECT_EQ(answers, std::vector<bool>{true}) << "a held request is answered once";
        EXPECT_TRUE(camera.HasAuthorization());
    }
}

TEST_F(DeviceCameraStandInTest, AFeedShowsThePlaceholderUntilItsFirstFrameThenTheFixturesInTurnAtTheAskedSize) {
    LocalDeviceCamera camera;
    ASSERT_EQ(camera.Devices().size(), 1u);
    EXPECT_EQ(camera.Open("No Such Camera", 8, 4, 60), nullptr);
    const Engine::Color32 green{0, 255, 0, 255};
    camera.ScriptFrames({fixture("a.png"), (folder / "missing.png").string(), fixture("b.png", green)});
    const std::shared_ptr<ICameraFeed> feed = camera.Open(camera.Devices()[0].name, 8, 4, 60);
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->Width(), ICameraFeed::PlaceholderSize);
    Frames(1);
    EXPECT_EQ(feed->Frame(), nullptr) << "not playing";
    feed->Play();
    EXPECT_EQ(feed->Width(), ICameraFeed::PlaceholderSize) << "the first frame comes on a later frame";
    Frames(1);
    EXPECT_EQ(feed->Width(), 8);
    EXPECT_EQ(feed->Height(), 4);
    const std::shared_ptr<Engine::Texture> frame = feed->Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), 8);
    EXPECT_EQ(frame->GetPixel(3, 3), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(frame->GetPixel(4, 0), (Engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(feed->Frame(), frame) << "one frame a frame";
    Frames(1);
    EXPECT_EQ(feed->Frame()->GetPixel(0, 0), green) << "the next fixture; the missing one is left out";
    Frames(1);
    EXPECT_EQ(feed->Frame(), frame) << "and round again";
    feed->Stop();
    Frames(1);
    EXPECT_EQ(feed->Frame(), frame) << "a stopped feed keeps its last frame";
    EXPECT_EQ(camera.Opened().size(), 1u);
}

TEST_F(DeviceCameraStandInTest, WithoutFixturesAFrameIsPlainGrey) {
    LocalDeviceCamera camera;
    const std::shared_ptr<ICameraFeed> feed = camera.Open(camera.Devices()[0].name, 3, 2, 30);
    feed->Play();
    Frames(1);
    ASSERT_NE(feed->Frame(), nullptr);
    EXPECT_EQ(feed->Frame()->GetPixel(2, 1), (Engine::Color32{128, 128, 128, 255}));
}

TEST_F(DeviceCameraStandInTest, TheAlbumPickerAnswersWithTheScriptedPickCancelOrFailure) {
    Platform::LocalPhotoAlbumPicker picker;
    std::vector<AlbumPickResult> answers;
    const auto keep = [&](const AlbumPickResult& result) { answers.push_back(result); };
    picker.Show({"Select Image", "unimgpicker", 1024}, keep);
    picker.ScriptPick(folder / "wide.png");
    picker.Show({"Select Image", "unimgpicker", 1024}, keep);
    picker.ScriptFailure("no access");
    picker.Show({}, keep);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].kind, AlbumPickResult::Kind::Cancelled);
    EXPECT_EQ(answers[1].kind, AlbumPickResult::Kind::Picked);
    EXPECT_EQ(answers[1].path, (folder / "wide.png").string());
    EXPECT_EQ(answers[2].kind, AlbumPickResult::Kind::Failed);
    EXPECT_EQ(answers[2].reason, "no access");
    ASSERT_EQ(picker.Requests().size(), 3u);
    EXPECT_EQ(picker.Requests()[0].receiverName, "unimgpicker");
    EXPECT_EQ(picker.Requests()[0].maxSize, 1024);
}

}  // namespace
}  // namespace DeviceCameraStandInTests
