// The cash book's prints, totals and export.

#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "books/vat_rates.h"
#include "cash/book/editor.h"
#include "schema/cash.h"
#include "schema/partners.h"

namespace kolt {

namespace {

const QString voucherTitle = "Pokladní doklad";

/// The opening balance of the registers, in crowns, that the cash book list starts from.
Decimal openingOfRegisters(Database& db)
{
    // Adds up pocstav over the rows of Pokladny without any condition: registers opened with 1000
    // and 500 give 1500.
    return db.value(sumOf(Pokladny::pocstav), Query(Pokladny::table())).number();
}

/// What a receipt adds to the cash and an expenditure takes from it.
Value movementOf(const Record& document)
{
    // Only the code "V" turns the sign, so an expenditure of 200 becomes -200 and lowers the
    // running balance.
    return document[Poklad::pv] == "V" ? -document[Poklad::kcs] : document[Poklad::kcs];
}

// Each row fills one of the two amount columns and puts a zero into the other, so each column can
// be summed by itself. The balance column starts from `opening` and adds movementOf row by row:
// 1000, a receipt of 300 and an expenditure of 100 give 1300 and 1200.
ListReport cashJournal(const frmPoklad& editor, Decimal opening)
{
    // clang-format off
    return listOf(editor, "Pokladní deník", {
        Poklad::uct, Poklad::doklad, Poklad::zaplaceno, Poklad::pv, Poklad::druh, {"Firma", Poklad::kdo},
        {"Účel platby", Poklad::obsah},
        summed({"Příjem", types::Money, [](const Record& document) {
            // Value wraps both branches because the conditional needs one type for the amount and
            // the zero.
            return document[Poklad::pv] == "P" ? Value(document[Poklad::kcs]) : Value(Decimal()); }}),
        summed({"Výdej", types::Money, [](const Record& document) {
            return document[Poklad::pv] == "V" ? Value(document[Poklad::kcs]) : Value(Decimal()); }}),
        runningBalance({"Zůstatek", types::Money, movementOf}, opening),
    });
    // clang-format on
}

QString partnerAddress(Database& db, const Record& document)
{
    // An empty number is turned away before the search, as it could match a partner that has no
    // number.
    if (document[Poklad::ico].isEmpty())
        return {};
    const auto partner = db.first(Cisico::ico == document[Poklad::ico]);
    // An unknown partner gives an empty address, and so does a known one whose e-mail is empty.
    return partner ? (*partner)[Cisico::email] : QString();
}

// Builds the whole voucher from the header in the editor alone, with the same fixed set of VAT
// columns for each document. No rows are read.
PrintedForm voucher(frmPoklad& editor)
{
    using namespace paper;
    const Record& document = editor.header;
    // The name is used twice, as the title of the form and in the letterhead, so the two agree.
    const QString name =
        (editor.isReceipt() ? "Příjmový pokladní doklad " : "Výdajový pokladní doklad ") + document[Poklad::doklad];
    // clang-format off
    return {name, {
        letterhead(name),
        sideBySide({
            box("Doklad", {facts({{document, Poklad::uct}, {document, Poklad::druh}, {document, Poklad::zaplaceno},
                                  {document, Poklad::uskut}, {document, Poklad::variabil}})}),
            box(editor.isReceipt() ? "Přijato od" : "Vyplaceno komu",
                {text(document[Poklad::kdo], strong), facts({{document, Poklad::ico}, {document, Poklad::dic}})}),
        }),
        box("Účel platby", {text(document[Poklad::obsah])}),
        table(Records{document}, {Poklad::zaklad22, Poklad::dan22, Poklad::zaklad5, Poklad::dan5, Poklad::zaklad3,
                                  Poklad::dan3, Poklad::zaklad0, Poklad::zakladosv}),
        sideBySide({{}, grandTotal("Celkem Kč", document.shown(Poklad::kcs))}),
        signatures({"Vystavil", editor.isReceipt() ? "Přijal" : "Vyplatil", "Schválil"}),
    }};
    // clang-format on
}

/// The receipts' and the expenditures' sums of a column, in that order.
Terms byDirection(const Term& amount, const Term& none = Term(Decimal()))
{
    // Each sum runs over all the documents, and those of the other direction add `none`. Receipts
    // of 400 and 100 and an expenditure of 50 give 500 and 50, both positive.
    return {sumOf(choose(Poklad::pv == "P", amount, none)), sumOf(choose(Poklad::pv == "V", amount, none))};
}

TotalsLine amountLine(const QString& label, const AnyColumn& own, const AnyColumn& home,
                      TotalsLine::Ending ending = TotalsLine::Plain)
{
    // The document's currency comes first and the crowns follow, two cells each. The lines written
    // out by hand in suma() keep the same order.
    Terms cells = byDirection(Term(own));
    const Terms inCrowns = byDirection(Term(home));
    cells.insert(cells.end(), inCrowns.begin(), inCrowns.end());
    return {label, cells, ending};
}

} // namespace

// The page being shown decides: the overview prints the journal, a document its voucher, and
// without a record nothing happens.
void frmPoklad::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, cashJournal(*this, openingOfRegisters(db)));
    else if (hasRecord())
        DlgTisk2(oApp, voucher(*this),
                 {.lcFileAgenda = "Pok",
                  .lcFileDoklad = header[Poklad::doklad],
                  .cExportEmailAddress = partnerAddress(db, header)});
}

void frmPoklad::tiskr()
{
    // On a single document there is no choice of reports, so this does just what tisk() does,
    // including nothing when there is no record.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {cashJournal(*this, openingOfRegisters(db))});
}

void frmPoklad::suma()
{
    // Only the captions use the rates of the working date. The amounts are summed from stored
    // columns and are not computed again.
    const auto rate = [this](Slot slot) { return AppKody::dph2str(ratesOn(company, workingDate())[slot]).trimmed(); };
    // A sum of ones and zeros counts the documents of each direction. The line below repeats both
    // counts, since a document counts the same in its currency and in crowns.
    const Terms count = byDirection(Term(1), Term(0));
    // clang-format off
    frmSuma(*this, {
        {"Celkem", {byDirection(Poklad::castka)[0], byDirection(Poklad::castka)[1],
                    byDirection(Poklad::kcs)[0], byDirection(Poklad::kcs)[1]}},
        {"Celkem počet", {count[0], count[1], count[0], count[1]}, TotalsLine::Ruled},
        amountLine("Základ - osvobozeno od daně", Poklad::zakladosvc, Poklad::zakladosv),
        amountLine("Základ - 0%", Poklad::zaklad0c, Poklad::zaklad0),
        amountLine("Základ - " + rate(Slot::SecondReduced) + "%", Poklad::zaklad3c, Poklad::zaklad3),
        amountLine("Základ - " + rate(Slot::Reduced) + "%", Poklad::zaklad5c, Poklad::zaklad5),
        amountLine("Základ - " + rate(Slot::Basic) + "%", Poklad::zaklad22c, Poklad::zaklad22, TotalsLine::Ruled),
        amountLine("DPH - " + rate(Slot::SecondReduced) + "%", Poklad::dan3c, Poklad::dan3),
        amountLine("DPH - " + rate(Slot::Reduced) + "%", Poklad::dan5c, Poklad::dan5),
        amountLine("DPH - " + rate(Slot::Basic) + "%", Poklad::dan22c, Poklad::dan22, TotalsLine::Ruled),
    });
    // clang-format on
}

// The first item of each pair is the heading in the export and the second its column, so the order
// here is the order of the exported columns.
void frmPoklad::exdat()
{
    DlgExdat(*this, fullAndShort("pokladních dokladů", {{"Pokladna", Poklad::uct},
                                                        {"Doklad", Poklad::doklad},
                                                        {"Datum", Poklad::datum},
                                                        {"PV", Poklad::pv},
                                                        {"Druh", Poklad::druh},
                                                        {"Firma", Poklad::kdo},
                                                        {"Částka_Kč", Poklad::kcs}}));
}

} // namespace kolt
