/*
 * Builds the small picture widgets, which are card faces, item icons, reward icons, reward rows
 * and member icons, and checks which parts and texts they show. The first fixture registers the
 * face and item templates from which the widgets are made. Reward icons and rows are put together
 * by hand from bare parts, and their setters then switch between an item picture and a holder for
 * a card face. The second fixture does the same for a member icon and reads its labels as a string
 * of ones and zeros.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/Member.h"
#include "support/EngineFixture.h"
#include "ui/PopupFixture.h"
#include "ui/common/CardFaceTemplate.h"
#include "ui/common/ItemIconTemplate.h"
#include "ui/display/FormatedText.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"
#include "ui/widgets/CharaIcon.h"
#include "ui/widgets/ItemIcon.h"
#include "ui/widgets/UIRewardIcon.h"

namespace UITests {
namespace {
namespace IconTests {

using Brevant::UI::CardBasePrefab;
using Brevant::UI::CharaIcon;
using Brevant::UI::ItemIcon;
using Brevant::UI::UIRewardIcon;

// Gives back the new child object, so that the caller can add a component to it, take its
// transform or use it as a plain mark.
Engine::SceneObject* part(Engine::SceneObject& parent, const std::string& name) {
    return Engine::SceneObject::Create(name, parent.GetTransform());
}

// The "Common" set with the face and item templates as the start-up registers them.
class IconsTest : public TestSupport::EngineFixture {
protected:
    IconsTest() {
        Engine::SceneObject::Create("Tasks")->AddComponent<Brevant::Core::Manager::CoroutineManager>();
        auto* common = Engine::SceneObject::Create("CommonAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        // The small and the big face are separate templates, told apart by name.
        common->Assets = {
            std::make_shared<Engine::Template>("CardBasePrefab", Brevant::UI::CardFaceTemplate::Build),
            std::make_shared<Engine::Template>("CardBaseBigPrefab", Brevant::UI::CardFaceTemplate::BuildBig),
            std::make_shared<Engine::Template>("ItemIcon", Brevant::UI::ItemIconTemplate::Build)};
    }

    // Looks at direct children only and skips those without a face component. It shows whether a
    // widget reuses its face or piles up a new one on each call.
    static int faces(const Engine::Transform* holder) {
        int count = 0;
        for (int i = 0; i < holder->ChildCount(); ++i) {
            count += holder->GetChild(i)->GetSceneObject()->GetComponent<CardBasePrefab>() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(IconsTest, TheFaceTemplatesMakeFacesOfTheirSizeWithEveryPartLinked) {
    // The size flag decides which frame is linked: the big face has only imageFrameBig and the
    // small one only imageFrame. The other parts must exist in both.
    for (const bool big : {false, true}) {
        CardBasePrefab::ClassData data;
        data.isBigCard = big;
        data.CardViewType = CardBasePrefab::ViewType::Level;
        data.Lv = 30;
        data.StarMax = 5;
        // Three of five stars are filled, yet both star lists must hold all five entries.
        data.StarNow = 3;
        CardBasePrefab* face = CardBasePrefab::Make(data, nullptr);
        ASSERT_NE(face, nullptr) << big;
        EXPECT_EQ(face->textLv->Text(), "Lv.30") << "faces read the level with a dot";
        EXPECT_EQ(face->imageStars.size(), 5u);
        EXPECT_EQ(face->imageStarsBg.size(), 5u);
        EXPECT_EQ(static_cast<bool>(face->imageFrameBig), big);
        EXPECT_EQ(static_cast<bool>(face->imageFrame), !big);
        // These checks only ask whether a part is linked, not whether it is visible.
        for (const auto& mark : {face->imageTeam, face->imageNew, face->imageLock, face->imageSS,
                                 face->imageSSUp, face->imageAnim, face->imageCardBg}) {
            EXPECT_TRUE(mark) << big;
        }
        EXPECT_TRUE(face->imageCard && face->objStarBlock) << big;
    }
}

TEST_F(IconsTest, AnItemIconWritesItsCountAfterATimesSign) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    ItemIcon* icon = ItemIcon::Make(2, 15, holder->GetTransform());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->textNum->Text(), "×15");
    EXPECT_EQ(icon->GetTransform()->Parent(), holder->GetTransform());
    // A second Init on the same icon replaces the text, and a count of 0 is written out instead of
    // leaving the label blank.
    icon->Init(3, 0);
    EXPECT_EQ(icon->textNum->Text(), "×0");
}

TEST_F(IconsTest, ARewardIconMakesOneCardFaceAndHidesItsLevel) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Reward");
    auto* reward = root->AddComponent<UIRewardIcon>();
    reward->texture = part(*root, "Texture")->AddComponent<Brevant::UI::UIImageRootObject>();
    reward->quentity = part(*root, "Quantity")->AddComponent<Brevant::UI::FormatedText>();
    // The format component writes into a text widget, which has to be linked by hand; here both
    // sit on the same object.
    reward->quentity->Label = reward->quentity->GetSceneObject()->AddComponent<Engine::TextWidget>();
    // The plain letter x comes from this format, with {0} replaced by the quantity. Item icons
    // write the times sign themselves.
    reward->quentity->format = "x{0}";
    reward->markCleared = part(*root, "Cleared");
    reward->transCard = part(*root, "Card")->GetTransform();

    // The second argument is the quantity, so the label must end at 3. Calling twice is the point:
    // a widget that made a face per call would leave two in the holder.
    reward->SetCard(1, 2);
    reward->SetCard(1, 3);
    EXPECT_EQ(faces(reward->transCard), 1) << "the second card refills the first face";
    ASSERT_TRUE(reward->cardbase);
    EXPECT_FALSE(reward->cardbase->textLv->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(reward->texture->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(reward->transCard->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(reward->quentity->Text(), "x3") << "the quantity goes through the label's format";

    // Going back to an item must undo the card state: the picture comes on again and the card
    // holder goes off. The label keeps using the same format.
    reward->SetItem(5, 12);
    EXPECT_TRUE(reward->texture->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(reward->transCard->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(reward->quentity->Text(), "x12");

    reward->SetIsCleared(true);
    EXPECT_TRUE(reward->markCleared->ActiveSelf());
    // The mark has to go off again too, since one icon can be filled for different rewards.
    reward->SetIsCleared(false);
    EXPECT_FALSE(reward->markCleared->ActiveSelf());
}

TEST_F(IconsTest, ARewardRowShowsTheCardFaceForACardAndTheItemPictureOtherwise) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Row");
    auto* row = root->AddComponent<Brevant::UI::UIPopupScoreRewardListHighScoreItemPrefab>();
    row->textItemNum = part(*root, "Num")->AddComponent<Engine::TextWidget>();
    row->textItemName = part(*root, "Name")->AddComponent<Engine::TextWidget>();
    row->imageItem = part(*root, "Item")->AddComponent<Brevant::UI::UIImageRootObject>();
    row->transCard = part(*root, "Card")->GetTransform();

    // A reward fills one of the two ids and leaves the other 0. This one names an item, so the
    // card holder stays off and empty.
    row->SetUI({.ItemNum = 1, .ItemId = 4, .CardId = 0, .ItemName = "Ticket"});
    EXPECT_EQ(row->textItemNum->Text(), "×1");
    EXPECT_TRUE(row->imageItem->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(row->transCard->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(faces(row->transCard), 0) << "an item reward makes no face";

    // Two different cards in turn must still leave a single face in the holder.
    for (const std::int64_t card : {7, 8}) {
        row->SetUI({.ItemNum = 1, .ItemId = 0, .CardId = card, .ItemName = "Card"});
    }
    EXPECT_FALSE(row->imageItem->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(row->transCard->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(faces(row->transCard), 1);
}

// A member icon with every part, and whether each of its four labels is shown.
class CharaIconTest : public PopupFixture {
protected:
    // The base set-up runs first, then every part is linked, because the tests below switch and
    // read all of them.
    void SetUp() override {
        PopupFixture::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("Icon");
        icon = root->AddComponent<CharaIcon>();
        icon->level = part(*root, "Level")->AddComponent<Engine::TextWidget>();
        icon->status = part(*root, "Status")->AddComponent<Engine::TextWidget>();
        icon->helper = part(*root, "Helper")->AddComponent<Engine::TextWidget>();
        icon->textBg = part(*root, "TextBg");
        icon->eventBoostSmall = part(*root, "BoostSmall");
        icon->eventBoostLarge = part(*root, "BoostLarge");
        icon->missionBoost = part(*root, "Mission");
    }
    // The digits stand for level, status, helper and text background, in that order. "1101"
    // therefore means everything but the helper label is on.
    std::string shown() const {
        std::string parts;
        // The background is held in a reference wrapper while the others are reached through
        // components; Get turns it into a plain pointer so that the list has one element type.
        for (Engine::SceneObject* part : {icon->level->GetSceneObject(), icon->status->GetSceneObject(),
                                          icon->helper->GetSceneObject(), icon->textBg.Get()}) {
            parts += part->ActiveSelf() ? "1" : "0";
        }
        return parts;
    }

    CharaIcon* icon = nullptr;
};

TEST_F(CharaIconTest, EachStatusShowsItsLabels) {
    struct Case {
        CharaIcon::CharaStatus status;
        const char* levelStatusHelperBackground;
    };
    // The background goes with the status and helper labels: it is on when either of them shows,
    // and off for the level alone.
    for (const Case& c :
         {Case{CharaIcon::CharaStatus::EntryUnit, "1101"}, Case{CharaIcon::CharaStatus::None, "1000"},
          Case{CharaIcon::CharaStatus::OtherHelper, "0011"}, Case{CharaIcon::CharaStatus::AllNone, "0000"}}) {
        icon->SetStatus(c.status);
        EXPECT_EQ(shown(), c.levelStatusHelperBackground) << static_cast<int>(c.status);
    }
    // The loop ended with everything hidden. Setting this status again puts labels on the icon, so
    // that the next step can show they are left alone.
    icon->SetStatus(CharaIcon::CharaStatus::EntryUnit);
    EXPECT_FALSE(icon->status->Text().empty()) << "the team entry's catalog text";
    icon->SetStatus(static_cast<CharaIcon::CharaStatus>(9));
    EXPECT_EQ(shown(), "1101") << "another value changes nothing";
}

TEST_F(CharaIconTest, IconsReadTheLevelWithoutADotAndSetTheirMarks) {
    icon->SetLevel(30);
    EXPECT_EQ(icon->level->Text(), "Lv30");

    // With false as the second argument the large mark lights up and the small one stays off. The
    // call with a single false then puts the large mark out.
    icon->ActivityEventBoost(true, false);
    EXPECT_TRUE(icon->eventBoostLarge->ActiveSelf());
    EXPECT_FALSE(icon->eventBoostSmall->ActiveSelf());
    icon->ActivityEventBoost(false);
    EXPECT_FALSE(icon->eventBoostLarge->ActiveSelf());

    // The mark is switched on first, since otherwise the hide by the member overload further down
    // could not be seen.
    icon->ActivityMissionBoost(true);
    EXPECT_TRUE(icon->missionBoost->ActiveSelf());
    Brevant::App::ClientData::Member member(1101, 11);
    icon->ActivityMissionBoost(member);
    EXPECT_FALSE(icon->missionBoost->ActiveSelf()) << "a member's record hides the mission mark";
}

TEST_F(CharaIconTest, TapsReachTheirCallbacksUntilTheIconIsGone) {
    int taps = 0;
    int presses = 0;
    // Tapped before any callback is set: this must pass quietly, and the count of 1 at the end
    // shows that it was not kept for later.
    icon->OnTapButton();
    // Both callbacks hold references to the local counters, so they must not be called once this
    // test body has ended.
    icon->OnTap = [&] { ++taps; };
    icon->OnLongPress = [&] { ++presses; };
    icon->OnTapButton();
    icon->OnLongPressButton();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(presses, 1);
}

}  // namespace IconTests
}  // namespace
}  // namespace UITests
