#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetPackageRequest.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Brevant::Core::Manager {

// The queue of package opens, on the application's root object beside the asset manager. Every open
// pushed to it starts at its next frame, however many there are; each then waits for the engine's open
// and hands the done request to its callback. The first queue to wake becomes the shared one; a later
// one destroys itself. Main thread only.
class AssetLoadManager : public Engine::Component {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Receives the done open request, or none when there was nothing to open.
    using LoadCallback = std::function<void(std::shared_ptr<Engine::AssetPackageRequest>)>;

    struct LoadTask {
        // Of the package cache that pushed the task.
        std::int32_t InstanceId = 0;
        std::optional<std::vector<std::uint8_t>> Bytes;
        // Empty for an open from memory.
        std::string FilePath;
        LoadCallback OnLoad;
        bool isLoading = true;

        bool IsFromFile() const { return !FilePath.empty(); }
        bool IsFromBytes() const { return Bytes.has_value(); }
    };

    // None until a queue has woken.
    static Engine::Ref<AssetLoadManager> SharedInstance();

    // Neither starts the open: the next frame does.
    void Push(std::int32_t instanceId, std::optional<Bytes> data, LoadCallback onLoad);
    void Push(std::int32_t instanceId, std::string filePath, LoadCallback onLoad);
    // Tasks pushed and not started yet; running opens do not count.
    int GetAllProcessCount() const { return static_cast<int>(loadTaskList.size()); }
    // Stops every running open and drops the pushed tasks; none of their callbacks come.
    void StopAllProcess();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static Engine::Routine open(LoadTask task);

    std::vector<LoadTask> loadTaskList;
};

}  // namespace Brevant::Core::Manager
