// The record road and the save. The rules of fields are in field_rules.cpp, pairing is in pairing_rules.cpp.

#include "documents/money/money_editor.h"

#include "app/pickers/payments.h"
#include "books/currency.h"
#include "books/money/cash_rounding.h"
#include "books/money/checks.h"
#include "books/money/rows.h"
#include "books/numbering/numbering.h"
#include "schema/cash.h"

#include <QScopeGuard>

namespace kolt {

namespace {

/// Clears what ties a header or a row to other records.
void detach(Record& record)
{
    Columns links{field::sparovano, field::sparevid,  field::spardoklad,  field::id_evid,   field::id_plat,
                  field::evidjezap, field::dokladdz,  field::id_danzal,   field::id_denik,  field::zakazka,
                  field::ecdd,      Poklad::kontrola, Pokladr::doklad_fa, Pokladr::id_poh1, Pokladr::id_poh1dz};
    // Registers differ in their columns, so those that the record lacks are dropped before the
    // clearing.
    std::erase_if(links, [&](const AnyColumn& column) { return !record.has(column); });
    record.clear(links);
}

} // namespace

// In a register without rows, items refers to m_noRows, which is constructed later because members
// follow their declaration order. Only the reference is taken here, so nothing initialised in
// between may read the rows.
MoneyEditor::MoneyEditor(Aplikace& oApp, const MoneyRegister& book, const QString& area, bool archive)
    : frmhlav(oApp, archive ? book.title + " - Archiv" : book.title, book.header, area), book(book),
      ArchivData(archive), items(book.rows ? ownRows(*book.rows) : m_noRows), journal(*this, archive),
      m_noRows(book.header)
{
    // The comparison builds a filter, which keeps archived and current documents apart. Init
    // narrows it further and must not replace it.
    cUserFilter = field::archiv == archive;
    opensOnLast = true;
    sortBy(field::doklad);
    showTools({Tool::copydok, Tool::mmedia});
    if (!archive)
        hideTools({Tool::vymazh});
}

void MoneyEditor::Init()
{
    if (const auto* wanted = pickerDetails<TaxAdvancePayments>()) {
        pickerCaption = "Vyhledejte platbu daňové zálohy:";
        // Where the register has danzalr, a document qualifies with either flag set; elsewhere
        // danzal alone decides.
        const Filter isAdvance = header.has(field::danzalr) ? field::danzal || field::danzalr : Filter(field::danzal);
        cUserFilter = cUserFilter && isAdvance && field::dokladdz == QString() && field::pv == wanted->pv;
    }
}

bool MoneyEditor::cmdOk1()
{
    if (pickerDetails<TaxAdvancePayments>()) {
        // On the page of rows the current item is judged, elsewhere the header is. The header
        // needs no test of dokladdz, since the filter from Init already demands an empty one.
        const Record* row = view().rowsOfPage() == &items ? items.current() : nullptr;
        if (!row && !header[field::danzal])
            throw Refusal("Tento doklad není označen jako záloha", book.title);
        if (row && !(*row)[field::danzal])
            throw Refusal("Tato položka není označena jako záloha", book.title);
        if (row && !(*row)[field::dokladdz].isEmpty())
            throw Refusal("Tato položka již byla do Evidence záloh zapsána", book.title);
    }
    return frmhlav::cmdOk1();
}

bool MoneyEditor::mayEdit()
{
    // Judges the stored record, so unsaved changes of the header cannot alter the answer.
    requireEditable(company, book.edit, stored(), documentUser());
    return true;
}

void MoneyEditor::pohyb()
{
    // The cached balance leaves out one particular document but is keyed by account alone. Kept
    // after a move, it would be wrong for another document on the same account.
    m_balanceWithout.reset();
    m_rates.reset();
}

bool MoneyEditor::isForeign() const
{
    return !isHomeCurrency(company, valueOr(header, field::mena));
}

const VatRates& MoneyEditor::rates()
{
    // These three values are the key of the cache: the rates are read again only when one of them
    // differs. The returned reference points into the cache, so it should not be held across a
    // change of record.
    const Values deciding{header[field::uskut], header[field::ex], header[field::kodsazeu]};
    if (!m_rates || m_rates->first != deciding)
        m_rates = {deciding, ratesOf(company, header, header[field::uskut])};
    return m_rates->second;
}

Decimal MoneyEditor::balance()
{
    const Balances& balances = *book.balances;
    const QString account = header[balances.key];
    // Reads the balance with this document's amount cleared in a copy of the header, then adds the
    // current effect on each call. If the account holds 1 000 without the document, a receipt of
    // 200 gives 1 200, and retyping it to 300 gives 1 300 without another read.
    if (!m_balanceWithout || m_balanceWithout->first != account)
        m_balanceWithout = {account, dej_stav(db, balances, Record(header).clear({balances.own.amount}))};
    return m_balanceWithout->second + effectOnBalance(balances, header);
}

// Adding and editing

void MoneyEditor::pridef()
{
    header.set(field::datum, workingDate()).set(field::archiv, ArchivData).set(field::stara, ArchivData);
}

void MoneyEditor::defcopyrec()
{
    takeBackRounding(document());
    detach(header);
    // The qualified call runs just these defaults and passes by any override in a derived editor.
    MoneyEditor::pridef();
    setIfKept(header, field::neuctovat, ArchivData && valueOr(header, field::neuctovat));
    for (Record& row : items.records) {
        detach(row);
        setIfKept(row, field::stara, ArchivData);
    }
    if (!goodsRows)
        return;
    // A copied goods row still names the id of the original item. The position of that item among
    // the stored rows selects its copy: an original at index 2 leads to the id of records[2]. Both
    // lists must therefore keep the same order.
    for (Record& goods : goodsRows->records)
        if (const Record* original = findById(items.stored, goods[Pokladrr::id_hlavar]))
            goods.set(Pokladrr::id_hlavar, items.records[original - items.stored.data()].id());
}

void MoneyEditor::editBegan()
{
    // A purpose left from an earlier edit must not reach the first row of this one.
    cUcelPlatby.clear();
    m_balanceWithout.reset();
    takeBackRounding(document());
    showProvisionalNumber();
}

void MoneyEditor::showProvisionalNumber()
{
    if (lpridanoh() && book.numbersFromSeries() && !ArchivData)
        header.set(field::doklad, AppKody::DejDoklad(company, header, Numbering::Provisional));
}

void MoneyEditor::rowsShown()
{
    // Reading the flag also lowers it, even when the method returns just below.
    const bool headerWasShown = std::exchange(lZhlRad, false);
    if (!luloz() || !amountsAreOpen())
        return;
    // The picked purpose is handed over only while there are no items, and is used up by that.
    // With items present an empty text goes in and the purpose stays.
    if (headerWasShown)
        ZHlavyRadek(document(), items.isEmpty() ? std::exchange(cUcelPlatby, {}) : QString());
    giveRowsTheirIds();
    SectiRadky(document());
}

void MoneyEditor::giveRowsTheirIds()
{
    for (Record& row : items.records)
        if (row.id() == 0)
            row.set(idColumn, company.oUniq.Nove_ID(row.table()));
}

bool MoneyEditor::pridejv(Rows& rows)
{
    if (&rows == &journal.rows)
        journal.requirePosted();
    return frmhlav::pridejv(rows);
}

void MoneyEditor::pridefRow(Rows& rows, Record& row)
{
    // The whole row is replaced by a new one, so the id it already had is carried over.
    if (&rows == &items)
        row = newMoneyRow(document()).set(idColumn, row.id());
    else if (&rows == &journal.rows)
        journal.complete(row);
}

bool MoneyEditor::vymazv(Rows& rows)
{
    if (&rows == &journal.rows)
        journal.requireRight();
    if (&rows != &items)
        return frmhlav::vymazv(rows);
    if (!zmena() || items.isEmpty())
        return false;

    // A copy, because the row is gone by the time its id is needed to find the goods rows.
    const Record item = *items.current();
    if (valueOr(item, field::dorovn))
        oMsg.Info("Dorovnávací položka může být při uložení dokladu opět vygenerována.", "Peněžní deník");
    // All refusals are thrown before anything is removed, so a refused deletion leaves the
    // document as it was.
    if (const QString refusal = deductedRowRefusal(company, item, nullptr); !refusal.isEmpty())
        throw Refusal(refusal, book.title);
    if (valueOr(item, field::danzal) && !item[field::dokladdz].isEmpty())
        throw Refusal("Nelze vymazat položku, která již byla zapsaná do Evidence záloh!", book.title);
    items.removeCurrent();
    // Goods rows go with their item; otherwise they would name an id that no item has.
    if (goodsRows)
        std::erase_if(goodsRows->records, [&](const Record& goods) { return goods[Pokladrr::id_hlavar] == item.id(); });
    rowChanged();
    return true;
}

// Saving and deleting

MoneyChecking MoneyEditor::checking(const QString& title) const
{
    // A new document has nothing stored to compare with, hence the null pointer.
    return {.stored = lpridanoh() ? nullptr : &stored(), .archive = ArchivData, .title = title};
}

bool MoneyEditor::passes(const MoneyChecks& checks)
{
    if (checks.focus())
        focus(*checks.focus(), sourceOn(On::Header));
    // Kept for writing(), which passes it on to the save.
    m_accepted = checks.acceptance();
    return checks.passed();
}

bool MoneyEditor::validace()
{
    complete();
    warnOfClaimedTaxAdvance();
    return true;
}

MoneyChecking MoneyEditor::completedByChecks(MoneyChecking checking)
{
    warnOfClaimedTaxAdvance();
    // The completion is deferred to the checks, unlike in validace, where it runs at once. The
    // callback holds this editor, so the checking must not outlive it.
    checking.completes = [this] { complete(); };
    return checking;
}

void MoneyEditor::complete()
{
    if (bringInStep(document(), cUcelPlatby))
        oMsg.Info("Kvůli dorovnání hodnoty dokladu byla vygenerována zvláštní položka.", "Pozor!");
    // Must follow bringInStep, which may have added a balancing item that has no id yet.
    giveRowsTheirIds();
}

void MoneyEditor::warnOfClaimedTaxAdvance()
{
    if (paysClaimedTaxAdvance(document()))
        oMsg.Info("Pokud přeúčtujete, bude zrušeno uplatnění DPH podle Evidence záloh.", book.title);
}

void MoneyEditor::faze0_zamkni(Locks& locks)
{
    // Locking and writing both take their settings from writing(), so an override there affects
    // both.
    lockMoneyDocument(document(), locks, writing());
}

void MoneyEditor::writeAll()
{
    // The guard also runs when the save throws, so an acceptance never carries over to a later
    // attempt.
    const auto used = qScopeGuard([this] { m_accepted.reset(); });
    // The user's corrections of the posting are stored in the save's transaction.
    Transaction transaction(db);
    // The document is written first, as the journal stores what that returns. Both happen before
    // the commit, so an exception in either leaves the transaction uncommitted.
    journal.store(writeMoneyDocument(document(), documentUser(), writing()));
    transaction.commit();
}

bool MoneyEditor::mayDelete(Locks&)
{
    requireDeletable(company, book.edit, header, documentUser());
    return true;
}

void MoneyEditor::deleteRecord()
{
    deleteMoneyDocument(company, book, header.id(), documentUser());
}

} // namespace kolt
