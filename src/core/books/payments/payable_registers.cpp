/*
 * One fixed table of registers answers the questions about payments here: which register a table
 * or a pairing code belongs to, who a document's partner is and what remains to be paid. A
 * register's row names the columns that hold its number, partner and subject, so
 * describeForPayment() can turn documents of differing tables into the same Nalezy. A search by
 * symbol runs from findUnpaidBySymbol() through findUnpaid() to unpaidDocuments(), which reads the
 * columns of describedFields() and describes the rows. Whatever describeForPayment() newly reads
 * must therefore be added to describedFields() as well.
 */
#include "books/payments/payable_registers.h"

#include "books/currency.h"
#include "books/document/document_records.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/advances.h"
#include "schema/other_debts.h"
#include "schema/payables.h"

namespace kolt {

// The direction kept in `sparpv` wins over that of the header, which is how one document can hold
// rows that pay in both directions. A table without that column, or a row that leaves it empty,
// falls back on `pv`.
QString paidDirectionOf(const Record& paying, const QString& pv)
{
    const QString own = valueOr(paying, field::sparpv);
    return own.isEmpty() ? pv : own;
}

Pairing pairingOf(const Record& paying, const QString& pv)
{
    // Both the flag and a nonzero id are required. Otherwise just the direction comes back, with a
    // blank code and id 0, so isComplete() is false. The flag is tested first, so `id_evid` is not
    // read from a record that is not flagged.
    if (!valueOr(paying, field::sparovano) || paying[field::id_evid] == 0)
        return {pv};
    // The code is handed on as text and not parsed, so one that parsePairingCode() does not know
    // still survives a round trip.
    return {paidDirectionOf(paying, pv), paying[field::sparevid], paying[field::id_evid]};
}

namespace {

// clang-format off
const std::vector<std::pair<PairingCode, QString>> pairingCodes{
    {PairingCode::Invoice, "FAK"}, {PairingCode::Advance, "ZAL"}, {PairingCode::Other, "OST"},
    {PairingCode::Recurring, "OPA"}, {PairingCode::Customs, "JSD"},
};
// clang-format on

/// What the window of received advance invoices refuses to save.
std::vector<DebtCheck> advanceChecks()
{
    using enum DebtCheck::Test;
    // The claim test is the one entry that is given a stage of its own here: it waits until the
    // questions have been answered. The customs and recurring lists hold the same test without
    // naming a stage.
    return {
        DebtCheck::given(field::datum, "Datum zápisu nemůže být prázdné!"),
        DebtCheck::given(field::dosla, "Datum dojítí nemůže být prázdné!"),
        DebtCheck::given(field::splatnost, "Datum splatnosti nemůže být prázdné!"),
        DebtCheck::of(OfKinds),
        DebtCheck::given(field::doklad, "Číslo faktury musí být vyplněno!"),
        DebtCheck::given(field::ex, "Typ daňového dokladu musí být vyplněn!"),
        DebtCheck::given(field::foruhr, "Forma úhrady musí být vyplněna!"),
        DebtCheck::of(KnownCentre),
        DebtCheck::of(KnownJob),
        DebtCheck::of(KnownPartner, "Firma nebyla nalezena v Číselníku organizací!"),
        DebtCheck::uniqueForPartner(Zav3::icodod,
                                    "Faktura daného dodavatele s tímto číslem je již v evidenci jednou zapsána.",
                                    "Přijaté zálohové faktury"),
        DebtCheck::symbolAsked("Evidence přijatých zálohových faktur"),
        {.test = Claim, .stage = DebtCheck::Stage::AfterQuestions},
    };
}

/// What the window of customs declarations refuses to save. The supplier is checked, not the customs office.
std::vector<DebtCheck> customsChecks()
{
    using enum DebtCheck::Test;
    // The supplier in `icodod` is looked up but may be missing, while the customs office in
    // `icocel` must be given and be known. The uniqueness test goes by the office too, in line
    // with the register's row, which names `icocel` as the partner.
    return {
        DebtCheck::given(field::datum, "Datum zápisu nemůže být prázdné!"),
        DebtCheck::given(field::dosla, "Datum dojítí nemůže být prázdné!"),
        DebtCheck::given(field::splatnost, "Datum splatnosti nemůže být prázdné!"),
        DebtCheck::of(OfKinds),
        DebtCheck::given(field::doklad, "Číslo faktury musí být vyplněno!"),
        DebtCheck::given(field::ex, "Typ daňového dokladu musí být vyplněn!"),
        DebtCheck::of(Claim),
        DebtCheck::of(TaxDates),
        DebtCheck::given(field::foruhr, "Forma úhrady musí být vyplněna!"),
        DebtCheck::of(KnownCentre),
        DebtCheck::of(KnownJob),
        DebtCheck::known(ZavJcd::icodod, "Firma nebyla nalezena v Číselníku organizací!"),
        // The customs office is the creditor whom the declaration's total is owed and paid to.
        DebtCheck::given(ZavJcd::icocel, "Celnice musí být vyplněna!"),
        DebtCheck::known(ZavJcd::icocel, "Celnice nebyla nalezena v Číselníku organizací!"),
        DebtCheck::uniqueForPartner(
            ZavJcd::icocel, "Doklad z dané celnice s tímto číslem je již v evidenci jednou zapsán.", "Evidence JSD"),
        DebtCheck::symbolAsked("Evidence JSD"),
    };
}

/// What the windows of other receivables and other payables refuse to save; they name the partner as they call him.
std::vector<DebtCheck> otherDebtChecks(MoneyDirection pv)
{
    using enum DebtCheck::Test;
    // The direction decides three things below: the wording of the messages, the order of the two
    // date checks, and whether the symbol is asked for.
    const bool receivable = pv == MoneyDirection::In;
    std::vector<DebtCheck> checks{
        DebtCheck::given(field::datum, "Datum zápisu nemůže být prázdné!"),
        DebtCheck::of(OfKinds),
        DebtCheck::given(field::doklad, "Číslo dokladu musí být vyplněno!"),
        DebtCheck::given(field::foruhr, "Forma úhrady musí být vyplněna!"),
        DebtCheck::of(KnownCentre),
        DebtCheck::of(KnownPartner, receivable ? "Dlužník nebyl nalezen v Číselníku organizací!"
                                               : "Věřitel nebyl nalezen v Číselníku organizací!"),
    };
    // A receivable tells of its case date first, a payable of its due date.
    const DebtCheck caseDate = DebtCheck::given(field::pripad, "Datum účetního případu nemůže být prázdné!");
    const DebtCheck dueDate =
        DebtCheck::given(field::splatnost, receivable ? "Datum splatnosti pohledávky nemůže být prázdné!"
                                                      : "Datum splatnosti závazku nemůže být prázdné!");
    // The list type is spelled out on both sides because a bare brace list cannot be an operand of
    // the conditional operator.
    checks.insert(checks.end(), receivable ? std::initializer_list<DebtCheck>{caseDate, dueDate}
                                           : std::initializer_list<DebtCheck>{dueDate, caseDate});
    // The variable symbol is asked for on payables alone; a receivable is saved without that
    // question.
    if (!receivable)
        checks.push_back(DebtCheck::symbolAsked("Ostatní závazky"));
    return checks;
}

/// What the windows of recurring payments refuse to save, every fault at once. The receivables' card has no claim.
std::vector<DebtCheck> recurringChecks(MoneyDirection pv)
{
    using enum DebtCheck::Test;
    const bool receivable = pv == MoneyDirection::In;
    // One column object serves Poh4 and Zav4 because both call their number `evidcis`. The blank
    // test and the uniqueness test below share it.
    constexpr Column<QString> evidcis{"evidcis"}; // of either table
    std::vector<DebtCheck> checks{
        DebtCheck::given(evidcis, "Evidenční číslo nemůže být prázdné!"),
        {Unique, "Toto evidenční číslo je již zavedeno!", evidcis},
        DebtCheck::given(field::nazev, "Předmět plateb musí být vyplněn!"),
        DebtCheck::of(OfKinds),
        DebtCheck::given(field::ex, "Typ daňového dokladu musí být vyplněn!"),
        DebtCheck::given(field::foruhr, "Forma úhrady musí být vyplněna!"),
        DebtCheck::of(KnownCentre),
        DebtCheck::of(KnownPartner, receivable ? "Nájemce/dlužník nebyl nalezen v Číselníku organizací!"
                                               : "Pronajímatel/věřitel nebyl nalezen v Číselníku organizací!"),
    };
    if (!receivable)
        checks.insert(checks.end(), {DebtCheck::of(Claim), DebtCheck::symbolAsked("Opakující se platby")});
    return checks;
}

} // namespace

// The comparison neither trims nor ignores case: "FAK" gives Invoice, while "fak" or "FAK " runs
// through the whole list and ends as None.
PairingCode parsePairingCode(const QString& sparevid)
{
    for (const auto& [code, text] : pairingCodes)
        if (text == sparevid)
            return code;
    return PairingCode::None;
}

// None has no entry in the list, so it comes back as an empty text.
QString codeOf(PairingCode code)
{
    for (const auto& [known, text] : pairingCodes)
        if (known == code)
            return text;
    return {};
}

// The column is compared with the stored text and is not parsed. A filter for None therefore finds
// blank codes, but not the unknown ones that parsePairingCode() also reads as None.
Filter operator==(const Column<QString>& column, PairingCode code)
{
    return compare(column, Comparison::Equal, codeOf(code));
}

Filter operator!=(const Column<QString>& column, PairingCode code)
{
    return compare(column, Comparison::NotEqual, codeOf(code));
}

// The vector is built at the first call and stays unchanged, so pointers and references to its
// entries hold for the rest of the run. Trailing members that a row leaves out take the defaults
// of PayableRegister: the received invoices, for one, get `doklad` and `predmet` as number and
// subject, no instalments and default rules. A table of instalments is what makes a register
// recurring. The order of the rows is also the order in which findUnpaid() lists its results.
const std::vector<PayableRegister>& payableRegisters()
{
    // clang-format off
    static const std::vector<PayableRegister> registers{
        {PairingCode::Invoice, MoneyDirection::In, "Evidence vydaných faktur", "Poh1",
         Poh1::table(), Poh1p::table(), Poh1::icoodb, Poh1::nazodb, field::doklad, field::predmet, nullptr, true},
        {PairingCode::Invoice, MoneyDirection::Out, "Evidence přijatých faktur", "Zav1N",
         Zav1::table(), Zav1p::table(), Zav1::icodod, Zav1::nazdod},
        {PairingCode::Advance, MoneyDirection::In, "Evidence vydaných zálohových faktur", "Poh3",
         Poh3::table(), Poh3p::table(), Poh3::icoodb, Poh3::nazodb},
        {PairingCode::Advance, MoneyDirection::Out, "Evidence přijatých zálohových faktur", "Zav3",
         Zav3::table(), Zav3p::table(), Zav3::icodod, Zav3::nazdod, field::doklad, field::predmet, nullptr, false,
         {.edit = {.age = EditRight::Day}, .deletion = DeleteRight::Cancelled, .checks = advanceChecks()}},
        {PairingCode::Other, MoneyDirection::In, "Evidence ostatních pohledávek", "Poh2",
         Poh2::table(), Poh2p::table(), Poh2::ico, Poh2::kdo, field::doklad, field::predmet, nullptr, true,
         {.edit = {.age = EditRight::DayAndMonth}, .deletion = DeleteRight::Archived,
          .checks = otherDebtChecks(MoneyDirection::In)}},
        {PairingCode::Other, MoneyDirection::Out, "Evidence ostatních závazků", "Zav2",
         Zav2::table(), Zav2p::table(), Zav2::ico, Zav2::kdo, field::doklad, field::predmet, nullptr, false,
         {.edit = {.age = EditRight::Day}, .deletion = DeleteRight::Archived, .checks = otherDebtChecks(MoneyDirection::Out)}},
        {PairingCode::Recurring, MoneyDirection::In, "Pohledávky: opakující se platby", "Poh4",
         Poh4::table(), Poh4p::table(), Poh4::ico, Poh4::firma, Poh4::evidcis, Poh4::nazev, &Poh4s::table(),
         false, {.edit = {.age = EditRight::FirstInstalmentMonth}, .deletion = DeleteRight::Finished,
                 .numbering = DebtNumbering::NextFree, .checks = recurringChecks(MoneyDirection::In)}},
        {PairingCode::Recurring, MoneyDirection::Out, "Závazky: opakující se platby", "Zav4",
         Zav4::table(), Zav4p::table(), Zav4::ico, Zav4::firma, Zav4::evidcis, Zav4::nazev, &Zav4s::table(),
         false, {.edit = {.age = EditRight::Any}, .deletion = DeleteRight::Finished, .numbering = DebtNumbering::NextFree,
                 .checks = recurringChecks(MoneyDirection::Out), .claims = ClaimTypes::Recurring}},
        {PairingCode::Customs, MoneyDirection::Out, "Evidence JSD", "Zav_jcd",
         ZavJcd::table(), ZavpJcd::table(), ZavJcd::icocel, ZavJcd::nazcel, field::doklad, field::predmet, nullptr,
         false, {.edit = {.age = EditRight::Day}, .deletion = DeleteRight::Archived, .checks = customsChecks(),
                 .claims = ClaimTypes::Customs}},
    };
    // clang-format on
    return registers;
}

// The payments table leads to the same entry as the documents table, so a stored payment can be
// traced to its register too.
const PayableRegister* payableRegisterOf(const Table& table)
{
    for (const PayableRegister& payable : payableRegisters())
        if (payable.documents == table || payable.payments == table)
            return &payable;
    return nullptr;
}

// The number is returned as stored, without the trimming that ofOtherPartners() and partnerNamed()
// apply. The table must belong to a register, or the assertion fails.
QString partnerIcoOf(const Record& document)
{
    const PayableRegister* payable = payableRegisterOf(document.table());
    KOLT_ASSERT(payable);
    return document[payable->ico];
}

bool ofOtherPartners(const Record& one, const Record& other)
{
    const PayableRegister* payable = payableRegisterOf(one.table());
    // Both records are read through the columns of one register, so they have to come from the
    // same one.
    KOLT_ASSERT(payable && payableRegisterOf(other.table()) == payable);
    const QString ico = one[payable->ico].trimmed();
    const QString otherIco = other[payable->ico].trimmed();
    // Two numbers settle the matter alone, so one partner under two spellings of his name is still
    // one. Names are compared just where a number is missing: "Beta a.s." and "BETA A.S." are then
    // the same partner, and a blank name on either side gives false.
    if (!ico.isEmpty() && !otherIco.isEmpty())
        return ico != otherIco;
    const QString name = one[payable->partner].trimmed();
    const QString otherName = other[payable->partner].trimmed();
    return !name.isEmpty() && !otherName.isEmpty() && name.compare(otherName, Qt::CaseInsensitive) != 0;
}

QString partnerNamed(const Record& document)
{
    const PayableRegister* payable = payableRegisterOf(document.table());
    KOLT_ASSERT(payable);
    const QString name = document[payable->partner].trimmed();
    const QString ico = document[payable->ico].trimmed();
    // With one of the two missing, the other stands alone; with both missing, the result is the
    // empty name.
    if (ico.isEmpty() || name.isEmpty())
        return ico.isEmpty() ? name : "IČO " + ico;
    // Both values go into one arg() call, which replaces in a single pass. With chained calls, a
    // "%2" inside a partner's name would be taken for a placeholder.
    return QString("%1 (IČO %2)").arg(name, ico);
}

// Customs declarations exist in one direction, so their code finds them whichever direction is
// asked: Customs with In still gives the entry marked Out. The other codes need both to match, and
// None matches no entry.
const PayableRegister* AppKody::dejSparAlias(PairingCode sparevid, MoneyDirection pv)
{
    for (const PayableRegister& payable : payableRegisters())
        if (payable.sparevid == sparevid && (payable.pv == pv || payable.documents == ZavJcd::table()))
            return &payable;
    return nullptr;
}

Nalezy describeForPayment(const Company& company, const Record& document)
{
    const PayableRegister* payable = payableRegisterOf(document.table());
    KOLT_ASSERT(payable);
    // A table without `zaplcastka` counts as kept in the accounting currency, and the short
    // circuit then leaves its `mena` unread here.
    const bool foreign = document.has(field::zaplcastka) && !isHomeCurrency(company, document[field::mena]);
    // A recurring document is paid by instalments, so one instalment stands for its amount and
    // nothing of it counts as paid. With an instalment of 500, 500 remains to be paid.
    const Decimal kcs = document[payable->isRecurring() ? Poh4::splatkauhr : field::kcs];
    const Decimal paidKcs = payable->isRecurring() ? Decimal() : document[field::zaplkcs];
    // A foreign document is reckoned in its own currency: `castka` 1000 with `zaplcastka` 400
    // leaves 600, whatever `kcs` says. Any other takes `kcs` and `zaplkcs` in their place, so 2500
    // less 500 leaves 2000. An overpaid document gives a negative remainder.
    const Decimal amount = foreign ? document[field::castka] : kcs;
    const Decimal paid = foreign ? document[field::zaplcastka] : paidKcs;
    return {
        .sparevid = payable->sparevid,
        .pv = payable->pv,
        .id = document.id(),
        .doklad = document[payable->number],
        .druh = document[field::druh],
        .variabil = document[field::variabil],
        .ico = document[payable->ico],
        .organ = document[payable->partner],
        .stred = document[field::stred],
        .aktivita = valueOr(document, field::aktivita),
        .zakazka = valueOr(document, field::zakazka),
        .predmet = document[payable->subject],
        .splatnost = document[field::splatnost],
        .mena = foreign ? document[field::mena] : company[UcetniMena],
        .namesNoCurrency = document.has(field::mena) && document[field::mena].trimmed().isEmpty(),
        .kurz = foreign ? document[field::kurz] : 1,
        .castka = amount,
        .zaplcastka = paid,
        .kcs = kcs,
        .zaplkcs = paidKcs,
        .zaplatit = amount - paid,
        .pozasc2 = valueOr(document, Poh1::pozasc2),
        .konstsym = valueOr(document, field::konstsym),
        .foruhr = valueOr(document, field::foruhr),
        .ex = valueOr(document, field::ex),
        .prijemce = valueOr(document, Zav3::prijemce),
        .prijemce2 = valueOr(document, Zav3::prijemce2),
        .doprava = valueOr(document, Zav3::doprava),
        .konecnafa = valueOr(document, field::konecnafa),
        .zrusena = valueOr(document, field::zrusena),
        .zaplaceno = valueOr(document, field::zaplaceno),
        .vat = inHomeCurrency.read(document),
        .vatInCurrency = inDocumentCurrency.read(document),
    };
}

namespace {

/// What describeForPayment() reads of a document of the register; a field that it comes to read belongs here too.
Columns describedFields(const PayableRegister& payable)
{
    // clang-format off
    Columns fields{
        payable.number, payable.ico, payable.partner, payable.subject, field::druh, field::variabil, field::konstsym,
        field::splatnost, field::foruhr, field::ex, field::stred, field::aktivita, field::zakazka,
        field::mena, field::kurz, field::kcs, field::zaplkcs, field::castka, field::zaplcastka, Poh4::splatkauhr,
        Poh1::pozasc2, Zav3::prijemce, Zav3::prijemce2, Zav3::doprava, field::konecnafa, field::zrusena,
        field::zaplaceno};
    // clang-format on
    for (const BreakdownFields* breakdown : {&inHomeCurrency, &inDocumentCurrency})
        for (const SlotFields* slots : {&breakdown->base, &breakdown->tax}) {
            // The VAT columns come from the slot definitions that `vat` and `vatInCurrency` are
            // read through. This adds four groups: base and tax, in the accounting and in the
            // document's currency.
            const Columns columns = slots->columns();
            fields.insert(fields.end(), columns.begin(), columns.end());
        }
    return fields;
}

} // namespace

std::vector<Nalezy> unpaidDocuments(Company& company, const PayableRegister& payable, const Filter& condition)
{
    std::vector<Nalezy> found;
    // The paid flag is tested by the database, the cancelled one on the rows read, through
    // valueOr(), so that a register without `zrusena` can be searched too. Ordering by id gives
    // the stored order.
    const Query unpaid = Query(payable.documents).where(condition && !Filter(field::zaplaceno)).orderBy(idColumn);
    for (const Record& document : selectFields(company.db, unpaid, describedFields(payable)))
        if (!valueOr(document, field::zrusena))
            found.push_back(describeForPayment(company, document));
    return found;
}

// The same condition is put to each register of the direction, so it may name only columns that
// all of them have. Results are grouped by register in the order of the table, and by id within a
// register.
std::vector<Nalezy> findUnpaid(Company& company, MoneyDirection pv, const Filter& condition)
{
    std::vector<Nalezy> found;
    for (const PayableRegister& payable : payableRegisters())
        if (payable.pv == pv)
            std::ranges::move(unpaidDocuments(company, payable, condition), std::back_inserter(found));
    return found;
}

std::vector<Nalezy> findUnpaidBySymbol(Company& company, const QString& variabil, MoneyDirection pv)
{
    const QString symbol = variabil.trimmed();
    // A blank symbol finds nothing. Without this test it would match the unpaid documents that
    // carry no symbol, and a payment without one would seem to fit them.
    return symbol.isEmpty() ? std::vector<Nalezy>{} : findUnpaid(company, pv, field::variabil == symbol);
}

} // namespace kolt
