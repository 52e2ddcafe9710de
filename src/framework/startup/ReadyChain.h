#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Brevant::Core::Manager {

// The server requests that make the player's model ready after login, each started when the previous
// one has reported back. The chain holds nothing but its callbacks; each step keeps it alive.
class ReadyChain : public std::enable_shared_from_this<ReadyChain> {
public:
    enum class ReadyOkStatus { Ok = 0 };
    enum class ReadyNGStatus { StatusError = 0 };
    using OnOk = std::function<void(ReadyOkStatus)>;
    using OnNg = std::function<void(ReadyNGStatus)>;

    // markReady runs once the helper is loaded and the stage list built, before the collection book is
    // asked for.
    static void Run(std::function<void()> markReady, OnOk onOk, OnNg onNg);

private:
    ReadyChain(std::function<void()> markReady, OnOk onOk, OnNg onNg)
        : markReady(std::move(markReady)), onOk(std::move(onOk)), onNg(std::move(onNg)) {}

    void masterData();
    void tutorial();
    void basicDataFirst();
    void balance();
    void cards();
    void teams();
    void helper();
    void collectionBook();
    // Every step that cannot go on ends here, so that the loading screen never waits on a chain that
    // stopped.
    void fail();

    std::function<void()> markReady;
    OnOk onOk;
    OnNg onNg;
};

}  // namespace Brevant::Core::Manager
