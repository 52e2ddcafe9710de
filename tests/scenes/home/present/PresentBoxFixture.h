/*
 * Sets up the scene and data that the present box tests share. SetUp adds two asset sets and an
 * empty member list on top of the service fixture. open() then fetches a list through the real
 * service call, stores it in DataManager and opens the box on it, so a test starts from a built
 * page. The other helpers make present records, fill master tables, hold the clock and read the
 * rows on show. DataManager and the direction hook outlive a single test object, so SetUp and
 * TearDown reset what a test may leave in them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "scenes/home/shared/PresentBoxMainController.h"
#include "scenes/home/shared/present/PresentBoxTemplates.h"
#include "scenes/home/shared/present/ScrollListItemPresentBox.h"
#include "scenes/home/shared/present/UIDialogReceiveItem.h"
#include "services/ServiceFixture.h"
#include "services/calls/present/PresentBoxService.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "support/ScopedTimeZone.h"
#include "ui/common/CardFaceTemplate.h"
#include "ui/common/ItemIconTemplate.h"
#include "ui/widgets/CardBasePrefab.h"

namespace PresentBoxTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Present::PresentBoxService;
using Brevant::UI::PresentBox::PresentBoxMainController;
using Brevant::UI::PresentBox::PresentBoxTemplates;
using Brevant::UI::PresentBox::ScrollListItemPresentBox;
using Brevant::UI::PresentBox::UIDialogReceiveItem;

constexpr const char* ListPath = PresentBoxService::GetPresentData;
constexpr const char* HistoryPath = PresentBoxService::GetPresentHistoryData;

// The present box's set and the card face of the boot's common set, over the popup layer; dates are
// shown in Japan's time.
class PresentBoxFixture : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto* set = Engine::SceneObject::Create("PresentBoxAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = PresentBoxTemplates::Directory;
        set->Assets = PresentBoxTemplates::Set();
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {std::make_shared<Engine::Template>("CardBasePrefab", Brevant::UI::CardFaceTemplate::Build),
                          std::make_shared<Engine::Template>("ItemIcon", Brevant::UI::ItemIconTemplate::Build)};
        // DataManager is one shared instance, so members added by an earlier test are dropped
        // here.
        DataManager::Instance().SetMemberList(Brevant::App::ClientData::Members());
    }
    void TearDown() override {
        // A test may have set a hook that captures its own locals by reference; clearing it keeps
        // a later test from calling into a finished one.
        UIDialogReceiveItem::Direction() = nullptr;
        ServiceFixture::TearDown();
    }

    // As a data member it takes effect before SetUp runs and lasts until after TearDown, so both
    // run in Japan's time.
    TestSupport::ScopedTimeZone japan{"Asia/Tokyo"};

    // It returns a value, so gtest's fatal ASSERT macros cannot be used here; a caller that must
    // stop on a missing box asserts on the returned pointer. One list request is sent on the way,
    // which tests that count requests to ListPath have to include.
    PresentBoxMainController* open(Json receipt) {
        sample(ListPath, {{"with", {{"receipt", receipt}, {"recieptAllCount", receipt.size()}}}});
        const auto listed = run<Brevant::Data::TypeMap::Present::PresentBoxDataRes>([](auto ok, auto failed) {
            PresentBoxService::GetPresentBoxData(PresentBoxService::PresentSort::All,
                                                 PresentBoxService::PresentSort2::GetNew, ok, failed);
        });
        EXPECT_TRUE(listed.answer);
        // The box is opened on DataManager's present model, so the answer has to be stored there
        // first.
        DataManager::Instance().UpdateFromResponse(*listed.answer);
        auto* box = PresentBoxMainController::Open(DataManager::Instance().Present(), nullptr);
        EXPECT_NE(box, nullptr);
        // The list tells the box it is built once its parts run.
        Engine::Loop::StepFrames(3, 1.0f / 60.0f);
        return box;
    }
    // The server's now the fixture holds, 2026-12-01 12:00 UTC, in seconds from 1970.
    static constexpr std::int64_t HeldNow = 1796126400;
    // The server's clock held at HeldNow; nothing that waits on time may run after it.
    static void holdClock() {
        // Frozen first, so the server's time is set against a clock that no longer moves.
        Engine::MonotonicClock::FreezeForTests();
        Solvane::Http::Util::ServerTime::SetNow(
            Brevant::Common::Utility::DateUtil::UnixTimeToDateTime(static_cast<double>(HeldNow)));
    }
    // Made two hours before HeldNow, to be taken within 20 days of it.
    static Json present(std::int64_t id, std::int32_t type, std::int32_t object) {
        // Twenty days and one hour ahead: 1796126400 + 1728000 + 3600 = 1797858000. The extra hour
        // keeps the time left above twenty whole days at HeldNow.
        const std::int64_t limit = HeldNow + 20 * 86400 + 3600;
        // The comment holds a backslash and an n as two characters, not a line break; the row is
        // expected to show them as one.
        return {{"presentDataId", id}, {"objectId", object}, {"presentType", type}, {"num", 3},
                {"comment", "from\\nus"}, {"createdTime", HeldNow - 7200}, {"limitTime", limit}};
    }
    static std::vector<ScrollListItemPresentBox*> shownRows(PresentBoxMainController& box) {
        std::vector<ScrollListItemPresentBox*> shown;
        // The true argument brings in inactive rows too, so the check on ActiveSelf is what leaves
        // out rows kept but not on show.
        for (auto* row : box.view->commonUIList->GetSceneObject()->GetComponentsInChildren<ScrollListItemPresentBox>(true)) {
            if (row->GetSceneObject()->ActiveSelf()) {
                shown.push_back(row);
            }
        }
        return shown;
    }
    // The rows stored and the table expanded from them.
    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        table.Expand(nullptr);
        // Waits on the count instead of relying on Expand being done when it returns. More rows
        // than were stored are accepted, since the table may already hold others.
        ASSERT_TRUE(until([&table, &rows] { return table.GetCount() >= static_cast<std::int32_t>(rows.size()); }));
    }
    // Gold and hearts by name, and two cards.
    static void names() {
        using namespace Brevant::Data::TypeMap::MasterData;
        std::vector<ItemMst> items(2);
        items[0].itemMstId = 1;
        items[0].itemCategory = 1;
        items[0].itemName = "ゴールド";
        items[1].itemMstId = 2;
        items[1].itemCategory = 2;
        items[1].itemName = "ハート";
        fill(Brevant::Data::TypeMap::MasterData::ItemMasterTables::Current().items, items);
        std::vector<CardMst> cards(2);
        cards[0].cardMstId = 5001;
        cards[0].cardName = "はじまりの一枚";
        cards[1].cardMstId = 5002;
        cards[1].cardName = "ふたりの約束";
        fill(Brevant::Data::TypeMap::MasterData::CardMasterTables::Current().cards, cards);
    }
    // A null part counts as not active. A part under a hidden parent does too, which ActiveSelf
    // alone would miss.
    static bool active(const Engine::Component* part) { return part && part->GetSceneObject()->ActiveInHierarchy(); }
    // Hidden faces are counted as well, so a second face left behind inactive is noticed.
    static std::size_t faces(const ScrollListItemPresentBox& row) {
        return row.transCard->GetSceneObject()->GetComponentsInChildren<Brevant::UI::CardBasePrefab>(true).size();
    }
};

}  // namespace PresentBoxTests
