#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Brevant::Core::PellamMC {

// Reads the whole of a file, or of an address (a text holding "://") through a web request, on a scene
// object of its own, which it destroys once it has delivered. didLoad runs once, with the bytes, or
// with no bytes (an error is logged) when the file is missing or the request fails: the body of an
// error answer is never delivered as the file.
class BinaryLoad : public Engine::Component {
public:
    using Bytes = std::vector<std::uint8_t>;
    using DidLoad = std::function<void(const Bytes&)>;

    // Makes the object "binary_loader" in the active scene and starts loading there.
    static void Load(const std::string& path, DidLoad didLoad);
    void startLoad(const std::string& path, DidLoad didLoad);

private:
    Engine::Routine loading(std::string path, DidLoad didLoad);
};

}  // namespace Brevant::Core::PellamMC
