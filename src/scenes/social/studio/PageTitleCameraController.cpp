/*
 * Runs the camera page on members read from the device's key-value store instead of from a login.
 * Init sets aside the data manager's list, fills it from the store, hands the picker the members
 * whose files are present, then starts the camera. A picked id is looked up in that same list and
 * its model goes to the page view. OnDestroy puts the earlier list back, so the swap lasts only as
 * long as the page.
 */
#include "scenes/social/studio/PageTitleCameraController.h"

#include <unordered_map>
#include <utility>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/LoaderPaths.h"
#include "assets/loaders/catalog/CostumeImageTexture.h"
#include "assets/loaders/catalog/CostumeListImageTexture.h"
#include "assets/loaders/catalog/Sprawl3DObject.h"
#include "assets/loaders/catalog/SprawlPictTexture.h"
#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/social/studio/PageTitleCameraView.h"
#include "scenes/social/studio/StudioLeaveDialog.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Studio {
namespace {

bool titleCameraFileOnDevice(const std::string& folder, const std::string& format, std::int32_t id) {
    return Core::Manager::ResourceDownloadManager::IsAssetFileExists(
        PageTitleCameraController::GetAssetPath(folder, format, id));
}

}  // namespace

std::string PageTitleCameraController::GetAssetPath(const std::string& folder, const std::string& nameFormat,
                                                     std::int32_t id) {
    return Core::Manager::LoaderPaths::DownloadName(folder, Solvane::CompositeFormat::Format(nameFormat, id));
}

bool PageTitleCameraController::CheckDownloadedFile(const Data::TypeMap::MasterData::MemberMst& member) {
    using namespace Core::Manager;
    // The costume pictures are looked up by costume id, the member picture and the 3D model by
    // member id. The first missing file ends the check with false.
    return titleCameraFileOnDevice(CostumeListImageTexture::DirectoryName(), CostumeListImageTexture::AssetNameFormat(),
                                   member.costumeMstId) &&
           titleCameraFileOnDevice(CostumeImageTexture::DirectoryName(), CostumeImageTexture::AssetNameFormat(),
                                   member.costumeMstId) &&
           titleCameraFileOnDevice(SprawlPictTexture::DirectoryName(), SprawlPictTexture::AssetNameFormat(),
                                   member.memberMstId) &&
           titleCameraFileOnDevice(Sprawl3DObject::DirectoryName(), Sprawl3DObject::AssetNameFormat(),
                                   member.memberMstId);
}

void PageTitleCameraController::createServerMemberData() {
    const auto stored =
        Core::Manager::KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::ServerMemberDataListCache>();
    // With nothing stored the data manager keeps the list it has, which is why Init empties it
    // beforehand.
    if (stored.list.empty()) {
        return;
    }
    std::vector<App::ClientData::Members::ServerMemberData> records;
    records.reserve(stored.list.size());
    for (const auto& entry : stored.list) {
        App::ClientData::Members::ServerMemberData record;
        record.memberId = entry.memberId;
        record.memberLevel = entry.memberLevel;
        record.memberLimitBreak = entry.memberLimitBreak;
        record.experience = entry.experience;
        record.limitLevel = entry.limitLevel;
        record.nextExperience = entry.nextExperience;
        record.skillActiveLevel = entry.skillActiveLevel;
        record.skillActiveExperience = entry.skillActiveExperience;
        record.skillActiveComa = entry.skillActiveComa;
        record.isNew = entry.isNew;
        records.push_back(std::move(record));
    }
    // The whole list is replaced, not merged, so members absent from the store are gone from the
    // data manager after this.
    Core::Manager::DataManager::Instance().SetMemberList(App::ClientData::Members(records));
}

std::vector<TitleCameraMemberListPrefab::ClassData> PageTitleCameraController::makeMemberList() {
    using Data::TypeMap::MasterData::MemberMst;
    std::unordered_map<std::int32_t, const MemberMst*> byId;
    for (const MemberMst* row : Data::TypeMap::MasterData::MemberMasterTables::Current().members.GetAllList()) {
        // try_emplace keeps the first row when an id occurs twice.
        byId.try_emplace(row->memberMstId, row);
    }
    std::vector<TitleCameraMemberListPrefab::ClassData> entries;
    for (const auto& member : Core::Manager::DataManager::Instance().MemberList().List()) {
        const auto found = byId.find(member->MemberId());
        // A member without a master row is left out, since its costume id and so its file names
        // come from that row.
        if (found != byId.end() && CheckDownloadedFile(*found->second)) {
            entries.push_back({found->second->memberMstId, found->second->costumeMstId});
        }
    }
    return entries;
}

void PageTitleCameraController::Init() {
    PageBaseController::Init();
    if (const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
        popups->SetActiveTouchEffect(false);
    }
    // What the data manager held comes back when the page goes: nothing before a login.
    membersBefore = std::move(Core::Manager::DataManager::Instance().MemberList());
    // Without this step an empty store would leave the moved-from list in place. It must follow
    // the move above, or the earlier members would be lost.
    Core::Manager::DataManager::Instance().SetMemberList(App::ClientData::Members());
    // Tells OnDestroy that membersBefore holds a real list to give back.
    started = true;
    createServerMemberData();
    if (memberView) {
        const Engine::Ref<PageTitleCameraController> self(this);
        // The list must be built after createServerMemberData, because it is drawn from the data
        // manager's members.
        memberView->SetUI(makeMemberList(), [self](std::int32_t memberId) {
            if (self) {
                self->OnClickMember(memberId);
            }
        });
    }
    if (pageView) {
        pageView->OnClickToCamera();
    }
}

void PageTitleCameraController::OnClickMember(std::int32_t memberId) {
    const App::ClientData::Member* member = Core::Manager::DataManager::Instance().MemberList().FindById(memberId);
    // An id that is not in the present list is ignored.
    if (member && pageView) {
        pageView->SetUIMemberModel(*member);
    }
}

void PageTitleCameraController::OnClickHelp() {
    Core::Manager::DataManager::Instance().Tutorial().OpenTutorialDialog(App::ClientData::TutorialPopup::TutorialCamera,
                                                                          false, nullptr);
}

void PageTitleCameraController::onBackKey() {
    // Back first closes a popup in front and stops there; only a press with none to close opens
    // the leave dialog. While isBack is set, further presses do nothing.
    if (isBack || StudioLeaveDialog::CloseFrontPopup()) {
        return;
    }
    // Set before the dialog opens, so a second press cannot stack another one; the callback clears
    // it and Back works again.
    isBack = true;
    StudioLeaveDialog::Open(LeaveText, Core::Scene::SceneSwitch::SceneLevel::Title,
                            [self = Engine::Ref<PageTitleCameraController>(this)] {
                                if (self) {
                                    self->isBack = false;
                                }
                            });
}

void PageTitleCameraController::OnDestroy() {
    // If Init never ran, membersBefore is still empty, and giving it back would wipe the data
    // manager's members.
    if (started) {
        Core::Manager::DataManager::Instance().SetMemberList(std::move(membersBefore));
    }
    PageBaseController::OnDestroy();
}

}  // namespace Brevant::Scenes::Studio
