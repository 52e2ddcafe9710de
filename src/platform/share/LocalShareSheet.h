#pragma once

#include <vector>

#include "platform/share/IShareSheet.h"

namespace Platform {

// The local stand-in of the share sheet: it shows nothing and keeps everything it was handed, in order,
// for tests to read back.
class LocalShareSheet : public IShareSheet {
public:
    void Share(const ShareContent& content) override { outbox_.push_back(content); }

    const std::vector<ShareContent>& Outbox() const { return outbox_; }

private:
    std::vector<ShareContent> outbox_;
};

}  // namespace Platform
