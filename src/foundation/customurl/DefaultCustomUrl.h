#pragma once

#include <memory>
#include <string>

#include "foundation/customurl/CustomUrl.h"

namespace Brevant::Core::PellamMC::CustomUrlScheme {

// The variant of the platforms that hand the address over as text: it reads the address it is given.
class DefaultCustomUrl : public CustomUrl {
public:
    // An empty address leaves the earlier query as it was and IsFromUrl false.
    void OnOpenUrl(const std::string& url) override;
    std::unique_ptr<CustomUrl> Clone() const override { return std::make_unique<DefaultCustomUrl>(*this); }
};

}  // namespace Brevant::Core::PellamMC::CustomUrlScheme
