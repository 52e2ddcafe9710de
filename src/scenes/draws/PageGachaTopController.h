#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"
#include "scenes/draws/shared/banner/GachaBannerManager.h"
#include "services/gacha/GachaMessages.h"

namespace Brevant::Scenes::Gacha {

// The member draw screen's top page: the open draws as banners, and the members and featured entries
// of the list they came in, which a draw opened from a banner takes its own of.
class PageGachaTopController : public Engine::Component {
public:
    using OpenList = Data::Record::Gacha::GachaGetGachaOpenListDataRecord;
    using ListRecord = Data::Record::Gacha::GachaListDataRecord;
    using MemberRecord = Data::Record::Gacha::MemberListDataRecord;
    using InformationRecord = Data::Record::Gacha::InformationListDataRecord;
    // A banner's press: the draw and the time its list was fetched.
    using OnClickGacha = std::function<void(const ListRecord&, std::int32_t)>;

    void Inittialize(const OpenList& list, OnClickGacha onClick);
    // A fresh list: its time, members and featured entries, and its banners rebuilt.
    void UpdateView(const OpenList& list);
    std::vector<MemberRecord> CreateMemberList(std::int32_t gachaId) const;
    std::vector<InformationRecord> CreateInformationList(std::int32_t gachaId) const;
    // Whether the list on show was fetched on another day than `now`.
    bool IsDateChanged(Solvane::DateTime now) const;
    std::int32_t GetGachaListTime() const { return getGachaListTime; }

    Engine::Ref<GachaBannerManager> bannerManager;

private:
    void take(const OpenList& list);

    OnClickGacha onClickGacha;
    std::int32_t getGachaListTime = 0;
    std::vector<MemberRecord> memberList;
    std::vector<InformationRecord> informationList;
};

}  // namespace Brevant::Scenes::Gacha
