#include "payables/other/editor.h"

#include "app/pickers/kinds.h"
#include "books/payment_terms.h"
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
    .payable = *payableRegisterOf(Poh2::table()), .title = "Ostatní pohledávky",
    .documentTitle = "Ostatní pohledávka", .kindGroup = "OV",
    .partnerCaption = "Dlužník", .subjectCaption = "Předmět pohledávky", .symbolCaption = "Variab.symbol",
    .unknownPartner = "Dlužník nebyl nalezen v Číselníku organizací!",
    .emptyDueDate = "Datum splatnosti pohledávky nemůže být prázdné!",
    .datesCase = true, .symbolFollowsNumber = true, .changeTypes = Papzmeny::lpoh,
    .charts = {"Stav ostatních pohledávek", "Vývoj ostatních pohledávek", "Stav pohledávek",
               "Vývoj ostatních pohledávek po měsících za rok", "Zapsané"},
};
const OtherDebts payables{
    .payable = *payableRegisterOf(Zav2::table()), .title = "Ostatní závazky",
    .documentTitle = "Ostatní závazek", .kindGroup = "OP",
    .partnerCaption = "Věřitel", .subjectCaption = "Předmět závazku", .symbolCaption = "Variab.symb.",
    .unknownPartner = "Věřitel nebyl nalezen v Číselníku organizací!",
    .emptyDueDate = "Datum splatnosti závazku nemůže být prázdné!",
    .asksForSymbol = true, .changeTypes = Papzmeny::lzav,
    .charts = {"Stav ostatních závazků", "Vývoj ostatních závazků", "Stav závazků",
               "Vývoj ostatních závazků po měsících za rok", "Zapsané"},
};
// clang-format on

Filter listedIn(const Company& company, bool archive)
{
    const Filter closed = company[lVrkDanEvid] ? Filter(field::starde) : Filter(field::stara);
    if (archive)
        return closed;
    return company[lVrkNezobrArchiv] ? !closed : Filter();
}

CodeList listOf(const OtherDebts& side, bool archive)
{
    return {.table = &side.payable.documents,
            .area = rightsAreaOf(side.payable),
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

OtherDebtEditor::OtherDebtEditor(Aplikace& oApp, const OtherDebts& side, bool archive)
    : DebtDocumentEditor(oApp, side.payable, listOf(side, archive), archive), side(side), journal(*this, archive),
      paidBy(*this, payments), partner(*this, {.ico = side.payable.ico,
                                               .name = side.payable.partner,
                                               .taken = [this](const Record& card) { partnerTaken(card); },
                                               .numberCleared = [] {},
                                               .nameCleared = [] {},
                                               .offered = [] { return Filter(); }})
{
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

void OtherDebtEditor::Init()
{
    // The paid dates are kept by each payment, so nothing has to be brought up to date here.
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
    if (!cPoslDruh.isEmpty()) {
        header.set(field::druh, cPoslDruh);
        kindChosen();
    }
}

void OtherDebtEditor::pridefRow(Rows& rows, Record& row)
{
    markArchived(row);
    if (&rows == &payments)
        paidBy.complete(row);
    if (&rows == &journal.rows)
        journal.complete(row);
}

bool OtherDebtEditor::pridejv(Rows& rows)
{
    if (&rows == &journal.rows)
        journal.requirePosted();
    return DebtDocumentEditor::pridejv(rows);
}

bool OtherDebtEditor::vymazv(Rows& rows)
{
    if (&rows == &payments)
        return paidBy.removeCurrent();
    if (&rows == &journal.rows)
        journal.requireRight();
    return DebtDocumentEditor::vymazv(rows);
}

void OtherDebtEditor::defcopyrec()
{
    DebtDocumentEditor::defcopyrec();
    header.set(field::datum, workingDate()).set(field::pripad, side.datesCase ? workingDate() : Date());
    header.clear({field::vystavena, field::splatnost});
    markArchived(header);
    kindChosen();
    if (side.asksForSymbol)
        focus(field::variabil);
}

// The fields of the document

void OtherDebtEditor::kindLeft()
{
    if (!ArchivData && company[lVrkPovolitPap])
        if (const auto kind = db.first(Cisdokl::druh == header[field::druh]))
            header.copy(*kind, {Poh2::typzmenymd, Poh2::typzmenyd});
    if (lpridanoh())
        kindChosen();
}

void OtherDebtEditor::partnerTaken(const Record& card)
{
    header.set(field::foruhr, card[Cisico::foruhr].isEmpty() ? company[cVrkZakForUhr] : card[Cisico::foruhr]);
    offerDueDate();
}

void OtherDebtEditor::offerDueDate()
{
    if (header[field::splatnost].isEmpty())
        header.set(field::splatnost, header[field::datum] + AppKody::dejSplatDnu(company, header[field::foruhr],
                                                                                 header[side.payable.ico]));
}

void OtherDebtEditor::numberPassed()
{
    if (side.symbolFollowsNumber && header[field::variabil].isEmpty())
        header.set(field::variabil, header[field::doklad]);
}

// The save

void OtherDebtEditor::zauctuj()
{
    journal.store(post());
}

void OtherDebtEditor::faze6_inet(const Record& before)
{
    DebtDocumentEditor::faze6_inet(before);
    if (before.id() == 0)
        cPoslDruh = header[field::druh];
}

} // namespace kolt
