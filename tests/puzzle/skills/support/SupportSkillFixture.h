#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "puzzle/skills/SampleSkillRows.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/timers/Timer.h"

namespace SkillTests {

// A placed board under the support-skill manager, whose hooks are wired as the puzzle scene and model
// wire them and report here: the icons shown, hidden and moved, the HUD darkened and lightened by the
// cut-in hook, the voices, the scorings and the payouts.
class SupportSkillFixture : public StageTests::PlacedBoardFixture {
protected:
    using Manager = Brevant::Scenes::Puzzle::SupportSkillManager;
    using Item = Brevant::Scenes::Puzzle::SupportSkillItem;
    using Type = Brevant::Scenes::Puzzle::SupportSkillDefine::EffectType;
    using Timing = Brevant::Scenes::Puzzle::SupportSkillDefine::EBootTiming;
    using Group = Manager::BootGroup;
    using Anim = Brevant::Scenes::Puzzle::SupportSkillDefine::EAnimState;
    using Motion = Manager::Motion;
    using Timer = Brevant::Scenes::Puzzle::Timer;
    using FrameTime = Brevant::Scenes::Puzzle::FrameTime;
    using Touch = Brevant::Scenes::Puzzle::PuzzleTapManager;

    struct Icon {
        int32_t pos;
        int32_t slot;
        Anim state;
        int frame;
        bool operator==(const Icon&) const = default;
    };

    void SetUp() override {
        PlacedBoardFixture::SetUp();
        Wire();
    }

    // A new board under the manager, with nothing recorded yet.
    void Wire() {
        icons.clear();
        packs.clear();
        voices.clear();
        comboPayouts.clear();
        dark = false;
        lightened = 0;
        scored = 0;
        coinPayouts = 0;
        frame = 0;
        NewBoard();
        Manager& m = manager();
        m.target = board_;
        m.IconDispFunc = [this](int32_t pos, int32_t slot, Anim state) {
            icons.push_back({pos, slot, state, frame});
        };
        m.IconPackFunc = [this](int32_t pos, int32_t slot) { packs.emplace_back(pos, slot); };
        m.EffectFunc = [this](const auto& start) {
            dark = true;
            start([this] {
                dark = false;
                ++lightened;
                Timer::SetIsTimerUpdateSupport(true);
                Touch::Instance().SetTouchEnable(Touch::TouchState::SupportSkill, true);
            });
        };
        m.ScoreCalcFunc = [this] { ++scored; };
        m.AddBonusCoins = [this] { ++coinPayouts; };
        m.AddBonusCombo = [this](int32_t pos) { comboPayouts.push_back(pos); };
        m.PlayVoFunc = [this](int32_t member, int32_t pos) { voices.emplace_back(member, pos); };
    }

    static Manager& manager() { return Manager::Instance(); }

    // The sample skill of the type at the position, its motion changed by `edit` first.
    template <class Edit>
    Item& Register(int32_t pos, Type type, Edit edit) {
        std::shared_ptr<Motion> motion = SampleMotion(static_cast<int32_t>(type));
        edit(*motion);
        manager().RegisterSupportSkill(pos, 9000 + pos, type, *motion);
        return *manager().SkillItems().back();
    }
    Item& Register(int32_t pos, Type type, Timing trigger, int32_t rate = 1000) {
        return Register(pos, type, [&](Motion& m) {
            m.trigger = static_cast<int32_t>(trigger);
            m.rate = rate;
        });
    }

    // Frames of the play as the model steps them: the support update, only while the play's clock and
    // the support update run, then the frame.
    void Play(int count = 1) {
        for (int i = 0; i < count; ++i) {
            manager().UpdateSkill(FrameTime::Current().delta,
                                  Timer::IsTimerUpdate() && Timer::IsTimerUpdateSupport());
            ++frame;
            Frames(1);
        }
    }
    // Whole seconds of play.
    void Seconds(float seconds) { Play(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::vector<Icon> icons;
    std::vector<std::pair<int32_t, int32_t>> packs;
    std::vector<std::pair<int32_t, int32_t>> voices;
    std::vector<int32_t> comboPayouts;
    bool dark = false;
    int lightened = 0;
    int scored = 0;
    int coinPayouts = 0;
    int frame = 0;
};

}  // namespace SkillTests
