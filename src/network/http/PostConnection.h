#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebForm.h"
#include "network/http/Connection.h"

namespace Solvane::Http {

// A POST of the body with the request headers and the client identifier. Without a body it sends a
// single zero byte, so that the request stays a POST. Every attempt sends the one body it was made
// with, never a copy.
class PostConnection : public Connection {
public:
    using Bytes = std::vector<std::uint8_t>;
    using SharedBytes = Engine::WebRequest::SharedBytes;

    static std::shared_ptr<PostConnection> Create(std::string url, HeaderTable headers = {});
    static std::shared_ptr<PostConnection> Create(std::string url, Bytes postData, HeaderTable headers = {});
    // None: no body.
    static std::shared_ptr<PostConnection> Create(std::string url, SharedBytes postData,
                                                  HeaderTable headers = {});
    // Body and "Content-Type" from the form.
    static std::shared_ptr<PostConnection> Create(std::string url, const Engine::WebForm& form);

    // None when made without a body.
    const SharedBytes& PostData() const { return postData_; }

protected:
    PostConnection(std::string url, SharedBytes postData, HeaderTable headers);
    Request createWWW() override;

private:
    SharedBytes postData_;
};

}  // namespace Solvane::Http
