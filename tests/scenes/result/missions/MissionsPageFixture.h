/*
 * Gives the tests of the result's missions pages their common ground: page templates in the scene,
 * master rows, and recorders for what is shared. SetUp installs the templates, so a page can be
 * made as soon as it has run, while the other helpers are called by the tests that need them.
 * Master data goes through fill(), which writes rows to the local database, has the table load
 * them and waits until they have arrived, so the caller can use the table straight after.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/base/CoroutineManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "platform/attribution/AttributionService.h"
#include "platform/share/ShareSheet.h"
#include "player/missions/SecretMission.h"
#include "scenes/result/ResultPageTemplates.h"
#include "scenes/result/ResultSceneFixture.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace ResultSceneTests {

// The result pages' templates where the result scene keeps them, and master rows put in place.
class MissionsPageFixture : public ResultSceneFixture {
protected:
    using ItemMst = Brevant::Data::TypeMap::MasterData::ItemMst;
    using RewardMst = Brevant::Data::TypeMap::MasterData::RewardMst;

    void SetUp() override {
        ResultSceneFixture::SetUp();
        using Templates = Brevant::Scenes::GameResult::ResultPageTemplates;
        auto* set = Engine::SceneObject::Create("ResultAssets")
                        ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = Templates::PagesDirectory;
        set->Assets = Templates::Pages();
    }
    // A share sheet and an attribution service that keep what they were handed, and the routine host
    // that screen captures run on.
    void installSharing() {
        Engine::SceneObject::Create("Root")->AddComponent<Brevant::Core::Manager::CoroutineManager>();
        sheet = std::make_shared<Platform::LocalShareSheet>();
        Platform::ShareSheet::Install(sheet);
        attribution = std::make_shared<Platform::LocalAttributionService>();
        Platform::AttributionService::Install(attribution);
    }

    // Both are null until installSharing has run. The installed services are these same objects,
    // so what a page hands over can be read back here.
    std::shared_ptr<Platform::LocalShareSheet> sheet;
    std::shared_ptr<Platform::LocalAttributionService> attribution;
    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        using Brevant::Core::Manager::LocalDBManager;
        // Loading is not immediate, hence the wait on the count. The count has to match exactly,
        // so each row needs a key of its own: under OrReplace two rows with one key end up as one.
        // A failed ASSERT_TRUE leaves this function only, and the caller goes on.
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::OrReplace, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }
    template <class Table>
    static Table& master() {
        return Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
    }
    // Reward lines, each of one item, with their items named "Item <id>".
    static void fillRewards(const std::vector<RewardMst>& lines) {
        std::vector<ItemMst> items;
        for (const RewardMst& line : lines) {
            ItemMst item;
            item.itemMstId = line.itemMstId;
            item.itemName = "Item " + std::to_string(line.itemMstId);
            // Several lines may give the same item, but the item gets one row: lines for items
            // 801, 802 and 801 make three reward rows and two items. A repeated item would leave
            // the table short of the count that fill() waits for.
            if (std::none_of(items.begin(), items.end(),
                             [&](const ItemMst& each) { return each.itemMstId == item.itemMstId; })) {
                items.push_back(item);
            }
        }
        fill(master<Brevant::Data::TypeMap::MasterData::RewardMstTable>(), lines);
        fill(master<Brevant::Data::TypeMap::MasterData::ItemMstTable>(), items);
    }
    // The key belongs to one line and must differ between lines, while rewardId is shared by the
    // lines of one reward: keys 1 and 3 can both be part of reward 77.
    static RewardMst rewardLine(std::int32_t key, std::int32_t rewardId, std::int32_t itemId,
                                std::int32_t num) {
        RewardMst line;
        line.primaryKey = key;
        line.rewardId = rewardId;
        line.itemMstId = itemId;
        line.num = num;
        return line;
    }
    // Opened secret missions of the stage, known to the store, each opened by three plays.
    static void openSecretMissions(std::int32_t stageId, const std::vector<std::int32_t>& ids) {
        namespace Master = Brevant::Data::TypeMap::MasterData;
        std::vector<Master::MissionSecretMst> rows;
        std::vector<Brevant::App::ClientData::Mission::SecretMission::ServerRecord> records;
        for (std::int32_t id : ids) {
            Master::MissionSecretMst row;
            // The id serves both as the row's key and as its mission id. The server record repeats
            // the stage and mission ids so that it speaks of the same mission as the row.
            row.missionSecretMstId = id;
            row.stageId = stageId;
            row.missionId = id;
            row.actionTarget = R"({"value":{"score":10}})";
            row.releaseSecretAction = R"({"value":{"playCount":3}})";
            rows.push_back(row);
            records.push_back({.stageId = stageId, .missionId = id, .isOpen = 1});
        }
        fill(Master::MissionMasterTables::Current().secretMissions, rows);
        DataManager::Instance().GetMissions().SetServerSecretMission(records);
    }
    // A missing widget reads as empty text, so a comparison fails instead of crashing.
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) {
        return widget ? widget->Text() : "";
    }
    // Press and release each get a frame of their own, so the press is seen before it ends. A tap
    // therefore costs two frames, which counts in a test that measures time in frames.
    static void tap() {
        Engine::Input::InjectTouchDown(0, 10.0f, 10.0f);
        Frames(1);
        Engine::Input::InjectTouchUp(0, 10.0f, 10.0f);
        Frames(1);
    }
};

}  // namespace ResultSceneTests
