#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "player/Members.h"
#include "scenes/social/studio/PageMainSceneCharaView.h"
#include "scenes/social/studio/TitleCameraMemberListPrefab.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Scenes::Studio {

class PageTitleCameraView;

// The studio before login: the members the device stored at the last team load, those of them whose
// studio files are on the device offered in the picker, and nothing sent to the server. The data
// manager's members are the stored ones while the page lives and what they were before once it goes.
class PageTitleCameraController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, PageMainSceneCharaView> {
public:
    static constexpr const char* LeaveText = "タイトルへ戻ると現在の画面は破棄されます\nそれでもよろしいですか？";

    void Init() override;
    // Makes the stored member list the data manager's members; an empty list changes nothing.
    static void createServerMemberData();
    // The picker's entries: the data manager's members with a master row and all four studio files.
    static std::vector<TitleCameraMemberListPrefab::ClassData> makeMemberList();
    // The member's costume list picture, costume picture, member picture and 3D model are on the device.
    static bool CheckDownloadedFile(const Data::TypeMap::MasterData::MemberMst& member);
    // "<folder>/<scrambled name of the format applied to the id, with .dat>".
    static std::string GetAssetPath(const std::string& folder, const std::string& nameFormat, std::int32_t id);

    void OnClickMember(std::int32_t memberId);
    void OnClickBack() { onBackKey(); }
    void OnClickHelp();
    void openMemberInfoMust(std::int32_t) {}
    void showCameraModeOpened() {}

    bool IsBack() const { return isBack; }

    Engine::Ref<PageTitleCameraView> memberView;

protected:
    void onBackKey() override;
    void OnDestroy() override;

private:
    bool isBack = false;
    bool started = false;
    // The data manager's members from before the page, given back when it goes.
    App::ClientData::Members membersBefore;
};

}  // namespace Brevant::Scenes::Studio
