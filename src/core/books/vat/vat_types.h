#pragma once

#include "base/date.h"

#include <vector>

namespace kolt {

/// A VAT document type, the field `ex`: how a document enters the VAT return.
struct VatType {
    enum Trait {
        // Where it is offered
        Sale = 1 << 0,
        Purchase = 1 << 1,
        Customs = 1 << 2,
        SelfAssessment = 1 << 3,
        // What it means
        Taxed = 1 << 4,          ///< an issued document computes VAT
        RateBases = 1 << 5,      ///< the bases of the taxed slots may be entered
        SupplyCode = 1 << 6,     ///< an invoice needs a supply code
        Domestic = 1 << 7,       ///< a domestic supply, whose exchange rate may follow the date of supply
        EuRegistration = 1 << 8, ///< taxed under a registration in another EU country
        OutsideVat = 1 << 9,     ///< enters no VAT return
        // What a document of the type may hold
        ReceiptSupplyCode = 1 << 10, ///< a money receipt takes a supply code
        PrefillSupplyCode = 1 << 11, ///< a document kind that prefills the type prefills a supply code with it
        ExemptRows = 1 << 12,        ///< an invoice row of the type may be at the exempt rate "os"
        ReverseChargeRows = 1 << 13, ///< an invoice of the type may hold domestic reverse-charge rows at zero rate
        ZeroExempt = 1 << 14,        ///< an imported line at 0 % is an exempt supply, not one at the zero rate
        SupplyDeadline = 1 << 15,    ///< the date of supply may lie at most 15 days after the issue
    };

    QString code;
    QString title;
    int traits;
};

/// The type with this code, in upper case; null for an unknown code.
const VatType* findVatType(const QString& code);

/// Whether the day lies in a VAT return that was filed and locked. No returns are kept, so every period is open.
bool isInLockedVatReturn(Date date);

namespace AppKody {

/// The types that a register offers, by the name of its table or "ODNA" for self-assessment. Registers of both
/// directions pass theirs, "P" or "V".
std::vector<VatType> rozbaldantyp(const QString& registerCode, const QString& pv = {});

} // namespace AppKody
} // namespace kolt
