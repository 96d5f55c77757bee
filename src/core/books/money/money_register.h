#pragma once

#include "books/document/edit_right.h"
#include "books/money/balances.h"
#include "books/money/money_direction.h"
#include "books/payments/payable_registers.h"

#include <algorithm>
#include <optional>

namespace kolt {

/// How the rows of a register relate to their header.
struct RowRules {
    Columns inherited;                ///< what a new row takes from the header
    bool inheritsFromLastRow = false; ///< or from the row before it, where there is one
    bool purposeOfSingleRow = false;  ///< the header shows a row's purpose only while no other row has one
    bool namesChangeTypeSide = false; ///< the question about carrying a change type into the rows says which
    int splitLines = 5;               ///< new lines that a split offers
};

struct TaxRules {
    bool expendituresToHellers = false;  ///< whatever the company rounds its own VAT to
    bool namesSecondReducedRate = false; ///< the question about a typed tax tells the two reduced rates apart
};

/// Where the documents of a register come from, and so what of them the company decides.
enum class MoneyOrigin {
    Written,  ///< the company's: a series numbers them, and an expenditure may be barred from a completed job
    Reported, ///< the bank's: its statement numbers them, the header keeps the amount moved, no completed job is barred
};

/// Who gets the partner of a document that a row pays.
enum class PartnerRule {
    Header,      ///< one partner for the document: the paid document's goes to a header that has none
    EachPayment, ///< each row takes that of what it pays, asked about when it is not the header's
    EachRow,     ///< rows keep their own and the header takes the one they agree on; a symbol's replaces it
};

/// How a header or row takes the document that it pays, beyond what every register does.
enum class TakingRule {
    AsProposed,   ///< the paid document proposes, and a retention waits until nothing else remains
    WholePayment, ///< as the cashier pays: a picker also fills the evidence number, and a picked row the retention
    Settling,     ///< it may settle a paid invoice, so paying one on the header goes without a word
    Proposing,    ///< the paid document only proposes the partner, currency, amount and kind; the pairing is typed
};

/// How a register takes over the receivable or payable that it pays.
struct PairingRules {
    /// The fields of a document kind that name the kind paying it.
    struct PayingKinds {
        Column<QString> usual;
        Column<QString> advance;
        /// A window's pairing takes the kind that the paid kind names even where it names none, and none where the
        /// paid kind is unknown, so that the save asks for a kind; a matching run keeps the document's own then.
        bool windowTakesNone = false;
    };

    std::optional<PayingKinds> payingKinds; ///< none where the kind is left to the user
    PartnerRule partners = PartnerRule::Header;
    TakingRule taking = TakingRule::AsProposed;
    /// The registers that it pays; none pays all.
    std::vector<PairingCode> registers = {};
    /// It pays only documents in its own currency, so a pairing has no currency of its own.
    bool inOwnCurrency = false;
    /// It pays only documents in a foreign currency, and takes the currency of the one it pays.
    bool inForeignCurrency = false;
    /// A document without a direction picks what it pays among the receipts' documents.
    bool emptyDirectionReceives = false;
    /// Its pickers offer cancelled advance invoices too.
    bool offersCancelled = false;

    bool pays(PairingCode code) const
    {
        return registers.empty() || std::ranges::find(registers, code) != registers.end();
    }
};

/// Whether the pairing of a register pays the paired document.
enum class PaymentRule {
    Always,       ///< a payment row in the paid register, in every edition
    InTaxRecords, ///< only in the tax-records edition; in full books the pairing is a plain note of the document
    Never,        ///< in no edition: the pairing is a plain note of the document
};

class Locks;
class MoneyChecks;
struct MoneyDocument;
struct MoneyWriting;

/// The steps that a register adds to the save of its documents, beside those that every register takes. Each is
/// taken by every save, from its window or from a run.
struct MoneySaveSteps {
    /// Locks what the document names beyond what it pays, such as the goods receipts that its items carry.
    void (*lock)(MoneyDocument document, Locks& locks) = nullptr;
    /// Once the number is final, before anything is written: the fields that need it, such as a registered sale.
    void (*numbered)(MoneyDocument document, const MoneyWriting& writing) = nullptr;
    /// Once its payments are written: what the document settles beyond them, such as the goods receipts it pays.
    void (*paid)(MoneyDocument document) = nullptr;
};

/// All that tells one register of money documents from another. What its tables lack, it does not do: a register
/// without `castka` has no currency, one without `zaklad0` no VAT, one without `dorovn` no balancing item.
struct MoneyRegister {
    /// The group of the kinds that a document of this direction may have.
    QString kindGroup(MoneyDirection pv) const { return pv == MoneyDirection::Out ? expenditureKinds : receiptKinds; }
    bool isReported() const { return origin == MoneyOrigin::Reported; }
    /// A series gives a new document its number, unless the bank reports it or the user types it.
    bool numbersFromSeries() const { return !isReported() && !typedNumbers; }

    QString title; ///< of its messages
    const Table& header;
    const Table* rows = nullptr;  ///< null where the header alone is paired
    const Table* goods = nullptr; ///< the rows entered under the items, such as a cash document's goods
    Column<QString> partnerName;
    std::optional<Column<QString>> purpose; ///< the header's text; none in a register without one
    QString receiptKinds;
    QString expenditureKinds;
    const Balances* balances = nullptr;
    std::optional<Column<bool>> changeTypes; ///< marks the change types that it offers; none offers all
    MoneyOrigin origin = MoneyOrigin::Written;
    /// Who may edit or delete a stored document.
    EditRules edit = {.age = EditRight::Day, .deletesAsEdits = false};
    bool typedNumbers = false; ///< the user types the numbers of its documents, which no series gives
    RowRules rowRules = {};
    TaxRules taxRules = {};
    PairingRules pairingRules = {};
    PaymentRule payments = PaymentRule::Always;
    /// The fields by which a save links the header to what its caller stores beside it, which no check reads.
    Columns links = {};
    /// What its save refuses, as its window checks it.
    void (*checks)(MoneyChecks&) = nullptr;
    /// Only what a record of it must be, as a document kept elsewhere is checked; none where it takes no such.
    void (*recordChecks)(MoneyChecks&) = nullptr;
    MoneySaveSteps steps = {};
};

const MoneyRegister& cashBook();
const MoneyRegister& bankStatements();
const MoneyRegister& generalDocuments();
/// The cash book in foreign currencies, whose header alone is paired.
const MoneyRegister& foreignCashBook();
/// The set-offs, each of which settles one receivable or payable against a counter-claim; its header alone is paired.
const MoneyRegister& setOffs();
/// The same in foreign currencies, paying invoices and advance invoices of their own currency.
const MoneyRegister& foreignSetOffs();
/// The statements of foreign-currency accounts: entries without rows, whose pairing pays nothing.
const MoneyRegister& foreignBankStatements();
/// The register whose documents the table holds; null for a table of no register of money documents.
const MoneyRegister* moneyRegisterOf(const Table& header);

} // namespace kolt
