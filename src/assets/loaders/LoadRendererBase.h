#pragma once

#include <memory>
#include <string>

#include "assets/loaders/ResourceLoadBase.h"
#include "engine/scene/Template.h"

namespace Brevant::Core::Manager {

// The base of the loaders of object templates addressed by an integer id. Before a template is handed
// out, the shared materials of its renderers are bound again to the application's shaders of the same
// names (ShaderRebinding), on every load. It keeps no cache of its own.
class LoadRendererBase : public ResourceLoadBase<Engine::Template> {
public:
    using ResourceLoadBase::LoadAsset;

    // The template of the id through the name format, or nothing.
    virtual void LoadAsset(int memberMstId, OnLoad onLoad);

protected:
    std::string directoryName() const override { return std::string(); }
    virtual std::string fileNameFormat() const { return std::string(); }
    // Loads the template of that asset name and binds its shaders again.
    void loadNamed(const std::string& assetName, OnLoad onLoad);
    static void resetShaders(const std::shared_ptr<Engine::Template>& objectTemplate, const OnLoad& onLoad);
};

}  // namespace Brevant::Core::Manager
