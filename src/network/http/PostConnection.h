#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/WebForm.h"
#include "network/http/Connection.h"

namespace Solvane::Http {

// A POST of the body with the request headers and the client identifier. Without a body it sends a
// single zero byte, so that the request stays a POST.
class PostConnection : public Connection {
public:
    using Bytes = std::vector<std::uint8_t>;

    static std::shared_ptr<PostConnection> Create(std::string url, HeaderTable headers = {});
    static std::shared_ptr<PostConnection> Create(std::string url, Bytes postData, HeaderTable headers = {});
    // Body and "Content-Type" from the form.
    static std::shared_ptr<PostConnection> Create(std::string url, const Engine::WebForm& form);

    const std::optional<Bytes>& PostData() const { return postData_; }

protected:
    PostConnection(std::string url, std::optional<Bytes> postData, HeaderTable headers);
    Request createWWW() override;

private:
    std::optional<Bytes> postData_;
};

}  // namespace Solvane::Http
