/*
 * Checks that loading from a file path or a web address calls back exactly once, with all the
 * bytes or with none, and that the loader's scene object is gone afterwards.
 */
#include "assets/contents/BinaryLoad.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "network/NetworkFixture.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace BinaryLoadTests {

using Brevant::Core::PellamMC::BinaryLoad;

class BinaryLoadTest : public NetworkTests::NetworkFixture {
protected:
    // Loads and steps frames until didLoad has run; what it delivered, and how often.
    std::pair<std::optional<std::string>, int> load(const std::string& path) {
        // The callback shares ownership of the result. An unset string means it never ran, an
        // empty one that it ran without bytes.
        auto delivered = std::make_shared<std::pair<std::optional<std::string>, int>>();
        BinaryLoad::Load(path, [delivered](const BinaryLoad::Bytes& bytes) {
            delivered->first.emplace(bytes.begin(), bytes.end());
            ++delivered->second;
        });
        EXPECT_NE(Engine::SceneObject::Find("binary_loader"), nullptr);
        until([&] { return delivered->second > 0; });
        // These frames give a second callback the chance to show in the count.
        Frames(2);
        EXPECT_EQ(Engine::SceneObject::Find("binary_loader"), nullptr) << "the loader's object is gone";
        return *delivered;
    }
};

TEST_F(BinaryLoadTest, DeliversTheWholeFileOrAddressOnce) {
    // The explicit length of 9 keeps the leading zero byte, at which a plain literal would end.
    TestSupport::WriteFile(folders / "package.dat", std::string("\0\1package", 9));
    EXPECT_EQ(load((folders / "package.dat").string()),
              std::pair(std::optional<std::string>(std::string("\0\1package", 9)), 1));

    const std::string served = TestSupport::ReadFile(server().ServeFile("/streaming/package.dat", 70000));
    const auto [bytes, calls] = load(server().Url("/streaming/package.dat"));
    // Compared inside EXPECT_TRUE so that a failure does not print 70000 bytes.
    EXPECT_TRUE(bytes == served);
    EXPECT_EQ(calls, 1);
}

TEST_F(BinaryLoadTest, AMissingFileOrAFailedRequestDeliversNoBytes) {
    server().Script("/streaming/gone.dat", {.status = 404, .body = "not here"});
    for (const std::string& path :
         {(folders / "missing.dat").string(), server().Url("/streaming/gone.dat")}) {
        // A fresh capture for each path keeps the error counts apart.
        TestSupport::LogCapture log;
        EXPECT_EQ(load(path), std::pair(std::optional<std::string>(""), 1)) << path;
        EXPECT_EQ(log.Errors().size(), 1u) << path;
    }
}

}  // namespace BinaryLoadTests
}  // namespace
}  // namespace AssetsTests
