#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "scenes/social/studio/PageMainSceneCharaView.h"
#include "storage/master/CardMasters.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Scenes::TeamEdit {
class UIUnitEditModel;
namespace MemberScrollList {
class UIMemberScrollListController;
}
}  // namespace Brevant::Scenes::TeamEdit

namespace Brevant::Data::TypeMap::CollectionBook {
struct CollectionBookDataRes;
}

namespace Brevant::Scenes::Studio {

// The photo studio's page: the collection book refreshed into the device's cache, the owned members'
// list whose choice places a model, the camera start, the first visit's introduction, the leave dialog,
// the help, and the download of the title camera's files ahead of time.
class PageMainSceneCharaController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, PageMainSceneCharaView> {
public:
    static constexpr const char* LeaveKey = "SceneChara_0006";
    static constexpr const char* NothingToDownloadText = "ダウンロードするリソースはありません";
    static constexpr const char* DownloadDoneText = "ダウンロードが完了しました";

    void Init() override;
    void onCollectionBookServiceComplete();
    void onClickMember(std::int32_t memberId);
    void openMemberInfoMust(std::int32_t) {}
    void OnClickBack() { onBackKey(); }
    void OnClickHelp();
    void OnClickDL();
    void showCameraModeOpened();

    bool IsBack() const { return isBack; }
    // The files the last press of the download button found missing.
    const std::vector<Data::TypeMap::MasterData::MemberMst>& LoadMemberList() const { return loadMemberList; }
    const std::vector<Data::TypeMap::MasterData::CardMst>& LoadSpecialSkillCardList() const {
        return loadSpecialSkillCardList;
    }

    Engine::Ref<TeamEdit::MemberScrollList::UIMemberScrollListController> listController;

protected:
    void onBackKey() override;

private:
    void storeCollectionBook(const Data::TypeMap::CollectionBook::CollectionBookDataRes& answer);
    void startDownload();
    void loadMembers();
    void loadSmallCards();
    void loadCardStands();
    void finishDownload();

    std::vector<Data::TypeMap::MasterData::MemberMst> loadMemberList;
    std::vector<Data::TypeMap::MasterData::CardMst> loadSpecialSkillCardList;
    bool isBack = false;
    std::shared_ptr<TeamEdit::UIUnitEditModel> editModel;
};

}  // namespace Brevant::Scenes::Studio
