#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "network/api/IDorroAPI.h"

namespace Solvane::Http {

// The calls that wait for the user to retry them or give them up, in order of arrival, each at most
// once. One queue serves every call of the run. Main thread only.
class DorroAPIErrorQueue {
public:
    static const std::shared_ptr<DorroAPIErrorQueue>& Instance();

    // Keeps the call unsettled and appends it, unless it is queued already.
    void Add(const std::shared_ptr<IDorroAPI>& api);
    void Remove(const std::shared_ptr<IDorroAPI>& api);
    // Empties the queue, then cancels each call that was in it, in order.
    void Abandon();
    // Empties the queue, then starts each call that was in it again, in order.
    void Retry();

    std::size_t Count() const { return apis_.size(); }
    bool Contains(const std::shared_ptr<IDorroAPI>& api) const;

private:
    std::vector<std::shared_ptr<IDorroAPI>> takeAll();

    std::vector<std::shared_ptr<IDorroAPI>> apis_;
};

}  // namespace Solvane::Http
