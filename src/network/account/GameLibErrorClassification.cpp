/*
 * Turns a numeric payment error code into a model that says how to react and why the error came
 * up. Two independent lookups feed it: kinds() gives category and instruction, reasonOf() gives
 * the Japanese reason text. Either may miss a code without affecting the other, and each has its
 * own fallback, so an unlisted code still yields a filled model. The tables are built on first use
 * and not changed afterwards.
 */
#include "network/account/GameLibErrorClassification.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "platform/quenta/Payment.h"

namespace Solvane::GameLib {
namespace {

using Category = GameLibErrorCategory;
using C = GameLibErrorClassification;

// Category and instruction are kept apart because they do not map one to one: ClientError and
// ServerError share FATAL_ERROR, while Retriable goes with RETRIABLE or NETWORK_ERROR. The
// instruction is a bare pointer, so its text must live as long as the program.
struct Kind {
    Category category;
    const char* instruction;
};

// One row of the table as it is written, grouped by reaction. The list does not own its codes;
// they live only as long as the rows, so kinds() copies them into a map.
struct KindRow {
    Kind kind;
    std::initializer_list<std::int32_t> codes;
};

const std::unordered_map<std::int32_t, Kind>& kinds() {
    static const std::unordered_map<std::int32_t, Kind> table = [] {
        // A new code belongs in exactly one row. Without a row it is treated as a fatal server
        // error.
        const KindRow rows[] = {
            {{Category::ImplError, C::IMPL_ERROR},
             {2, 1002, 10002, 16001, 16002, 16005, 16006, 16008, 16009, 17000, 17001, 17212, 17213, 30001}},
            {{Category::ValidationError, C::VALIDATION_ERROR}, {1, 7003, 7004, 7012, 10001, 20001, 21001}},
            {{Category::OldVersionAppError, C::OLD_VERSION_APP_ERROR}, {3}},
            {{Category::ClientError, C::FATAL_ERROR},
             {4, 5, 6, 7, 8, 9, 16, 1001, 2000, 2001, 7002, 10003, 10005, 17003, 17004, 17215, 17217, 17220}},
            {{Category::ServerError, C::FATAL_ERROR},
             {17,    18,    3000,  3001,  5001,  5002,  6002,  7001,  7011,  8001,  8011,  8012,  8013,
              8014,  8021,  8022,  11001, 12001, 13001, 15001, 16004, 17002, 17005, 17201, 17202, 17210,
              17211, 20002, 21002, 26001, 26002, 27001, 28001, 28002, 30002, 30003, 31001, 32001}},
            {{Category::Retriable, C::RETRIABLE}, {10, 11, 12, 19, 6001, 17006, 17007, 17100, 17200, 17214}},
            {{Category::Retriable, C::NETWORK_ERROR}, {1000}},
            {{Category::Wait, C::WAIT}, {13}},
            {{Category::InvalidUser, C::INVALID_USER}, {14, 10007}},
            {{Category::Reboot, C::REBOOT}, {15, 17219}},
            {{Category::ResetAuth, C::RESET_AUTH}, {20}},
            {{Category::Maintenance, C::MAINTENANCE}, {10006}},
            {{Category::Reinstall, C::REINSTALL}, {4001, 4002, 4003, 4004, 8015, 8016}},
            {{Category::ExpireToken, C::EXPIRE_TOKEN}, {7005, 7013, 8002, 8003, 8004}},
            {{Category::RegionOutOfService, C::INVALID_REGION}, {10004, 16007, 30004}},
        };
        std::unordered_map<std::int32_t, Kind> byCode;
        for (const KindRow& row : rows) {
            for (std::int32_t code : row.codes) {
                // emplace keeps the entry already there, so a code listed twice takes the earlier
                // row. If 1000 were also put in the RETRIABLE row, it would lose its NETWORK_ERROR
                // instruction.
                byCode.emplace(code, row.kind);
            }
        }
        return byCode;
    }();
    return table;
}

// The codes every part of the service shares.
const std::unordered_map<std::int32_t, const char*>& commonReasons() {
    // Having a row in kinds() does not require a text here: 7002 is a ClientError but stands in
    // neither reason table, so its reason is UNKNOWN_REASON.
    static const std::unordered_map<std::int32_t, const char*> table = {
        {1, "パラメータが不正である。"},
        {2, "初期化前に呼び出された。"},
        {3, "アプリのバージョンが古い。"},
        {4, "signatureの値が不正である。"},
        {5, "timestampの値が不正である。"},
        {6, "app_idの値が不正である。"},
        {7, "リクエストの形式が不正である。"},
        {8, "端末情報を取得できなかった。"},
        {9, "ユーザー情報を保存できなかった。"},
        {10, "サーバーが混雑している。"},
        {11, "サーバーの処理がタイムアウトした。"},
        {12, "一時的なエラーが発生した。"},
        {13, "5分以内に同じリクエストを送信した。"},
        {14, "不正なユーザーである。"},
        {15, "初期化に失敗した。"},
        {16, "認証されていない。"},
        {17, "アプリの設定が見つからない。"},
        {18, "サーバー内部エラー。"},
        {19, "通信がタイムアウトした。"},
        {20, "引継ぎ済みの端末である。"},
        {1000, "通信エラー。"},
        {1001, "サーバーの応答を読めなかった。"},
        {1002, "メインスレッド以外から呼び出された。"},
        {2000, "端末のストレージを利用できない。"},
        {10001, "入力値が不正である。"},
        {10002, "対応していない操作である。"},
        {10003, "端末の時刻が不正である。"},
        {10004, "サービス対象外の地域である。"},
        {10005, "ストアと通信できなかった。"},
        {10006, "メンテナンス中。"},
        {10007, "利用停止中のユーザーである。"},
        {17219, "ストアの初期化に失敗した。"},
        {17220, "ストアとの接続が切れた。"},
    };
    return table;
}

// The payment part's own codes.
const std::unordered_map<std::int32_t, const char*>& paymentReasons() {
    static const std::unordered_map<std::int32_t, const char*> table = {
        {3000, "(iOSのみ)x_uid, x_app_idの取得失敗がリトライ回数上限に達した"},
        {7001, "migration_codeが発行されていない。"},
        {7003, "migration_codeの形式が不正である。"},
        {7004, "パスワードの形式が不正である。"},
        {7005, "同一migration_codeに対するパスワード失敗が規定回数に達して、migration_codeがロックされた"},
        {7012, "migration_codeまたはパスワードが一致しない。"},
        {7013, "migration_tokenが無効である。"},
        {17100, "ユーザーが課金プロセスをキャンセルした"},
    };
    return table;
}

// The shared table is searched first and would win if both held a code; at present they have none
// in common. The returned text is not owned by the caller.
const char* reasonOf(std::int32_t code) {
    for (const auto* table : {&commonReasons(), &paymentReasons()}) {
        if (auto found = table->find(code); found != table->end()) {
            return found->second;
        }
    }
    return C::UNKNOWN_REASON;
}

}  // namespace

// Code 7005 gives ExpireToken with EXPIRE_TOKEN, and its reason, from the payment table, says that
// the migration_code was locked after too many wrong passwords.
GameLibErrorModel GameLibErrorClassification::GetPaymentErrorModel(std::int32_t errorCode) {
    GameLibErrorModel model;
    model.system = GameLibSystem::Payment;
    model.paymentError = QuentaGameLib::Payment::getError(errorCode);
    auto kind = kinds().find(errorCode);
    // An unlisted code gets the same category and instruction as the listed server error 18, so it
    // is not offered as retriable.
    const Kind found = kind == kinds().end() ? Kind{Category::ServerError, FATAL_ERROR} : kind->second;
    model.category = found.category;
    model.instruction = found.instruction;
    model.reason = reasonOf(errorCode);
    return model;
}

}  // namespace Solvane::GameLib
