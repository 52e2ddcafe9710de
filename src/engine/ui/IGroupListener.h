#pragma once

namespace Engine {

// A component below an opacity group that follows whether the group lets widgets be used.
class IGroupListener {
public:
    virtual ~IGroupListener() = default;
    virtual void OnGroupInteractableChanged() = 0;
};

}  // namespace Engine
