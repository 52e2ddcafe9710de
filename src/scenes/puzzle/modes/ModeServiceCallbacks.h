#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/modes/GameModeConductorImpl.h"
#include "scenes/puzzle/modes/EndRequestLog.h"
#include "services/calls/game/GameService.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::Puzzle {

// The game service's calls as every conductor makes them, with its callbacks in the form the conductors
// hand to the scene: every answer reaches exactly one of the scene's callbacks, a refused encore once
// the player has closed the dialog that tells it.
class ModeServiceCallbacks {
public:
    using Service = Data::Service::Game::GameService;
    using GameEncoreRes = Service::GameEncoreRes;
    template <class Response>
    using OnSuccess = Service::OnSuccess<Response>;
    template <class Response>
    using OnError = Service::OnError<Response>;

    // The error text of the dialog that tells the player an encore was refused.
    static constexpr const char* EncoreRefusedText = "error: ";

    // The encore bought through the service's `buy`, which takes the mode's ids before the answers.
    template <class Buy, class... Ids>
    static void BuyEncore(Buy buy, GameModeConductorImpl::OnEncore onExecute, std::function<void()> onCancel,
                          std::function<void()> onError, Ids... ids) {
        Encore callbacks = ForEncore(std::move(onExecute), std::move(onCancel), std::move(onError));
        buy(ids..., std::move(callbacks.granted), std::move(callbacks.refused), std::move(callbacks.failed));
    }

    // The end request kept as sent (`EndRequestLog`) and sent through the service's `send`; its answer's
    // result parameter is taken out by parameterOf (a pointer, null when the answer lacks it) and turned
    // into the result record by the conductor; a refused or empty end reaches onFailure.
    template <class Response, class Send, class Request, class ParameterOf>
    static void SendResult(Send send, Request request, const GameModeConductorImpl& conductor,
                           ParameterOf parameterOf, GameModeConductorImpl::OnResult onSuccess,
                           GameModeConductorImpl::OnFailure onFailure) {
        auto [answered, failed] =
            ForResult<Response>(conductor, parameterOf, std::move(onSuccess), std::move(onFailure));
        send(EndRequestLog::Sent(std::move(request)), std::move(answered), std::move(failed));
    }

private:
    struct Encore {
        OnSuccess<GameEncoreRes> granted;
        OnSuccess<GameEncoreRes> refused;
        OnError<GameEncoreRes> failed;
    };

    static Encore ForEncore(GameModeConductorImpl::OnEncore onExecute, std::function<void()> onCancel,
                            std::function<void()> onError) {
        using Extensions::ActionExtension;
        return {.granted =
                    [onExecute = std::move(onExecute), onError](const std::optional<GameEncoreRes>& answer) {
                        if (answer) {
                            ActionExtension::SafeCall(onExecute, *answer);
                        } else {
                            ActionExtension::SafeCall(onError);
                        }
                    },
                .refused =
                    [onCancel = std::move(onCancel)](const std::optional<GameEncoreRes>&) {
                        UI::UIDialogOk::Open(EncoreRefusedText,
                                             [onCancel] { ActionExtension::SafeCall(onCancel); });
                    },
                .failed = [onError](const auto&, const std::optional<GameEncoreRes>&) {
                    ActionExtension::SafeCall(onError);
                }};
    }

    template <class Response, class ParameterOf>
    static std::pair<OnSuccess<Response>, OnError<Response>> ForResult(const GameModeConductorImpl& conductor,
                                                                       ParameterOf parameterOf,
                                                                       GameModeConductorImpl::OnResult onSuccess,
                                                                       GameModeConductorImpl::OnFailure onFailure) {
        using Extensions::ActionExtension;
        auto answered = [&conductor, parameterOf, onSuccess = std::move(onSuccess),
                         onFailure](const std::optional<Response>& answer) {
            const auto* parameter = answer ? parameterOf(*answer) : nullptr;
            if (!parameter) {
                ActionExtension::SafeCall(onFailure);
                return;
            }
            GameModeConductorImpl::Reply reply = *parameter;
            auto result = conductor.createResultData(reply);
            ActionExtension::SafeCall(onSuccess, reply, std::move(result));
        };
        auto failed = [onFailure = std::move(onFailure)](const auto&, const std::optional<Response>&) {
            ActionExtension::SafeCall(onFailure);
        };
        return {std::move(answered), std::move(failed)};
    }
};

}  // namespace Brevant::Scenes::Puzzle
