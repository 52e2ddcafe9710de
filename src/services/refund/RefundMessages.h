#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Refund {

// The refund application of unspent paid jewels: its notes, the amount, the confirmed address and the
// registration. The issued password stays in the answer it came in; nothing keeps it.

struct RefundNotesReq {
    SOLVANE_RECORD(RefundNotesReq)
};

struct Notes {
    std::string notesText;

    SOLVANE_RECORD(Notes, notesText)
};

struct RefundNotesRes : AppResBase {
    Notes notes;

    SOLVANE_RECORD(RefundNotesRes, notes)
};

struct RefundFormReq {
    SOLVANE_RECORD(RefundFormReq)
};

struct Form {
    std::int32_t sendMoney = 0;  // the amount to be refunded, in yen

    SOLVANE_RECORD(Form, sendMoney)
};

struct RefundFormRes : AppResBase {
    Form form;

    SOLVANE_RECORD(RefundFormRes, form)
};

struct RefundConfirmReq {
    std::string mailAddress;
    std::string mailAddressConfirm;  // the address typed a second time

    SOLVANE_RECORD(RefundConfirmReq, mailAddress, mailAddressConfirm)
};

struct Confirm {
    std::string mailAddress;  // the address the server will use

    SOLVANE_RECORD(Confirm, mailAddress)
};

struct RefundConfirmRes : AppResBase {
    Confirm confirm;

    SOLVANE_RECORD(RefundConfirmRes, confirm)
};

struct RefundRegistReq {
    std::string mailAddress;  // the confirmed address

    SOLVANE_RECORD(RefundRegistReq, mailAddress)
};

struct Regist {
    std::string registText;  // the completion message
    std::string password;    // issued for the application
    std::int32_t sendMoney = 0;
    std::string mailAddress;

    SOLVANE_RECORD(Regist, registText, password, sendMoney, mailAddress)
};

struct RefundRegistRes : AppResBase {
    Regist regist;

    SOLVANE_RECORD(RefundRegistRes, regist)
};

}  // namespace Brevant::Data::TypeMap::Refund
