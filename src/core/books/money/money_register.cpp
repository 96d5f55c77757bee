#include "books/money/money_register.h"

#include "books/money/checks.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/kinds.h"
#include "schema/set_offs.h"

namespace kolt {

const MoneyRegister& cashBook()
{
    static const MoneyRegister book{
        .title = "Pokladní deník",
        .header = Poklad::table(),
        .rows = &Pokladr::table(),
        .partnerName = Poklad::kdo,
        .purpose = Poklad::obsah,
        .receiptKinds = "PP",
        .expenditureKinds = "PV",
        .balances = &cashBalances(),
        .changeTypes = Papzmeny::lpok,
        .edit = EditRight::DayAndMonth,
        .rowRules = {.inherited = {field::stred, field::zakazka, field::aktivita, field::sklad},
                     .inheritsFromLastRow = true},
        .taxRules = {.expendituresToHellers = true},
        .pairingRules = {.payingKinds = {{Cisdokl::drzaphot, Cisdokl::drzalhot}}, .taking = TakingRule::WholePayment},
        .checks = checkCashDocument,
    };
    return book;
}

const MoneyRegister& bankStatements()
{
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
        .pairingRules = {.payingKinds = {{Cisdokl::drzapban, Cisdokl::drzalban}}, .partners = PartnerRule::EachPayment},
        .checks = checkStatementEntry,
    };
    return book;
}

const MoneyRegister& generalDocuments()
{
    static const MoneyRegister book{
        .title = "Všeobecné účetní doklady",
        .header = Uct5::table(),
        .rows = &Uct5r::table(),
        .partnerName = Uct5::kdo,
        .purpose = Uct5::obsah,
        .receiptKinds = "X",
        .expenditureKinds = "X",
        .edit = EditRight::DayAndMonth,
        .rowRules = {.inherited = {field::druh, field::stred, field::zakazka, field::aktivita, field::sklad,
                                   field::typzmenymd, field::typzmenyd, field::stara}},
        .taxRules = {.namesSecondReducedRate = true},
        .pairingRules = {.payingKinds = {}, .partners = PartnerRule::EachRow, .taking = TakingRule::Settling},
        .checks = checkGeneralDocument,
    };
    return book;
}

const MoneyRegister& foreignCashBook()
{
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
    };
    return book;
}

namespace {

/// A register of set-offs: those in crowns and those in foreign currencies differ only in their table, their title,
/// the registers that they pay and their checks.
MoneyRegister setOffRegister(QString title, const Table& header, Column<QString> partnerName, Column<QString> purpose,
                             std::vector<PairingCode> registers, void (*checks)(MoneyChecks&))
{
    return {
        .title = std::move(title),
        .header = header,
        .partnerName = partnerName,
        .purpose = purpose,
        .receiptKinds = "ZP",
        .expenditureKinds = "ZV",
        .typedNumbers = true,
        .pairingRules = {.payingKinds = {{Cisdokl::drzapzap, Cisdokl::drzapzap}},
                         .registers = std::move(registers),
                         .inOwnCurrency = true,
                         .emptyDirectionReceives = true,
                         .offersCancelled = true},
        .checks = checks,
    };
}

} // namespace

const MoneyRegister& setOffs()
{
    static const MoneyRegister book =
        setOffRegister("Provedené zápočty", Zapoc1::table(), Zapoc1::organ, Zapoc1::predmet, {}, checkSetOff);
    return book;
}

const MoneyRegister& foreignSetOffs()
{
    static const MoneyRegister book =
        setOffRegister("Provedené zahraniční zápočty", Zapoc1_z::table(), Zapoc1_z::organ, Zapoc1_z::predmet,
                       {PairingCode::Invoice, PairingCode::Advance}, checkForeignSetOff);
    return book;
}

const MoneyRegister& foreignBankStatements()
{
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
    };
    return book;
}

const MoneyRegister* moneyRegisterOf(const Table& header)
{
    for (const MoneyRegister* book : {&cashBook(), &bankStatements(), &generalDocuments(), &foreignCashBook(),
                                      &foreignBankStatements(), &setOffs()})
        if (book->header == header)
            return book;
    return nullptr;
}

} // namespace kolt
