/*
 * Tests how a session makes, shares and ends the states held in it. Helper states write to one
 * shared list as they end, and the tests read it after the session's scope closes, so the order of
 * entries is the order of ending. The list outlives the sessions, so a test that reads it clears
 * it first. Other tests compare addresses, values and counts to show that a session holds one
 * state per type, even when threads ask for it together.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Session.h"

namespace SessionTests {
namespace {

// A function-local static is built on first use and outlives the tests' sessions, so destructors
// can still write to it while a session ends.
std::vector<std::string>& ended() {
    static std::vector<std::string> names;
    return names;
}

struct Counter {
    int value = 0;
};

// Each letter gives a distinct type, and so a state of its own within a session.
template <char Name>
struct Named {
    ~Named() { ended().push_back(std::string(1, Name)); }
};

// A state of a given stage that notes its end by name.
template <char Name, Engine::SessionStage Stage>
struct Staged {
    // The session takes the stage from this constant; Named has none and ends among the game
    // states.
    static constexpr Engine::SessionStage kSessionStage = Stage;
    ~Staged() { ended().push_back(std::string(1, Name)); }
};

// Its end step finds the state itself; its destructor, run once it is taken out, finds a new one.
struct EndsInTwoSteps {
    void OnSessionEnd() {
        ended().push_back(&Engine::Session::Current().Get<EndsInTwoSteps>() == this ? "step finds itself"
                                                                                    : "step finds another");
    }
    ~EndsInTwoSteps() {
        // Get makes a new state here, whose destructor runs this code again. Without the flag each
        // ending would make another state and the session would never run out of them.
        if (!destroyedOnce) {
            destroyedOnce = true;
            ended().push_back(&Engine::Session::Current().Get<EndsInTwoSteps>() == this
                                  ? "destructor finds itself"
                                  : "destructor finds another");
        }
    }
    // Static, so that the second instance sees what the first one set; the test resets it so that
    // a repeated run starts afresh.
    static inline bool destroyedOnce = false;
};

// Its end reads a state that was never made, as a face's destructor may.
struct TouchesOnEnd {
    // Get makes the 'z' state while the session is already ending, before "touch" is noted. 'z'
    // writes its own entry only when it is ended in turn.
    ~TouchesOnEnd() {
        Engine::Session::Current().Get<Named<'z'>>();
        ended().push_back("touch");
    }
};

TEST(SessionTest, AStateIsMadeOnceAndEndsWithItsSessionLatestFirst) {
    ended().clear();
    {
        Engine::Session session;
        EXPECT_EQ(&Engine::Session::Current(), &session);
        session.Get<Named<'a'>>();
        session.Get<Named<'b'>>();
        EXPECT_EQ(&session.Get<Named<'a'>>(), &session.Get<Named<'a'>>());
        EXPECT_EQ(session.StateCount(), 2u);
    }
    EXPECT_EQ(ended(), (std::vector<std::string>{"b", "a"}));
}

// The written order decides, not the order of first use: the world's stage ends first, the log's last,
// and within a stage the latest made ends first.
TEST(SessionTest, StatesEndByTheirStageWhateverOrderTheyWereMadeIn) {
    using Engine::SessionStage;
    ended().clear();
    {
        Engine::Session session;
        session.Get<Staged<'l', SessionStage::Log>>();
        session.Get<Staged<'w', SessionStage::World>>();
        session.Get<Staged<'g', SessionStage::Game>>();
        session.Get<Named<'n'>>();
        session.Get<Staged<'c', SessionStage::Clocks>>();
        session.Get<Staged<'r', SessionStage::Routines>>();
    }
    // Both n and g are game states; n was made later, so it ends before g.
    EXPECT_EQ(ended(), (std::vector<std::string>{"w", "r", "n", "g", "c", "l"}))
        << "a state that names no stage is a game state";
}

TEST(SessionTest, AnEndStepRunsWhileTheStateIsFoundAndItsDestructorOnceItIsTakenOut) {
    ended().clear();
    EndsInTwoSteps::destroyedOnce = false;
    {
        Engine::Session session;
        session.Get<EndsInTwoSteps>();
    }
    // The first instance writes two entries and its destructor makes a second instance. That one's
    // end step writes the third entry, and its destructor adds nothing because the flag is set.
    EXPECT_EQ(ended(), (std::vector<std::string>{"step finds itself", "destructor finds another",
                                                 "step finds itself"}))
        << "the state its destructor made ends in its turn too";
}

TEST(SessionTest, ANewSessionStartsWithNoneAndTheOuterOneComesBack) {
    Engine::Session outer;
    outer.Get<Counter>().value = 7;
    {
        Engine::Session inner;
        EXPECT_EQ(&Engine::Session::Current(), &inner);
        EXPECT_EQ(Engine::Session::Current().Get<Counter>().value, 0) << "nothing carries over";
        Engine::Session::Current().Get<Counter>().value = 3;
    }
    EXPECT_EQ(&Engine::Session::Current(), &outer);
    EXPECT_EQ(Engine::Session::Current().Get<Counter>().value, 7);
}

TEST(SessionTest, AStateMadeWhileAnotherEndsIsEndedToo) {
    ended().clear();
    {
        Engine::Session session;
        session.Get<TouchesOnEnd>();
    }
    EXPECT_EQ(ended(), (std::vector<std::string>{"touch", "z"}));
}

TEST(SessionTest, ThreadsReadingFirstTogetherShareOneState) {
    Engine::Session session;
    // Sized before the threads start, so each thread writes an element of its own and none moves.
    // The elements are read only after the joins.
    std::vector<Counter*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        readers.emplace_back([&seen, &session, t] { seen[t] = &session.Get<Counter>(); });
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
    for (Counter* each : seen) {
        EXPECT_EQ(each, seen[0]);
    }
    EXPECT_EQ(session.StateCount(), 1u);
}

}  // namespace
}  // namespace SessionTests
