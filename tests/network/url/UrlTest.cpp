/*
 * Checks how the URL classes turn a path or address into an absolute URL, a local path, a scheme
 * and a path with query. The folder kinds place a relative name in their own folder, the universal
 * kind decides between file and web by the text it is given, and the remote kind normalizes.
 * Folder locations come from the settings, which the fixture redirects and one test overrides in a
 * session of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "network/NetworkFixture.h"
#include "network/api/DorroDefaultConfig.h"
#include "network/api/DorroUrl.h"
#include "network/url/DataUrl.h"
#include "network/url/LocalUrl.h"
#include "network/url/PersistentDataUrl.h"
#include "network/url/PlatformFilePath.h"
#include "network/url/RemoteUrl.h"
#include "network/url/StreamingAssetsUrl.h"
#include "network/url/UniversalUrl.h"

namespace {

using Solvane::Http::PlatformFilePath;

class UrlTest : public NetworkTests::NetworkFixture {};

// A text without a scheme is taken as a file, whether its path is absolute or relative; one with a
// web scheme is remote.
TEST_F(UrlTest, UniversalUrlTellsFilesFromWebAddresses) {
    Solvane::Http::UniversalUrl file("/data/x.bin");
    EXPECT_TRUE(file.IsLocalPath());
    EXPECT_EQ(file.AbsoluteUrl(), "file:///data/x.bin");
    EXPECT_EQ(file.LocalPath(), "/data/x.bin");
    EXPECT_EQ(file.Scheme(), "file");
    EXPECT_FALSE(file.IsHTTPorHTTPS());

    // The host is put in lower case while path and query keep their form. LocalPath leaves the
    // query out even for a web address.
    Solvane::Http::UniversalUrl web("https://Cdn.Example.com/a/b.bin?token=1&x=2");
    EXPECT_FALSE(web.IsLocalPath());
    EXPECT_TRUE(web.IsHTTPS());
    EXPECT_FALSE(web.IsHTTP());
    EXPECT_EQ(web.Scheme(), "https");
    EXPECT_EQ(web.AbsoluteUrl(), "https://cdn.example.com/a/b.bin?token=1&x=2");
    EXPECT_EQ(web.PathAndQuery(), "/a/b.bin?token=1&x=2");
    EXPECT_EQ(web.LocalPath(), "/a/b.bin");
    EXPECT_TRUE(Solvane::Http::UniversalUrl("http://h/").IsHTTP());

    // A relative path is resolved against the working directory, so the expected value is built
    // from it rather than fixed.
    Solvane::Http::UniversalUrl relative("some/file.txt");
    EXPECT_TRUE(relative.IsLocalPath());
    EXPECT_EQ(relative.LocalPath(), (std::filesystem::current_path() / "some/file.txt").string());
}

TEST_F(UrlTest, FolderKindsPlaceAPathInTheirFolder) {
    const std::string persistent = PlatformFilePath::persistentDataPath();
    EXPECT_EQ(PlatformFilePath::persistentDataPathUrl(), "file://" + persistent);
    // Four spellings of a place in the folder: a bare name, one with a leading slash, a full path
    // and a file URL. Where the folder is already in the text it must not be put in front a second
    // time.
    const std::map<std::string, std::string> cases = {
        {"name.bin", persistent + "/name.bin"},
        {"/name.bin", persistent + "/name.bin"},
        {persistent + "/x", persistent + "/x"},
        {PlatformFilePath::persistentDataPathUrl() + "/x", persistent + "/x"},
    };
    for (const auto& [given, expected] : cases) {
        Solvane::Http::PersistentDataUrl url(given);
        EXPECT_EQ(url.LocalPath(), expected) << given;
        EXPECT_TRUE(url.IsPersistentDataPath()) << given;
        EXPECT_FALSE(url.IsStreamingAssetsPath()) << given;
        EXPECT_EQ(url.AbsoluteUrl(), "file://" + expected) << given;
    }

    Solvane::Http::DataUrl data("x.bin");
    EXPECT_EQ(data.LocalPath(), PlatformFilePath::dataPath() + "/x.bin");
    EXPECT_TRUE(data.IsDataPath());
    Solvane::Http::StreamingAssetsUrl shipped("x.bin");
    EXPECT_EQ(shipped.LocalPath(), PlatformFilePath::streamingAssetsPath() + "/x.bin");
    EXPECT_TRUE(shipped.IsStreamingAssetsPath());
    EXPECT_FALSE(shipped.IsDataPath());
}

// The file scheme is taken off a file address to get its path and put back for the absolute URL; a
// relative path is resolved as in UniversalUrl.
TEST_F(UrlTest, LocalUrlOfAFileAddressKeepsItsPath) {
    Solvane::Http::LocalUrl url("file:///a/b");
    EXPECT_EQ(url.LocalPath(), "/a/b");
    EXPECT_EQ(url.Scheme(), "file");
    EXPECT_EQ(url.AbsoluteUrl(), "file:///a/b");
    EXPECT_TRUE(url.IsLocalPath());
    EXPECT_EQ(Solvane::Http::LocalUrl("rel/c").LocalPath(),
              (std::filesystem::current_path() / "rel/c").string());
}

TEST_F(UrlTest, ShippedFilesInsideAPackageStayWhole) {
    const std::string root = folders.Path().string();
    // Only the shipped folder lies inside a package; the other three are plain directories under
    // the fixture's temporary root.
    const std::map<std::string, std::string> settings = {
        {"folders.persistent", root + "/p"},
        {"folders.cache", root + "/c"},
        {"folders.data", root + "/d"},
        {"folders.streaming_assets", "jar:file:///data/app/base.apk!/assets"},
    };
    // A run of its own, whose folders come from these settings rather than from the fixture's redirect.
    Engine::Session session;
    for (const auto& [key, value] : settings) {
        Engine::Settings::Override(key, value);
    }

    const std::string shipped = "jar:file:///data/app/base.apk!/assets";
    EXPECT_EQ(PlatformFilePath::streamingAssetsPathUrl(), shipped);
    Solvane::Http::StreamingAssetsUrl local("x.bin");
    // An entry in a package has no path of its own in the file system, so the local path keeps the
    // whole address, scheme included.
    EXPECT_EQ(local.LocalPath(), shipped + "/x.bin");
    EXPECT_EQ(local.AbsoluteUrl(), shipped + "/x.bin");
    // The scheme is everything before "://", hence two words joined by a colon.
    EXPECT_EQ(local.Scheme(), "jar:file");
    EXPECT_TRUE(local.IsStreamingAssetsPath());

    // The universal kind must recognize the same address as local although it begins with a
    // scheme.
    Solvane::Http::UniversalUrl universal(shipped + "/x.bin");
    EXPECT_TRUE(universal.IsLocalPath());
    EXPECT_TRUE(universal.IsStreamingAssetsPath());
    EXPECT_EQ(universal.LocalPath(), shipped + "/x.bin");
    EXPECT_EQ(universal.PathAndQuery(), shipped + "/x.bin");
}

TEST_F(UrlTest, RemoteUrlIsParsedToItsNormalForm) {
    // One address for several rules: scheme and host become lower case, the default port 443 is
    // dropped, and /a/./b/../c shrinks to /a/c. The escaped space stays escaped.
    Solvane::Http::RemoteUrl url("HTTPS://Example.COM:443/a/./b/../c?x=1%202");
    EXPECT_EQ(url.AbsoluteUrl(), "https://example.com/a/c?x=1%202");
    EXPECT_EQ(url.PathAndQuery(), "/a/c?x=1%202");
    EXPECT_TRUE(url.IsHTTPS());
    EXPECT_FALSE(url.IsLocalPath());

    Solvane::Http::RemoteUrl ftp("ftp://files.example.com/f.bin");
    EXPECT_EQ(ftp.Scheme(), "ftp");
    EXPECT_FALSE(ftp.IsHTTPorHTTPS());
    // A text that is not an absolute address is refused at construction.
    EXPECT_THROW(Solvane::Http::RemoteUrl("no address"), std::invalid_argument);
}

TEST_F(UrlTest, DorroUrlJoinsTheConfiguredBaseWithThePath) {
    // The base is given with and without a closing slash, and the joined address must have exactly
    // one slash at the seam. Each pass binds a new configuration before the URL is made.
    for (const std::string base : {"https://api.example.com", "https://api.example.com/"}) {
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IDorroConfig>(
            std::make_shared<Solvane::Http::DorroDefaultConfig>(base));
        Solvane::Http::DorroUrl url("/api/login");
        EXPECT_EQ(url.AbsoluteUrl(), "https://api.example.com/api/login") << base;
        EXPECT_EQ(url.PathAndQuery(), "/api/login");
    }
}

}  // namespace
