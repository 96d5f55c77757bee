/*
 * Drives the editing of customs declarations: it fills a new one with defaults, reacts to typed
 * fields, offers payments and checks the document before a save. The constructor fixes the list,
 * its filter and the two partner blocks according to whether the archive is edited, and ArchivData
 * steers numbering and offered buttons from then on. The field handlers read and write the shared
 * header and leave the amounts to the breakdown. The kind used last travels through cPoslDruh:
 * Init reads it, pridef proposes it and faze6_inet renews it.
 */
#include "payables/customs/editor.h"

#include "app/pickers/kinds.h"
#include "app/register/objections.h"
#include "app/register/transfer_road.h"
#include "books/debt/customs.h"
#include "books/debt/debt_checks.h"
#include "books/transfer/registers.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "company/keys/receivables.h"
#include "company/keys/vat.h"
#include "company/rights.h"
#include "documents/cash_payment.h"
#include "schema/foreign_invoices.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt {

namespace {

// The archive lists only records flagged stara. The working register leaves them out when the
// setting lVrkNezobrArchiv is on; otherwise it shows old and current ones together.
Filter listedIn(const Company& company, bool archive)
{
    if (archive)
        return Filter(ZavJcd::stara);
    return company[lVrkNezobrArchiv] ? !Filter(ZavJcd::stara) : Filter();
}

CodeList customsList(bool archive)
{
    return {.table = &ZavJcd::table(),
            .area = "Zav_jcd",
            .caption = archive ? QString(customsTitle) + " - Archiv" : QString(customsTitle),
            .pickerCaption = "Vyhledejte variabilní symbol:",
            .key = ZavJcd::doklad,
            .warningTitle = customsTitle,
            .hiddenTools = {Tool::copydok}}; // a declaration is not copied
}

/// From this day on the deduction waits for the declaration to arrive.
const Date deductionOnArrival(2011, 4, 1);
/// The rates changed on this day: the second reduced rate ended.
const Date ratesOf2024(2024, 1, 1);

} // namespace

frmZav_jcd::frmZav_jcd(Aplikace& oApp, bool archive)
    : DebtDocumentEditor(oApp, *payableRegisterOf(ZavJcd::table()), customsList(archive),
                         customsBreakdown(oApp.company())),
      supplier(*this, {.ico = ZavJcd::icodod,
                       .name = ZavJcd::nazdod,
                       .taken = [this](const Record& partner) { supplierTaken(partner); },
                       .numberCleared = [] {},
                       .nameCleared = [] {},
                       .offered = [] { return Filter(); }}),
      office(*this, {.ico = ZavJcd::icocel,
                     .name = ZavJcd::nazcel,
                     .taken = [this](const Record&) { checkDuplicate(); },
                     .numberCleared = [] {},
                     .nameCleared = [] {},
                     .offered = [] { return Filter(); },
                     .pickerTooltip = "Vyhledání celnice v Číselníku organizací."}),
      paid(*this, payments), journal(*this, archive)
{
    offerPaidAndPosted(paid, journal);
    shortCaption = "JSD";
    // markArchived, numberNew and both offers of payment buttons read this flag, so it has to be
    // set before any of them runs.
    ArchivData = archive;
    if (archive)
        showTools({Tool::vymazh});
    cUserFilter = listedIn(company, archive);
    opensOnLast = true;
    sortBy(ZavJcd::datum);
    pickBy = ZavJcd::variabil;
    noun = nouns::jcd;
    showTools({Tool::mmedia, Tool::suma, Tool::grafy, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::customsDeclarations(), archive);
}

CodeSource frmZav_jcd::kinds() const
{
    // validace takes its filter from here too, so the lookup of the field and the check of a save
    // go by the same kinds.
    return documentKinds(company, {kindGroupOf(payable)});
}

void frmZav_jcd::Init()
{
    cPoslDruh = db.value(ZavJcd::druh, Query(ZavJcd::table()).reversed()).text();
}

void frmZav_jcd::pohyb()
{
    supplier.reload();
    office.reload();
}

void frmZav_jcd::editBegan()
{
    supplier.reload();
    office.reload();
    if (lpridanoh())
        focus(ZavJcd::druh);
}

// A new declaration and its rows

void frmZav_jcd::markArchived(Record& record) const
{
    // The flags are written both ways, true in the archive and false elsewhere, because listedIn
    // selects by stara. A record without the right value would turn up in the wrong list.
    for (const Column<bool>& flag : {field::archiv, field::stara})
        setIfKept(record, flag, ArchivData);
}

void frmZav_jcd::pridef()
{
    // The base goes first, so that the defaults set below prevail over its own.
    DebtDocumentEditor::pridef();
    const Date today = workingDate();
    const bool payer = company[lVrkPlatceDph];
    header.set(ZavJcd::datum, today)
        .set(ZavJcd::dosla, today)
        .set(ZavJcd::druh, cPoslDruh)
        .set(ZavJcd::konstsym, company[cVrkZakKonSym])
        .set(ZavJcd::foruhr, company[cVrkZakForUhr])
        .set(ZavJcd::ex, payer ? "EX" : "NE")
        .set(ZavJcd::narok, payer ? "1" : "0");
    markArchived(header);
    // The number depends on the kind, so this comes after the header has received it. Without a
    // remembered kind, numbering waits for kindLeft.
    if (!cPoslDruh.isEmpty())
        numberNew();
}

void frmZav_jcd::pridefRow(Rows& rows, Record& row)
{
    DebtDocumentEditor::pridefRow(rows, row);
    markArchived(row);
}

void frmZav_jcd::numberNew()
{
    // In the archive no number is assigned; there the user types it.
    if (!ArchivData)
        kindChosen();
}

// The rules of the fields

void frmZav_jcd::kindLeft()
{
    // A changed kind renumbers only a declaration that is being added; a stored one keeps its
    // number.
    if (lpridanoh())
        numberNew();
}

void frmZav_jcd::invoiceLeft()
{
    const QString symbol = header[ZavJcd::kfakture];
    if (symbol.isEmpty())
        return;
    // The foreign supplier's invoice, in the older register of them; only what is still empty is filled, the user's
    // entries stay.
    if (const auto invoice = db.first(Zav1_z::variabil == symbol)) {
        // Number and name are tested separately, so a supplier typed by name alone still gets the
        // number from the invoice, and the typed name stays.
        if (header[ZavJcd::icodod].isEmpty())
            header.set(ZavJcd::icodod, (*invoice)[Zav1_z::icodod]);
        if (header[ZavJcd::nazdod].isEmpty())
            header.set(ZavJcd::nazdod, (*invoice)[Zav1_z::nazdod]);
        supplier.reload();
    }
}

void frmZav_jcd::supplierTaken(const Record& partner)
{
    // Unlike the filling from an invoice, this replaces a form of payment already entered. A
    // partner without one brings the company's default.
    const QString form = partner[Cisico::foruhr];
    header.set(ZavJcd::foruhr, form.isEmpty() ? company[cVrkZakForUhr] : form);
}

void frmZav_jcd::checkDuplicate()
{
    if (lpridanoh())
        tellTypingNotes(document());
}

void frmZav_jcd::issueDateChanged()
{
    const Date issued = header[ZavJcd::vystavena];
    // A due date already entered is kept. With an empty one, an issue date of 1 March proposes 15
    // March.
    if (header[ZavJcd::splatnost].isEmpty() && !issued.isEmpty())
        header.set(ZavJcd::splatnost, issued + 14);
}

void frmZav_jcd::noteClosedYear(Date day, const QString& title) const
{
    const Date closed = company[dVrkUzaverka];
    // Only informs and blocks nothing. With books closed on 31 December, 16 December is noted, as
    // 15 days later is still the 31st, but 17 December is not.
    if (!day.isEmpty() && !closed.isEmpty() && day + 15 <= closed)
        oMsg.Info("Tento den spadá do minulé účetní závěrky.", title);
}

void frmZav_jcd::taxPointChanged(const Value& former)
{
    const Date taxPoint = header[ZavJcd::uskut];
    // A deduction day already entered stays. For a tax point of 10 May 2024 and arrival on 14 May
    // the proposal is 14 May; for a tax point of 10 March 2011 it is that day itself, whatever the
    // arrival.
    if (header[ZavJcd::uplat].isEmpty()) {
        const Date arrived = header[ZavJcd::dosla];
        header.set(ZavJcd::uplat, taxPoint < deductionOnArrival ? taxPoint : std::max(taxPoint, arrived));
    }
    noteClosedYear(taxPoint, "Datum daňové povinnosti");
    // Across the change of rates the second reduced rate ends, and the other taxes follow their rates.
    if ((former.date() < ratesOf2024) != (taxPoint < ratesOf2024)) {
        // Cleared before the taxes are recomputed. The test compares the sides of the boundary, so
        // a move from 2023 to 2024 and one back both come here, while a move within 2023 leaves
        // the amounts alone.
        header.set(ZavJcd::zaklad3, 0).set(ZavJcd::dan3, 0);
        breakdown.vypdan();
    }
}

void frmZav_jcd::arrivalDateLeft()
{
    const Date taxPoint = header[ZavJcd::uskut];
    // Covers the case where the arrival is entered after the tax point. Older tax points do not
    // depend on the arrival, so nothing is proposed for them here.
    if (taxPoint >= deductionOnArrival && header[ZavJcd::uplat].isEmpty())
        header.set(ZavJcd::uplat, std::max(taxPoint, Date(header[ZavJcd::dosla])));
}

void frmZav_jcd::deductionDateChanged()
{
    noteClosedYear(header[ZavJcd::uplat], "Datum uplatnění odpočtu");
}

void frmZav_jcd::baseTyped(Slot slot)
{
    breakdown.baseTyped(inHomeCurrency, slot);
}

void frmZav_jcd::vypcelkem()
{
    breakdown.vypcelkemrozpis();
}

// Payments and posting

bool frmZav_jcd::offersCashPayment() const
{
    return !ArchivData && company.oUPrava.Muzu_tam("Poklad", level::edit);
}

bool frmZav_jcd::mayPayInCash() const
{
    // Builds on the offer, so a button that is not shown cannot be enabled either. Payment also
    // needs a current record, which the update of payments does not, as that one works from a
    // package.
    return hasRecord() && !isEditing() && offersCashPayment();
}

void frmZav_jcd::payInCash()
{
    if (PlacHot(oApp, header, "Jcd"))
        reload();
}

bool frmZav_jcd::offersPaymentUpdate() const
{
    return !ArchivData && nPravo() >= level::edit;
}

bool frmZav_jcd::mayUpdatePayments() const
{
    return !isEditing() && offersPaymentUpdate();
}

void frmZav_jcd::aktzapl()
{
    requireEditRight();
    // What the other installation deleted is no longer paid there.
    if (transferRoad().updatePayments(DeletedRecords::Skipped))
        reload();
}

void frmZav_jcd::faze6_inet(const Record& before)
{
    DebtDocumentEditor::faze6_inet(before);
    // A record without an id before the save was a new one; editing an older declaration does not
    // change the kind proposed next.
    if (before.id() == 0)
        cPoslDruh = header[ZavJcd::druh];
}

// The checks of a save

bool frmZav_jcd::validace()
{
    Objections faults(*this, customsTitle);
    // One object serves both rounds, and the acceptance is taken from it after the second. The
    // questions are asked only when the first round raised no objection, so the user is not
    // questioned about a document that cannot be saved yet.
    DebtChecks checks(document(), kinds().filter, false);
    faults.warnAll(checks.make(DebtChecking::BeforeQuestions));
    if (faults.none())
        faults.addAll(checks.make(DebtChecking::Questions));
    m_accepted = checks.acceptance();
    return faults.none();
}

} // namespace kolt
