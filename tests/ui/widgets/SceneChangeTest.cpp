/*
 * Tests the curtain that covers a change of scene: its timing, its callbacks, its icons, its
 * drawing order, its shader and its sounds. Tests move it through the static SetEnable and Fade,
 * then run frames of a quarter second and read the result from the curtain's material and canvas.
 * The mask value runs from 1, open, to 0, closed. Three fixtures build the curtain with
 * makeCurtain: over a bare engine, over a started sound manager, and over master data with player
 * teams. Frames must run between a call and its late answer, as the moves advance with them.
 */
#include "ui/widgets/SceneChange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound/BuiltInSound.h"
#include "assets/sound/SoundResourcesFixture.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/loop/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "player/teams/Units.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/EngineFixture.h"
#include "ui/common/SceneChangeTemplate.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/SceneCurtainShader.h"

namespace UITests {
namespace {
namespace SceneChangeTests {

using Brevant::UI::SceneChange;
using Brevant::UI::SceneCurtainShader;
using Textures = std::vector<std::shared_ptr<Engine::Texture>>;

// A quarter is exact in binary, so four frames add up to exactly 1 second. That lets the tests
// tell "the time has passed" from "more than the time has passed"; a step such as 0.1 would blur
// the two.
constexpr float kQuarter = 0.25f;

// Each texture is an object of its own, and shared pointers compare by address, so an equality
// check on an icon also proves which index it came from.
Textures someTextures(int count) {
    Textures textures;
    for (int i = 0; i < count; ++i) {
        textures.push_back(std::make_shared<Engine::Texture>(4, 4));
    }
    return textures;
}

// The curtain as the start-up makes it, persistent.
Engine::Ref<SceneChange> makeCurtain() {
    Engine::SceneObject* object =
        Engine::Template("SceneChange", Brevant::UI::SceneChangeTemplate::Build).Instantiate();
    object->MarkPersistent();
    // Taken from Instance and not from the object, so the curtain must be reachable there as soon
    // as the template is instantiated, with no frame in between.
    return SceneChange::Instance();
}

// The curtain with icons of its own for each group.
class SceneChangeTest : public TestSupport::EngineFixture {
protected:
    // The group sizes 9, 9, 3 and 2 are the upper limits that the icon test probes. One test also
    // calls this again after RestartSession, to get a fresh curtain for each case.
    void SetUp() override {
        EngineFixture::SetUp();
        curtain = makeCurtain();
        curtain->texturesOrbetta = someTextures(9);
        curtain->texturesSelvarra = someTextures(9);
        curtain->texturesVelloran = someTextures(3);
        curtain->texturesQuillmere = someTextures(2);
    }

    float mask() const { return curtain->materialTransition->GetFloat(SceneChange::MaskProperty); }
    bool shown() const { return curtain->canvas->Enabled(); }

    // Five quarters make 1.25 seconds. Four would reach mask 0 but not the end of the move, which
    // comes only in a frame past the full second.
    void closeFully() {
        SceneChange::SetEnable(true, nullptr);
        Frames(5, kQuarter);
    }

    Engine::Ref<SceneChange> curtain;
};

TEST_F(SceneChangeTest, StartsOpenAndHiddenAtItsOwnOrderWithThePatternValuesOfItsMaterial) {
    EXPECT_FALSE(shown());
    EXPECT_FALSE(curtain->IsClosed());
    EXPECT_EQ(curtain->canvas->SortingOrder(), SceneChange::SortingOrder);
    EXPECT_EQ(curtain->materialTransition->GetShader()->Name(), SceneCurtainShader::Name);
}

TEST_F(SceneChangeTest, ClosingAnswersInTheFirstFrameMoreThanTheEffectTimeAfterTheCall) {
    int closed = 0;
    SceneChange::SetEnable(true, [&] { ++closed; });
    // The flags and the canvas change within the call, before a frame has run. IsClosed therefore
    // tells which way the curtain was last sent, not that it has finished closing.
    EXPECT_TRUE(SceneChange::IsSceneChangeing());
    EXPECT_TRUE(curtain->IsClosed());
    EXPECT_TRUE(shown());
    // Half of the one-second effect has gone, so the mask has fallen from 1 to 0.5. After four
    // frames it is 0, yet the callback waits for the fifth, at 1.25 seconds.
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(mask(), 0.5f);
    Frames(2, kQuarter);
    EXPECT_EQ(closed, 0) << "exactly the effect time has passed, not more";
    EXPECT_FLOAT_EQ(mask(), 0.0f);
    Frames(1, kQuarter);
    EXPECT_EQ(closed, 1);
    Frames(8, kQuarter);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shown());
}

TEST_F(SceneChangeTest, OpeningClearsTheFlagBeforeItsCallbackAndHidesTheCanvasAfterIt) {
    closeFully();
    // Both start as the opposite of what is expected, so a callback that never ran cannot pass the
    // checks below.
    bool flagInCallback = true;
    bool shownInCallback = false;
    int opened = 0;
    SceneChange::SetEnable(false, [&] {
        ++opened;
        flagInCallback = SceneChange::IsSceneChangeing();
        shownInCallback = shown();
    });
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(mask(), 0.5f);
    // The flag stays up from the start of the closing until the opening ends, which lets callers
    // treat the two moves and the load between them as one change.
    EXPECT_TRUE(SceneChange::IsSceneChangeing());
    // The order in the last frame matters: flag down, callback, then canvas off. A callback may
    // thus start another change, while the curtain is still drawn as it runs.
    Frames(3, kQuarter);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(flagInCallback);
    EXPECT_TRUE(shownInCallback);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(curtain->IsClosed());
}

TEST_F(SceneChangeTest, EveryRefusedOrReplacedMoveAnswersItsCallerExactlyOnce) {
    // The list immediately holds the answers that have come when run returns, and atTheEnd those
    // after the frames that follow. A caller missing from atTheEnd was forgotten, and one listed
    // twice was answered twice.
    struct Case {
        const char* name;
        std::function<void(std::vector<int>& calls)> run;
        std::vector<int> immediately;
        std::vector<int> atTheEnd;
    };
    // The callback refers to the loop's own vector, which must live until the last frame of its
    // case has run.
    auto record = [](std::vector<int>& calls, int who) { return [&calls, who] { calls.push_back(who); }; };
    const std::vector<Case> cases = {
        {"opening an open curtain", [&](auto& c) { SceneChange::SetEnable(false, record(c, 1)); }, {1}, {1}},
        {"fading out with no fade-in", [&](auto& c) { SceneChange::Fade(false, record(c, 1)); }, {1}, {1}},
        {"a close replaced by a close",
         [&](auto& c) {
             // Two moves in the same direction: the first caller is not answered when replaced but
             // waits, and both answers come later in the order of the calls.
             SceneChange::SetEnable(true, record(c, 1));
             Frames(1, kQuarter);
             SceneChange::SetEnable(true, record(c, 2));
         },
         {},
         {1, 2}},
        {"a close replaced by an open",
         [&](auto& c) {
             // The direction turns round, so the first close can no longer finish and its caller
             // is answered inside the second call.
             SceneChange::SetEnable(true, record(c, 1));
             Frames(1, kQuarter);
             SceneChange::SetEnable(false, record(c, 2));
         },
         {1},
         {1, 2}},
        {"a mask move replaced by one the other way",
         [&](auto& c) {
             // Calls the mask move directly, without SetEnable, to show that the move itself keeps
             // the rule of answering the caller it replaces.
             curtain->maskReduce(record(c, 1), true);
             curtain->maskReduce(record(c, 2), false);
         },
         {1},
         {1, 2}},
    };
    for (const Case& each : cases) {
        // Each case needs an open curtain with nothing pending. The lambdas read curtain through
        // the fixture when they run, so they use the one that this SetUp makes.
        RestartSession();
        SetUp();
        std::vector<int> calls;
        each.run(calls);
        EXPECT_EQ(calls, each.immediately) << each.name;
        // Three seconds outlast the longest case, a quarter before the replacement and then a
        // whole move, and leave time for a wrong second answer to show.
        Frames(12, kQuarter);
        EXPECT_EQ(calls, each.atTheEnd) << each.name;
    }
}

// A scene that opens the curtain and at once switches on, as Home does for a stage named at the start.
TEST_F(SceneChangeTest, AnOpeningCutShortByACloseLeavesTheCurtainClosingAndTheChangeUnderWay) {
    closeFully();
    std::vector<int> calls;
    SceneChange::SetEnable(false, [&] { calls.push_back(1); });
    Frames(1, kQuarter);
    SceneChange::SetEnable(true, [&] { calls.push_back(2); });
    EXPECT_EQ(calls, std::vector<int>{1}) << "the opening is answered at once";
    // An opening that ends by itself takes this flag down. One cut short must answer its caller
    // and leave the flag up, or the change would seem finished while the curtain is closing.
    EXPECT_TRUE(SceneChange::IsSceneChangeing());
    EXPECT_TRUE(shown());
    EXPECT_TRUE(curtain->IsClosed());
    Frames(5, kQuarter);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(mask(), 0.0f);
    EXPECT_TRUE(shown()) << "closed over the switch";
}

TEST_F(SceneChangeTest, TheClosedPatternScrollsOneTileAPeriodAndWrapsUnseen) {
    // A sprite of known size gives the pattern a tile height. At height 0 the expected positions
    // would all be 0 and would show no scrolling, hence the assertion.
    curtain->imageTransition->SetSprite(Engine::Sprite::Whole(std::make_shared<Engine::Texture>(64, 64)));
    Engine::LayoutRect* pattern = curtain->imageTransition->GetTransform()->GetLayoutRect();
    const float tile = curtain->imageTransition->NativeSize().y;
    ASSERT_GT(tile, 0.0f);
    // About 4.762 seconds for one tile. After closeFully the pattern has scrolled for 1.25
    // seconds, which is 0.2625 of a tile downwards.
    const float period = 1.0f / 0.03f / 7.0f;
    closeFully();
    EXPECT_NEAR(pattern->AnchoredPosition().y, -tile * 1.25f / period, 1e-3f) << "downwards, as its speed";
    float lowest = 0.0f;
    // Fifteen more quarters bring the time to 5 seconds. The lowest point seen is at 4.75 seconds,
    // about 0.9975 of a tile, and the next frame has wrapped to 5 - 4.762 = 0.238 seconds, or 0.05
    // of a tile.
    for (int frame = 0; frame < 15; ++frame) {
        Frames(1, kQuarter);
        lowest = std::min(lowest, pattern->AnchoredPosition().y);
        EXPECT_LE(pattern->AnchoredPosition().y, 0.0f);
    }
    EXPECT_GT(lowest, -tile) << "never a whole tile";
    EXPECT_NEAR(pattern->AnchoredPosition().y, -tile * (5.0f - period) / period, 1e-3f)
        << "wrapped after a period";
    // The time given to the shader wraps together with the position, so it is the remainder and
    // not the full 5 seconds.
    EXPECT_NEAR(curtain->materialTransition->GetFloat(SceneChange::TimeProperty), 5.0f - period, 1e-4f);
}

TEST_F(SceneChangeTest, FadesKeepTheCurtainHiddenAndWaitMoreThanTheFadeTime) {
    curtain->fadeTime = 0.5f;
    int faded = 0;
    SceneChange::Fade(true, [&] { ++faded; });
    EXPECT_FALSE(shown());
    // Two quarters equal the fade time exactly, which is not enough; the third frame passes it and
    // brings the answer.
    Frames(2, kQuarter);
    EXPECT_EQ(faded, 0);
    Frames(1, kQuarter);
    EXPECT_EQ(faded, 1);
    int undone = 0;
    SceneChange::Fade(false, [&] { ++undone; });
    Frames(3, kQuarter);
    EXPECT_EQ(undone, 1);
    // No frame runs before the next check. With the fade-in already undone there is nothing to
    // wait for, so the answer must come inside the call.
    SceneChange::Fade(false, [&] { ++undone; });
    EXPECT_EQ(undone, 2) << "the fade was undone: the next fade-out answers at once";
    EXPECT_FALSE(shown());
}

TEST_F(SceneChangeTest, TeamIconsComeFromTheMembersGroupAndNumberOrNotAtAll) {
    struct Case {
        // The index expected is the id less a hundred times the group, less 1: 209 in group 2
        // gives 9 and so index 8, the last of nine. For 310 in group 3 it would be 9, past the
        // three icons, and for 100 in group 1 it would be -1.
        SceneChange::Member member;
        const Textures* group;
        int index;
    };
    const std::vector<Case> cases = {
        {{101, 1}, &curtain->texturesOrbetta, 0},
        {{209, 2}, &curtain->texturesSelvarra, 8},
        {{402, 4}, &curtain->texturesQuillmere, 1},
        {{303, 3}, &curtain->texturesVelloran, 2},
        {{310, 3}, nullptr, 0},  // past its group's icons
        {{17, 0}, nullptr, 0},   // no group: it must not divide by zero
        {{501, 5}, nullptr, 0},  // a collaboration group
        {{100, 1}, nullptr, 0},  // number 0 of its group
    };
    for (const Case& each : cases) {
        // One curtain serves all the rows, so a row that expects no icon also proves that the icon
        // of the row before was cleared. The other two members stay fixed, and slot 2 must keep
        // its icon whatever happens in slot 0.
        curtain->ImageChange({each.member, SceneChange::Member{101, 1}, SceneChange::Member{102, 1}});
        std::shared_ptr<Engine::Texture> expected =
            each.group ? (*each.group)[static_cast<size_t>(each.index)] : nullptr;
        EXPECT_EQ(curtain->materialTransition->GetTexture(SceneChange::IconProperties[0]), expected)
            << each.member.personalId;
        // The icon lives in two places, the material and the image of the same slot, and they must
        // agree. Without a texture the image is also switched off.
        EXPECT_EQ(curtain->iconImages[0]->GetTexture(), expected) << each.member.personalId;
        EXPECT_EQ(curtain->iconImages[0]->Enabled(), expected != nullptr) << each.member.personalId;
        EXPECT_EQ(curtain->materialTransition->GetTexture(SceneChange::IconProperties[2]),
                  curtain->texturesOrbetta[1]);
    }
}

TEST_F(SceneChangeTest, EachSceneLoadPutsTheCurtainJustUnderThePopupLayerUnlessItHasNone) {
    Engine::SceneManager::Register("WithPopups", [] {
        Engine::SceneObject* layer = Engine::SceneObject::Create("PopupLayer");
        layer->AddComponent<Brevant::UI::UIPopupController>();
        auto* canvas = layer->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(300);
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenCamera);
    });
    Engine::SceneManager::Register("Plain", [] { Engine::SceneObject::Create("Nothing"); });
    // The load is asynchronous, so frames must run before the curtain can follow. The popup canvas
    // has order 300, which puts the curtain at 299, and the render mode is taken over with it.
    Engine::SceneManager::LoadSceneAsync("WithPopups");
    Frames(3);
    EXPECT_EQ(curtain->canvas->SortingOrder(), 299);
    EXPECT_EQ(curtain->canvas->RenderMode(), Engine::CanvasRenderMode::ScreenCamera);

    Engine::SceneManager::LoadSceneAsync("Plain");
    Frames(3);
    EXPECT_EQ(curtain->canvas->SortingOrder(), 299) << "no popup layer: the last order stays";
    EXPECT_EQ(curtain->canvas->RenderMode(), Engine::CanvasRenderMode::ScreenCamera);

    // The value 7 marks the canvas: had the additive load been followed like the first one, the
    // same popup scene would have set 299 again.
    curtain->canvas->SetSortingOrder(7);
    Engine::SceneManager::LoadSceneAsync("WithPopups", Engine::LoadSceneMode::Additive);
    Frames(3);
    EXPECT_EQ(curtain->canvas->SortingOrder(), 7) << "additive loads change nothing";
}

// The middle is the drawn picture's, which a window showing a phone's screen scaled to 405 by 720 makes
// another than the screen's: there a circle about the screen's middle would leave the upper left alone.
TEST_F(SceneChangeTest, TheShaderCutsACircleOfTheMaskValueOutOfTheMiddleOfThePictureDrawn) {
    // The screen size stays the same for both pictures, so in the second round only the global
    // target size can tell the shader where the middle is.
    Engine::Screen::SetSize(1080, 1920);
    for (const Engine::Vec2 picture : {Engine::Vec2{1080.0f, 1920.0f}, Engine::Vec2{405.0f, 720.0f}}) {
        SCOPED_TRACE(std::to_string(picture.x));
        Engine::Shader::SetGlobalFloat(Engine::Shader::TargetWidthProperty, picture.x);
        Engine::Shader::SetGlobalFloat(Engine::Shader::TargetHeightProperty, picture.y);
        Engine::Material material(SceneCurtainShader::Name);
        // Returns the alpha at the middle, the upper left corner and the lower right corner for
        // one mask value. The vertices are built anew in each call because Apply writes its result
        // into their colours.
        auto alphas = [&](float maskValue) {
            material.SetFloat(SceneChange::MaskProperty, maskValue);
            std::vector<Engine::Vertex> vertices(3);
            vertices[0].position = {picture.x * 0.5f, picture.y * 0.5f};
            vertices[1].position = {0.0f, 0.0f};
            vertices[2].position = {picture.x, picture.y};
            SceneCurtainShader::Apply(material, vertices);
            return std::vector<int>{vertices[0].color.a, vertices[1].color.a, vertices[2].color.a};
        };
        EXPECT_EQ(alphas(1.0f), (std::vector<int>{0, 0, 0})) << "open: nothing of it is drawn";
        EXPECT_EQ(alphas(0.0f), (std::vector<int>{255, 255, 255})) << "closed: it covers everything";
        EXPECT_EQ(alphas(0.5f), (std::vector<int>{0, 255, 255})) << "half closed: every corner is covered";
    }
}

// The curtain in a client whose sound manager has started with the sound the application carries.
class SceneChangeSoundTest : public AssetsTests::SoundResourcesFixture {
protected:
    void SetUp() override {
        SoundResourcesFixture::SetUp();
        AssetsTests::CarryBuiltInSound();
        // The order counts: the sound is carried before the manager starts, and the frames run
        // before the curtain is made, so that its first cue finds a manager already started.
        Engine::SceneObject::Create("root")->AddComponent<Brevant::Core::Manager::SoundManager>();
        Brevant::Core::Manager::SoundManager::Startup(Engine::SceneObject::Create("sound"));
        Frames(2);
        curtain = makeCurtain();
    }
    // The clips that began since the last look.
    std::vector<std::string> newPlays() {
        const std::vector<Engine::PlayRecord> plays = Engine::AudioOutput::RecordedPlays();
        std::vector<std::string> clips;
        // RecordedPlays gives the whole list each time, so seen marks where the last look ended.
        // Looking consumes: a second call with nothing played in between returns an empty list.
        for (std::size_t i = seen; i < plays.size(); ++i) {
            clips.push_back(plays[i].clip);
        }
        seen = plays.size();
        return clips;
    }
    // Finds the clip behind a cue by really playing it, and takes that play off the unread ones so
    // that later checks do not count it. The first unread clip is returned, so nothing else may be
    // waiting when this is called; with no play the result is empty.
    std::string clipOf(Brevant::Define::SoundDefine::MainPreset cue) {
        EXPECT_TRUE(Brevant::Core::Manager::SoundManager::PlayPreset(cue));
        const std::vector<std::string> clips = newPlays();
        return clips.empty() ? "" : clips.front();
    }

    Engine::Ref<SceneChange> curtain;
    std::size_t seen = 0;
};

TEST_F(SceneChangeSoundTest, TheCurtainSoundsOnceAsItStartsToCloseAndOnceAsItStartsToOpen) {
    using Preset = Brevant::Define::SoundDefine::MainPreset;
    const std::string closing = clipOf(Preset::SeSceneChangeClose);
    const std::string opening = clipOf(Preset::SeSceneChangeOpen);
    // If both cues played the same clip, the checks below could not tell closing from opening.
    ASSERT_NE(closing, opening);

    SceneChange::SetEnable(true, nullptr);
    // No frame has run since the call, so the sound belongs to the start of the move and not to
    // its end.
    EXPECT_EQ(newPlays(), std::vector<std::string>{closing});
    Frames(5, kQuarter);
    EXPECT_TRUE(newPlays().empty()) << "nothing more while it closes";
    SceneChange::SetEnable(false, nullptr);
    EXPECT_EQ(newPlays(), std::vector<std::string>{opening});
    Frames(5, kQuarter);
    SceneChange::SetEnable(false, nullptr);
    EXPECT_TRUE(newPlays().empty()) << "an open curtain does not open again";
}

// The curtain over a player whose teams name members of the master's characters: Orbetta's first,
// Selvarra's fifth, Velloran's second and a collaboration character.
class SceneChangeTeamTest : public MasterQueryTests::MasterQueryFixture {
protected:
    using Unit = Brevant::App::ClientData::Unit;
    using Units = Brevant::App::ClientData::Units;
    using Member = Brevant::App::ClientData::Member;

    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<Brevant::Data::TypeMap::MasterData::PersonalMst> characters;
        // These rows are where the fixture ties a character's id to its group. Group 5 has no icon
        // list on the curtain, which makes 501 the member without an icon.
        for (auto [id, group] : {std::pair{101, 1}, {205, 2}, {302, 3}, {501, 5}}) {
            Brevant::Data::TypeMap::MasterData::PersonalMst row;
            row.personalMstId = id;
            row.groupId = group;
            characters.push_back(row);
        }
        Fill(Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().personals, characters);
        curtain = makeCurtain();
        curtain->texturesOrbetta = someTextures(9);
        curtain->texturesSelvarra = someTextures(9);
        curtain->texturesVelloran = someTextures(3);
        curtain->texturesQuillmere = someTextures(2);
    }

    static Units& teams() { return Brevant::Core::Manager::DataManager::Instance().Units; }

    // A team of the given members; a null member leaves its place empty.
    void addTeam(Member* leader, Member* support1, Member* support2) {
        Unit unit;
        unit.SetLeader(leader);
        unit.SetSupport1(support1);
        unit.SetSupport2(support2);
        teams().Contents->push_back(std::move(unit));
    }

    std::shared_ptr<Engine::Texture> icon(size_t slot) const {
        return curtain->materialTransition->GetTexture(SceneChange::IconProperties[slot]);
    }

    Member orbetta{10001101, 101};
    Member selvarra{20001205, 205};
    Member velloran{30001302, 302};
    Member guest{50001501, 501};
    Engine::Ref<SceneChange> curtain;
};

TEST_F(SceneChangeTeamTest, TheIconsAreThoseOfTheCurrentTeamAndRenewedAtEverySceneLoad) {
    addTeam(&orbetta, &selvarra, &velloran);
    addTeam(&guest, &orbetta, nullptr);
    // Without arguments the members come from the current team, here the first: 101, 205 and 302
    // give the indices 0, 4 and 1 in their own groups.
    curtain->ImageChange();
    EXPECT_EQ(icon(0), curtain->texturesOrbetta[0]);
    EXPECT_EQ(icon(1), curtain->texturesSelvarra[4]);
    EXPECT_EQ(icon(2), curtain->texturesVelloran[1]);

    teams().UpdateCurrentIndex(1);
    Engine::SceneManager::Register("Plain", [] { Engine::SceneObject::Create("Nothing"); });
    // Changing the team index is followed by no call to ImageChange here; the scene load alone
    // must bring the new icons.
    Engine::SceneManager::LoadSceneAsync("Plain");
    Frames(3);
    EXPECT_EQ(icon(0), nullptr) << "a collaboration member has no icon";
    EXPECT_EQ(icon(1), curtain->texturesOrbetta[0]);
    EXPECT_EQ(icon(2), nullptr) << "an empty place has no icon";
    EXPECT_FALSE(curtain->iconImages[2]->Enabled());
}

TEST_F(SceneChangeTeamTest, WithoutTeamsOrWhileSkillsAreViewedTheIconsStay) {
    // Sets known icons first, so that "unchanged" can be told from "cleared" in the checks that
    // follow.
    curtain->ImageChange(
        {SceneChange::Member{102, 1}, SceneChange::Member{205, 2}, SceneChange::Member{302, 3}});
    curtain->ImageChange();
    EXPECT_EQ(icon(0), curtain->texturesOrbetta[1]) << "no team yet";

    // This team would put Velloran's second icon in slot 0, so a refused change and a real one
    // look different. The last check shows that the team was usable and that only the mode had
    // held it back.
    addTeam(&velloran, &velloran, &velloran);
    Brevant::Scenes::Puzzle::AppData::SetIsSkillViewerMode(true);
    curtain->ImageChange();
    EXPECT_EQ(icon(0), curtain->texturesOrbetta[1]) << "the skill viewer's board is no team";
    Brevant::Scenes::Puzzle::AppData::SetIsSkillViewerMode(false);
    curtain->ImageChange();
    EXPECT_EQ(icon(0), curtain->texturesVelloran[1]);
}

}  // namespace SceneChangeTests
}  // namespace
}  // namespace UITests
