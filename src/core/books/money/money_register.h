#pragma once

#include "books/money/balances.h"
#include "books/money_direction.h"

#include <optional>

namespace kolt {

/// How the rows of a register relate to their header.
struct RowRules {
    Columns inherited;                ///< what a new row takes from the header
    bool inheritsFromLastRow = false; ///< or from the row before it, where there is one
    bool ownPartners = false;         ///< rows keep their partners, and the header takes the one they agree on
    bool purposeOfSingleRow = false;  ///< the header shows a row's purpose only while no other row has one
    bool namesChangeTypeSide = false; ///< the question about carrying a change type into the rows says which
    int splitLines = 5;               ///< new lines that a split offers
};

struct TaxRules {
    bool expendituresToHellers = false;  ///< whatever the company rounds its own VAT to
    bool namesSecondReducedRate = false; ///< the question about a typed tax tells the two reduced rates apart
};

/// How a register takes over the receivable or payable that it pays.
struct PairingRules {
    /// The fields of a document kind that name the kind paying it.
    struct PayingKinds {
        Column<QString> usual;
        Column<QString> advance;
    };

    /// Who gets the partner of a document that a row pays.
    enum class RowPartner {
        HeaderWithoutOne,
        Header, ///< found by symbol, it even replaces the header's
        Row,    ///< found by symbol, one that is not the header's is asked about
    };

    std::optional<PayingKinds> payingKinds; ///< none where the kind is left to the user
    RowPartner rowPartner = RowPartner::HeaderWithoutOne;
    bool headerKeepsTypedAmount = false;
    bool headerPicksUnpaidOnly = false;     ///< of all but invoices, as rows always do
    bool headerTellsPaidInvoice = true;     ///< as it does of any other paid document
    bool pickerFillsEvidenceNumber = false; ///< as a typed symbol always does
    bool rowPickerHoldsRetention = true;
    bool rowKeepsActivity = false;       ///< when the document found by its symbol has none
    bool repeatedSymbolIsUndone = false; ///< when the user declines a symbol that another row has
};

/// All that tells one register of money documents from another. What its tables lack, it does not do: a register
/// without `castka` has no currency, one without `zaklad0` no VAT, one without `dorovn` no balancing item.
struct MoneyRegister {
    /// The group of the kinds that a document of this direction may have.
    QString kindGroup(MoneyDirection pv) const { return pv == MoneyDirection::Out ? expenditureKinds : receiptKinds; }

    QString title; ///< of its messages
    const Table& header;
    const Table* rows = nullptr; ///< null where the header alone is paired
    Column<QString> partnerName;
    Column<QString> purpose; ///< the header's text
    QString receiptKinds;
    QString expenditureKinds;
    bool numbered = true; ///< from a series; otherwise the number is typed
    const Balances* balances = nullptr;
    std::optional<Column<bool>> changeTypes; ///< marks the change types that it offers; none offers all
    bool barsCompletedJobs = true;           ///< on expenditures, where the company says so
    RowRules rowRules = {};
    TaxRules taxRules = {};
    PairingRules pairingRules = {};
};

const MoneyRegister& cashBook();
const MoneyRegister& bankStatements();
const MoneyRegister& generalDocuments();

} // namespace kolt
