#pragma once

#include <cstdint>

#include "network/account/GameLibErrorModel.h"

namespace Solvane::GameLib {

// Sorts the payment and account service's error codes into kinds of failure, with the advice of each
// kind and a developer's description of each code. A code it does not know is a server error.
class GameLibErrorClassification {
public:
    static constexpr const char* IMPL_ERROR = "実装エラー";
    static constexpr const char* VALIDATION_ERROR = "入力値エラー";
    static constexpr const char* OLD_VERSION_APP_ERROR = "アプリのバージョンアップが必要です。";
    static constexpr const char* FATAL_ERROR = "システムに内部エラーが発生しました。";
    static constexpr const char* RETRIABLE = "アプリサーバで処理が完了しませんでした。再試行";
    static constexpr const char* NETWORK_ERROR = "通信エラー";
    static constexpr const char* WAIT = "5分以内に同じリクエストを送信した";
    static constexpr const char* INVALID_USER = "お客様のアプリは問題があるため、課金機能が使用できません。";
    static constexpr const char* REBOOT = "初期化に失敗しました。再起動";
    static constexpr const char* RESET_AUTH =
        "このユーザーは別の端末に引継ぎ済みです。新しいユーザーでゲームを開始しますか？";
    static constexpr const char* MAINTENANCE = "メンテナンス中です。";
    static constexpr const char* REINSTALL = "再インストールが必要です。";
    static constexpr const char* EXPIRE_TOKEN = "有効期限が切れました。";
    static constexpr const char* INVALID_REGION = "サービス対象外の地域です。";
    // The description of a code that no table holds.
    static constexpr const char* UNKNOWN_REASON = "システムエラーが発生しました。";

    // The sorted failure, with the service's record of the code (Payment::getError).
    static GameLibErrorModel GetPaymentErrorModel(std::int32_t errorCode);
};

}  // namespace Solvane::GameLib
