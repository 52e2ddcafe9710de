#pragma once

#include <cstdint>

#include "foundation/defines/GameDefine.h"
#include "services/calls/ServicePost.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Data::Service::CardGacha {

// Plays one button of a card draw, stamped, with the list's stamp and the master data version. The
// answer's draw holds the new state of that one button; an answer whose draw holds no cost record or
// more than one cannot be matched to the button and ends in onError with the client's error. A play
// the player gives up in the retry dialog ends in onError with an empty error and no answer.
class CardGachaPlayGachaService {
public:
    static constexpr const char* UrlPlayGacha = "/api/card_gacha/play_card_gacha";

    static void PlayGacha(std::int32_t id, Define::GameDefine::GachaType type, std::int32_t cardCount,
                          std::int32_t getListTime,
                          ServicePost::OnSuccess<TypeMap::CardGacha::CardGachaPlayGachaDataRes> onSuccess,
                          ServicePost::OnError<TypeMap::CardGacha::CardGachaPlayGachaDataRes> onError);
};

}  // namespace Brevant::Data::Service::CardGacha
