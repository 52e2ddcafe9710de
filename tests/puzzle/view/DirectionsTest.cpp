/*
 * Checks the timed directions of the view: the line-up of icons, ready-go, time-up and last bonus,
 * and the small character with its support icons. Small animation graphs with clips of known
 * length replace real artwork, so a test steps a number of frames, 60 to the second, and sees
 * which end callbacks have run. The view starts a direction, and the callback adds to a shared
 * counter. For the small character, tests read animator integers, active flags and recorded
 * requests instead of waiting for clips.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SkillObjects.h"
#include "ViewFixture.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/ImageWidget.h"
#include "player/teams/Unit.h"
#include "puzzle/stage/AnimStateReset.h"
#include "puzzle/view/AnimStartDirectionSupport.h"
#include "puzzle/view/AnimStartDirectionSupportSE.h"
#include "puzzle/view/effects/AnimStateCanvas.h"
#include "puzzle/view/effects/AnimStateSupportMember.h"
#include "puzzle/view/effects/DirectionAnimController.h"
#include "support/LogCapture.h"

namespace {
namespace DirectionsTests {

using namespace Brevant::Scenes::Puzzle;
using Message = AnimStateReset::EMessageType;
using SdAnim = AnimStateReset::ESdAnimType;
using Support = UISupportSkill::AnimationState;
using ::ViewTests::EventClip;
using Sound = Brevant::Define::SoundDefine;

// Wraps one layer as a complete graph, since none of the graphs here needs a second.
std::shared_ptr<const Engine::AnimationGraph> Graph(std::vector<Engine::AnimatorParameter> parameters,
                                                   Engine::AnimatorLayer layer) {
    return std::make_shared<Engine::AnimationGraph>(std::move(parameters), std::vector<Engine::AnimatorLayer>{layer});
}

// An icon of the line-up: waiting until "supStartAnim" is 1, then its last state of 0.3 s.
std::shared_ptr<const Engine::AnimationGraph> IconGraph() {
    Engine::AnimatorLayer layer;
    layer.states = {{"Wait", nullptr}, {"AnimStartSup05Out", EventClip("out", 0.3f, false)}};
    // There is no transition back to Wait, so an icon that has started stays in its last state,
    // where its end can be observed.
    layer.transitions = {{"Wait", "AnimStartSup05Out", {{"supStartAnim", Engine::ConditionMode::Equals, 1.0f}}, false, 1.0f, 0.0f}};
    return Graph({{"supStartAnim", Engine::AnimatorParameterKind::Int}}, layer);
}

// The direction object: ready-go (its default), time-up and, unless left out, last bonus, each 0.5 s.
std::shared_ptr<const Engine::AnimationGraph> DirectionGraph(bool withLastBonus = true) {
    Engine::AnimatorLayer layer;
    // The first state is the one that runs by itself once the object is shown. That is why
    // ready-go may already be under way when a test asks for it.
    layer.states = {{"direction_ready", EventClip("ready", 0.5f, false)},
                    {"direction_timeup", EventClip("timeup", 0.5f, false)}};
    // Without this state the graph is still valid, which lets a test ask for a direction that the
    // animator doesn't have.
    if (withLastBonus) {
        layer.states.push_back({"direction_lastbonus", EventClip("lastbonus", 0.5f, false)});
    }
    return Graph({{"animSkip", Engine::AnimatorParameterKind::Bool}, {"animSkipStart", Engine::AnimatorParameterKind::Bool}},
                 layer);
}

class DirectionsTest : public ::ViewTests::ViewFixture {
protected:
    // Builds the objects and hands them to the view before Init, because Init shows the direction
    // object and so starts its default state. The time a test counts for the first direction
    // therefore begins here.
    void SetUp() override {
        ViewFixture::SetUp();
        direction = Engine::SceneObject::Create("direction");
        direction->SetActive(false);
        directionAnimator = direction->AddComponent<Engine::StateAnimator>();
        directionAnimator->SetGraph(DirectionGraph());
        direction->AddComponent<DirectionAnimController>();
        view->_DirectionAnimator = direction;

        lineUp = Engine::SceneObject::Create("line-up")->AddComponent<AnimStartDirectionSupport>();
        for (int i = 0; i < 3; ++i) {
            auto* icon = Engine::SceneObject::Create("icon", lineUp->GetTransform())->AddComponent<Engine::StateAnimator>();
            icon->SetGraph(IconGraph());
            lineUp->animator.emplace_back(icon);
        }
        // With three icons the starts fall at 0, 0.2 and 0.4 s. The spacing then moves from 40 to
        // 10 between 0.7 s and 1.2 s: three intervals, the delay of 0.1 s, and a tween of 0.5 s.
        lineUp->startInterval = 0.2f;
        lineUp->horizontalLayoutGroup = lineUp->GetSceneObject()->AddComponent<Engine::RowLayout>();
        lineUp->arrangeAnimDelay = 0.1f;
        lineUp->arrangeStart = 40.0f;
        lineUp->arrangeEnd = 10.0f;
        lineUp->arrangeTime = 0.5f;
        view->_suportAnimator = lineUp;

        ScenePuzzleView::InitArgs args;
        // The arguments hold a pointer, so the team is a member of the fixture and outlives this
        // function.
        args.unit = &team;
        view->Init(args);
    }

    int Started(size_t icon) const { return lineUp->animator[icon]->GetInteger("supStartAnim"); }
    float Spacing() const { return lineUp->horizontalLayoutGroup->Spacing(); }

    const Brevant::App::ClientData::Unit team;
    Engine::SceneObject* direction = nullptr;
    Engine::StateAnimator* directionAnimator = nullptr;
    AnimStartDirectionSupport* lineUp = nullptr;
    // Counts end callbacks. A callback that adds another amount, such as 10, lets one total show
    // which callbacks ran and how often.
    int ended = 0;
};

TEST_F(DirectionsTest, TheLineUpStartsItsIconsOneIntervalApartThenClosesUpAfterItsDelay) {
    lineUp->SupportSkillStartAnim();
    EXPECT_FALSE(lineUp->IsAnimEnd());
    EXPECT_EQ(Spacing(), 40.0f);
    struct Moment {
        float seconds;
        std::vector<int> started;
        bool closing;
    };
    // From the frame the routine first runs: icons at 0, 0.2 and 0.4 s, the tween from 0.6 + 0.1 s.
    const std::vector<Moment> moments{{0.1f, {1, 0, 0}, false}, {0.3f, {1, 1, 0}, false},
                                      {0.5f, {1, 1, 1}, false}, {0.68f, {1, 1, 1}, false},
                                      {0.8f, {1, 1, 1}, true}};
    float elapsed = 0.0f;
    // The routine first runs in this frame, so the moments are counted from here and not from the
    // call.
    Frames(1);
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.seconds);
        // Converts the step since the last moment to whole frames, rounded to the nearest: 0.68 -
        // 0.5 = 0.18 s is 10.8 and becomes 11, and the next 0.12 s is 7.2 and becomes 7. The steps
        // add up to 48 frames, exactly 0.8 s.
        Frames(static_cast<int>((moment.seconds - elapsed) * 60.0f + 0.5f));
        elapsed = moment.seconds;
        for (size_t icon = 0; icon < 3; ++icon) {
            EXPECT_EQ(Started(icon), moment.started[icon]) << icon;
        }
        EXPECT_EQ(Spacing() < 40.0f, moment.closing);
    }
    // The end depends on the first icon, not on the spacing: at 0.8 s the tween still has 0.4 s to
    // go.
    EXPECT_TRUE(lineUp->IsAnimEnd()) << "the first icon has played its last state through";
    Frames(60);
    EXPECT_FLOAT_EQ(Spacing(), 10.0f);

    // Puts back the spacing and the icons' integers but leaves the end flag set. Code that waits
    // on the flag after a reset would go on at once unless a new line-up has begun.
    lineUp->ResetAnim();
    EXPECT_EQ(Spacing(), 40.0f);
    EXPECT_EQ(Started(2), 0);
    EXPECT_TRUE(lineUp->IsAnimEnd()) << "never cleared but by a new line-up";
}

TEST_F(DirectionsTest, OnlyTheLeadersIconPlaysThePanelSounds) {
    auto* leader = Engine::SceneObject::Create("leader icon")->AddComponent<AnimStartDirectionSupportSE>();
    auto* support = Engine::SceneObject::Create("support icon")->AddComponent<AnimStartDirectionSupportSE>();
    leader->SetLeader(true);
    for (AnimStartDirectionSupportSE* icon : {leader, support}) {
        // Both icons must accept every event, so the send succeeds for the support too; the
        // difference lies in the sound alone. The list below has exactly four entries, which shows
        // that the support added none.
        for (const char* event : {"PlatSeComaA", "PlatSeComaB", "PlatSeComaC", "PlatSeComaD"}) {
            Engine::AnimationEvent call;
            call.name = event;
            EXPECT_TRUE(Engine::SendAnimationEvent(*icon->GetSceneObject(), call, "icon"));
        }
    }
    EXPECT_EQ(presets, (std::vector<Sound::MainPuzzle>{Sound::MainPuzzle::SeGameStartComaA,
                                                        Sound::MainPuzzle::SeGameStartComaB,
                                                        Sound::MainPuzzle::SeGameStartComaC,
                                                        Sound::MainPuzzle::SeGameStartComaD}));
}

TEST_F(DirectionsTest, AnEncoreReadyGoSkipsTheLineUpAndOnlyTheFirstDirectionIsNotRestarted) {
    Frames(18);  // the direction's default state has played 0.3 s since Init showed it
    // 18 frames have passed and 14 follow, together 0.53 s of a 0.5 s clip. Had the call restarted
    // the clip, only 0.23 s would have played and the callback would still be waiting.
    view->PlayDirectionAnimReadyGo(false, [this] { ++ended; });
    EXPECT_FALSE(directionAnimator->GetBool("animSkip"));
    EXPECT_TRUE(directionAnimator->GetBool("animSkipStart"));
    EXPECT_FALSE(lineUp->IsAnimEnd()) << "the line-up started";
    Frames(14);
    EXPECT_EQ(ended, 1) << "the first direction goes on from where it was";

    view->PlayDirectionAnimTimeUp([this] { ++ended; });
    // Time-up does start from the beginning: 28 frames are 0.47 s, not yet the end, and 5 more
    // make 0.55 s.
    Frames(28);
    EXPECT_EQ(ended, 1);
    Frames(5);
    EXPECT_EQ(ended, 2);

    // Lets the line-up finish, so that its end flag is set. The reset keeps the flag, and a new
    // line-up would clear it, so finding it still set after the encore call proves that none was
    // started.
    Frames(30);
    ASSERT_TRUE(lineUp->IsAnimEnd());
    lineUp->ResetAnim();
    view->PlayDirectionAnimReadyGo(true, [this] { ++ended; });
    EXPECT_TRUE(directionAnimator->GetBool("animSkip"));
    EXPECT_TRUE(lineUp->IsAnimEnd()) << "no line-up after an encore";
    // The ready state has been played before, so 20 frames without a callback show that it was
    // rewound; the 13 that follow take it past 0.5 s.
    Frames(20);
    EXPECT_EQ(ended, 2) << "played again from its start";
    EXPECT_EQ(Started(0), 0);
    Frames(13);
    EXPECT_EQ(ended, 3);
}

// The callback must run even though there is nothing to play, because whoever asked for the
// direction waits for it. The error names the missing state once.
TEST_F(DirectionsTest, ADirectionWhoseStateIsMissingEndsAtOnceWithAnError) {
    directionAnimator->SetGraph(DirectionGraph(false));
    TestSupport::LogCapture log;
    view->PlayDirectionAnimLastBonus([this] { ++ended; });
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count("direction_lastbonus"), 1u);
}

TEST_F(DirectionsTest, ASecondLastBonusPictureIsNotTakenButStillWaitsAClipLength) {
    Engine::AnimatorLayer layer;
    layer.states = {{"spot", EventClip("spot", 0.5f, false)}};
    auto* spot = Engine::SceneObject::Create("last bonus")->AddComponent<Engine::StateAnimator>();
    spot->SetGraph(Graph({{"LastBouns", Engine::AnimatorParameterKind::Bool}}, layer));
    auto* picture = Engine::SceneObject::Create("chara")->AddComponent<Engine::ImageWidget>();
    // These fields are set after Init, so the view has to look them up when the animation is asked
    // for.
    view->_lastBonusAnim = spot;
    view->_lastBonusCharSprite = picture;
    const auto sprites = FaceSprites(2);
    view->LastBonusSpotAnimation(sprites[0], [this] { ++ended; });
    EXPECT_TRUE(spot->GetBool("LastBouns"));
    // The first picture stays, yet this callback has to run as well. 27 frames are 0.45 s, too
    // early for either; after 33 the total is 1 + 10 = 11, so both ran exactly once.
    view->LastBonusSpotAnimation(sprites[1], [this] { ended += 10; });
    EXPECT_EQ(picture->GetSprite(), sprites[0]);
    Frames(27);
    EXPECT_EQ(ended, 0);
    Frames(6);
    EXPECT_EQ(ended, 11);
}

// The small character and the two support icons beside it, with the members' pictures loaded at once.
class SdCharaTest : public DirectionsTest {
protected:
    // Builds on the base set-up, which has already run Init. The loader and the image slots are
    // put in place afterwards, and a single frame then lets the character's own start switch its
    // image off.
    void SetUp() override {
        DirectionsTest::SetUp();
        Engine::SceneObject* corner = Engine::SceneObject::Create("sd chara");
        chara = corner->AddComponent<AnimStateReset>();
        Engine::AnimatorLayer layer;
        // The one state has no clip and leads nowhere, so a reaction doesn't end by itself. Tests
        // end it with SetAnimType(None), and the animator's integers stay readable as they were
        // set.
        layer.states = {{"Idle", nullptr}};
        chara->animator = corner->AddComponent<Engine::StateAnimator>();
        chara->animator->SetGraph(Graph({{"animParamSd", Engine::AnimatorParameterKind::Int},
                                         {"animParamSdEnforce", Engine::AnimatorParameterKind::Int}},
                                        layer));
        chara->sdCharImage = Image("chara", corner);
        chara->sdCharImageCenter = Image("center", corner);
        chara->sdCharImageSupport = Image("partner", corner);
        for (auto& slot : chara->messageImage) {
            slot = Image("message", corner);
        }
        view->_sdCharObj = chara;
        const auto sprites = FaceSprites(5);
        const std::vector<int32_t> members{10001101, 10001102, 10001103, 20002101, 30003101};
        for (size_t i = 0; i < members.size(); ++i) {
            pictures[members[i]] = sprites[i];
        }
        // Calls back before it returns, so a test can check the sprite right after the request. A
        // member without an entry gets an empty sprite, because the map's operator[] creates one.
        view->loadSdCharaPicture = [this](int32_t member, auto onLoad) {
            requested.push_back(member);
            onLoad(pictures[member]);
        };
        Frames(1);
    }

    static Engine::ImageWidget* Image(const char* name, Engine::SceneObject* parent) {
        return Engine::SceneObject::Create(name, parent->GetTransform())->AddComponent<Engine::ImageWidget>();
    }
    // Reads each slot's own active flag, so the result doesn't depend on whether the parent is
    // shown.
    std::vector<bool> Messages() const {
        std::vector<bool> shown;
        for (const auto& slot : chara->messageImage) {
            shown.push_back(slot->GetSceneObject()->ActiveSelf());
        }
        return shown;
    }

    AnimStateReset* chara = nullptr;
    std::map<int32_t, std::shared_ptr<Engine::Sprite>> pictures;
    // Members in the order their pictures were asked for. It shows which member a position was
    // resolved to, and also that no request was made.
    std::vector<int32_t> requested;
};

// Voice and reaction go together: if either a reaction or another voice is under way, neither of
// the new pair starts. Each obstacle is tried alone, then a call with both gone gets through.
TEST_F(SdCharaTest, AVoiceWithItsReactionIsDroppedWholeWhileAVoiceOrAReactionPlays) {
    EXPECT_FALSE(chara->sdCharImage->GetSceneObject()->ActiveSelf()) << "switched off when it starts";
    view->PlayVoiceAndAnimation("voice/Member101.acb", Sound::VoiceCuePreset::CvShowtime, Message::eChain, 0);
    ASSERT_EQ(memberVoices.size(), 1u);
    EXPECT_EQ(std::get<2>(memberVoices[0]), -1);
    EXPECT_TRUE(view->isPlayingNormal());
    EXPECT_EQ(requested, (std::vector<int32_t>{10001101})) << "member 0 is the leader";
    EXPECT_EQ(chara->sdCharImage->GetSprite(), pictures[10001101]);
    EXPECT_EQ(chara->animator->GetInteger("animParamSd"), 1);
    std::vector<bool> chain(8, false);
    // The chain message lights slot 4 alone; comparing all eight flags also catches a slot that
    // was left on.
    chain[4] = true;
    EXPECT_EQ(Messages(), chain);

    view->PlayVoiceAndAnimation("voice/Member101.acb", Sound::VoiceCuePreset::CvShowtime, Message::eScore, 0);
    EXPECT_EQ(memberVoices.size(), 1u) << "not even the voice while a reaction is on screen";
    EXPECT_EQ(Messages(), chain);

    // Clears the reaction, so the voice flag set next is the one thing that can hold the following
    // call back.
    chara->SetAnimType(SdAnim::None);
    voicePlaying = true;
    view->PlayVoiceAndAnimation("voice/Member101.acb", Sound::VoiceCuePreset::CvShowtime, Message::eScore, 0);
    EXPECT_EQ(memberVoices.size(), 1u) << "another voice holds the slot";
    voicePlaying = false;
    view->PlayVoiceAndAnimation("voice/Member101.acb", Sound::VoiceCuePreset::CvShowtime, Message::eCount, 0);
    EXPECT_EQ(memberVoices.size(), 2u);
    EXPECT_EQ(Messages(), std::vector<bool>(8, false)) << "eCount shows no picture";
}

// The forced flag overrides less than it suggests: a cross voice outranks it. Once the cross voice
// is over, the same forced call goes through.
TEST_F(SdCharaTest, ACrossVoiceIsNeverInterruptedByANormalOrAForcedReaction) {
    view->PlaySdCharCrossVoiceAnim(2, 0);
    EXPECT_TRUE(view->isPlayingCrossVoice());
    EXPECT_EQ(chara->sdCharImageCenter->GetSprite(), pictures[10001101]);
    EXPECT_EQ(chara->sdCharImageSupport->GetSprite(), pictures[10001103]) << "position 2 is the second support";
    view->PlaySdCharAnim(Message::eFin, 0, true);
    view->PlayVoiceAndAnimation("voice/Member101.acb", Sound::VoiceCuePreset::CvShowtime, Message::eChain, 0);
    EXPECT_TRUE(view->isPlayingCrossVoice());
    EXPECT_TRUE(memberVoices.empty());
    EXPECT_EQ(chara->animator->GetInteger("animParamSdEnforce"), 0);

    chara->SetAnimType(SdAnim::None);
    view->PlaySdCharAnim(Message::eFin, 0, true);
    EXPECT_EQ(chara->animType, static_cast<int32_t>(SdAnim::NormalEnforcement));
    // A forced reaction is passed in an integer of its own, and the normal one must stay 0, or the
    // animator would be told of two reactions at once.
    EXPECT_EQ(chara->animator->GetInteger("animParamSdEnforce"), 3);
    EXPECT_EQ(chara->animator->GetInteger("animParamSd"), 0);

    chara->SetAnimType(SdAnim::None);
    requested.clear();
    // For position 3 the partner's picture comes from the id in the second argument, whereas
    // position 2 above was looked up in the team with a 0 there.
    view->PlaySdCharCrossVoiceAnim(3, 20002101);
    view->PlaySdCharCrossVoiceAnim(0, 20002101);
    EXPECT_EQ(requested, (std::vector<int32_t>{10001101, 20002101})) << "position 0 is no partner";
}

TEST_F(SdCharaTest, SupportIconsPopUpOnlyForTheTwoSupportsFramedByTheirGroup) {
    auto* icons = Engine::SceneObject::Create("support icons")->AddComponent<AnimStateSupportMember>();
    const auto frames = FaceSprites(4);
    icons->spriteBgOrbetta = frames[0];
    icons->spriteBgSelvarra = frames[1];
    icons->spriteFrameOrbetta = frames[2];
    icons->spriteFrameSelvarra = frames[3];
    std::vector<AnimStateCanvas*> layers;
    for (AnimStateSupport* icon : {&icons->stateSupport1, &icons->stateSupport2}) {
        Engine::SceneObject* root = Engine::SceneObject::Create("icon", icons->GetTransform());
        auto* layer = root->AddComponent<AnimStateCanvas>();
        layer->canvas = root->AddComponent<Engine::Canvas>();
        // Both icons begin hidden, so a canvas found enabled later was enabled by the view.
        layer->Hide();
        icon->stateCanvas = layer;
        icon->imageBg = Image("bg", root);
        icon->imageFrame = Image("frame", root);
        icon->imageCommentIcon = Image("comment", root);
        icon->imageChara = Image("chara", root);
        layers.push_back(layer);
    }
    view->supportIconObj = icons;
    // The second support has no member, given as -1: no picture is requested for it, but its
    // background and frame are still set from the group.
    view->SetSuppoCharaImage(static_cast<int32_t>(Brevant::Define::GameDefine::Group::Orbetta),
                             static_cast<int32_t>(Brevant::Define::GameDefine::Group::Velloran), 30003101, -1);
    EXPECT_EQ(requested, (std::vector<int32_t>{30003101}));
    EXPECT_EQ(icons->stateSupport1.imageChara->GetSprite(), pictures[30003101]);
    EXPECT_EQ(icons->stateSupport1.imageBg->GetSprite(), frames[0]);
    EXPECT_EQ(icons->stateSupport2.imageBg->GetSprite(), frames[1]) << "Velloran takes Selvarra's look";
    EXPECT_EQ(icons->stateSupport2.imageFrame->GetSprite(), frames[3]);

    // Hides both layers first, so that each result shows what this one position does and nothing
    // left over from the position before. Positions 0 and 2 belong to the two icons; 1 and 3 must
    // leave both hidden.
    const auto shownAfter = [&](int32_t position) {
        for (AnimStateCanvas* layer : layers) {
            layer->Hide();
        }
        view->SetSupportSkillSdCharaAnimation(position, Support::Active);
        return std::vector<bool>{layers[0]->canvas->Enabled(), layers[1]->canvas->Enabled()};
    };
    EXPECT_EQ(shownAfter(0), (std::vector<bool>{true, false}));
    EXPECT_EQ(shownAfter(1), (std::vector<bool>{false, false})) << "the leader's skill";
    EXPECT_EQ(shownAfter(2), (std::vector<bool>{false, true}));
    EXPECT_EQ(shownAfter(3), (std::vector<bool>{false, false})) << "the lent member's skill";
    EXPECT_EQ(icons->stateSupport2.imageCommentIcon->GetSprite(), nullptr) << "no comments, nothing drawn";

    // With a single comment in the list there is just one possible pick, so the expected sprite is
    // certain.
    icons->spriteCommentIcon = {frames[2]};
    view->SetSupportSkillSdCharaAnimation(2, Support::Active);
    EXPECT_EQ(icons->stateSupport2.imageCommentIcon->GetSprite(), frames[2]);
    // A comment is available now, so its absence here comes from the Disactive state and not from
    // an empty list.
    view->SetSupportSkillSdCharaAnimation(0, Support::Disactive);
    EXPECT_EQ(icons->stateSupport1.imageCommentIcon->GetSprite(), nullptr);
}

}  // namespace DirectionsTests
}  // namespace
