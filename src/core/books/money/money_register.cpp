/*
 * Describes each register of money documents as one constant MoneyRegister: its tables, kinds,
 * rules, check functions and save steps. An accessor builds its register on the first call and
 * returns the same object from then on, so references and pointers to it stay valid. Behaviour
 * that plain values cannot express is held as function pointers, which the small functions at the
 * top supply for the cash book and the set-offs. moneyRegisterOf leads from a header table back to
 * its register.
 */
#include "books/money/money_register.h"

#include "books/money/checks.h"
#include "books/money/set_off.h"
#include "books/money/storing.h"
#include "books/sales/eet.h"
#include "books/sales/sale_amounts.h"
#include "books/stock/goods_receipts.h"
#include "company/company.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/kinds.h"
#include "schema/set_offs.h"

namespace kolt {

namespace {

// The cash book's own steps: the sale that a receipt registers, and the goods receipts that its items pay.

void lockCarriedReceipts(MoneyDocument document, Locks& locks)
{
    // Covers the same rows that payCarriedReceipts later marks as paid, so the two must keep
    // reading the same list.
    lockGoodsReceipts(document.company.db, locks, document.rows);
}

/// The sale is stored with the final number, before anything is paid with it; the archive registers none.
void registerSale(MoneyDocument document, const MoneyWriting& writing)
{
    // writing.sales may be null, and then no sale is registered. The amounts from DejPomery2 are
    // worked out only once both conditions hold.
    if (writing.sales && !document.header[field::archiv])
        writing.sales->evidence(document.header, DejPomery2(document));
}

void payCarriedReceipts(MoneyDocument document)
{
    markReceiptsPaid(document.company.db, document.header, document.rows);
}

// A set-off says in which currency it pays, which the matching runs pair it by: its own, which is the paid one's.

void completeHomeSetOff(MoneyDocument document, const MoneyWriting&)
{
    completeSetOff(document.company, document.header, false);
}

void completeForeignSetOff(MoneyDocument document, const MoneyWriting&)
{
    completeSetOff(document.company, document.header, true);
}

} // namespace

const MoneyRegister& cashBook()
{
    // The tables are held by reference and the row tables by pointer, so they must live as long as
    // this static object. Receipts take their kinds from "PP" and expenditures from "PV";
    // kindGroup gives "PP" to a document without a direction too.
    static const MoneyRegister book{
        .title = "Pokladní deník",
        .header = Poklad::table(),
        .rows = &Pokladr::table(),
        .goods = &Pokladrr::table(),
        .partnerName = Poklad::kdo,
        .purpose = Poklad::obsah,
        .receiptKinds = "PP",
        .expenditureKinds = "PV",
        .balances = &cashBalances(),
        .changeTypes = Papzmeny::lpok,
        .edit = {.age = EditRight::DayAndMonth,
                 .byKindAndBranch = true,
                 .byCashRegister = true,
                 .deletesAsEdits = false},
        .rowRules = {.inherited = {field::stred, field::zakazka, field::aktivita, field::sklad},
                     .inheritsFromLastRow = true},
        .taxRules = {.expendituresToHellers = true},
        .pairingRules = {.payingKinds = {{Cisdokl::drzaphot, Cisdokl::drzalhot}}, .taking = TakingRule::WholePayment},
        .links = {Poklad::dph_odna}, // the record of self-assessed VAT that the document carries
        .checks = checkCashDocument,
        .recordChecks = checkCashRecord,
        .steps = {.lock = lockCarriedReceipts, .numbered = registerSale, .paid = payCarriedReceipts},
    };
    return book;
}

const MoneyRegister& bankStatements()
{
    // As a Reported register it gets no numbers from a series. The edit rules are not named, so
    // the default of EditRight::Day applies, unlike the cash book's DayAndMonth. The empty
    // inherited list means that a new row takes nothing from the header.
    static const MoneyRegister book{
        .title = "Bankovní výpisy",
        .header = Banka::table(),
        .rows = &Bankar::table(),
        .partnerName = Banka::organ,
        .purpose = Banka::poznamka,
        .receiptKinds = "BP",
        .expenditureKinds = "BV",
        .balances = &bankBalances(),
        .changeTypes = Papzmeny::lban,
        .origin = MoneyOrigin::Reported,
        .rowRules = {.inherited = {}, .purposeOfSingleRow = true, .namesChangeTypeSide = true, .splitLines = 10},
        .pairingRules = {.payingKinds = {{Cisdokl::drzapban, Cisdokl::drzalban, true}},
                         .partners = PartnerRule::EachPayment},
        .checks = checkStatementEntry,
        .recordChecks = checkStatementRecord,
    };
    return book;
}

const MoneyRegister& generalDocuments()
{
    // Both kind groups are "X", so the direction does not narrow the choice of kinds. The empty
    // payingKinds leaves the optional without a value, which is how a register says that the user
    // picks the kind.
    static const MoneyRegister book{
        .title = "Všeobecné účetní doklady",
        .header = Uct5::table(),
        .rows = &Uct5r::table(),
        .partnerName = Uct5::kdo,
        .purpose = Uct5::obsah,
        .receiptKinds = "X",
        .expenditureKinds = "X",
        .edit = {.age = EditRight::DayAndMonth, .deletesAsEdits = false},
        .rowRules = {.inherited = {field::druh, field::stred, field::zakazka, field::aktivita, field::sklad,
                                   field::typzmenymd, field::typzmenyd, field::stara}},
        .taxRules = {.namesSecondReducedRate = true},
        .pairingRules = {.payingKinds = {}, .partners = PartnerRule::EachRow, .taking = TakingRule::Settling},
        .links = {Uct5::id_denik}, // the journal document that came with an opening document
        .checks = checkGeneralDocument,
        .recordChecks = checkGeneralRecord,
    };
    return book;
}

const MoneyRegister& foreignCashBook()
{
    // Without a row table, rows stays null. The list of registers narrows what may be paid: pays()
    // is true for Invoice and Advance and false for Customs, for example. The record checks are
    // the home cash book's, while the window's checks are its own.
    static const MoneyRegister book{
        .title = "Valutový pokladní deník",
        .header = Poklad_z::table(),
        .partnerName = Poklad_z::kdo,
        .purpose = Poklad_z::obsah,
        .receiptKinds = "PP",
        .expenditureKinds = "PV",
        .balances = &foreignCashBalances(),
        .pairingRules = {.payingKinds = {{Cisdokl::drzaphot, Cisdokl::drzalhot}},
                         .registers = {PairingCode::Invoice, PairingCode::Advance},
                         .inOwnCurrency = true},
        .payments = PaymentRule::InTaxRecords,
        .checks = checkForeignCashDocument,
        .recordChecks = checkCashRecord,
    };
    return book;
}

namespace {

/// A register of set-offs: those in crowns and those in foreign currencies differ only in their table, their title,
/// the registers that they pay, their checks and how they complete a set-off.
MoneyRegister setOffRegister(QString title, const Table& header, Column<QString> partnerName, Column<QString> purpose,
                             std::vector<PairingCode> registers, void (*checks)(MoneyChecks&),
                             void (*complete)(MoneyDocument, const MoneyWriting&))
{
    // typedNumbers switches off numbersFromSeries although the origin stays Written, because the
    // number comes from the user and not from a bank. The complete function runs as the numbered
    // step, so it sees the final number and can still change the header before it is written.
    return {
        .title = std::move(title),
        .header = header,
        .partnerName = partnerName,
        .purpose = purpose,
        .receiptKinds = "ZP",
        .expenditureKinds = "ZV",
        .typedNumbers = true,
        .pairingRules = {.payingKinds = {{Cisdokl::drzapzap, Cisdokl::drzalzap, true}},
                         .registers = std::move(registers),
                         .inOwnCurrency = true,
                         .emptyDirectionReceives = true,
                         .offersCancelled = true},
        .payments = PaymentRule::Never, // the matching runs pair a set-off and pay what it settles
        .checks = checks,
        .recordChecks = checkSetOffRecord,
        .steps = {.numbered = complete},
    };
}

} // namespace

const MoneyRegister& setOffs()
{
    // The empty list of registers does not mean that nothing can be paid: pays() then accepts
    // every pairing code.
    static const MoneyRegister book = setOffRegister("Provedené zápočty", Zapoc1::table(), Zapoc1::organ,
                                                     Zapoc1::predmet, {}, checkSetOff, completeHomeSetOff);
    return book;
}

const MoneyRegister& foreignSetOffs()
{
    // Here the list is filled, so pays() accepts these two codes and refuses the rest.
    static const MoneyRegister book =
        setOffRegister("Provedené zahraniční zápočty", Zapoc1_z::table(), Zapoc1_z::organ, Zapoc1_z::predmet,
                       {PairingCode::Invoice, PairingCode::Advance}, checkForeignSetOff, completeForeignSetOff);
    return book;
}

const MoneyRegister& foreignBankStatements()
{
    // No purpose is given, so the optional stays empty and must be tested before use. A document
    // without a direction is treated as a receipt when its pairing is picked, in line with
    // kindGroup, which gives it the receipts' "BP".
    static const MoneyRegister book{
        .title = "Valutové bankovní výpisy",
        .header = Banka_z::table(),
        .partnerName = Banka_z::organ,
        .receiptKinds = "BP",
        .expenditureKinds = "BV",
        .origin = MoneyOrigin::Reported,
        .pairingRules = {.payingKinds = {{Cisdokl::drzapban, Cisdokl::drzalban}},
                         .taking = TakingRule::Proposing,
                         .registers = {PairingCode::Invoice, PairingCode::Advance},
                         .inForeignCurrency = true,
                         .emptyDirectionReceives = true},
        .payments = PaymentRule::Never,
        .checks = checkForeignStatementEntry,
        .recordChecks = checkForeignStatementRecord,
    };
    return book;
}

const MoneyRegister* moneyRegisterOf(const Table& header)
{
    // A new register has to be added to this list to be found by its table. Only header tables are
    // compared, so a table of rows or goods leads to no register. The first call builds all the
    // registers listed.
    for (const MoneyRegister* book : {&cashBook(), &bankStatements(), &generalDocuments(), &foreignCashBook(),
                                      &foreignBankStatements(), &setOffs(), &foreignSetOffs()})
        if (book->header == header)
            return book;
    return nullptr;
}

} // namespace kolt
