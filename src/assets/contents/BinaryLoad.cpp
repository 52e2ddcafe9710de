/*
 * Loads a whole file or the body behind a web address and hands the bytes to a callback. Load puts
 * the component on a fresh scene object, whose routine chooses the source by the path's text,
 * marks the object for destruction and then calls back. A failure reaches the caller as an empty
 * result, its reason only the log.
 */
#include "assets/contents/BinaryLoad.h"

#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/web/WebRequest.h"
#include "foundation/data/FileManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"

namespace Brevant::Core::PellamMC {
namespace {

// A missing file and a read that throws both end as no bytes, so the callback cannot tell them
// from an empty file.
BinaryLoad::Bytes readWholeFile(const std::string& path) {
    try {
        if (std::optional<BinaryLoad::Bytes> file = Solvane::FileManager::FileManager::ReadBinary(path)) {
            return std::move(*file);
        }
        Debug::LogErrorFormat("[BinaryLoad] {0} がありません", path);
    } catch (const std::exception& e) {
        Debug::LogErrorFormat("[BinaryLoad] {0} を読み込めませんでした: {1}", path, e.what());
    }
    return {};
}

}  // namespace

void BinaryLoad::Load(const std::string& path, DidLoad didLoad) {
    Engine::SceneObject* object = Engine::SceneObject::Create("binary_loader");
    object->AddComponent<BinaryLoad>()->startLoad(path, std::move(didLoad));
}

void BinaryLoad::startLoad(const std::string& path, DidLoad didLoad) {
    StartRoutine(loading(path, std::move(didLoad)));
}

// The path is taken by value: the routine is suspended during a request and must not depend on the
// caller's string.
Engine::Routine BinaryLoad::loading(std::string path, DidLoad didLoad) {
    Bytes bytes;
    if (path.find("://") != std::string::npos) {
        std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(path);
        request->Send();
        co_yield request;
        if (request->Error()) {
            Debug::LogErrorFormat("[BinaryLoad] {0} を読み込めませんでした: {1}", path, *request->Error());
        } else {
            bytes = request->Body();
        }
    } else {
        bytes = readWholeFile(path);
    }
    // Marked first, so that the object goes at the end of the frame even when didLoad throws.
    Engine::Destroy(GetSceneObject());
    Extensions::ActionExtension::SafeCall(didLoad, bytes);
}

}  // namespace Brevant::Core::PellamMC
