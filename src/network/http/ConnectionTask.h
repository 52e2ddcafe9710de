#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "network/http/Connection.h"

namespace Solvane::Http {

// A group of connections made together. A concrete task creates, starts and lists them in Init; as a
// routine it waits while any of them has neither succeeded nor been cancelled.
class ConnectionTask : public Engine::IEnumerator {
public:
    virtual std::string ToString() const;
    virtual void Run() { Init(); }
    void Cancel();
    bool IsWorking() const;
    const std::vector<std::shared_ptr<Connection>>& Connections() const { return connections; }

    bool MoveNext() override { return IsWorking(); }
    const std::any& Current() const override;
    void Reset() override {}

protected:
    virtual void Init() = 0;

    std::vector<std::shared_ptr<Connection>> connections;
};

}  // namespace Solvane::Http
