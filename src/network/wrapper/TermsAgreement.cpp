/*
 * Holds the login back until the terms version of the status document is agreed to. An older
 * client's agreement is converted first, then the stored version is compared, and only a mismatch
 * leads to the player being asked, with the rest of the login packed into the callback.
 */
#include "network/wrapper/TermsAgreement.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/prefs/TermsOfService.h"
#include "player/prefs/TermsOfServiceV2.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Core::Manager {
namespace {

using App::ClientData::Prefs::TermsOfService;
using App::ClientData::Prefs::TermsOfServiceV2;

}  // namespace

void TermsAgreement::Settle(const std::optional<Data::TypeMap::MaintenanceRes>& res,
                            const UpdateAgreement& OnUpdateAgreement, Action startLogin) {
    if (!res || !OnUpdateAgreement) {
        Extensions::ActionExtension::SafeCall(startLogin);
        return;
    }
    // Must precede both checks below: it creates the TermsOfServiceV2 key, without which a player
    // with an old agreement would be treated as one who never agreed and would miss the notice.
    carryOverLegacyAgreement();
    KvsManager& kvs = KvsManager::Instance();
    const std::string version = res->userPolicyVersion;
    if (kvs.SafeGetDataSync<TermsOfServiceV2>().IsAgreed(version)) {
        Extensions::ActionExtension::SafeCall(startLogin);
        return;
    }
    // Holds its own copy of the version, since it may run after Settle has returned and the
    // document is gone. The agreement is stored before the login starts.
    Action agreed = [version, startLogin = std::move(startLogin)] {
        TermsOfServiceV2 terms = KvsManager::Instance().SafeGetDataSync<TermsOfServiceV2>();
        terms.AgreedVersion = version;
        KvsManager::Instance().SetData(terms);
        Extensions::ActionExtension::SafeCall(startLogin);
    };
    if (kvs.HasKey<TermsOfServiceV2>()) {
        UI::UIPopupWebviewController::OpenNotificationDetail(
            NewTermsNoticeId, [OnUpdateAgreement, agreed] { OnUpdateAgreement(agreed); });
    } else {
        OnUpdateAgreement(std::move(agreed));
    }
}

void TermsAgreement::carryOverLegacyAgreement() {
    KvsManager& kvs = KvsManager::Instance();
    if (!kvs.HasKey<TermsOfService>()) {
        return;
    }
    TermsOfServiceV2 terms = kvs.SafeGetDataSync<TermsOfServiceV2>();
    terms.AgreedVersion = TermsOfService::LegacyVersion;
    // The new record is written before the old key is deleted, so a stop in between only repeats
    // this step. The deletion keeps later runs from setting a newer agreement back to
    // LegacyVersion.
    kvs.SetData(terms);
    kvs.DeleteKey<TermsOfService>();
}

}  // namespace Brevant::Core::Manager
