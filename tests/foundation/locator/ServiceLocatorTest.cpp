/*
 * Checks the two ways shared objects are found: containers that map an interface type to a bound
 * instance, and singletons made on first read. DefaultContainer is reached through static calls
 * and so is shared by the tests, while a SimpleContainer keeps its bindings to itself. Two tests
 * use real threads, one rebinding while others resolve, the other racing eight first reads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Session.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/locator/SimpleContainer.h"
#include "foundation/locator/SolvaneSingleton.h"

namespace {

using Solvane::Common::DefaultContainer;
using Solvane::Common::SimpleContainer;

struct IGreeting {
    virtual ~IGreeting() = default;
    virtual int Id() const = 0;
};
struct Greeting : IGreeting {
    explicit Greeting(int id) : id(id) {}
    int Id() const override { return id; }
    int id;
};
// Must stay unbound in every test here, because a binding made in the shared DefaultContainer
// could still be there when the throwing Resolve runs.
struct INeverBound {};
struct IBoundToNone {};

TEST(ServiceLocatorTest, ResolveReturnsTheLatestBindingAndNeverMakesOne) {
    EXPECT_THROW(DefaultContainer::Resolve<INeverBound>(), std::out_of_range);

    DefaultContainer::Bind<IGreeting>(std::make_shared<Greeting>(1));
    DefaultContainer::Bind<IGreeting>(std::make_shared<Greeting>(2));
    EXPECT_EQ(DefaultContainer::Resolve<IGreeting>()->Id(), 2);

    // Binding a null pointer still counts as a binding: Resolve returns null, whereas a type that
    // was never bound throws.
    DefaultContainer::Bind<IBoundToNone>(nullptr);
    EXPECT_EQ(DefaultContainer::Resolve<IBoundToNone>(), nullptr);
}

TEST(ServiceLocatorTest, ContainersKeepTheirOwnBindings) {
    SimpleContainer mine;
    mine.Bind<IGreeting>(std::make_shared<Greeting>(7));
    EXPECT_EQ(mine.Resolve<IGreeting>()->Id(), 7);
    EXPECT_THROW(SimpleContainer().Resolve<IGreeting>(), std::out_of_range);
}

// Start-up rebinds configuration while pool threads already resolve it; every read must see a whole
// binding, the old or the new.
TEST(ServiceLocatorTest, RebindingWhileOtherThreadsResolveIsSafe) {
    SimpleContainer container;
    container.Bind<IGreeting>(std::make_shared<Greeting>(0));
    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    std::vector<std::thread> readers;
    readers.reserve(4);
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                auto greeting = container.Resolve<IGreeting>();
                // The ids bound are 0 to 500, so a null pointer or an id outside that range means
                // that a reader saw something that was never bound.
                if (!greeting || greeting->Id() < 0 || greeting->Id() > 500) {
                    ++badReads;
                }
            }
        });
    }
    for (int i = 1; i <= 500; ++i) {
        container.Bind<IGreeting>(std::make_shared<Greeting>(i));
    }
    // The readers loop until this flag is set, so joining them first would wait forever.
    stop.store(true);
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(badReads.load(), 0);
    EXPECT_EQ(container.Resolve<IGreeting>()->Id(), 500);
}

// The constructor is private and the base is a friend, so instances come from the singleton's own
// creation path and the counter measures exactly that.
class Counted : public Solvane::Common::SolvaneSingleton<Counted> {
public:
    static std::atomic<int> constructed;

private:
    friend class Solvane::Common::SolvaneSingleton<Counted>;
    Counted() { ++constructed; }
};
std::atomic<int> Counted::constructed{0};

TEST(ServiceLocatorTest, PlainSingletonIsMadeOnceEvenWhenFirstReadRaces) {
    Engine::Session session;
    // The counter is static and is not reset between sessions, so the test looks at the increase
    // and not at the total.
    const int before = Counted::constructed.load();
    std::vector<std::thread> readers;
    // The vector has its full size before any thread starts, and each thread writes only its own
    // slot, so the slots need no lock. The index is captured by value because the loop goes on
    // changing it.
    std::vector<Counted*> seen(8, nullptr);
    for (size_t t = 0; t < seen.size(); ++t) {
        readers.emplace_back([&seen, t] { seen[t] = &Counted::Instance(); });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(Counted::constructed.load(), before + 1);
    for (Counted* instance : seen) {
        EXPECT_EQ(instance, &Counted::Instance());
    }
}

}  // namespace
