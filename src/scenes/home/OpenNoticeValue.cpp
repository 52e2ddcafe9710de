/*
 * Keeps a stored queue of opening notices and plays it back as a routine of dialogs. ApiOpenNotice
 * rebuilds the queue from the server's list and stores it; OpenNotice takes it from the front,
 * waiting for the picture and then for the dialog to close. Ids and picture names lie in two lists
 * that must stay equal in length and order, so both are pushed and popped together. DataManager's
 * own OpenNoticeList remembers what was shown across calls in the same run.
 */
#include "scenes/home/OpenNoticeValue.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/OpenNoticeTexture.h"
#include "engine/core/Log.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "player/DataManager.h"
#include "storage/kvs/KvsManager.h"
#include "ui/dialogs/UIDialogOpenNotice.h"

namespace Brevant {
namespace {

using Solvane::DateTime;
using Solvane::DateTimeKind;

// Has no zone in it, so the text is written from universal time and marked Utc again when it is
// read.
constexpr std::string_view kTimeFormat = "yyyy-MM-ddTHH:mm:ss.fffffff";

// The calendar day of an instant in the game's time zone, the one the server's days follow.
DateTime gameDay(DateTime instant) {
    using Common::Utility::DateUtil;
    // With a difference of nine hours, 15:00 universal on the 1st becomes 00:00 on the 2nd,
    // already the next game day.
    const Solvane::TimeSpan zone = DateUtil::japanTimeEpochStart - DateUtil::universalTimeEpochStart;
    return DateTime::SpecifyKind(instant.ToUniversalTime(), DateTimeKind::Utc).Add(zone).Date();
}

void loadPicture(const std::string& assetName, std::function<void(bool)> onLoad) {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    Core::Manager::OpenNoticeTexture* loader = assets ? assets->OpenNoticeTexture() : nullptr;
    if (!loader) {
        Extensions::ActionExtension::SafeCall(onLoad, false);
        return;
    }
    loader->LoadSprite(assetName, [onLoad = std::move(onLoad)](const std::shared_ptr<Engine::Sprite>& sprite) {
        Extensions::ActionExtension::SafeCall(onLoad, sprite != nullptr);
    });
}

// What the showing routine waits on: the picture loader's answer and the dialog's close.
struct Showing {
    // 0 while no dialog is open.
    std::int32_t shownId = 0;
    bool answered = false;
    bool loaded = false;
};

}  // namespace

OpenNoticeValue OpenNoticeValue::GetOpenNoticeValue() {
    return Core::Manager::KvsManager::Instance().SafeGetDataSync<OpenNoticeValue>();
}

void OpenNoticeValue::SetOpenNoticeValue(OpenNoticeValue& value) {
    Core::Manager::KvsManager::Instance().SetData(value);
}

bool OpenNoticeValue::isSameGameDay(DateTime now) const {
    const std::optional<DateTime> stored = DateTime::TryParseExact(GetOpenNoticeTime, kTimeFormat);
    // Text that does not parse counts as another day, so the hidden notices come back.
    return stored && gameDay(DateTime::SpecifyKind(*stored, DateTimeKind::Utc)) == gameDay(now);
}

void OpenNoticeValue::ApiOpenNotice(const std::vector<Notice>& popupNotices) {
    const DateTime now = Solvane::Http::Util::ServerTime::Now();
    if (!isSameGameDay(now)) {
        SkipNoticeList.clear();
    }
    // After the day check, which still needs the former time.
    GetOpenNoticeTime = now.ToUniversalTime().ToString(kTimeFormat);
    OpenNoticeList.clear();
    OpenNoticeAssetList.clear();
    std::vector<Notice> notices = popupNotices;
    // Stable, so notices of equal priority keep the server's order.
    std::stable_sort(notices.begin(), notices.end(),
                     [](const Notice& a, const Notice& b) { return a.priority > b.priority; });
    for (const Notice& notice : notices) {
        if (std::find(SkipNoticeList.begin(), SkipNoticeList.end(), notice.noticeId) != SkipNoticeList.end()) {
            continue;
        }
        if (notice.assetBundleName.empty()) {
            Engine::Log::Warning("empty asset : noticeId =>" + std::to_string(notice.noticeId));
            continue;
        }
        OpenNoticeList.push_back(notice.noticeId);
        OpenNoticeAssetList.push_back(notice.assetBundleName);
        loadPicture(notice.assetBundleName, nullptr);
    }
    SetOpenNoticeValue(*this);
}

void OpenNoticeValue::popHead() {
    OpenNoticeList.erase(OpenNoticeList.begin());
    OpenNoticeAssetList.erase(OpenNoticeAssetList.begin());
}

Engine::Routine OpenNoticeValue::OpenNotice(std::shared_ptr<OpenNoticeValue> value, std::function<void()> onFinish) {
    auto showing = std::make_shared<Showing>();
    auto& shownInRun = Core::Manager::DataManager::Instance().OpenNoticeList;
    // The two queues go together; a stored pair of another length is cut to the shorter.
    const std::size_t paired = std::min(value->OpenNoticeList.size(), value->OpenNoticeAssetList.size());
    value->OpenNoticeList.resize(paired);
    value->OpenNoticeAssetList.resize(paired);
    while (!value->OpenNoticeList.empty()) {
        const std::int32_t head = value->OpenNoticeList.front();
        // This notice's dialog is open: wait a frame at a time until closed removes it from the
        // front.
        if (showing->shownId == head) {
            co_yield nullptr;
            continue;
        }
        const std::string picture = value->OpenNoticeAssetList.front();
        // Cleared before the call, because the answer may come before loadPicture returns, as it
        // does without a loader.
        showing->answered = false;
        loadPicture(picture, [showing](bool loaded) {
            showing->loaded = loaded;
            showing->answered = true;
        });
        while (!showing->answered) {
            co_yield nullptr;
        }
        if (!showing->loaded) {
            Engine::Log::Error(std::string(StoredKey) + ":画像読み込みに失敗 => " + picture);
            value->popHead();
            continue;
        }
        // Shown earlier in this run: passed over, and the next one still gets its turn.
        if (std::find(shownInRun.begin(), shownInRun.end(), head) != shownInRun.end()) {
            value->popHead();
            SetOpenNoticeValue(*value);
            continue;
        }
        // Noted before the dialog opens, so one that fails to open counts as shown too.
        shownInRun.push_back(head);
        showing->shownId = head;
        // shownId goes back to 0 last, as the hide branch reads it; a second entry with the same
        // id is then dropped by the run check instead of being waited on.
        const auto closed = [value, showing](bool hide) {
            if (hide) {
                value->SkipNoticeList.push_back(showing->shownId);
            }
            value->popHead();
            SetOpenNoticeValue(*value);
            showing->shownId = 0;
        };
        // A dialog that did not open is treated as closed without hiding; the head would otherwise
        // stay and the loop wait on it.
        if (!UI::UIDialogOpenNotice::Open(picture, closed)) {
            closed(false);
        }
    }
    Extensions::ActionExtension::SafeCall(onFinish);
}

}  // namespace Brevant
