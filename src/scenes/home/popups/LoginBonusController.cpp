/*
 * Requests the day's login bonuses and turns the answer into a row of sheets. Run and DebugRun
 * start the request; its callbacks start the showSheets routine, which makes one sheet per
 * showable record through openSheet and waits for each to finish. A refused request skips the
 * routine and goes straight to end. Both ways meet in end, which destroys the holder and then
 * calls the caller's callback, so the controller serves one run and must not be used after it.
 */
#include "scenes/home/popups/LoginBonusController.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"
#include "services/calls/notice/LoginBonusService.h"

namespace Brevant::Scenes::Home {
namespace {

using Service = Data::Service::LoginBonus::LoginBonusService;
using Response = Data::TypeMap::LoginBonus::GetLoginBonusRes;

}  // namespace

LoginBonusController* LoginBonusController::Create() {
    return Engine::SceneObject::Create(ObjectName)->AddComponent<LoginBonusController>();
}

void LoginBonusController::Run(OnEnd onEnd) {
    // Both the answer's and the refusal's callback need onEnd, and moving it into one would leave
    // the other empty, so they share it.
    auto shared = std::make_shared<OnEnd>(std::move(onEnd));
    Service::GetLoginBonus(
        [self = Engine::Ref<LoginBonusController>(this), shared](const std::optional<Response>& answer) {
            // The reply may come after the holder was destroyed, for instance with its scene. The
            // run then stops without calling onEnd.
            if (!self) {
                return;
            }
            // A reply without a body falls back to the cached present count and an empty record
            // list, so the routine shows no sheet and goes directly to its end.
            const int presents = answer ? static_cast<int>(answer->getLoginBonus.presentData.presentDataCount)
                                        : Core::Manager::DataManager::Instance().PresentBoxCountCache;
            std::vector<Record> records = answer ? answer->getLoginBonus.loginBonusData : std::vector<Record>{};
            self->StartRoutine(showSheets(self, std::move(records), [shared, presents] {
                Extensions::ActionExtension::SafeCall(*shared, presents);
            }));
        },
        [self = Engine::Ref<LoginBonusController>(this), shared](const Solvane::Http::DorroResError&,
                                                                 const std::optional<Response>&) {
            if (!self) {
                return;
            }
            Engine::Log::Warning("The login bonus was refused: Home goes on without its sheets");
            const int presents = Core::Manager::DataManager::Instance().PresentBoxCountCache;
            self->end([shared, presents] { Extensions::ActionExtension::SafeCall(*shared, presents); });
        });
}

void LoginBonusController::DebugRun(std::function<void()> onEnd) {
    auto shared = std::make_shared<std::function<void()>>(std::move(onEnd));
    Record sample;
    sample.loginBonusMstId = 1;
    sample.serialNo = 2;
    // Used for success and refusal alike; the sample record is copied into it, so it does not
    // depend on this call's locals.
    const auto show = [self = Engine::Ref<LoginBonusController>(this), shared, sample] {
        if (self) {
            self->StartRoutine(showSheets(self, {sample}, *shared));
        }
    };
    Service::GetLoginBonus([show](const std::optional<Response>&) { show(); },
                           [show](const Solvane::Http::DorroResError&, const std::optional<Response>&) { show(); });
}

// A static routine taking its arguments by value: it is suspended while a sheet is open, so it
// must own the records, and it holds the controller through a Ref that can be tested after each
// wait.
Engine::Routine LoginBonusController::showSheets(Engine::Ref<LoginBonusController> self, std::vector<Record> records,
                                                 std::function<void()> onEnd) {
    for (const Record& record : records) {
        if (!self) {
            co_return;
        }
        // A serial number of zero or less has no day to show. With serials 3, 0 and 5, the sheets
        // for 3 and 5 are shown and the middle record is only logged.
        if (record.serialNo <= 0) {
            Engine::Log::Info("The login bonus " + std::to_string(record.loginBonusMstId) + " was given to its last day");
            continue;
        }
        ScrollableLoginBonusController* sheet = self->openSheet(record);
        // One record that cannot be shown does not stop those after it.
        if (!sheet) {
            continue;
        }
        co_yield sheet->Run(record);
    }
    // The holder may have gone during the last sheet, so it is tested once more; if gone, onEnd is
    // not called.
    if (self) {
        self->end(std::move(onEnd));
    }
}

ScrollableLoginBonusController* LoginBonusController::openSheet(const Record& record) {
    // The campaign's row is checked first, before any template is loaded or copied.
    if (!ScrollableLoginBonusController::CampaignOf(record.loginBonusMstId)) {
        Engine::Log::Warning("The login bonus " + std::to_string(record.loginBonusMstId) +
                             " has no master row: its sheet is left out");
        return nullptr;
    }
    const auto prefab = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ScrollableLoginBonusController::PrefabPath);
    if (!prefab) {
        Debug::LogError(std::string("LoginBonusController: no ") + ScrollableLoginBonusController::PrefabPath);
        return nullptr;
    }
    // Made under this object's transform, so a sheet still there when the holder is destroyed goes
    // with it.
    Engine::SceneObject* copy = prefab->Instantiate(GetTransform());
    auto* sheet = copy->GetComponent<ScrollableLoginBonusController>();
    if (!sheet || !sheet->view) {
        Engine::Destroy(copy);
        return nullptr;
    }
    return sheet;
}

// The holder goes with its last sheet; its end is heard after.
void LoginBonusController::end(std::function<void()> onEnd) {
    Engine::Destroy(GetSceneObject());
    // onEnd is this call's own parameter, not a field, so it does not depend on the destroyed
    // holder.
    Extensions::ActionExtension::SafeCall(onEnd);
}

}  // namespace Brevant::Scenes::Home
