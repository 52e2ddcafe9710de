/*
 * Drives the card information popup through SceneCardLogic's openers, as a scene would, and reads
 * the result from the popup's view. Owned cards are opened by their user card id, other cards by
 * their master id, optionally with a view type that decides levels, notes and buttons. One popup
 * may exist at a time, so a test closes the current one and lets frames pass before it opens the
 * next. The later tests follow the switch button through a card's versions and the favorite slots
 * the popup shares with its caller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/TitleDialogs.h"
#include "player/DataManager.h"
#include "player/cards/UserCard.h"
#include "player/prefs/AppliStatusCache.h"
#include "scenes/cards/CardInformationFixture.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "scenes/cards/shared/info/UICardInformationController.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace CardInformationTests {

using Brevant::App::ClientData::UserCard;
using Brevant::Core::Manager::DataManager;
using Brevant::Scenes::Card::SceneCardLogic;
using CardTests::CardInformationFixture;
using CardTests::Low;
using CardTests::Middle;
using CardTests::Plain;
using CardTests::Top;
using CardTests::UICardInformationController;
using ViewType = Brevant::Scenes::Card::UICardInformationView::ViewType;

class UICardInformationTest : public CardInformationFixture {};

TEST_F(UICardInformationTest, OnePopupAtATimeTheRefusedOpenersCallbackNeverRuns) {
    int first = 0, second = 0;
    SceneCardLogic().OpenCardInfoOther(Top, [&first] { ++first; });
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(UICardInformationController::IsOpened());
    // The refused open is dropped, not queued: its callback stays at zero even after the first
    // popup has closed.
    SceneCardLogic().OpenCardInfoOther(Plain, [&second] { ++second; });
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<UICardInformationController>().size(), 1u);
    shown()->OnClickClose();
    Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(UICardInformationController::IsOpened());
    EXPECT_EQ(shown(), nullptr);

    SceneCardLogic().OpenCardInfoOther(Plain, [&second] { ++second; });
    ASSERT_NE(shown(), nullptr) << "at once after the close";
    EXPECT_EQ(text(shown()->view->textCardName), "カード91");
    // A scene change takes the popup with it.
    Engine::Destroy(shown()->GetSceneObject());
    Frames(1);
    EXPECT_FALSE(UICardInformationController::IsOpened());
    EXPECT_EQ(second, 0) << "only a close runs the end";

    // The flag is static and outlives this open, so it is put back before the next one. Otherwise
    // card 12345 would be refused because of the scene change, and the missing master row would go
    // untested.
    Brevant::UI::SceneChange::SetIsSceneChangeing(true);
    SceneCardLogic().OpenCardInfoOther(Plain, nullptr);
    EXPECT_EQ(shown(), nullptr) << "refused while a scene changes";
    Brevant::UI::SceneChange::SetIsSceneChangeing(false);
    SceneCardLogic().OpenCardInfoOther(12345, nullptr);
    EXPECT_EQ(shown(), nullptr) << "no master row, no popup";
}

TEST_F(UICardInformationTest, AnOwnedCardShowsItsOwnValuesASampleItsCapWithTheNote) {
    Brevant::Data::Record::Card::CardDataRecord record;
    record.userCardId = 5;
    record.cardMstId = Middle;
    record.level = 7;
    record.score = 321;
    DataManager::Instance().UserCards = {std::make_shared<UserCard>(record)};
    // The argument is the userCardId 5 of the record above, not a master id; the popup finds the
    // card in the player's list, which here holds that one entry.
    SceneCardLogic().OpenCardInfo(5, nullptr);
    ASSERT_NE(shown(), nullptr);
    const auto& own = *shown()->view;
    // The owned card shows its own level against the cap of its master row, 7 of 30. The sample of
    // the same card below shows the cap itself, 30 of 30, and turns the note on.
    EXPECT_EQ(text(own.textCardLevel), "Lv.7/30");
    EXPECT_EQ(text(own.textCardScore), "スコア 321");
    EXPECT_FALSE(active(own.objMaxComment));
    EXPECT_FALSE(active(own.objSwitching));
    EXPECT_EQ(text(own.textSkillDescription), "---");
    EXPECT_FALSE(active(own.objSpecialSkill)) << "no finishing skill";
    EXPECT_EQ(text(own.textCopyRight), "©Pastelia Partners");
    // The reference to the view is not used past this point, since the popup it belongs to goes
    // away with the close.
    shown()->OnClickClose();
    Frames(1);

    SceneCardLogic().OpenCardInfoOther(Middle, ViewType::Sample, nullptr, nullptr);
    ASSERT_NE(shown(), nullptr);
    const auto& sample = *shown()->view;
    EXPECT_EQ(text(sample.textCardLevel), "Lv.30/30");
    EXPECT_TRUE(active(sample.objMaxComment));
    EXPECT_FALSE(active(sample.objBtnLove));
    EXPECT_FALSE(active(sample.objSwitching));
    shown()->OnClickClose();
    Frames(1);

    SceneCardLogic().OpenCardInfoOther(Plain, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(text(shown()->view->textCardLevel), "Lv.1/10") << "the plain catalogue view";
    EXPECT_FALSE(shown()->view->textCopyRight->GetSceneObject()->ActiveSelf());
}

TEST_F(UICardInformationTest, ATopCardInTheBookStepsThroughItsThreeVersions) {
    SceneCardLogic().OpenCardInfoOther(Middle, ViewType::Collection, nullptr, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_FALSE(active(shown()->view->objSwitching)) << "a lower version has no switch";
    shown()->OnClickClose();
    Frames(1);

    SceneCardLogic().OpenCardInfoOther(Top, ViewType::Collection, nullptr, nullptr);
    ASSERT_NE(shown(), nullptr);
    auto& view = *shown()->view;
    EXPECT_TRUE(active(view.objSwitching));
    EXPECT_TRUE(active(view.objBtnLove));
    ASSERT_EQ(view.Versions().size(), 3u);
    std::vector<std::int64_t> seen;
    // The popup opens on Top, so the first tap wraps round to Low, the second reaches Middle and
    // the third returns to Top. The list of versions keeps its three entries throughout.
    for (int tap = 0; tap < 3; ++tap) {
        view.OnClickSwitchingButton();
        seen.push_back(view.Shown().cardData.CardMstId);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{Low, Middle, Top}));
    EXPECT_EQ(view.Versions().size(), 3u);
    EXPECT_EQ(text(view.textCardLevel), "Lv.40/40");
}

TEST_F(UICardInformationTest, TheOfflineBookRefusesAVersionWithoutItsPictures) {
    // The stored status picks the message: while the game still runs, it adds the advice to
    // download the pictures in the game's card book; once the game has ended, that advice is left
    // out.
    for (const auto& [ended, expected] : std::vector<std::pair<bool, std::string>>{
             {false, "画像データが不足しています\nゲーム内のカード図鑑より\n一括DLを行ってください"},
             {true, "画像データが不足しています"}}) {
        Brevant::App::ClientData::Prefs::AppliStatusCache status;
        status.isAppliStatusEnd = ended;
        // The status is stored before the popup opens, so it is already in place when the tap
        // looks for the pictures.
        Brevant::Core::Manager::KvsManager::Instance().SetData(status);
        SceneCardLogic().OpenCardInfoOther(Top, ViewType::TitleCollection, nullptr, nullptr);
        ASSERT_NE(shown(), nullptr);
        auto& view = *shown()->view;
        EXPECT_FALSE(active(view.objMember));
        EXPECT_FALSE(active(view.objBtnLove));
        view.OnClickSwitchingButton();
        EXPECT_EQ(view.Shown().cardData.CardMstId, Top) << "the shown card stays";
        // The place advances even when the version is refused, so it must not be read as the
        // position of the card on show.
        EXPECT_EQ(view.ShownPlace(), 1) << "the place has moved on";
        EXPECT_EQ(NetworkTests::OpenDialogTexts(), std::vector<std::string>{expected});
        // The dialogs are closed along with the popup, because the next round expects its own
        // message to be the only open one.
        for (auto* frame : NetworkTests::OpenDialogs()) {
            frame->Close();
        }
        shown()->OnClickClose();
        Frames(60);
    }
}

TEST_F(UICardInformationTest, ARegisteredSlotGoesIntoItsPositionAnEmptyAnswerChangesNone) {
    // Three slots, with the first taken by Plain; the other two have card id 0, which stands for
    // an empty slot here.
    auto slots = std::make_shared<UICardInformationController::FavoriteList>(3);
    (*slots)[0] = {1, Plain};
    SceneCardLogic().OpenCardInfoOther(Top, ViewType::Collection, nullptr, slots);
    ASSERT_NE(shown(), nullptr);
    // The popup keeps the caller's own list, not a copy, which is why the registrations below can
    // be read through slots.
    EXPECT_EQ(shown()->Favorites(), slots);
    shown()->TakeRegistered(2, {});
    EXPECT_EQ((*slots)[2].cardMstId, 0);
    // Positions count from zero, so 2 is the last slot. The favorite id 3 comes from the answer
    // and is unrelated to the position; slot 0 keeps its card.
    shown()->TakeRegistered(2, {{3, Top}});
    EXPECT_EQ((*slots)[2].favoriteId, 3);
    EXPECT_EQ((*slots)[2].cardMstId, Top);
    EXPECT_EQ((*slots)[0].cardMstId, Plain);
}

}  // namespace CardInformationTests
}  // namespace
