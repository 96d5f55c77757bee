/*
 * Serves receivables and payables, current and archived, with one editor class: two constant
 * profiles hold what differs, and the constructor turns a profile and the archive flag into the
 * filter, tools and transfer. For a new document pridef sets the dates and archive flags, the kind
 * leads to a number, and the chosen partner brings the payment form and from it the due date.
 * After the save the kind is remembered for the next new document. Numbers are proposed outside
 * the archive only.
 */
#include "payables/other/editor.h"

#include "app/pickers/kinds.h"
#include "books/payments/payment_terms.h"
#include "books/transfer/registers.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/public_sector.h"
#include "company/keys/receivables.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"
#include "schema/partners.h"

namespace kolt {

namespace {

// clang-format off
const OtherDebts receivables{
    .payable = *payableRegisterOf(Poh2::table()), .area = "Poh2", .title = "Ostatní pohledávky",
    .documentTitle = "Ostatní pohledávka", .kindGroup = "OV",
    .partnerCaption = "Dlužník", .subjectCaption = "Předmět pohledávky", .symbolCaption = "Variab.symbol",
    .datesCase = true, .symbolFollowsNumber = true, .changeTypes = Papzmeny::lpoh,
    .charts = {.ofWhat = "ostatních pohledávek", .recorded = field::datum,
               .series = {"Zapsané", "Splatné", "Zaplacené"}, .balanceSeries = "Stav pohledávek",
               .monthsEntry = "Vývoj po měsících"},
};
// Fields left out keep their defaults: unlike a receivable, a payable gets no proposed case date
// and its symbol does not follow the document number.
const OtherDebts payables{
    .payable = *payableRegisterOf(Zav2::table()), .area = "Zav2", .title = "Ostatní závazky",
    .documentTitle = "Ostatní závazek", .kindGroup = "OP",
    .partnerCaption = "Věřitel", .subjectCaption = "Předmět závazku", .symbolCaption = "Variab.symb.",
    .asksForSymbol = true, .changeTypes = Papzmeny::lzav,
    .charts = {.ofWhat = "ostatních závazků", .recorded = field::datum,
               .series = {"Zapsané", "Splatné", "Zaplacené"}, .balanceSeries = "Stav závazků",
               .monthsEntry = "Vývoj po měsících"},
};
// clang-format on

Filter listedIn(const Company& company, bool archive)
{
    // The company setting decides which flag marks a document as closed, starde or stara; the
    // archive lists the closed ones.
    const Filter closed = company[lVrkDanEvid] ? Filter(field::starde) : Filter(field::stara);
    if (archive)
        return closed;
    // Outside the archive closed documents are hidden only if the company asks for it; otherwise
    // the empty filter sets no condition and they stay in the list.
    return company[lVrkNezobrArchiv] ? !closed : Filter();
}

CodeList listOf(const OtherDebts& side, bool archive)
{
    return {.table = &side.payable.documents,
            .area = side.area,
            .caption = side.payable.name + (archive ? " - Archiv" : ""),
            .pickerCaption = "Vyhledejte variabilní symbol:",
            .key = field::doklad,
            .warningTitle = side.title};
}

} // namespace

const OtherDebts& otherReceivables()
{
    return receivables;
}

const OtherDebts& otherPayables()
{
    return payables;
}

// In the initialiser list side is the parameter, so the base class can use it before the member of
// that name is bound. The editor keeps a reference, so the profile must outlive it, as the two
// constants above do.
OtherDebtEditor::OtherDebtEditor(Aplikace& oApp, const OtherDebts& side, bool archive)
    : DebtDocumentEditor(oApp, side.payable, listOf(side, archive)), side(side), journal(*this, archive),
      paidBy(*this, payments), partner(*this, {.ico = side.payable.ico,
                                               .name = side.payable.partner,
                                               .taken = [this](const Record& card) { partnerTaken(card); },
                                               .takenByName = [this](const Record& card) { partnerNamed(card); },
                                               .numberCleared = [] {},
                                               .nameCleared = [] {},
                                               .offered = [] { return Filter(); },
                                               .picksWhenLeftEmpty = true,
                                               .picksUnknownNumber = false,
                                               .listsDebts = false})
{
    offerPaidAndPosted(paidBy, journal);
    shortCaption = side.payable.isReceivable() ? "OST.POH." : "OST.ZAV.";
    ArchivData = archive;
    if (archive)
        showTools({Tool::vymazh});
    cUserFilter = listedIn(company, archive);
    opensOnLast = true;
    sortBy(field::datum);
    pickBy = field::variabil;
    noun = nouns::zapis;
    showTools({Tool::copydok, Tool::mmedia, Tool::suma, Tool::grafy, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::otherDebts(side.payable.documents), archive);
}

CodeSource OtherDebtEditor::kinds() const
{
    return documentKinds(company, {side.kindGroup});
}

void OtherDebtEditor::pohyb()
{
    partner.reload();
}

void OtherDebtEditor::editBegan()
{
    partner.reload();
}

// New documents and rows

void OtherDebtEditor::markArchived(Record& record) const
{
    // The three flags get the same value, so an archived document carries whichever flag listedIn
    // filters by.
    for (const Column<bool>& flag : {field::archiv, field::stara, field::starde})
        setIfKept(record, flag, ArchivData);
}

void OtherDebtEditor::pridef()
{
    DebtDocumentEditor::pridef();
    header.set(field::datum, workingDate());
    if (side.datesCase)
        header.set(field::pripad, workingDate());
    markArchived(header);
    // Empty until a new document has been saved in this window; from then on the next one starts
    // with that kind and its number. Before that, the number comes when the user leaves the kind,
    // in kindLeft.
    if (!cPoslDruh.isEmpty()) {
        header.set(field::druh, cPoslDruh);
        numberNew();
    }
}

void OtherDebtEditor::pridefRow(Rows& rows, Record& row)
{
    markArchived(row);
    DebtDocumentEditor::pridefRow(rows, row);
}

void OtherDebtEditor::defcopyrec()
{
    DebtDocumentEditor::defcopyrec();
    // A copy is a new debt: nothing of it is paid, handed over for payment or posted yet.
    payments.load({});
    header.clear({field::zaplkcs, field::zaplaceno, field::dplatby, Poh2::uhradit, field::odeslano, Poh2::dodeslano,
                  Poh2::zapoc, Poh2::dzapoc, field::id_denik, field::vystavena, field::splatnost});
    // A copied payable loses its case date instead of keeping the old one, and the user has to
    // type it.
    header.set(field::datum, workingDate()).set(field::pripad, side.datesCase ? workingDate() : Date());
    markArchived(header);
    numberNew();
    if (side.asksForSymbol)
        focus(field::variabil);
}

// The fields of the document

void OtherDebtEditor::kindLeft()
{
    // The change types come from the row of the chosen kind; if no row is found, the header keeps
    // what it had.
    if (!ArchivData && company[lVrkPovolitPap])
        if (const auto kind = db.first(Cisdokl::druh == header[field::druh]))
            header.copy(*kind, {Poh2::typzmenymd, Poh2::typzmenyd});
    // A stored document keeps its number when its kind changes.
    if (lpridanoh())
        numberNew();
}

void OtherDebtEditor::numberNew()
{
    if (!ArchivData)
        kindChosen();
}

void OtherDebtEditor::partnerTaken(const Record& card)
{
    header.set(field::foruhr, card[Cisico::foruhr].isEmpty() ? company[cVrkZakForUhr] : card[Cisico::foruhr]);
    // Comes after the payment form is set, because the number of days depends on it.
    offerDueDate();
}

/// A partner found by name brings a payable its payment form, and neither document a due date.
void OtherDebtEditor::partnerNamed(const Record& card)
{
    if (!payable.isReceivable())
        header.set(field::foruhr, card[Cisico::foruhr].isEmpty() ? company[cVrkZakForUhr] : card[Cisico::foruhr]);
}

void OtherDebtEditor::offerDueDate()
{
    // Fills an empty date only, so a date already typed survives a later change of partner or
    // payment form. With entry on 1 March and 14 days the due date is 15 March.
    if (header[field::splatnost].isEmpty())
        header.set(field::splatnost, header[field::datum] + AppKody::dejSplatDnu(company, header[field::foruhr],
                                                                                 header[side.payable.ico]));
}

void OtherDebtEditor::numberPassed()
{
    // A symbol already there stays: number 240015 fills an empty symbol with 240015 but leaves a
    // symbol of 77 alone. numberTyped, in contrast, overwrites it.
    if (side.symbolFollowsNumber && header[field::variabil].isEmpty())
        header.set(field::variabil, header[field::doklad]);
    if (header[field::doklad].isEmpty())
        throw Refusal("Číslo dokladu musí být vyplněno!", side.title);
}

void OtherDebtEditor::numberTyped()
{
    if (side.symbolFollowsNumber)
        header.set(field::variabil, header[field::doklad]);
}

// The save

void OtherDebtEditor::faze6_inet(const Record& before)
{
    DebtDocumentEditor::faze6_inet(before);
    // An id of 0 before the save means the document was new; saving changes to an older one does
    // not alter the remembered kind.
    if (before.id() == 0)
        cPoslDruh = header[field::druh];
}

} // namespace kolt
