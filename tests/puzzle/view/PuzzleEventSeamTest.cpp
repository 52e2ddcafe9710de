/*
 * Runs a table of puzzle events through the presentation interface twice, once into a recorder and
 * once into the real presentation over a fixture view. For the recorder, each event must add
 * exactly one call under the expected operation name. For the real one, a check on the view's call
 * logs or state must show that the event arrived. All rows share one view and one recorder and run
 * in table order, so each check follows its own event directly. A second test pins the text the
 * recorder keeps for a call's values and the answer it gives to a query.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldLine.h"
#include "puzzle/view/PuzzlePresentationRecorder.h"
#include "puzzle/view/ScenePuzzlePresentation.h"
#include "puzzle/skills/card/CardSkillValueView.h"
#include "puzzle/view/UICardSkillValue.h"

namespace {
namespace SeamTests {

using namespace Brevant::Scenes::Puzzle;
using E_Effect = EffectManager::E_Effect;
using Cue = Brevant::Define::SoundDefine::VoiceCuePreset;
using Message = AnimStateReset::EMessageType;
using Support = UISupportSkill::AnimationState;
using IconState = SupportSkillIcon::State;

// The base fixture supplies the view and its parts; this class adds the card value readout and the
// real presentation that joins them.
class PuzzleEventSeamTest : public ViewTests::ViewFixture {
protected:
    // The base runs first because the presentation is built over its `view`. The readout is
    // complete, score text included, before the presentation receives it, since the card skill row
    // checks that text.
    void SetUp() override {
        ViewTests::ViewFixture::SetUp();
        Engine::SceneObject* readouts = Engine::SceneObject::Create("CardSkillValueView");
        cardValues = readouts->AddComponent<CardSkillValueView>();
        cardValues->score = Engine::SceneObject::Create("Score", readouts->GetTransform())->AddComponent<UICardSkillValue>();
        shown = std::make_unique<ScenePuzzlePresentation>(view, cardValues);
    }

    // One event of the stage: what it raises on the seam, the operation the recorder keeps, and where
    // the real presentation shows it arrived.
    struct SeamRow {
        // Label printed when a check fails. Several rows share an operation, such as EffectEmit,
        // so the operation's name would not tell which one broke.
        const char* event;
        // Takes the interface, so the very same call drives the recorder and the real
        // presentation. It runs once on each, and any expectation inside it must hold for both.
        std::function<void(IPuzzlePresentation&)> raise;
        // The name in the recorder's log. It can differ from the name in the view's log:
        // UpdateCoins is recorded as such but reaches the view as UpdateCoinCounter.
        const char* operation;
        // Evaluated right after the raise on the real presentation; it captures the log or the
        // fixture and reads them at that moment, not when the table is built.
        std::function<bool()> reached;
    };

    // Builds a check on the latest call of one operation in a log. The default for `values` is a
    // marker that no row expects as real text: with it, a call having been made is enough;
    // otherwise the logged text must match exactly. The log is captured by reference, so it must
    // outlive the returned function, while `values` is copied.
    static std::function<bool()> Logged(const PuzzleCallLog& log, const char* operation,
                                        std::string values = "\x01") {
        return [&log, operation, values] {
            // Empty when the operation was never called, which makes the check fail before the
            // value is read.
            const auto last = log.Last(operation);
            return last.has_value() && (values == "\x01" || *last == values);
        };
    }

    // The erased count is fixed at 3, so it shows up as the second logged value: Score(904)
    // arrives as "904,3".
    static ScenePuzzleView::ScoreParam Score(uint64_t score) {
        ScenePuzzleView::ScoreParam param;
        param.score = score;
        param.delCount = 3;
        return param;
    }

    // Built once per test, after SetUp, since it binds references to the logs of objects made
    // there. To add an event, add a row with a label, the call, the recorder's operation name and
    // a check of the view. Where the view keeps no suitable log entry, the check reads state
    // instead: the card skill bonus of 500 must leave the text "500" and the readout shown. The
    // Dispose row stays last, because later rows would use a presentation that has already been
    // disposed.
    std::vector<SeamRow> Rows() {
        // References rather than copies, so that a check sees the calls logged after the table was
        // built. The first log belongs to the HUD, the next to the effects, the third to the view
        // itself.
        const PuzzleCallLog& hud = main->Calls();
        const PuzzleCallLog& fx = effects->Calls();
        const PuzzleCallLog& own = view->Calls();
        const auto* item = reinterpret_cast<const MissionItemBase*>(this);
        const auto voiced = [this] { return !view->Played().empty(); };
        // Logged values are joined by commas, a position by spaces, and a pointer or callback is
        // logged as whether one was given. For CreateEffect that reads: effect number, position,
        // parent given, the caller's flag, and a last flag that is false in these rows. A bomb
        // made at {1, 2, 0} without parent gives "3,1 2 0,false,false,false"; an erased piece
        // passes true and gives "13,1 2 0,false,true,false"; the skill emphasis passes the board
        // as parent and gives "10,1 2 0,true,false,false". The differing numbers keep one row's
        // call from passing for another's.
        return {
            // Delegates the stage sets.
            {"mission progress", [=](auto& p) { p.UpdateMissionDisp(item); }, "UpdateMissionDisp",
             Logged(hud, "UpdateMissionDisp", "true,false,[],[]")},
            {"mission clear voice",
             [](auto& p) { p.PlayVoiceAndAnimation("voice/Member101.acb", Cue::CvMissionClear, Message::eClear, 0); },
             "PlayVoiceAndAnimation", voiced},
            {"coins", [](auto& p) { p.UpdateCoins(4); }, "UpdateCoins", Logged(hud, "UpdateCoinCounter", "4")},
            {"gold cross voice", [](auto& p) { p.PlaySdCharCrossVoiceAnim(2, 0); }, "PlaySdCharCrossVoiceAnim",
             Logged(own, "PlaySdCharCrossVoiceAnim", "2,0")},
            {"combo", [](auto& p) { p.UpdateComboCount(3); }, "UpdateComboCount",
             Logged(hud, "UpdateComboCounter", "3")},
            {"skill gauge", [](auto& p) { p.UpdateSkillMeater(0.5f, 100); }, "UpdateSkillMeater",
             Logged(hud, "UpdateSkillMeater", "0.5,100")},
            {"bomb made", [](auto& p) { p.EffectEmit(E_Effect::eBomcCreate, {1, 2, 0}, nullptr, false); },
             "EffectEmit", Logged(fx, "CreateEffect", "3,1 2 0,false,false,false")},
            {"piece erased", [](auto& p) { p.EffectEmit(E_Effect::eExplosion_Normal2, {1, 2, 0}, nullptr, true); },
             "EffectEmit", Logged(fx, "CreateEffect", "13,1 2 0,false,true,false")},
            {"light sphere", [](auto& p) { p.LightSphereEffectEmit(false, {1, 2, 0}, 3); }, "LightSphereEffectEmit",
             Logged(fx, "CreateFlyingEffect", "6,1 2 0,-300 600 0,1,0")},
            {"coin effect", [](auto& p) { p.CoinEffectEmit({1, 2, 0}); }, "CoinEffectEmit",
             Logged(fx, "CreateEffect", "5,1 2 0,false,false,false")},
            {"score", [](auto& p) { p.CreateScoreDirection(Score(904)); }, "CreateScoreDirection",
             Logged(hud, "UpdateScoreCounter", "904,3")},
            {"skill emphasis",
             [this](auto& p) { p.EffectEmit(E_Effect::eSkillWatering, {1, 2, 0}, board->GetTransform(), false); },
             "EffectEmit", Logged(fx, "CreateEffect", "10,1 2 0,true,false,false")},
            {"buttons", [](auto& p) { p.SetBtnEnable(true, false); }, "SetBtnEnable",
             Logged(hud, "SetBtnEnable", "true,false")},
            {"help button", [](auto& p) { p.SetHelpButtonInteractable(true); }, "SetHelpButtonInteractable",
             Logged(hud, "SetTutorialButtonInteractable", "true")},
            {"tutorial text", [](auto& p) { p.SetFreeTextForMissionArea("tap", TextAnchor::MiddleCenter, 28); },
             "SetFreeTextForMissionArea", Logged(hud, "SetFreeTextForMissionArea", "tap,4,28,false")},
            {"chain voice", [](auto& p) { p.PlayVoiceAndAnimation("voice/Member102.acb", Cue::CvChainB, Message::eChain, 102); },
             "PlayVoiceAndAnimation", voiced},
            {"support icon", [](auto& p) { p.SetSupportSkillUIAnimation(1, 0, Support::Active); },
             "SetSupportSkillUIAnimation", [this] { return supportSkill->icons[1]->currentState == IconState::MoveIn; }},
            {"support icons packed", [](auto& p) { p.PackingSupportSkillUIIcon(2, 1); }, "PackingSupportSkillUIIcon",
             [this] { return supportSkill->icons[2]->leftLimit == UISupportSkill::LeftLimit; }},
            {"support effect", [](auto& p) { p.SwitchUIColorDark(true); }, "SwitchUIColorDark",
             Logged(hud, "SwitchUIColor", "true")},
            {"support voice", [](auto& p) { p.SetSupportSkillSdCharaAnimation(1, Support::Active); },
             "SetSupportSkillSdCharaAnimation", Logged(own, "SetSupportSkillSdCharaAnimation", "1,1")},
            {"special skill cool-down", [](auto& p) { p.UpdateSpSkillTimer(3.0f, 30.0f); }, "UpdateSpSkillTimer",
             Logged(hud, "UpdateSpSkillTimer", "3,30")},
            {"card skill bonus", [](auto& p) { p.PlayCardSkillValue(500); }, "PlayCardSkillValue",
             [this] { return cardValues->score->Text() == "500" && cardValues->score->IsShown(); }},
            {"pause hook", [](auto& p) { p.SetPuzzlePauseFunc([](bool) {}); }, "SetPuzzlePauseFunc",
             [this] { return static_cast<bool>(main->PuzzlePauseFunc); }},
            {"event texts", [](auto& p) { p.SetEventTexts("Macaron", "3/10", 24, false); }, "SetEventTexts",
             Logged(hud, "SetFreeTextsForMissionArea", "Macaron,3/10,24,false")},
            {"macaron progress", [](auto& p) { p.SetMacaronBonusMissionPogress(7); }, "SetMacaronBonusMissionPogress",
             Logged(hud, "SetMacaronBonusMissionPogress", "7")},
            {"macaron gauge full", [](auto& p) { p.PlayAnimMacaronGuageMax(); }, "PlayAnimMacaronGuageMax",
             [this] { return BgEffectAnim() == 2; }},
            // Relays of the model.
            {"showtime voice", [](auto& p) { p.PlayVoiceAndAnimation("voice/Member101.acb", Cue::CvShowtime, Message::eShowTime, 101); },
             "PlayVoiceAndAnimation", voiced},
            // The stage's calls by phase.
            {"scene start: support strip", [](auto& p) { p.SetMemberToSupportSkillUI(nullptr, nullptr); },
             "SetMemberToSupportSkillUI", [this] { return supportSkill->icons[1]->memberId == 0; }},
            {"scene start: timer", [](auto& p) { p.SetTimerValue(1.0f, 65.0f); }, "SetTimerValue",
             Logged(hud, "UpdateTimerValue", "1,65")},
            {"scene start: bonus stage", [](auto& p) { p.SetMacaronBonusMissionInit(30); }, "SetMacaronBonusMissionInit",
             Logged(hud, "SetMacaronBonusMissionInit", "30")},
            {"set-up: no special skill", [](auto& p) { p.HideSpecialSkillButton(); }, "HideSpecialSkillButton",
             Logged(hud, "HideSpecialSkillButton")},
            {"set-up: special skill button", [](auto& p) { p.SetIsSpSkillButtonEnable(false); },
             "SetIsSpSkillButtonEnable", [this] { return !main->IsSpSkillButtonEnable(); }},
            {"model ready", [](auto& p) { p.Init({}); }, "Init", Logged(hud, "GameModeType", "0")},
            {"model ready: leader", [](auto& p) { p.SetLeaderTypeSprite(101); }, "SetLeaderTypeSprite",
             Logged(hud, "SetLeaderSpriteForSkillBtn", "101")},
            {"model ready: supports", [](auto& p) { p.SetSuppoCharaImage(1, 2, 102, 103); }, "SetSuppoCharaImage",
             Logged(own, "SetSuppoCharaImage", "1,2,102,103")},
            {"start direction", [](auto& p) { p.PlayDirectionAnimReadyGo(false, [] {}); }, "PlayDirectionAnimReadyGo",
             Logged(own, "PlayDirectionAnimReadyGo", "false,true")},
            {"start direction: line-up", [](auto& p) { EXPECT_TRUE(p.IsBeginSupportAnimEnd()); },
             "IsBeginSupportAnimEnd", [] { return true; }},
            {"each frame: help button", [](auto& p) { p.SetTutorialButtonInteractable(0.01f, 65.0f); },
             "SetTutorialButtonInteractable", Logged(hud, "SetTutorialButtonInteractable", "false")},
            {"each frame: showtime", [](auto& p) { p.SetFeverMode(false); }, "SetFeverMode",
             Logged(puzzleUI->Calls(), "SetFeverMode", "false")},
            {"each frame: fever meter", [](auto& p) { p.UpdateFeverMeater(12.0f, false); }, "UpdateFeverMeater",
             Logged(hud, "UpdateFeverMeater", "12,false")},
            {"each frame: time-up light", [](auto& p) { p.ShowTimeUpLight(3.0f); }, "ShowTimeUpLight",
             Logged(hud, "ShowTiemUpFrame", "true,3")},
            {"each frame: links", [this](auto& p) { p.DrawChainLine(groups); }, "DrawChainLine",
             [this] { return view->LineDataList().size() == 1 && view->LineDataList()[0].lineRender->Enabled(); }},
            {"each frame: outlines", [this](auto& p) { p.DrawBlockEdge(groups); }, "DrawBlockEdge",
             [this] { return Edge(groups.Item(0)->Blocks[0]).g > 0.0f; }},
            {"time up", [](auto& p) { p.HideCountdown(); }, "HideCountdown", Logged(hud, "HideCountdown")},
            {"time up: buttons", [](auto& p) { p.SetIntaractableUIButton(false); }, "SetIntaractableUIButton",
             Logged(hud, "SetIntaractableUIButton", "false")},
            {"time up: end animation", [](auto& p) { p.PlaySdCharAnim(Message::eFin, 101, true); }, "PlaySdCharAnim",
             Logged(own, "PlaySdCharAnim")},
            {"time up: direction", [](auto& p) { p.PlayDirectionAnimTimeUp([] {}); }, "PlayDirectionAnimTimeUp",
             Logged(own, "PlayDirectionAnimTimeUp")},
            {"last bonus: spot",
             [](auto& p) { p.LastBonusSpotAnimation(std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 2, 2}), nullptr); },
             "LastBonusSpotAnimation", Logged(own, "LastBonusSpotAnimation", "true,false")},
            {"last bonus: bombs", [](auto& p) { p.EffectEmit(E_Effect::eExplosion_LastBonus, {}, nullptr, false); },
             "EffectEmit", Logged(fx, "CreateEffect", "2,0 0 0,false,false,false")},
            {"last bonus: direction", [](auto& p) { p.PlayDirectionAnimLastBonus([] {}); },
             "PlayDirectionAnimLastBonus", Logged(own, "PlayDirectionAnimLastBonus")},
            {"skill button", [](auto& p) { p.SetIsSkillBoot(true); }, "SetIsSkillBoot",
             [this] { return main->IsSkillBoot(); }},
            {"skill button: colour", [](auto& p) { p.SetSkillBtnEnableColor(false); }, "SetSkillBtnEnableColor",
             Logged(hud, "SetSkillBtnEnableColor", "false")},
            {"skill button: boot",
             [](auto& p) { p.EffectSkillBoot(EffectManager::SkillComponentType::EffectSkillEssany, 3, [] {}); },
             "EffectSkillBoot", Logged(fx, "CreateSKillBootEffect", "4,1,0 0 0,3,true")},
            {"special skill: name", [](auto& p) { p.DisplaySkillName("Sparkle"); }, "DisplaySkillName",
             Logged(fx, "DisplaySkillName", "Sparkle")},
            {"special skill", [](auto& p) { p.PlaySpecialSkill(EffectManager::SkillComponentType::EffectSkillBasic, 1, [] {}); },
             "PlaySpecialSkill", Logged(fx, "PlaySpecialSkill", "0,1,true")},
            {"special skill: end", [](auto& p) { p.HideSkillName(); }, "HideSkillName", Logged(fx, "HideSkillName")},
            {"sent to the background", [](auto& p) { p.OnPauseBtnPrs(); }, "OnPauseBtnPrs", Logged(hud, "OnPauseBtnPrs")},
            {"scene destroyed", [](auto& p) { p.Dispose(); }, "Dispose", Logged(fx, "Dispose")},
        };
    }

    CardSkillValueView* cardValues = nullptr;
    // The presentation under test, made anew for each test so that nothing it holds carries over.
    std::unique_ptr<ScenePuzzlePresentation> shown;
};

TEST_F(PuzzleEventSeamTest, EveryEventReachesItsOperationThroughTheRecorderAndThroughTheView) {
    // The link and outline rows need a group on the board: one expects exactly one enabled line,
    // the other reads the first block of the first group. Both the blocks and the merge must
    // therefore come before the loop.
    Row(101, 2, 0.0f, 0.0f);
    MergeAll();
    PuzzlePresentationRecorder recorder;
    for (const SeamRow& row : Rows()) {
        // One recorder serves the whole table, so the call count is compared with the count just
        // before the raise. The check is an ASSERT because without a new entry the last one would
        // belong to an earlier row, or not exist at all.
        const size_t before = recorder.Calls().Calls().size();
        row.raise(recorder);
        ASSERT_EQ(recorder.Calls().Calls().size(), before + 1) << row.event;
        EXPECT_EQ(recorder.Calls().Calls().back().operation, row.operation) << row.event;

        row.raise(*shown);
        // Must stay directly behind its raise, as later rows overwrite the latest call of an
        // operation: SetTutorialButtonInteractable is "true" after the help button row and "false"
        // after the per-frame one.
        EXPECT_TRUE(row.reached()) << row.event;
    }
}

TEST_F(PuzzleEventSeamTest, TheRecorderKeepsTheValuesThatTellCallsApart) {
    PuzzlePresentationRecorder recorder;
    // The recorder writes out score, erased count and a third field that Score leaves at its
    // default, hence "2712,3,false".
    recorder.CreateScoreDirection(Score(2712));
    // Here the text is effect number, position, parent given and the caller's flag. The null
    // parent gives false and the last argument true, so swapping the two would show.
    recorder.EffectEmit(E_Effect::macaronHit, {1, 2, 3}, nullptr, true);
    // The recorder answers this query from a field that a test can set. It is true on a fresh
    // recorder, as the line-up row of the table relies on, so false has to be set by hand.
    recorder.supportAnimEnd = false;
    EXPECT_FALSE(recorder.IsBeginSupportAnimEnd());
    EXPECT_EQ(recorder.Calls().Last("CreateScoreDirection"), "2712,3,false");
    EXPECT_EQ(recorder.Calls().Last("EffectEmit"), "19,1 2 3,false,true");
}

}  // namespace SeamTests
}  // namespace
