/*
 * Runs the cards of recurring debts, each with a calendar of planned instalments, a list of actual
 * ones and payments. transferToInstalments turns a planned row into an actual one, which then
 * enters the VAT of its period. Dates in a period locked by a VAT return therefore stop the
 * transfer, the editing of the card and the deletion of the instalment. Before a save validace
 * refreshes the computed amounts and counts and runs the checks; writeAll then writes the card
 * with both row sets and uses up the answers given.
 */
#include "payables/recurring/editor.h"

#include "app/pickers/kinds.h"
#include "app/register/objections.h"
#include "books/debt/debt_checks.h"
#include "books/transfer/registers.h"
#include "books/vat/vat_code.h"
#include "books/vat/vat_types.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/vat.h"
#include "schema/other_debts.h"
#include "schema/partners.h"

namespace kolt {

namespace {

// clang-format off
const RecurringDebts receivables{
    .payable = *payableRegisterOf(Poh4::table()), .area = "Poh4",
    .calendar = Poh4k::table(), .instalments = Poh4s::table(), .kindGroup = "OV", .vatTypes = "POH4",
    .partnerCaption = "Nájemce/dlužník", .partnerNumberTip = "IČO nájemce nebo dlužníka.",
    .partnerNameTip = "Název nájemce nebo dlužníka.", .subjectWidth = 35, .sendsOnlyRefunds = true,
    .transferQuestion = "Upozornění: Pokud je tato splátka v pořádku, stiskněte tlačítko ANO\r\rpro zápis do seznamu "
                        "splátek, odkud bude vstupovat do DPH v daném období.",
    .listTitle = "Pohledávky: opakující se platby",
};
// Payables set fillsFromPartner, which makes partnerTaken bring the payment form and symbolChanged
// copy the symbol. The flag sendsOnlyRefunds is set for receivables instead.
const RecurringDebts payables{
    .payable = *payableRegisterOf(Zav4::table()), .area = "Zav4",
    .calendar = Zav4k::table(), .instalments = Zav4s::table(), .kindGroup = "XP", .vatTypes = "ZAV4",
    .partnerCaption = "Pronajímatel/věřitel", .partnerNumberTip = "IČO pronajímatele nebo věřitele.",
    .partnerNameTip = "Název pronajímatele nebo věřitele.", .hasClaim = true, .fillsFromPartner = true,
    .transferQuestion = "Pokud je tato splátka v pořádku, stiskněte tlačítko ANO pro zápis do seznamu splátek, odkud "
                        "bude vstupovat do DPH v daném období.",
    .listTitle = "Závazky: opakující se platby",
};
// clang-format on

CodeList listOf(const RecurringDebts& side)
{
    return {.table = &side.payable.documents,
            .area = side.area,
            .caption = side.payable.name,
            .pickerCaption = "Vyhledejte variabilní symbol",
            .key = side.payable.number,
            .warningTitle = recurringTitle,
            .hiddenTools = {Tool::copydok}}; // a card is not copied
}

const QString transferTitle = "Přenesení do splátek";

} // namespace

const RecurringDebts& recurringReceivables()
{
    return receivables;
}

const RecurringDebts& recurringPayables()
{
    return payables;
}

RecurringEditor::RecurringEditor(Aplikace& oApp, const RecurringDebts& side)
    : DebtDocumentEditor(oApp, side.payable, listOf(side)), side(side), calendar(ownRows(side.calendar)),
      instalments(ownRows(side.instalments)), paid(*this, payments),
      partner(*this, {.ico = side.payable.ico,
                      .name = side.payable.partner,
                      .taken = [this](const Record& card) { partnerTaken(card); },
                      .numberCleared = [] {},
                      .nameCleared = [] {},
                      .offered = [] { return Filter(); }}),
      plannedGrid(calendar), instalmentGrid(instalments)
{
    shortCaption = side.payable.isReceivable() ? "POH-OPAK." : "ZAV-OPAK.";
    // Archived cards stay out of this window.
    cUserFilter = !Filter(field::archiv);
    opensOnLast = true;
    sortBy(side.payable.number);
    pickBy = field::variabil;
    noun = nouns::zapis;
    showTools({Tool::mmedia, Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::recurringDebts(side.payable.documents));
}

CodeSource RecurringEditor::kinds() const
{
    return documentKinds(company, {side.kindGroup});
}

// Starts from kinds() but narrows the offer to the group that kindGroupOf gives for the register.
// The save still checks against the wider source, the filter of kinds().
CodeSource RecurringEditor::kindField() const
{
    CodeSource source = kinds();
    const KindChoice own{kindGroupOf(payable)};
    source.offered = documentKinds(company, own).filter;
    source.details = own;
    return source;
}

QString RecurringEditor::slotLabel(Slot slot) const
{
    switch (slot) {
    case Slot::Exempt:
        return "Osvobozeno";
    case Slot::Zero:
        return "0%";
    case Slot::Reduced:
        // When both rates are equal, a percentage would not tell this slot from the basic one, so
        // words are used. Rates of 12 and 21 give two percentages; 21 and 21 give the words here
        // and the percentage for the basic slot.
        return company[nVrkSazDph1] == company[nVrkSazDph2] ? "snížená sazba"
                                                            : AppKody::dph2str(company[nVrkSazDph1]).trimmed() + " %";
    case Slot::Basic:
        return AppKody::dph2str(company[nVrkSazDph2]).trimmed() + "%";
    case Slot::SecondReduced:
        return AppKody::dph2str(company[nVrkSazDph3old]).trimmed() + "%";
    }
    return {};
}

QString RecurringEditor::slotPercent(Slot slot) const
{
    const Setting<Decimal>& rate = slot == Slot::Reduced ? nVrkSazDph1
                                   : slot == Slot::Basic ? nVrkSazDph2
                                                         : nVrkSazDph3;
    // The rate is rounded to a whole number and has no percent sign, so 21.00 becomes "21".
    return QString::number(company[rate].rounded(0).toInt());
}

void RecurringEditor::Init()
{
    partner.reload();
}

void RecurringEditor::pohyb()
{
    partner.reload();
}

// New cards and rows

void RecurringEditor::markArchived(Record& record) const
{
    for (const Column<bool>& flag : {field::archiv, field::stara})
        setIfKept(record, flag, ArchivData);
}

void RecurringEditor::pridef()
{
    DebtDocumentEditor::pridef();
    header.set(field::ex, company[lVrkPlatceDph] ? "D1" : "NE");
    markArchived(header);
    focus(side.payable.number);
}

void RecurringEditor::pridefRow(Rows& rows, Record& row)
{
    DebtDocumentEditor::pridefRow(rows, row);
    markArchived(row);
    // The hook serves several row sets, told apart by address; only a payment row is completed by
    // the payments block.
    if (&rows == &payments)
        paid.complete(row);
}

bool RecurringEditor::vymazv(Rows& rows)
{
    if (&rows == &payments)
        return paid.removeCurrent();
    // Judged by the stored date, so moving the date of a row in the grid does not make it
    // deletable. An empty list skips this test.
    if (&rows == &instalments && !rows.isEmpty() && !isInstalmentOpen())
        throw Refusal("Splátka je zahrnuta do uzavřeného přiznání DPH, nelze ji vymazat.", recurringTitle);
    return DebtDocumentEditor::vymazv(rows);
}

// The start of an edit

bool RecurringEditor::mayEdit()
{
    // The rights are asked before anything of the card changes.
    DebtDocumentEditor::mayEdit();
    // One stored instalment in a locked period is enough to close the whole card. A new card is
    // exempt.
    if (!lpridanoh() && isLockedByVatReturn())
        throw Refusal("Karta má splátky v období uzavřeném přiznáním DPH, nelze ji opravit.", recurringTitle);
    return true;
}

void RecurringEditor::editBegan()
{
    partner.reload();
    if (lpridanoh())
        return focus(side.payable.number);
    // The second reduced rate is no longer kept on a card.
    if (!header[Poh4::splatka3].isZero() || !header[Poh4::dan3].isZero()) {
        header.set(Poh4::splatka3, 0).set(Poh4::dan3, 0);
        oMsg.Info("Doklad byl přepočítán kvůli použití nepovolené sazby DPH!", recurringTitle, 3000);
        // Runs after the two amounts are set to zero, so the card is computed without them.
        splatkacelk();
    }
}

// The card

void RecurringEditor::partnerTaken(const Record& card)
{
    // Falls back to the company's default payment form when the partner has none; receivables
    // leave the form as it is.
    if (side.fillsFromPartner)
        header.set(field::foruhr, card[Cisico::foruhr].isEmpty() ? company[cVrkZakForUhr] : card[Cisico::foruhr]);
}

void RecurringEditor::splatkacelk()
{
    // Outside an edit the card must not change just because it is shown.
    if (!isEditing())
        return;
    computeCardInstalment(header, ratesOn(company, Date()), TaxRule::ofCompany(company));
}

void RecurringEditor::numberLeft()
{
    const QString number = header[side.payable.number];
    // The card's own id is left out of the search, otherwise leaving an unchanged number would
    // refuse the card because of itself. An empty number passes here.
    if (!number.isEmpty() &&
        db.exists(Query(side.payable.documents).where(side.payable.number == number && idColumn != header.id())))
        throw Refusal("Toto evidenční číslo je již zavedeno!", recurringTitle);
}

void RecurringEditor::symbolChanged()
{
    // Copies at every change of the symbol, replacing what the field held.
    if (side.fillsFromPartner)
        header.set(field::ecdd, header[field::variabil]);
}

// The calendar

void RecurringEditor::rowBaseChanged(Rows& rows, Slot slot)
{
    // Works on the current row of whichever set is passed, so the calendar and the instalments can
    // share it; without a current row nothing happens.
    if (Record* row = rows.current())
        taxInstalment(company, *row, slot);
}

void RecurringEditor::rowAmountChanged(Rows& rows)
{
    // Does not go through taxInstalment, which runs only when a base changes.
    if (Record* row = rows.current())
        sumInstalment(*row);
}

void RecurringEditor::transferToInstalments()
{
    const Record* planned = calendar.current();
    if (!planned)
        return;
    const Date day = (*planned)[field::datum];
    // Tested before the question, so the user is not asked about a transfer that cannot be made.
    if (isInLockedVatReturn(day))
        return oMsg.Vystraha("Pokoušíte se generovat do období zamknutého přiznáním DPH.", transferTitle);
    if (!oMsg.lAnoNe(side.transferQuestion, true, recurringTitle))
        return;
    // The date alone decides: once a row dated 1 May is in the list, another planned row of 1 May
    // is refused even if its amount differs.
    if (std::ranges::any_of(instalments.records, [day](const Record& row) { return row[field::datum] == day; }))
        return oMsg.Vystraha("Podle data soudím, že tato splátka byla již zapsána do seznamu.", transferTitle);
    Record instalment = instalmentOf(*planned, side.instalments);
    Record& row = appendRow(instalments);
    // The appended row already has its own id. It is copied into the new instalment first, because
    // the assignment below replaces the whole row and would lose it.
    instalment.set(idColumn, row.id());
    markArchived(instalment);
    row = std::move(instalment);
    // The row exists only in the editor so far; saving the card stores it and restoring the former
    // state drops it.
    oMsg.Info("Splátka byla přenesena do seznamu. Nemáte-li proti ní výhrady, stiskněte tlačítko Ulož. V opačném "
              "případě proveďte obnovení původního stavu.",
              transferTitle);
}

// The instalments and payments

bool RecurringEditor::isLockedByVatReturn() const
{
    // Looks at the stored rows, not the edited ones, so a date changed but not yet saved has no
    // effect on the lock.
    return std::ranges::any_of(instalments.stored,
                               [](const Record& instalment) { return isInLockedVatReturn(instalment[field::datum]); });
}

bool RecurringEditor::isInstalmentOpen() const
{
    const Record* row = instalments.current();
    const Record* stored = row ? findById(instalments.stored, row->id()) : nullptr;
    // A row with no stored counterpart is new and counts as open, and so does the case of no
    // current row.
    return !stored || !isInLockedVatReturn((*stored)[field::datum]);
}

void RecurringEditor::instalmentDated(const Value&)
{
    const Record* row = instalments.current();
    // The date is read from the row, not from the argument, so the row must already hold the new
    // date when this is called.
    if (row && isInLockedVatReturn((*row)[field::datum]))
        throw Refusal("Toto datum leží v období uzavřeném přiznáním DPH.", recurringTitle);
}

void RecurringEditor::countPaidInstalments()
{
    const auto paidCount =
        std::ranges::count_if(instalments.records, [](const Record& row) { return row[field::zaplaceno]; });
    // Counted afresh from the rows, not raised by one, so it also holds after a row is deleted or
    // a tick removed: 12 rows with 5 ticked give 5.
    header.set(Poh4::zaplsplat, static_cast<int>(paidCount));
}

void RecurringEditor::paidTicked()
{
    countPaidInstalments();
}

bool RecurringEditor::maySend() const
{
    // Where sendsOnlyRefunds is set, as for receivables, only a refund may go out.
    return !side.sendsOnlyRefunds || isRefund();
}

// The save

bool RecurringEditor::validace()
{
    splatkacelk(); // a saved card carries the computed taxes
    paid.sum();
    // Both this count and the payment sum write to the card, so they come before the checks are
    // built from it.
    countPaidInstalments();
    Objections faults(*this, recurringTitle);
    DebtChecks checks(cardDocument(), kinds().filter, false);
    faults.warnAll(checks.make(DebtChecking::BeforeQuestions));
    // Questions are put only when the first round found nothing, so the user does not answer them
    // for a card that cannot be saved anyway.
    if (faults.none())
        faults.addAll(checks.make(DebtChecking::Questions));
    m_accepted = checks.acceptance();
    return faults.none();
}

DebtDocument RecurringEditor::cardDocument()
{
    DebtDocument card = document();
    // Adds pointers to the live rows of both sets, so the result must not outlive the editor.
    // validace and writeAll both use it, and so check and write the same rows.
    card.rows = {{&side.calendar, &calendar.records}, {&side.instalments, &instalments.records}};
    return card;
}

void RecurringEditor::writeAll()
{
    Transaction transaction(db);
    // The exchange empties m_accepted, so the answers count for one save only, even if the write
    // throws. The commit below is reached only when the write has returned.
    writeDebtDocument(cardDocument(), documentUser(), {.accepted = std::exchange(m_accepted, std::nullopt)});
    transaction.commit();
}

} // namespace kolt
