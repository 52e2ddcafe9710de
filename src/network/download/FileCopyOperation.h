#pragma once

#include <memory>
#include <string>

#include "foundation/operations/BasicOperation.h"

namespace Solvane::Http {

// Copies a local file on a thread-pool worker. The copy never overwrites: an existing destination is a
// failure and stays as it was. The bytes go to a temporary file beside the destination that takes its
// name only once complete, and a missing destination folder is created.
class FileCopyOperation : public Common::BasicOperation<> {
public:
    FileCopyOperation(std::string srcPath, std::string destPath);

    const std::string& SrcPath() const { return srcPath_; }
    const std::string& DestPath() const { return destPath_; }

protected:
    // The first step hands the copy to the pool; a later step takes in its outcome.
    void update() override;

private:
    struct Outcome;

    std::string srcPath_;
    std::string destPath_;
    bool started_ = false;
    std::shared_ptr<Outcome> outcome_;
};

}  // namespace Solvane::Http
