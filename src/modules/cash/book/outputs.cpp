// The cash book's prints, totals and export.

#include "app/dialogs/dialog.h"
#include "app/outputs/chart_window.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/register/selection.h"
#include "base/text.h"
#include "books/money/money_direction.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "cash/book/editor.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "company/keys/vat.h"
#include "schema/cash.h"
#include "schema/ledger.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// The first day of payment that the selection admits; empty when it sets none.
Date firstDateOf(const Selection& selection)
{
    // Only the first line that sets a lower bound on zaplaceno counts, and the case of the field
    // name does not matter. A value that does not parse as a date gives an empty date, just as a
    // missing bound does.
    for (const Selection::Line& line : selection.lines)
        if (line.field.compare("zaplaceno", Qt::CaseInsensitive) == 0 &&
            (line.test == Selection::Test::GreaterOrEqual || line.test == Selection::Test::Greater))
            return Date::parse(line.value).value_or(Date());
    // The empty date tells openingOf to leave the movements out and return the registers' opening
    // balances alone.
    return {};
}

/// What the chosen cash registers held before the list begins, in crowns and in their currencies: their opening
/// balances and every movement before the first day that the selection admits.
struct OpeningBalance {
    // home is built from the crown columns pocstav and kcs, own from pocstavc and castka. The two
    // are summed side by side and never converted into each other.
    Decimal home, own;
};

// Adds the receipts and takes away the expenditures before `from` on top of the registers' own
// opening balances. With an opening of 1000, an earlier receipt of 500 and an earlier expenditure
// of 200, the result is 1300.
OpeningBalance openingOf(Database& db, const SelectedValue& chosen, Date from)
{
    // The same choice filters the registers here and the documents below, so the balances and the
    // movements belong to the same registers.
    const Query registers = Query(Pokladny::table()).where(chosen.filter(Pokladny::uct));
    // The order of the two sums follows the order of the fields: crowns first, the registers'
    // currencies second.
    OpeningBalance opening{db.value(sumOf(Pokladny::pocstav), registers).number(),
                           db.value(sumOf(Pokladny::pocstavc), registers).number()};
    // Without a first day there is nothing before the list, and any movement added here would be
    // counted again by the list itself.
    if (from.isEmpty())
        return opening;
    // The comparison is strict, so a document paid on the first day itself stays out of the
    // opening balance. Archived documents are left out too.
    const Query earlier =
        Query(Poklad::table()).where(chosen.filter(Poklad::uct) && Poklad::zaplaceno < from && !Filter(Poklad::archiv));
    // The sign is applied inside the query, by subtracting the amount from zero for every document
    // that is not a receipt, so one sum gives the net movement.
    const auto movement = [&](const Column<Decimal>& amount) {
        return db.value(sumOf(choose(Poklad::pv == MoneyDirection::In, amount, Term(Decimal()) - amount)), earlier)
            .number();
    };
    // Both sums run over the same `earlier` query, so the crowns and the currency amounts cover
    // the same documents.
    opening.home += movement(Poklad::kcs);
    opening.own += movement(Poklad::castka);
    return opening;
}

// Takes the registers and the first day from the same user selection, so that the journal and the
// totals start from one and the same balance.
OpeningBalance openingOf(const frmPoklad& editor)
{
    return openingOf(editor.db, selectedValueOf(editor.userSelection(), "uct"), firstDateOf(editor.userSelection()));
}

/// What a receipt adds to the cash and an expenditure takes from it.
Value movementOf(const Record& document)
{
    return directionOf(document) == MoneyDirection::Out ? -document[Poklad::kcs] : document[Poklad::kcs];
}

// The running balance starts at `opening` and moves by movementOf on each row, so the order of the
// rows decides the figures in between. From 1000, a receipt of 500 and then an expenditure of 200
// show 1500 and 1300.
ListReport cashJournal(const frmPoklad& editor, Decimal opening)
{
    // clang-format off
    return listOf(editor, "Pokladní deník", {
        Poklad::uct, Poklad::doklad, Poklad::zaplaceno, Poklad::pv, Poklad::druh, {"Firma", Poklad::kdo},
        {"Účel platby", Poklad::obsah},
        summed({"Příjem", types::Money, [](const Record& document) {
            // The other direction gets a zero and not an empty value. Both branches are wrapped in
            // Value because the conditional needs one common type.
            return directionOf(document) == MoneyDirection::In ? Value(document[Poklad::kcs]) : Value(Decimal()); }}),
        summed({"Výdej", types::Money, [](const Record& document) {
            return directionOf(document) == MoneyDirection::Out ? Value(document[Poklad::kcs]) : Value(Decimal()); }}),
        runningBalance({"Zůstatek", types::Money, movementOf}, opening),
    });
    // clang-format on
}

/// Where a mailed voucher goes: the partner's main contact, or else the partner.
QString partnerAddress(Database& db, const Record& document)
{
    // Without this test an empty number would be searched for and could match a partner who has
    // none either.
    if (document[Poklad::ico].isEmpty())
        return {};
    const auto partner = db.first(Cisico::ico == document[Poklad::ico]);
    if (!partner)
        return {};
    // The contact must belong to the partner found above and carry the hlavni flag; other contacts
    // are not considered.
    const auto contact = db.first(Cisicok::id_hlava == partner->id() && Cisicok::hlavni);
    // A main contact without an e-mail counts as no contact. The result can still be empty when
    // the partner has no address either.
    return contact && !(*contact)[Cisicok::email].isEmpty() ? (*contact)[Cisicok::email] : (*partner)[Cisico::email];
}

/// What a voucher shows beside the document itself.
enum class VoucherType { Basic = 1, WithPosting = 2, WithPostingAndItems = 3, WithItems = 4 };

// The defaults describe the plainest voucher: one copy, no job, no extra tables. Callers change
// only what they need, and tisk() sets just the type.
struct VoucherChoice {
    VoucherType type = VoucherType::Basic;
    /// The job of the document is printed.
    bool lTiskZak = false;
    /// The voucher is printed twice, as the original and its copy.
    bool lTiskKopie = false;
};

/// The dialog of the print types of a voucher. False when it is cancelled.
bool Dlg_PokDok(Aplikace& oApp, VoucherChoice& choice)
{
    // The flag changes only the wording of the options. The values of VoucherType stay the same,
    // and voucherOnce reads the same key to pick the matching table.
    const bool taxRecords = oApp.company()[lVrkDanEvid];
    const QString posting = taxRecords ? "včetně zápisu v deníku" : "včetně účtovacího předpisu";
    const Options types{{VoucherType::Basic, "základní tvar"},
                        {VoucherType::WithPosting, posting},
                        {VoucherType::WithPostingAndItems, posting + " a položek"},
                        {VoucherType::WithItems, "včetně položek"}};
    // clang-format off
    return Dialog(oApp, "Tisk pokladního dokladu").run(Stack{
        label("zadejte typ tisku dokladu"),
        field("", choice.type, types::Choice<VoucherType>).options(types).radio(),
        field("Tisk zakázky", choice.lTiskZak, types::Flag),
        field("Tisk kopie", choice.lTiskKopie, types::Flag),
    });
    // clang-format on
}

/// The bases and taxes of the rates that the company had on the day of the supply, and of any rate that the
/// document has amounts at; a non-payer's documents have none of them.
ReportColumns voucherAmounts(frmPoklad& editor, const Record& document)
{
    // The rates are those of the document's own day of supply, uskut, so an old voucher keeps the
    // columns of its time even after the rates change.
    const VatRates rates = ratesOf(editor.company, document, document[Poklad::uskut]);
    ReportColumns columns;
    const auto add = [&](Slot slot, const Column<Decimal>& base, const Column<Decimal>& tax) {
        // A rate of zero on that day counts as not in force, and for a company that does not pay
        // VAT no rate is in force.
        const bool inForce = editor.company[lVrkPlatceDph] && !rates[slot].isZero();
        // An amount other than zero brings in both columns of its rate, whatever the rates say. A
        // document with 100 in zaklad3 shows zaklad3 and dan3 even if the second reduced rate is
        // zero on its day.
        if (inForce || !document[base].isZero() || !document[tax].isZero())
            columns.insert(columns.end(), {base, tax});
    };
    add(Slot::Basic, Poklad::zaklad22, Poklad::dan22);
    add(Slot::Reduced, Poklad::zaklad5, Poklad::dan5);
    add(Slot::SecondReduced, Poklad::zaklad3, Poklad::dan3);
    // These two bases have no tax column beside them and are printed whether or not they hold an
    // amount.
    columns.insert(columns.end(), {Poklad::zaklad0, Poklad::zakladosv});
    return columns;
}

// Builds the blocks of one printed voucher from the header and rows that the editor holds, in the
// order in which they appear on paper. It adds no page break, which lets voucher() call it again
// for the copy.
paper::Blocks voucherOnce(frmPoklad& editor, const VoucherChoice& choice)
{
    using namespace paper;
    const Record& document = editor.header;
    const QString name =
        (editor.isReceipt() ? "Příjmový pokladní doklad " : "Výdajový pokladní doklad ") + document[Poklad::doklad];
    Facts ofDocument{{document, Poklad::uct},
                     {document, Poklad::druh},
                     {document, Poklad::zaplaceno},
                     {document, Poklad::uskut},
                     {document, Poklad::variabil},
                     {"Typ DPH", joinFilled({document[Poklad::ex], vatTypeOf(document).title()}, "  ")}};
    // The job is appended after the fixed facts, so it comes last in the box.
    if (choice.lTiskZak)
        ofDocument.push_back({document, Poklad::zakazka});
    // clang-format off
    Blocks blocks{
        letterhead(name),
        sideBySide({
            box("Doklad", {facts(ofDocument)}),
            box(editor.isReceipt() ? "Přijato od" : "Vyplaceno komu",
                {text(document[Poklad::kdo], strong), facts({{document, Poklad::ico}, {document, Poklad::dic}})}),
        }),
        box("Účel platby", {text(document[Poklad::obsah])}),
        table(Records{document}, voucherAmounts(editor, document)),
        sideBySide({{}, grandTotal("Celkem Kč", document.shown(Poklad::kcs))}),
    };
    // clang-format on
    const bool withItems = choice.type == VoucherType::WithItems || choice.type == VoucherType::WithPostingAndItems;
    // WithPostingAndItems passes this test and the one for the posting below, so such a voucher
    // gets both tables, the items first.
    if (withItems)
        blocks.insert(blocks.end(), {section("Položky"), table(editor.items.records,
                                                               {Pokladr::poznamka, Pokladr::variabil, Pokladr::kcs})});
    const bool withPosting = choice.type == VoucherType::WithPosting || choice.type == VoucherType::WithPostingAndItems;
    if (withPosting) {
        // Tax records have one column per line, sloupec, while double entry needs the two sides md
        // and d. The rows come from the editor's journal in both cases, so this choice must agree
        // with the kind of rows held there.
        const ReportColumns lines = editor.company[lVrkDanEvid]
                                        ? ReportColumns{Uct8r::sloupec, Uct8r::text, Uct8r::kcs}
                                        : ReportColumns{Uct2r::md, Uct2r::d, Uct2r::text, Uct2r::kcs};
        blocks.insert(blocks.end(), {section(editor.company[lVrkDanEvid] ? "Zápis v deníku" : "Účtovací předpis"),
                                     table(editor.journal.rows.records, lines)});
    }
    // Added after the optional tables so that the signatures close the voucher whatever its type
    // is.
    blocks.push_back(signatures({"Vystavil", editor.isReceipt() ? "Přijal" : "Vyplatil", "Schválil"}));
    return blocks;
}

// Wraps the blocks into a form with a title. The default choice gives the basic voucher, printed
// once.
PrintedForm voucher(frmPoklad& editor, const VoucherChoice& choice = {})
{
    paper::Blocks blocks = voucherOnce(editor, choice);
    if (choice.lTiskKopie) {
        blocks.push_back(paper::pageBreak());
        // The copy is built as a list of its own, because a container must not be given its own
        // range to insert. It has the same content as the original.
        const paper::Blocks copy = voucherOnce(editor, choice);
        blocks.insert(blocks.end(), copy.begin(), copy.end());
    }
    return {(editor.isReceipt() ? "Příjmový pokladní doklad " : "Výdajový pokladní doklad ") +
                editor.header[Poklad::doklad],
            blocks};
}

/// The receipts' and the expenditures' sums of a column, in that order.
Terms byDirection(const Term& amount, const Term& none = Term(Decimal()))
{
    // `none` is what a document of the other direction adds, so it has to fit the type of
    // `amount`. Receipts of 500 and 300 and an expenditure of 200 give 800 and 200; with the terms
    // 1 and 0 the same documents give the counts 2 and 1. The expenditures stay positive.
    return {sumOf(choose(Poklad::pv == MoneyDirection::In, amount, none)),
            sumOf(choose(Poklad::pv == MoneyDirection::Out, amount, none))};
}

// Makes one line of four cells: receipts and expenditures in the document's currency, then both in
// crowns. The order must match the heading line in suma().
TotalsLine amountLine(const QString& label, const AnyColumn& own, const AnyColumn& home,
                      TotalsLine::Ending ending = TotalsLine::Plain)
{
    Terms cells = byDirection(Term(own));
    const Terms inCrowns = byDirection(Term(home));
    cells.insert(cells.end(), inCrowns.begin(), inCrowns.end());
    return {label, cells, ending};
}

} // namespace

// On the overview it prints the journal of the list, otherwise the voucher of the open document.
// With no record nothing is printed. The lVrkAutoPoklad key decides whether the posting is printed
// too.
void frmPoklad::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, cashJournal(*this, openingOf(*this).home));
    else if (hasRecord())
        DlgTisk2(oApp,
                 voucher(*this, {.type = company[lVrkAutoPoklad] ? VoucherType::WithPosting : VoucherType::Basic}),
                 {.lcFileAgenda = "Pok",
                  .lcFileDoklad = header[Poklad::doklad],
                  .cExportEmailAddress = partnerAddress(db, header)});
}

void frmPoklad::tiskr()
{
    if (!view().isOnOverview()) {
        VoucherChoice choice;
        // The same preset as in tisk(), here only as the answer with which the dialog begins.
        choice.type = company[lVrkAutoPoklad] ? VoucherType::WithPosting : VoucherType::Basic;
        // hasRecord() is tested first, so the dialog does not open when there is no document to
        // print.
        if (hasRecord() && Dlg_PokDok(oApp, choice))
            DlgTisk2(oApp, voucher(*this, choice),
                     {.lcFileAgenda = "Pok",
                      .lcFileDoklad = header[Poklad::doklad],
                      .cExportEmailAddress = partnerAddress(db, header)});
        // Returns even after a cancelled dialog; otherwise the menu of list reports would open
        // over a single document.
        return;
    }
    ReportMenu(oApp, {cashJournal(*this, openingOf(*this).home)});
}

void frmPoklad::suma()
{
    // The rates of the working date only name the lines. The sums come from the amounts stored by
    // slot, so documents from a time of other rates fall under today's captions.
    const auto rate = [this](Slot slot) { return AppKody::dph2str(ratesOn(company, workingDate())[slot]).trimmed(); };
    const SelectedValue chosen = selectedValueOf(userSelection(), "uct");
    const OpeningBalance opening = openingOf(*this);
    // Counting is done by summing 1 for the wanted direction and 0 for the other.
    const Terms count = byDirection(Term(1), Term(0));
    // The closing balance below is opening plus receipts minus expenditures, once per currency
    // side: 1000 + 800 - 200 gives 1600.
    const Terms own = byDirection(Poklad::castka);
    const Terms home = byDirection(Poklad::kcs);
    const Term none = Term(QString());
    // When it is false, the conditional lines below become empty TotalsLine values and are removed
    // before the window opens. The heading line also has an empty label but survives, because it
    // has cells.
    const bool hasSecondReduced = !ratesOn(company, workingDate())[Slot::SecondReduced].isZero();
    QString title = caption;
    // An inverted choice means all registers but the named one, so the title has to say so.
    if (!chosen.value.isEmpty())
        title += (chosen.inverted ? " (Kromě: " : " (Pokladna: ") + chosen.value + ")";
    // clang-format off
    TotalsLines lines{
        {"", {Term(QString("Příjem v měně")), Term(QString("Výdej v měně")),
              Term(QString("Příjem v Kč")), Term(QString("Výdej v Kč"))}},
        {"Počáteční stav", {none, Term(opening.own), none, Term(opening.home)}, TotalsLine::Ruled},
        {"Celkem", {own[0], own[1], home[0], home[1]}},
        {"Celkem počet", {count[0], count[1], count[0], count[1]}, TotalsLine::Ruled},
        {"Počet / Konečný stav", {countOf(), Term(opening.own) + own[0] - own[1],
                                  countOf(), Term(opening.home) + home[0] - home[1]}, TotalsLine::Ruled},
        amountLine("Základ - osvobozeno od daně", Poklad::zakladosvc, Poklad::zakladosv),
        amountLine("Základ - 0%", Poklad::zaklad0c, Poklad::zaklad0),
        hasSecondReduced ? amountLine("Základ - " + rate(Slot::SecondReduced) + "%", Poklad::zaklad3c, Poklad::zaklad3)
                         : TotalsLine{},
        amountLine("Základ - " + rate(Slot::Reduced) + "%", Poklad::zaklad5c, Poklad::zaklad5),
        amountLine("Základ - " + rate(Slot::Basic) + "%", Poklad::zaklad22c, Poklad::zaklad22, TotalsLine::Ruled),
        hasSecondReduced ? amountLine("DPH - " + rate(Slot::SecondReduced) + "%", Poklad::dan3c, Poklad::dan3)
                         : TotalsLine{},
        amountLine("DPH - " + rate(Slot::Reduced) + "%", Poklad::dan5c, Poklad::dan5),
        amountLine("DPH - " + rate(Slot::Basic) + "%", Poklad::dan22c, Poklad::dan22, TotalsLine::Ruled),
    };
    // clang-format on
    // Without a second reduced rate its lines would only repeat the caption of the zero rate.
    std::erase_if(lines, [](const TotalsLine& line) { return line.label.isEmpty() && line.cells.empty(); });
    frmSuma(oApp, title, selection(), lines);
}

void frmPoklad::grafy()
{
    // The lambdas below capture this query by value, so they do not depend on the local variable
    // after grafy() ends.
    const Query listed = selection();
    // The condition goes onto a fresh copy of the query, which leaves `listed` the same for the
    // other charts.
    const auto receipts = [listed](const Term& amount) {
        return ChartAmounts{Query(listed).where(Poklad::pv == MoneyDirection::In), Poklad::datum, amount};
    };
    const auto expenditures = [listed](const Term& amount) {
        return ChartAmounts{Query(listed).where(Poklad::pv != MoneyDirection::In), Poklad::datum, amount};
    };
    // Expenditures enter with a minus sign, so both series run together into one line that rises
    // with receipts and falls with expenditures.
    const auto balance = [this, receipts, expenditures, listed] {
        const Date first = db.value(minOf(Poklad::datum), listed).date();
        const Decimal opening = openingOf(db, {}, first).home;
        return runningChart(
            db, "Stav pokladny",
            {{"Stav pokladny", {receipts(Poklad::kcs), expenditures(Term(Decimal()) - Poklad::kcs)}, opening}});
    };
    // Here the expenditures stay positive, as they form a line of their own beside the receipts.
    const auto turnover = [this, receipts, expenditures] {
        return runningChart(db, "Obrat pokladny",
                            {{"Příjem", {receipts(Poklad::kcs)}}, {"Výdej", {expenditures(Poklad::kcs)}}});
    };
    const auto byMonth = [this, receipts, expenditures] {
        // The year is trimmed once and serves both the title and the range of the chart; toInt()
        // gives 0 for text that is not a number.
        const QString year = company[cVrkRok].trimmed();
        return monthlyChart(db, "Obrat pokladny po měsících za rok " + year, year.toInt(),
                            {{"Příjem", {receipts(Poklad::kcs)}}, {"Výdej", {expenditures(Poklad::kcs)}}});
    };
    // The charts are handed over as functions, so grafy() itself runs none of their queries.
    chartMenu(oApp, {{"Stav pokladny", Chart::Lines, balance},
                     {"Obrat pokladny", Chart::Lines, turnover},
                     {"Obrat po měsících", Chart::Bars, byMonth}});
}

// Each pair joins a column heading of the export to its source. The date exported is datum, while
// the journal prints zaplaceno.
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
