#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Brevant::Scenes::Puzzle {

// The macarons of a macaron event play or of a tower mission that counts them: one at a time, each
// after enough normal pieces were erased, sometimes a big one; it counts the macarons destroyed and, in
// the event, shows the event mission's progress. Without an instance the gate stays closed.
class MacaronManager {
public:
    enum class EPuzzleMode : int32_t { Sleep = 0, MacaronEvent = 1, Mission = 2 };
    using EventTextSetFunc = std::function<void(const std::string& title, const std::string& progress,
                                                int32_t fontSize, bool cleared)>;

    // Makes the instance when there is none, then sets it up for the play.
    static void Initialize(EventTextSetFunc textFunc, int32_t norma, EPuzzleMode mode, int32_t bigMacaronUp);
    // The instance, or null.
    static MacaronManager* Instance();
    static void Dispose();
    static bool EnableCreateMacaron();

    // One normal piece left the board.
    void UpdateCounter(int32_t value);
    void NoticeMacaronSpawn() { existsMacaron_ = true; }
    // The macaron's last hit.
    void NoticeMacaronDestroy();

    bool ExistsMacaron() const { return existsMacaron_; }
    bool NotExistsMacaron() const { return !existsMacaron_; }
    int32_t CounterValue() const { return counter_; }
    int32_t DestroyCount() const { return destroyCount_; }
    bool IsBigMacaron() const { return isBigMacaron_; }
    EPuzzleMode executeMode() const { return executeMode_; }
    int32_t normaCount() const { return normaCount_; }
    int32_t BigMacaronUp() const { return bigMacaronUp_; }

    EventTextSetFunc onEventTextSetFunc;
    // Told the macarons each destroy counted.
    std::function<void(int32_t)> OnUpdate;

private:
    void setUp(EventTextSetFunc textFunc, int32_t norma, EPuzzleMode mode, int32_t bigMacaronUp);
    void showProgress() const;

    int32_t normaCount_ = 0;
    bool isFreePlayMode_ = false;
    int32_t bigMacaronUp_ = 0;
    EPuzzleMode executeMode_ = EPuzzleMode::Sleep;
    bool existsMacaron_ = false;
    int32_t counter_ = 0;
    int32_t enableCrateCount_ = 0;
    int32_t destroyCount_ = 0;
    bool isBigMacaron_ = false;
    int32_t saveMacaron_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
