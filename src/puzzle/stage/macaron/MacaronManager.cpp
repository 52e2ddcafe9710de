/*
 * Counts erased pieces until a macaron may be created, decides whether it is big, and adds it to
 * the progress when it is destroyed. The instance lives in the session, made by Initialize and
 * freed by Dispose. In play the calls form a cycle: UpdateCounter until EnableCreateMacaron turns
 * true, NoticeMacaronSpawn, then NoticeMacaronDestroy, which starts the count again.
 */
#include "puzzle/stage/macaron/MacaronManager.h"

#include <memory>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/IntExtension.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/macaron/MacaronDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct MacaronManagerHeld {
    std::unique_ptr<MacaronManager> instance;
};

std::unique_ptr<MacaronManager>& heldMacaronManager() {
    return Engine::Session::Current().Get<MacaronManagerHeld>().instance;
}

constexpr int32_t kProgressFontSize = 30;

}  // namespace

void MacaronManager::Initialize(EventTextSetFunc textFunc, int32_t norma, EPuzzleMode mode,
                                int32_t bigMacaronUp) {
    auto& held = heldMacaronManager();
    if (!held) {
        held = std::make_unique<MacaronManager>();
    }
    // An instance that already exists goes through the same setUp, which restarts the counts but
    // leaves OnUpdate as it was.
    held->setUp(std::move(textFunc), norma, mode, bigMacaronUp);
}

MacaronManager* MacaronManager::Instance() {
    return heldMacaronManager().get();
}

void MacaronManager::Dispose() {
    auto& held = heldMacaronManager();
    if (held) {
        held->OnUpdate = nullptr;
        held->onEventTextSetFunc = nullptr;
        held.reset();
    }
}

bool MacaronManager::EnableCreateMacaron() {
    const MacaronManager* manager = Instance();
    return manager && manager->executeMode_ != EPuzzleMode::Sleep && !manager->existsMacaron_ &&
           manager->counter_ >= manager->enableCrateCount_;
}

void MacaronManager::setUp(EventTextSetFunc textFunc, int32_t norma, EPuzzleMode mode, int32_t bigMacaronUp) {
    counter_ = 0;
    enableCrateCount_ = MacaronDefine::EnableMacaronCreateCount;
    destroyCount_ = 0;
    existsMacaron_ = false;
    isBigMacaron_ = false;
    isFreePlayMode_ = StageServices::IsMacaronMissionClear();
    saveMacaron_ = StageServices::MacaronMissionCount();
    onEventTextSetFunc = std::move(textFunc);
    normaCount_ = norma;
    executeMode_ = mode;
    bigMacaronUp_ = bigMacaronUp;
    // Last, because it reads the callback and the counts assigned above.
    showProgress();
}

void MacaronManager::UpdateCounter(int32_t value) {
    // Pieces erased while a macaron is out do not count towards the next.
    if (executeMode_ == EPuzzleMode::Sleep || existsMacaron_) {
        return;
    }
    counter_ += value;
    // Rolls again at each call past the threshold until it comes up big or the macaron spawns, so
    // a late spawn has more chances.
    if (executeMode_ == EPuzzleMode::MacaronEvent && EnableCreateMacaron() && !isBigMacaron_) {
        const int32_t chance = PuzzleOptions::Current().BigMacaronUp() + bigMacaronUp_;
        isBigMacaron_ = XORShiftRandom::GetRandom(0, 100) < chance;
    }
}

void MacaronManager::NoticeMacaronDestroy() {
    // Read before isBigMacaron_ is cleared; the flag stays set during OnUpdate, so a listener can
    // still see which kind was destroyed.
    const int32_t counted = isBigMacaron_ ? MacaronDefine::BigMacaronConversionValue : 1;
    counter_ = 0;
    existsMacaron_ = false;
    destroyCount_ += counted;
    Extensions::ActionExtension::SafeCall(OnUpdate, counted);
    isBigMacaron_ = false;
    showProgress();
}

void MacaronManager::showProgress() const {
    if (!onEventTextSetFunc) {
        return;
    }
    using Extensions::IntExtension;
    if (isFreePlayMode_) {
        onEventTextSetFunc("", IntExtension::ToCammaSeparated(destroyCount_), kProgressFontSize, false);
        return;
    }
    // With 12 saved, 5 destroyed and a norma of 15, the text is 17/15 and cleared is true.
    const int32_t total = destroyCount_ + saveMacaron_;
    onEventTextSetFunc(
        "", IntExtension::ToCammaSeparated(total) + "/" + IntExtension::ToCammaSeparated(normaCount_),
        kProgressFontSize, total >= normaCount_);
}

}  // namespace Brevant::Scenes::Puzzle
