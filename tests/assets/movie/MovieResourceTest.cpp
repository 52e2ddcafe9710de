/*
 * Checks how a movie is found on the device or fetched to it, and how the result is reported. Load
 * takes a name and a callback: a file already on the device answers during the call, while a
 * missing one is downloaded first and answers some frames later. Load leaves the movie stopped,
 * and Play starts it. The answers collect in one vector, so a repeated callback shows up as an
 * extra element.
 */
#include "assets/movie/MovieResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ContentFixture.h"
#include "engine/scene/SceneObject.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace MovieResourceTests {

using Brevant::MiddlewareWrapper::MovieResource;
using Engine::MoviePlayStatus;

std::string sampleMovie() {
    return TestSupport::ReadFile(std::string(BREVANT_CONTENT_DIR) + "/streaming/movie/sample.usm");
}

class MovieResourceTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The component is owned by its scene object, so the pointer is good only as long as that
        // object lives.
        movie = Engine::SceneObject::Create("movie")->AddComponent<MovieResource>();
    }

    // Loads the movie and keeps every answer.
    void load(const std::string& fileName) {
        movie->Load(fileName, [this](bool loaded) { answers.push_back(loaded); });
    }

    MovieResource* movie = nullptr;
    std::vector<bool> answers;
};

TEST_F(MovieResourceTest, ANameWithOrWithoutItsExtensionIsOneDeviceFile) {
    EXPECT_EQ(MovieResource::LocalPath("intro"), MovieResource::LocalPath("intro.usm"));
    EXPECT_EQ(MovieResource::MovieFilePath(), ResourceDownloadManager::LocalAssetPath() + "/movie/");
    // Only the file name is encrypted, with its extension included; the folder in front stays as
    // it is.
    EXPECT_EQ(MovieResource::AssetName("intro.usm"),
              "movie/" + Brevant::Common::Utility::Crypto::Encrypto("intro.usm"));
    // Writing one file is enough for both spellings, since they lead to the same local path.
    TestSupport::WriteFile(MovieResource::LocalPath("intro"), sampleMovie());
    for (const char* fileName : {"intro", "intro.usm"}) {
        SCOPED_TRACE(fileName);
        // Cleared for each round, so the comparison below demands exactly one answer per load.
        answers.clear();
        load(fileName);
        EXPECT_EQ(answers, std::vector<bool>{true});
        Frames(2);
        // In the second round the movie is still playing from the first, so this also shows that
        // Load puts a playing movie back to Stop.
        EXPECT_EQ(movie->CurrentStatus(), MoviePlayStatus::Stop);
        movie->Play();
        Frames(2);
        EXPECT_EQ(movie->CurrentStatus(), MoviePlayStatus::Playing);
    }
    EXPECT_TRUE(requested().empty()) << "a movie on the device is not fetched";
}

TEST_F(MovieResourceTest, AMissingMovieIsDownloadedStoredAndPlayed) {
    const std::string body = sampleMovie();
    const std::string asset = MovieResource::AssetName("sample");
    publish({{asset, body.size(), body}});
    // A size other than zero confirms that the published movie is still to be downloaded.
    ASSERT_TRUE(prepare().size);
    load("sample");
    ASSERT_TRUE(until([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The bytes on the device must equal the published ones, not merely exist.
    EXPECT_EQ(TestSupport::ReadFile(deviceFile(asset)), body);
    movie->Play();
    Frames(2);
    EXPECT_EQ(movie->CurrentStatus(), MoviePlayStatus::Playing);
}

TEST_F(MovieResourceTest, AFailedDownloadIsReportedOnceAsAFailure) {
    const std::string asset = MovieResource::AssetName("sample");
    publish({{asset, 100}});
    ASSERT_TRUE(prepare().size);
    fault(asset, {{"fault", "status"}, {"status", 404}});
    // Giving the download up returns to the title, which would take the movie's object with it.
    movie->GetSceneObject()->MarkPersistent();
    load("sample");
    ASSERT_TRUE(giveUpUntil([&] { return !answers.empty(); }));
    // Five more frames leave room for a second answer, which would make the vector longer than one
    // element.
    Frames(5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // A failed download must leave no file under the final name, since a later Load would take it
    // for a movie on the device.
    EXPECT_FALSE(std::filesystem::exists(deviceFile(asset)));
    EXPECT_EQ(movie->CurrentStatus(), MoviePlayStatus::Stop);
}

}  // namespace MovieResourceTests
}  // namespace
}  // namespace AssetsTests
