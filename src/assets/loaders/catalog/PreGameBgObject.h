#pragma once

#include <string>
#include <utility>

#include "assets/loaders/LoadRendererBase.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

// The pre-game backgrounds, by stage id, with a form of their own for secret stages.
class PreGameBgObject : public LoadRendererBase {
public:
    static constexpr const char* SecretFileFormat = "pregamebg{0:00000000}_s";

    // The secret-stage form of the background.
    void LoadAssetSecret(int stageId, OnLoad onLoad) {
        loadNamed(Solvane::CompositeFormat::Format(SecretFileFormat, stageId), std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "pregamebg"; }
    std::string fileNameFormat() const override { return "pregamebg{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
