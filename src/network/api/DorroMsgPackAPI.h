#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/thread/BackgroundThread.h"
#include "engine/thread/ThreadPool.h"
#include "engine/web/WebRequest.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "network/api/DorroAPI.h"
#include "network/api/DorroMsgPackCodec.h"
#include "network/api/RequestEncoder.h"
#include "network/http/PostConnection.h"

namespace Solvane::Http {

// A call whose bodies are encrypted MessagePack containers, posted through a PostConnection. The body
// is made and signed on the main thread; the answer is decrypted and unpacked on the engine's thread
// pool and handed back through the main-thread queue.
template <class reqT, class resT>
class DorroMsgPackAPI : public DorroAPI<reqT, resT> {
public:
    using HeaderTable = IDorroAPI::HeaderTable;

    IDorroAPI::ProgressHandler OnProgress;
    // Transfer failures, and sends that could not be encoded.
    IDorroAPI::ErrorHandler OnError;
    IDorroAPI::SignHandler OnSign;

    DorroMsgPackAPI(std::string url, std::optional<reqT> payload, HeaderTable requestHeader,
                    std::string method)
        : DorroAPI<reqT, resT>(std::move(url), std::move(payload), std::move(requestHeader),
                               std::move(method)) {}

protected:
    using typename DorroAPI<reqT, resT>::ConnectionReady;
    using typename DorroAPI<reqT, resT>::Decoded;

    void createConnection(std::uint64_t send, ConnectionReady ready) override {
        auto self = std::static_pointer_cast<DorroMsgPackAPI>(this->shared_from_this());
        if (Engine::BackgroundThread::IsCurrent()) {
            Common::SolvaneCoroutine::RunInMainThread(
                [self, send, ready = std::move(ready)] { self->createConnection(send, ready); });
            return;
        }
        auto encoder = std::make_shared<RequestEncoder<reqT, resT>>(self, OnSign, encodedBody_);
        Common::SolvaneCoroutine::Process(
            RequestEncoder<reqT, resT>::Encode(encoder),
            [self, encoder, send, ready = std::move(ready)] { self->encoded(*encoder, send, ready); });
    }

    void decodeResponse(const std::shared_ptr<Engine::WebRequest>& request, Decoded next) override {
        // The request is disposed one frame after it ended; the worker reads its own copy of the body.
        auto work = [url = request->Url(), body = request->Body(), next = std::move(next)]() mutable {
            auto decoded = DorroMsgPackCodec::DecodeResponse<resT>(url, body);
            std::shared_ptr<DorroResContainer<resT>> container;
            if (decoded.container) {
                container = std::make_shared<DorroResContainer<resT>>(std::move(*decoded.container));
            }
            // The continuation holds the call: it goes to the main thread whole, so the call is never
            // released on a worker.
            Common::SolvaneCoroutine::RunInMainThread([next = std::move(next),
                                                       container = std::move(container),
                                                       failure = std::move(decoded.failure)]() mutable {
                next(std::move(container), std::move(failure));
            });
        };
        if (!Engine::ThreadPool::Shared().Enqueue(work)) {
            work();  // the pool is shutting down with the session: read it here rather than drop it
        }
    }

    // A failed transfer. An answer declared as MessagePack is an answer all the same: its container
    // says what went wrong.
    void onError(std::uint64_t send, const std::shared_ptr<Connection>& connection,
                 const SolvaneHttpException& exception) {
        if (!this->isCurrentSend(send)) {
            return;
        }
        this->endTransfer();
        if (auto type = exception.ResponseHeaders.find("CONTENT-TYPE");
            type != exception.ResponseHeaders.end() && type->second == "application/x-msgpack" &&
            connection->Www()) {
            this->onFinish(send, connection->Www());
            return;
        }
        Brevant::Extensions::ActionExtension::SafeCall(OnError, this->shared_from_this(), exception);
    }

private:
    void encoded(const RequestEncoder<reqT, resT>& encoder, std::uint64_t send,
                 const ConnectionReady& ready) {
        if (encoder.Failure()) {
            reportEncodeFailure(send, *encoder.Failure());
            return;
        }
        encodedBody_ = encoder.Payload();
        std::shared_ptr<Connection> connection =
            PostConnection::Create(this->Url(), encoder.Payload(), this->RequestHeader());
        auto self = std::static_pointer_cast<DorroMsgPackAPI>(this->shared_from_this());
        std::weak_ptr<Connection> weakConnection = connection;
        connection->SetEventHandlers(
            [self, send](const Connection::Request& request) { self->onFinish(send, request); },
            [self, send, weakConnection](const SolvaneHttpException& exception) {
                if (auto failed = weakConnection.lock()) {
                    self->onError(send, failed, exception);
                }
            },
            [self, send] {
                if (self->isCurrentSend(send)) {
                    self->onCancel();
                }
            },
            [self](const Connection::Request& request) {
                Brevant::Extensions::ActionExtension::SafeCall(self->OnProgress, request);
            });
        ready(connection);
    }

    // Told on the next frame, as a transfer failure would be, so that the caller has its call in hand
    // before any callback runs.
    void reportEncodeFailure(std::uint64_t send, SolvaneHttpException failure) {
        auto self = std::static_pointer_cast<DorroMsgPackAPI>(this->shared_from_this());
        Common::SolvaneCoroutine::OnNextFrame([self, send, failure = std::move(failure)] {
            if (!self->isCurrentSend(send)) {
                return;
            }
            self->endTransfer();
            Brevant::Extensions::ActionExtension::SafeCall(self->OnError, self, failure);
        });
    }

    // Packed and encrypted by the first send; every later send (a retry, a resend) posts these bytes.
    Engine::WebRequest::SharedBytes encodedBody_;
};

}  // namespace Solvane::Http
