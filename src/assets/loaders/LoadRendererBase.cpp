#include "assets/loaders/LoadRendererBase.h"

#include <utility>

#include "assets/loaders/ShaderRebinding.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

void LoadRendererBase::LoadAsset(int memberMstId, OnLoad onLoad) {
    loadNamed(Solvane::CompositeFormat::Format(fileNameFormat(), memberMstId), std::move(onLoad));
}

void LoadRendererBase::loadNamed(const std::string& assetName, OnLoad onLoad) {
    LoadAsset(getEncryptedPath(assetName), assetName,
              [onLoad = std::move(onLoad)](const std::shared_ptr<Engine::Template>& objectTemplate) {
                  resetShaders(objectTemplate, onLoad);
              });
}

void LoadRendererBase::resetShaders(const std::shared_ptr<Engine::Template>& objectTemplate,
                                    const OnLoad& onLoad) {
    if (objectTemplate) {
        ShaderRebinding::Rebind(*objectTemplate);
    }
    Extensions::ActionExtension::SafeCall(onLoad, objectTemplate);
}

}  // namespace Brevant::Core::Manager
