/*
 * Downloads a picture over https as a texture and wraps a texture as a full-size sprite. Fetch
 * tests the address before sending and again after the answer, and reports each failure as a null
 * picture.
 */
#include "ui/picture/WebPicture.h"

#include <optional>
#include <utility>

#include "engine/web/UrlParts.h"
#include "engine/web/WebRequest.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"

namespace Brevant::UI {
namespace {

bool isHttps(const std::string& address) {
    const std::optional<Engine::UrlParts> parts = Engine::UrlParts::Parse(address);
    return parts && parts->scheme == "https";
}

}  // namespace

Engine::Routine WebPicture::Fetch(std::string url, OnPicture onPicture) {
    if (!isHttps(url)) {
        Debug::Log("WebPicture: not an https address");
        Extensions::ActionExtension::SafeCall(onPicture, nullptr);
        co_return;
    }
    auto request = Engine::WebRequest::Get(url);
    // The limit is set before sending, so that it already holds when the body starts to arrive.
    request->SetMaxBodyBytes(MaxBytes);
    request->Send();
    co_yield request;
    // FinalUrl is the address after redirects, which can differ from the one tested above.
    if (request->Error() || !isHttps(request->FinalUrl())) {
        Debug::Log("WebPicture: the picture did not come over https");
        Extensions::ActionExtension::SafeCall(onPicture, nullptr);
        co_return;
    }
    Extensions::ActionExtension::SafeCall(onPicture, Engine::Texture::FromEncoded(request->Body(), "web picture"));
}

std::shared_ptr<Engine::Sprite> WebPicture::WholeFromLowerLeft(std::shared_ptr<Engine::Texture> texture) {
    if (!texture) {
        return nullptr;
    }
    // The size is read before the texture is moved into the sprite, which leaves the pointer
    // empty.
    const Engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Engine::Sprite>(std::move(texture), whole, Engine::Vec2{0.0f, 0.0f});
}

}  // namespace Brevant::UI
