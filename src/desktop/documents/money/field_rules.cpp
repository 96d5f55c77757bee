/*
 * Holds the reactions of a money document to changed fields: direction, kind, partner, centre,
 * job, dates and the splitting of a row. A step mostly reads the header, which already holds the
 * new value when the step runs, and then adjusts other fields, opens a picker or warns. Where an
 * old value matters, the caller passes it in as the former one. Changes that amounts depend on are
 * handed to the shared functions of the books through document(). The job rules rest on three
 * small helpers, so the header, the items and the goods rows are judged alike.
 */
#include "app/lookup.h"
#include "app/pickers/kinds.h"
#include "app/pickers/partners.h"
#include "books/money/amounts.h"
#include "books/money/row_split.h"
#include "books/money/rows.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "documents/money/money_editor.h"
#include "documents/money/split_dialog.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

const char* const jobsTitle = "Sledování zakázek";

// All three conditions must hold: a book that is reported, a company without the setting and a
// receipt each leave completed jobs open to booking.
bool barsCompletedJobs(const MoneyEditor& editor)
{
    return !editor.book.isReported() && editor.company[lVrkNesplZak] && editor.isExpenditure();
}

// An empty code never counts as completed and costs no query. A job counts as completed once its
// completion date is filled.
bool isCompletedJob(Database& db, const QString& zakazka)
{
    return !zakazka.isEmpty() && db.exists(Zak1::zakazka == zakazka && Zak1::splneno != Date());
}

/// True when a row had one.
bool clearCompletedJobs(Database& db, Records& rows)
{
    bool cleared = false;
    // Runs through to the last row even after a hit, because each completed job has to be cleared,
    // while the caller warns just once.
    for (Record& row : rows) {
        if (isCompletedJob(db, row[field::zakazka])) {
            row.clear({field::zakazka});
            cleared = true;
        }
    }
    return cleared;
}

QString carryingQuestion(const MoneyRegister& book, const AnyColumn& column)
{
    QString changed = "hodnoty";
    if (book.rowRules.namesChangeTypeSide)
        changed += column.sameName(field::typzmenymd) ? " typu změny MD" : " typu změny D";
    return "Změna " + changed + ". Promítnout změnu do položek a řádků s původní hodnotou?";
}

} // namespace

bool MoneyEditor::mayChangeDirection()
{
    const auto isPaired = [](const Record& record) { return record[field::sparovano]; };
    // A register that does not pair by pick returns before any record is looked at. Otherwise one
    // paired row is enough to block the change, even with an unpaired header.
    if (!pairsByPick() || (!isPaired(header) && std::ranges::none_of(items.records, isPaired)))
        return true;
    oMsg.Info("P/V nelze změnit. Doklad je již spárován.", caption);
    return false;
}

CodeSource MoneyEditor::kinds() const
{
    const QString pv = header[field::pv];
    return documentKinds(company,
                         {.cDejSkupina = book.kindGroup(direction()), .allowed = allowedKinds(company, cPristup, pv)});
}

void MoneyEditor::kindChanged()
{
    showProvisionalNumber();
    PorvnejTypyZmen(document());
}

bool MoneyEditor::takesSupplyCode() const
{
    return isReceipt() && vatTypeOf(header).receiptTakesSupplyCode();
}

void MoneyEditor::dropUntakenSupplyCode()
{
    if (header.has(field::kodpln) && !takesSupplyCode())
        header.clear({field::kodpln});
}

void MoneyEditor::kindLeft()
{
    const QString druh = header[field::druh];
    const CodeSource source = kinds();
    // The lookup uses the filter of the source as well as the key, so a kind that exists only in
    // the group of the other direction still opens the picker.
    if (ArchivData || (!druh.isEmpty() && db.exists(source.key == druh && source.filter)))
        return;
    // Opened on an empty kind, the picker has to be answered with a choice.
    if (const auto picked = pickRecord(oApp, source, druh)) {
        // The order matters: kindPicked runs while the header still holds the former kind, and
        // kindChanged runs after the new one is set, since it numbers the document from the
        // header.
        kindPicked(*picked);
        header.set(field::druh, (*picked)[Cisdokl::druh]);
        kindChanged();
    }
}

void MoneyEditor::kindFieldLeft(const Value& former)
{
    // A kind typed anew has met the picker already, where it was unknown.
    if (header[field::druh].isEmpty() || header[field::druh] == former.text())
        kindLeft();
}

void MoneyEditor::partnerNameUnknown()
{
    const QString typed = header[book.partnerName];
    if (typed.isEmpty() || db.exists(Cisico::nazev == typed))
        return;
    // The picker starts from what the header already knows; account and IBAN are added only where
    // the register has those columns. Leaving it without a choice keeps the typed name.
    PartnerChoice choice{.cDejIco = header[field::ico], .cDejNazev = typed};
    if (header.has(Banka_z::ucet))
        choice.cDejUcet = header[Banka_z::ucet];
    if (header.has(Banka_z::iban))
        choice.cDejIBAN = header[Banka_z::iban];
    if (const auto picked = pickPartner(oApp, choice))
        takePartner(On::Header, *picked);
}

void MoneyEditor::amountChanged(On on, const AnyColumn& column)
{
    kolt::amountChanged(document(), recordOn(on), column);
}

void MoneyEditor::rowChanged()
{
    rowsChanged(document());
}

void MoneyEditor::carryIntoRows(const AnyColumn& column, const Value& former)
{
    carry(column, former, header.value(column));
}

void MoneyEditor::carryIntoOtherRows(const Record& row, const AnyColumn& column, const Value& former)
{
    carry(column, former, row.value(column));
}

void MoneyEditor::carry(const AnyColumn& column, const Value& former, const Value& now)
{
    // These point into the rows themselves, so no row may be added or removed between collecting
    // them and writing the new value.
    std::vector<std::pair<Record*, AnyColumn>> followers;
    const auto collect = [&](Records& rows, const AnyColumn& own) {
        for (Record& row : rows)
            if (row.has(own) && row.value(own) == former)
                followers.emplace_back(&row, own);
    };
    collect(items.records, column);
    // Goods rows keep the centre in a column of another name, so each follower is stored with the
    // column to write.
    if (goodsRows)
        collect(goodsRows->records, column.sameName(field::stred) ? AnyColumn(Pokladrr::stredisko) : column);

    // The question comes last, so nobody is asked when nothing would change. With a centre changed
    // from 10 to 20 and rows holding 10, 10 and 30, Yes turns the first two into 20 and leaves the
    // 30.
    if (former == now || followers.empty() || !oMsg.lAnoNe(carryingQuestion(book, column), false, caption))
        return;
    for (const auto& [row, own] : followers)
        row->setValue(own, now);
}

bool MoneyEditor::mayBookOnJob(const QString& zakazka)
{
    if (!barsCompletedJobs(*this) || !isCompletedJob(db, zakazka))
        return true;
    oMsg.Vystraha("Pořizujete doklad na ukončenou zakázku!", jobsTitle);
    return false;
}

void MoneyEditor::dropCompletedJobs()
{
    if (!barsCompletedJobs(*this))
        return;
    // The partner goes together with the job here, whereas rows lose only their job.
    if (!mayBookOnJob(header[field::zakazka]))
        header.clear({field::zakazka, field::ico, field::dic, book.partnerName});
    const QString onRow = "Vystavili jste řádek na ukončenou zakázku!";
    if (clearCompletedJobs(db, items.records))
        oMsg.Vystraha(goodsRows ? "Vystavili jste položku na ukončenou zakázku!" : onRow, jobsTitle);
    if (goodsRows && clearCompletedJobs(db, goodsRows->records))
        oMsg.Vystraha(onRow, jobsTitle);
}

void MoneyEditor::takePartner(On on, const Record& partner)
{
    Record& record = recordOn(on);
    // A foreign document and a row keep fewer characters of the name than the card: their start, as they always have.
    record.set(field::ico, partner[Cisico::ico]).setCut(book.partnerName, partner[Cisico::nazev]);
    setIfKept(record, field::dic, partner[Cisico::dic]);
    setIfKept(record, Poklad::platcedph, partner[Cisico::platcedph]);
}

void MoneyEditor::noteClosedYear(const Column<Date>& date, const QString& title) const
{
    constexpr int daysOfGrace = 15;
    // With a closing on 31 December, 16 December plus 15 days is 31 December and is reported; 17
    // December gives 1 January and is not. An empty date stays silent.
    const Date day = header[date];
    if (!day.isEmpty() && day + daysOfGrace <= company[dVrkUzaverka])
        oMsg.Info("Tento den spadá do minulé účetní závěrky.", title);
}

void MoneyEditor::splitRow()
{
    // The emptiness test must come first, since the current row is dereferenced right after it.
    if (items.isEmpty() || !RowSplit::isPossible(*items.current()))
        return;
    RowSplit split(document(), items.currentIndex());
    if (!editSplit(*this, split))
        return;
    split.apply();
    giveRowsTheirIds();
    items.moveTo(items.size() - 1);
}

} // namespace kolt
