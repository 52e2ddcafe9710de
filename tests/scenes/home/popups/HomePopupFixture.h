#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/ServerTime.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/home/HomeSceneFixture.h"
#include "storage/master/MasterDBManager.h"
#include "storage/records/LocalDBManager.h"
#include "ui/common/ItemIconTemplate.h"

namespace HomePopupTests {

using namespace ::HomeTests;

// Home visited with nothing due, so that its popups open from Home's own set over its popup layer, with
// the item icon of the boot's common set.
class HomePopupFixture : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {std::make_shared<Engine::Template>("ItemIcon", Brevant::UI::ItemIconTemplate::Build)};
        common->EnableDontDestroyFlag();
        home = visitedHome();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(until([this] { return home->IsChainEnded(); }));
    }

    // The rows stored and the table expanded from them, in place of what it held.
    template <class Table, class Row>
    static void fill(std::vector<Row> rows) {
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
        auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<Table>();
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table, &rows] { return table.GetCount() >= static_cast<std::int32_t>(rows.size()); }));
    }

    // The server's clock held at the fixture's now, for the tests of the bounds of a window; nothing
    // that waits on time may run after it.
    static void holdClock() {
        Engine::MonotonicClock::FreezeForTests();
        Solvane::Http::Util::ServerTime::SetNow(now);
    }
    template <class T>
    static std::vector<T*> all() {
        return Engine::SceneObject::FindComponentsOfType<T>();
    }

    SceneHomeController* home = nullptr;
};

}  // namespace HomePopupTests
