/*
 * Fetches pictures over real sockets and checks which answers WebPicture hands over as a texture
 * and which it turns into none. Scripted answers come from an https test server shared by the
 * tests, while a small http host on its own thread plays the target that must be refused. Each
 * fetch runs as a coroutine that advances as frames are stepped, and it has to report exactly once
 * even when there is no picture.
 */
#include "ui/picture/WebPicture.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TestServer.h"

namespace {
namespace WebPictureTests {

using Brevant::UI::WebPicture;

// One server is built at first use and lives until the process ends. Its scripts therefore outlast
// a test, which is why SetUpSession clears them.
TestSupport::TestServer& Server() {
    static TestSupport::TestServer server;
    return server;
}

std::string png(int width, int height) {
    const std::vector<std::uint8_t> bytes = Engine::Texture(width, height, {200, 40, 40, 255}).EncodeToPng();
    return {bytes.begin(), bytes.end()};
}

// A plain http host on loopback that answers every request with one picture and counts the requests:
// the local game server speaks https only.
class PlainPictureHost {
public:
    // The port is left at zero in the bound address, so the system picks a free one, and
    // getsockname reads it back for Url(). The thread starts last, once the listening socket and
    // the port are in place.
    explicit PlainPictureHost(std::string body) : body_(std::move(body)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters: the thread polls the listening socket until it sees the flag, so the
    // socket may be closed only after the join. The poll's 20 ms timeout bounds how long an idle
    // thread takes to notice.
    ~PlainPictureHost() {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/icon.png"; }
    int Requests() const { return requests_; }

private:
    void serve() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept(listener_, nullptr, nullptr);
            char request[4096];
            (void)::recv(client, request, sizeof request, 0);
            // The request is counted before the answer goes out, so a client that has received its
            // picture already finds itself in Requests().
            ++requests_;
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                       std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
            (void)::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    // The flag and the counter are atomic because the test thread and the serving thread both use
    // them.
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

class WebPictureTest : public TestSupport::EngineFixture {
protected:
    void SetUpSession() override {
        Solvane::Common::SolvaneCoroutine::Initialize();
        Server().Trust();
        Server().ClearScripts();
    }

    // The picture the fetch handed over; none when it gave none. The fetch must end, and report once.
    static std::shared_ptr<Engine::Texture> fetch(const std::string& url) {
        // The callbacks below write to these locals by reference, so the function steps frames
        // until the coroutine has finished before it returns.
        int reports = 0;
        std::shared_ptr<Engine::Texture> picture;
        bool finished = false;
        Solvane::Common::SolvaneCoroutine::Process(
            Engine::Enumerator(WebPicture::Fetch(url,
                                                 [&](std::shared_ptr<Engine::Texture> got) {
                                                     ++reports;
                                                     picture = std::move(got);
                                                 })),
            [&] { finished = true; });
        EXPECT_TRUE(TestSupport::StepFramesUntil([&] { return finished; }));
        // A failed fetch also has to call back, with a null texture. No report and two reports are
        // both errors.
        EXPECT_EQ(reports, 1);
        return picture;
    }
};

TEST_F(WebPictureTest, APictureOverHttpsIsHandedOverWhole) {
    Server().Script("/icons/ok.png", {.body = png(12, 8)});
    const auto picture = fetch(Server().Url("/icons/ok.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 12);
    EXPECT_EQ(picture->Height(), 8);
    const auto sprite = WebPicture::WholeFromLowerLeft(picture);
    EXPECT_EQ(sprite->PixelRect().width, 12.0f);
    // A pivot of (0, 0) is the lower left corner, and the rectangle is as wide as the whole 12
    // pixel picture.
    EXPECT_EQ(sprite->Pivot().x, 0.0f);
    EXPECT_EQ(sprite->Pivot().y, 0.0f);
}

TEST_F(WebPictureTest, AnythingButAPictureThatStayedOnHttpsGivesNone) {
    // The host has to exist before the scripts are written, because the redirect's Location
    // carries the port it was given.
    PlainPictureHost plain(png(4, 4));
    Server().Script("/icons/to-http.png", {.status = 302, .headers = {{"Location", plain.Url()}}});
    // The body starts with a valid 4 by 4 picture and exceeds the limit by exactly that picture's
    // length, so its size is what rules it out, not its first bytes.
    Server().Script("/icons/big.png", {.body = png(4, 4) + std::string(WebPicture::MaxBytes, 'x')});
    Server().Script("/icons/text.png", {.body = "<html>not a picture</html>"});
    Server().Script("/icons/missing.png", {.status = 404, .body = "gone"});
    struct Case {
        const char* name;
        std::string url;
    };
    for (const Case& c : {Case{"an http address", plain.Url()},
                          Case{"a redirect to http", Server().Url("/icons/to-http.png")},
                          Case{"a body over 1 MiB", Server().Url("/icons/big.png")},
                          Case{"a body that is no picture", Server().Url("/icons/text.png")},
                          Case{"an error answer", Server().Url("/icons/missing.png")},
                          Case{"no address", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fetch(c.url));
    }
    // The redirect is followed as far as the http host, which does answer with a valid picture.
    // That picture is still not handed over.
    EXPECT_EQ(plain.Requests(), 1) << "only the redirect reached the http host; the plain address was never asked";
}

}  // namespace WebPictureTests
}  // namespace
