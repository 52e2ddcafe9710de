/*
 * Declares two families of result codes as named integer constants, each family written once as a
 * macro list of name, number and client order. ErrorCode expands each list inside its own nested
 * struct, so the families are separate scopes and could reuse a name. The expansion keeps the name
 * and number; the order stays in the list and is not part of the constant. Both lists remain
 * defined for includers, so another row macro can be applied to the same rows, and a code is added
 * or changed in its list alone.
 */
#pragma once

#include <cstdint>

#include "foundation/ErrorCodeTable.h"

namespace Brevant::Define::Error {

// The game server's result codes, each with its client order, in declaration order.
#define BREVANT_ERROR_MESSAGE_CODES(X)                   \
    X(DB_REGISTER_ERROR, 11001, LOG_OUT)                  \
    X(USERDATA_GET_FAILURE, 52001, LOG_OUT)               \
    X(NAME_CHANEGE_FAILURE, 52002, THROUGH)               \
    X(NETWORK_ERROR, 53001, LOG_OUT)                      \
    X(LIFE_SEND_ERROR, 54009, LOG_OUT)                    \
    X(NETWORK_DOS_ATTACK, 51901, RETRY)                   \
    X(USER_VALUE_ZERO, 41001, LOG_OUT)                    \
    X(PLAYER_NOT_FOUND, 41002, THROUGH)                   \
    X(GOLD_VALUE_ZERO, 41003, LOG_OUT)                    \
    X(GAMELIB_EXTERNAL_ERROR_BALANCE, 41004, THROUGH)     \
    X(GAMELIB_SDK_ERROR_BALANCE, 41005, THROUGH)          \
    X(GAMELIB_EXTERNAL_ERROR_FREEGOLD, 41006, LOG_OUT)    \
    X(GAMELIB_SDK_ERROR_FREEGOLD, 41007, LOG_OUT)         \
    X(USER_GOLD_NOT_FOUND, 41008, LOG_OUT)                \
    X(GAMELIB_EXTERNAL_ERROR_USEGOLD, 41009, LOG_OUT)     \
    X(GAMELIB_SDK_ERROR_USEGOLD, 41010, LOG_OUT)          \
    X(TUTORIAL_UPDATE_ERROR, 42001, LOG_OUT)              \
    X(TUTORIAL_INSERT_ERROR, 42002, LOG_OUT)              \
    X(MISSION_DAILY_CYCLE_NOTHING, 52001, THROUGH)        \
    X(MISSION_DAILY_CYCLE_LACK, 52002, THROUGH)           \
    X(USER_MISSION_STAGE_NOT_FOUND, 52003, THROUGH)       \
    X(STAGE_CHECK_ERROR, 52004, LOG_OUT)                  \
    X(STAGE_MASTER_NOT_EXIST, 52005, LOG_OUT)             \
    X(TEAM_FORMATION_NOT_MEMBER_ID, 53001, LOG_OUT)       \
    X(TEAM_FORMATION_LEVEL_MAX, 53002, THROUGH)           \
    X(TEAM_FORMATION_GOLD_LACK, 53003, LOG_OUT)           \
    X(TEAM_FORMATION_GOLD_ZERO, 53004, THROUGH)           \
    X(TEAM_FORMATION_GOLD_USE_ERROR, 53005, LOG_OUT)      \
    X(TEAM_FORMATION_UPDATE_ERROR, 53006, LOG_OUT)        \
    X(GACHA_OPEN_ERROR, 54001, LOG_OUT)                   \
    X(GACHA_MEMBER_NOT_FOUND, 54002, LOG_OUT)             \
    X(GACHA_ID_MEMBER_NOT_FOUND, 54003, THROUGH)          \
    X(GACHA_STANDARD_NOT_FOUND, 54004, THROUGH)           \
    X(GACHA_USER_TICKET_NOTING, 54004, THROUGH)           \
    X(GACHA_INFO_OLD_ERROR, 54005, THROUGH)               \
    X(HELPER_THANKS_PRESENT_ERROR, 55001, THROUGH)        \
    X(SHOP_USER_HEART_MAX, 56001, THROUGH)                \
    X(SAMPLE_MESSAGE, 11001, LOG_OUT)                     \
    X(PRESENT_RECEIVE_FAILURE, 51000, THROUGH)            \
    X(PRESENT_RECEIVE_MAX, 51001, LOG_OUT)                \
    X(PRESENT_SEND_ERROR, 51002, THROUGH)                 \
    X(COIN_BALANCE_NOTIFICATION, 51101, THROUGH)          \
    X(ITEM_LACK_NOTIFICATION, 51102, THROUGH)             \
    X(FOLLOW_OVERFLOW, 51201, THROUGH)                    \
    X(FOLLOW_DUPLICATED, 51202, THROUGH)                  \
    X(FOLLOW_ADD_ERROR, 51203, THROUGH)                   \
    X(OTHER_ERROR, 59901, THROUGH)                        \
    X(FRIEND_FOLLOW_MAX_COUNT, 110001, THROUGH)           \
    X(FRIEND_CANNOT_FOLLOW, 110002, THROUGH)              \
    X(FRIEND_FOLLOW_NOT_EXIST, 110003, THROUGH)           \
    X(FRIEND_FOLLOW_ALREADY_FOLLOW, 110004, THROUGH)      \
    X(FRIEND_FOLLOW_SELF_ID, 110005, THROUGH)             \
    X(FRIEND_FOLLOW_BATCH_NOT_EXIST, 110006, THROUGH)     \
    X(FRIEND_FOLLOW_TWITTER_ERROR, 110007, THROUGH)       \
    X(FRIEND_BLOCK_MAX_COUNT, 120001, THROUGH)            \
    X(FRIEND_BLOCK_CANNOT_RELEASE, 120002, THROUGH)       \
    X(FRIEND_BLOCK_NOT_EXIST, 120003, THROUGH)            \
    X(FRIEND_BLOCK_ALREADY_FOLLOW, 120004, THROUGH)       \
    X(FRIEND_BLOCK_SELF_ID, 120005, THROUGH)              \
    X(FRIEND_SEND_HEART_NOT_EXIST, 130001, THROUGH)       \
    X(FRIEND_SEND_HEART_WAITING_TIME, 130002, THROUGH)    \
    X(BREVANT_USE_MONEY_NOT_ERROR, 140001, LOG_OUT)       \
    X(SERVER_MAINTENANCE, 60000, THROUGH)                 \
    X(EXCHANGE_TICKET_NOTHING_ERROR, 150000, LOG_OUT)     \
    X(EXCHANGE_MASTER_MEMBER_ERROR, 150001, LOG_OUT)      \
    X(EXCHANGE_UPDATE_MEMBER_ERROR, 150002, LOG_OUT)      \
    X(EXCHANGE_INSERT_MEMBER_ERROR, 150003, LOG_OUT)      \
    X(EXCHANGE_BOOTH_NOTHING_ERROR, 150004, THROUGH)      \
    X(REQUEST_ALREADY_DONE_ERROR, 160001, LOG_OUT)        \
    X(HEART_NORMAL_ZERO, 41011, LOG_OUT)                  \
    X(HEART_NORMAL_USE_ERROR, 53007, LOG_OUT)             \
    X(MASTER_DATA_VERSION_MISMATCH, 160002, LOG_OUT)      \
    X(EVENT_NOT_HOLDING, 52006, LOG_OUT)                  \
    X(HELPER_LIST_NOT_FOUND, 55002, THROUGH)              \
    X(EVENT_NOT_HOLDING_PUZZLE_RESULT, 52007, LOG_OUT)    \
    X(REFUND_ALREADY_REQUEST_USER, 57001, THROUGH)        \
    X(REFUND_NOT_HAVE_PAID_JEWEL, 57002, THROUGH)         \
    X(REFUND_TERM_ERROR, 57003, THROUGH)                  \
    X(REFUND_VALIDATE_MAIL_ADDRESS, 57004, THROUGH)       \
    X(REFUND_VALIDATE_PASSWORD_REISSUE_LIMIT, 57005, THROUGH)

// The account service's result codes; every one logs the player out.
#define BREVANT_GAMELIB_CODES(X)                        \
    X(ERROR, 1, LOG_OUT)                                 \
    X(EXCEPTION, 2, LOG_OUT)                             \
    X(INVALID_REQUEST_OAUTH_SIGNATURE, 10, LOG_OUT)      \
    X(EVENT_TYPE_NOT_FOUND, 11, LOG_OUT)                 \
    X(REQUEST_VALIDATION_ERROR, 12, LOG_OUT)             \
    X(PAYLOAD_VALIDATION_ERROR, 13, LOG_OUT)             \
    X(USER_NOT_FOUND, 14, LOG_OUT)                       \
    X(USERGAMELIBDATA_WRITE_ERROR, 15, LOG_OUT)          \
    X(USERDATA_ISTESTUSER_UPDATE_ERROR, 16, LOG_OUT)     \
    X(GAMELIB_CONFIG_NOT_FOUND, 17, LOG_OUT)             \
    X(USER_REGISTRATION_FAILED, 18, LOG_OUT)             \
    X(USER_MIGRATION_FAILED, 19, LOG_OUT)                \
    X(NOTICE_MIGRATION_BY_OTHER_GADGET, 20, LOG_OUT)     \
    X(MODERATION_SET_XUID_FAILED, 21, LOG_OUT)

// Turns one row into a constant and drops the order: X(SERVER_MAINTENANCE, 60000, THROUGH) becomes
// "static constexpr uint32_t SERVER_MAINTENANCE = 60000;". The semicolon belongs to the macro
// because the rows follow each other without separators. A row macro must take all three arguments
// even if it ignores one. The numbers go up to 160002, which does not fit in 16 bits, so a
// narrower type would not hold them. Being constexpr static members, the constants are implicitly
// inline and need no definition in a source file.
#define BREVANT_ERROR_CODE_CONSTANT(name, value, order) static constexpr uint32_t name = value;

// The result codes the client knows by name, readable as ErrorCode::errorMessage::SERVER_MAINTENANCE,
// and their tables of rows for the order lookup.
class ErrorCode {
public:
    // Numbers are not unique in this family. 11001, 52001, 52002, 53001 and 54004 each belong to
    // two names; 52001, for example, is both USERDATA_GET_FAILURE and MISSION_DAILY_CYCLE_NOTHING.
    // Plain constants allow that, but a switch with both names as case labels does not compile,
    // and a received number alone does not tell which name was meant. For 52001 it does not settle
    // the order either, since one row says LOG_OUT and the other THROUGH.
    struct errorMessage {
        BREVANT_ERROR_MESSAGE_CODES(BREVANT_ERROR_CODE_CONSTANT)
        static const ErrorCodeTable& Table();
    };
    // The numbers here run from 1 to 21 with a gap between 2 and 10, below the other family's
    // lowest, 11001, so the two families do not overlap. Names are still best written with their
    // struct, as in gamelib::USER_NOT_FOUND, because errorMessage has similar ones such as
    // PLAYER_NOT_FOUND. No macro called ERROR may be in effect where this is expanded: the Windows
    // headers define one, and it would replace the constant's name.
    struct gamelib {
        BREVANT_GAMELIB_CODES(BREVANT_ERROR_CODE_CONSTANT)
        static const ErrorCodeTable& Table();
    };
};

}  // namespace Brevant::Define::Error
