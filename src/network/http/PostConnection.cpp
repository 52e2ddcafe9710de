#include "network/http/PostConnection.h"

namespace Solvane::Http {

PostConnection::PostConnection(std::string url, SharedBytes postData, HeaderTable headers)
    : Connection(std::move(url), std::move(headers)), postData_(std::move(postData)) {}

std::shared_ptr<PostConnection> PostConnection::Create(std::string url, HeaderTable headers) {
    return Create(std::move(url), SharedBytes{}, std::move(headers));
}

std::shared_ptr<PostConnection> PostConnection::Create(std::string url, Bytes postData, HeaderTable headers) {
    return Create(std::move(url), std::make_shared<const Bytes>(std::move(postData)), std::move(headers));
}

std::shared_ptr<PostConnection> PostConnection::Create(std::string url, SharedBytes postData,
                                                       HeaderTable headers) {
    return std::shared_ptr<PostConnection>(
        new PostConnection(std::move(url), std::move(postData), std::move(headers)));
}

std::shared_ptr<PostConnection> PostConnection::Create(std::string url, const Engine::WebForm& form) {
    return Create(std::move(url), form.Data(), form.Headers());
}

Connection::Request PostConnection::createWWW() {
    setUserAgent();
    return Engine::WebRequest::Post(Url(), postData_ ? postData_ : std::make_shared<const Bytes>(1, 0),
                                    Headers());
}

}  // namespace Solvane::Http
