/*
 * Checks the player that shows a still poster while a movie's length runs down. The first tests
 * hold it to the timing, pause, error and end rules of a movie player; the others write PNG files
 * beside or outside the movie and look at the texture it offers. Tests reach it through the base
 * class pointer, and end signals go to a shared counter. Where there is no poster to show, the
 * texture must be opaque black, not null.
 */
#include "engine/movie/PosterMoviePlayback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MovieFixture.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace MovieTests {
namespace {

using Engine::MovieStatus;

class PosterMoviePlaybackTest : public TestSupport::EngineFixture {
protected:
    // The engine comes up before the player is made and goes down after it is dropped, so the
    // player lives wholly within the engine's life.
    void SetUp() override {
        EngineFixture::SetUp();
        playback = std::make_unique<Engine::PosterMoviePlayback>();
        playback->Ended().Connect([this] { ++ends; });
    }
    void TearDown() override {
        playback.reset();
        EngineFixture::TearDown();
    }

    std::string MovieFile(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        // Opening the stream truncates an existing file, so a test may write the same name again
        // with other text. Folders in the name must already exist, as a stream does not create
        // them.
        std::ofstream(path) << text;
        return path;
    }

    // A 2 x 1 picture of the colour, as a PNG file in the test's folder (or a folder inside it).
    void PictureFile(const std::filesystem::path& name, Engine::Color32 color) {
        // Makes the folders a name such as posters/intro_poster.png needs; ones that already exist
        // are left as they are.
        std::filesystem::create_directories((dir / name.string()).parent_path());
        // PNG keeps colours without loss, so tests can compare the poster's pixels exactly.
        std::vector<uint8_t> png = Engine::Texture(2, 1, color).EncodeToPng();
        // Binary mode keeps the PNG bytes from being changed by line-ending translation on
        // platforms that do it.
        std::ofstream(dir / name.string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    static bool isBlack(const std::shared_ptr<Engine::Texture>& texture) {
        // The width check matters because all_of is true for an empty range: a texture without
        // pixels would otherwise count as black. A null texture is not black either.
        return texture && texture->Width() > 0 &&
               std::all_of(texture->ReadPixels().begin(), texture->ReadPixels().end(), [](Engine::Color32 c) {
                   // Alpha is compared too, so transparent black does not pass.
                   return c == Engine::Color32{0, 0, 0, 255};
               });
    }

    TestSupport::TempDir dir;
    std::unique_ptr<Engine::MoviePlayback> playback;
    int ends = 0;
};

TEST_F(PosterMoviePlaybackTest, AMovieEndsOnceAfterItsLengthInRealFrameTime) {
    // Scaled time does not advance at zero, which leaves real frame time as the only clock that
    // can move the movie.
    Engine::Time::SetTimeScale(0.0f);
    playback->Open(MovieFile("intro.usm", R"({"length": 0.5})"));
    playback->Play();
    EXPECT_EQ(playback->Status(), MovieStatus::Preparing);
    Frames(1, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Playing);
    EXPECT_EQ(playback->Length(), 0.5);
    Frames(3, kStep);
    EXPECT_DOUBLE_EQ(playback->Time(), 0.375);
    EXPECT_EQ(ends, 0);
    // Time stood at 0.375 after the preparing frame and three more; this step adds 0.125 and
    // reaches the length of 0.5.
    Frames(1, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Ended);
    EXPECT_EQ(playback->Time(), 0.5);
    Frames(3, kStep);
    EXPECT_EQ(ends, 1);

    playback->Play();
    Frames(4, kStep);
    EXPECT_EQ(ends, 2) << "played again from the start";
}

TEST_F(PosterMoviePlaybackTest, PauseHoldsTheMovieAndStopRewindsItWithoutAnEnd) {
    playback->Open(MovieFile("intro.usm", R"({"length": 1.0})"));
    playback->Prepare();
    // Preparing alone must not start the clock: the second of these frames finds the movie ready
    // and leaves its time at 0.
    Frames(2, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Ready);
    EXPECT_EQ(playback->Time(), 0.0);
    playback->Play();
    Frames(2, kStep);
    playback->Pause(true);
    // Four held steps would add 0.5 seconds if the pause leaked; the time has to stay at 2 x 0.125
    // = 0.25.
    Frames(4, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::Paused);
    EXPECT_DOUBLE_EQ(playback->Time(), 0.25);
    playback->Pause(false);
    Frames(1, kStep);
    EXPECT_DOUBLE_EQ(playback->Time(), 0.375);

    playback->Stop();
    Frames(10, kStep);
    EXPECT_EQ(playback->Status(), MovieStatus::None);
    EXPECT_EQ(playback->Time(), 0.0);
    EXPECT_EQ(ends, 0);
}

TEST_F(PosterMoviePlaybackTest, AMovieThatCannotPlayEndsAtOnceWithItsError) {
    const struct {
        const char* name;
        const char* text;  // none: no file at all
    } cases[] = {
        {"missing.usm", nullptr},
        {"empty.usm", R"({"length": 0})"},
        {"negative.usm", R"({"length": -2.5})"},
        {"no-length.usm", R"({"title": "intro"})"},
        {"not-json.usm", "\x1a\x45\xdf\xa3 video bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.text ? MovieFile(c.name, c.text) : (dir / c.name).string();
        ends = 0;
        playback->Open(path);
        playback->Play();
        EXPECT_EQ(playback->Status(), MovieStatus::Error);
        // The player is reused from case to case, so the message must name this case's path, not
        // an earlier one.
        EXPECT_NE(playback->Error().find(path), std::string::npos) << playback->Error();
        EXPECT_EQ(ends, 1);
        playback->Play();
        Frames(3, kStep);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(playback->Status(), MovieStatus::Error);
        // A failed movie still offers a texture here, so whoever draws it gets a black picture and
        // needs no null check.
        EXPECT_TRUE(isBlack(playback->FrameTexture()));
    }
}

// The poster shows from the frame the movie is ready until it is stopped; black before and without one.
TEST_F(PosterMoviePlaybackTest, AMovieShowsItsPosterBesideItOrNamedInItsFileAndBlackWithout) {
    constexpr Engine::Color32 kBeside{255, 0, 0, 255};
    constexpr Engine::Color32 kNamed{0, 0, 255, 255};
    PictureFile("intro.png", kBeside);
    PictureFile("posters/intro_poster.png", kNamed);
    // The PNG beside a movie is matched by name: intro.png serves intro.usm, while plain.usm in
    // the same folder stays black.
    const struct {
        const char* what;
        const char* name;
        const char* text;
        std::optional<Engine::Color32> poster;  // none: black
    } cases[] = {
        {"the PNG beside it", "intro.usm", R"({"length": 1})", kBeside},
        {"the one it names", "named.usm", R"({"length": 1, "poster": "posters/intro_poster.png"})", kNamed},
        {"none", "plain.usm", R"({"length": 1})", std::nullopt},
        {"a named one that is missing", "missing.usm", R"({"length": 1, "poster": "gone.png"})",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::LogCapture log;
        playback->Open(MovieFile(c.name, c.text));
        EXPECT_TRUE(isBlack(playback->FrameTexture())) << "before it is prepared";
        playback->Play();
        Frames(2, kStep);
        ASSERT_EQ(playback->Status(), MovieStatus::Playing);
        std::shared_ptr<Engine::Texture> shown = playback->FrameTexture();
        if (c.poster) {
            ASSERT_TRUE(shown);
            // Reads the second of the two pixels, which exists only if the whole 2 x 1 picture was
            // loaded.
            EXPECT_EQ(shown->GetPixel(1, 0), *c.poster);
        } else {
            EXPECT_TRUE(isBlack(shown));
        }
        // An error is due exactly when the named poster is missing; having no poster at all is not
        // an error. The std::string makes this compare text, not pointers.
        EXPECT_EQ(log.Errors().empty(), std::string(c.what) != "a named one that is missing");
        playback->Stop();
        EXPECT_TRUE(isBlack(playback->FrameTexture())) << "once stopped";
    }
}

// Movie files come with downloaded packages: the poster they name is looked for in the movie's folder
// only, and a name that leads out of it is refused.
TEST_F(PosterMoviePlaybackTest, APosterNamedOutsideTheMoviesFolderIsNotRead) {
    // White and really there, so reading it by mistake would show up as a picture that is not
    // black.
    PictureFile("outside.png", {255, 255, 255, 255});
    std::filesystem::create_directories(dir / "movies");
    const std::string absolute = (dir / "outside.png").string();
    // The third name starts inside the movie's folder and climbs out later: from movies,
    // a/../../outside.png resolves to the white file above it. A check of the first part alone
    // would let it through.
    for (const std::string& name :
         {std::string("../outside.png"), absolute, std::string("a/../../outside.png")}) {
        SCOPED_TRACE(name);
        TestSupport::LogCapture log;
        playback->Open(MovieFile("movies/intro.usm", R"({"length": 1, "poster": ")" + name + R"("})"));
        playback->Play();
        Frames(2, kStep);
        // A refused poster does not fail the movie, which plays on in black.
        EXPECT_EQ(playback->Status(), MovieStatus::Playing);
        EXPECT_TRUE(isBlack(playback->FrameTexture()));
        // Must be fatal, because the next check indexes the first error. Exactly one also means
        // that the refusal is not logged again each frame.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("must lie in the movie's folder"), std::string::npos)
            << log.Errors()[0];
    }
}

TEST_F(PosterMoviePlaybackTest, AListenerMayDropThePlayerWhenItEnds) {
    playback->Open(MovieFile("intro.usm", R"({"length": 0.125})"));
    // The listener frees the player while the player is still raising the signal, so nothing in it
    // may be touched after that call returns.
    playback->Ended().Connect([this] { playback.reset(); });
    playback->Play();
    Frames(3, kStep);
    EXPECT_EQ(playback, nullptr);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace MovieTests
