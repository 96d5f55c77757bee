/*
 * Runs the record of a received advance invoice from its first defaults to the checks of its save.
 * A new invoice is filled in by pridef from three sources: the last document, the company's
 * settings and the defaults of its kind; faze6_inet then remembers the values for the next one.
 * Changes of the supplier and of the dates pass through handlers that may refill header fields or
 * make the breakdown count its tax again. Saving goes through validace, where DebtChecks supplies
 * the objections in stages and each stage depends on the one before.
 */
#include "payables/advances/editor.h"

#include "app/pickers/kinds.h"
#include "app/register/objections.h"
#include "app/register/transfer_road.h"
#include "books/currency.h"
#include "books/debt/debt_checks.h"
#include "books/numbering/numbering.h"
#include "books/payments/payment_terms.h"
#include "books/posting/posting.h"
#include "books/transfer/registers.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/invoice_print.h"
#include "company/keys/vat.h"
#include "company/rights.h"
#include "documents/cash_payment.h"
#include "documents/header/currency_fields.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt {

namespace {

/// The list of the register; its fields and pages are in the window.
CodeList advanceList()
{
    // A copy starts without the dates, order references and payment marks of its source;
    // defcopyrec then supplies fresh dates and a number.
    return {
        .table = &Zav3::table(),
        .area = "Zav1",
        .caption = advancesTitle,
        .pickerCaption = "Vyhledejte variabilní symbol:",
        .key = Zav3::doklad,
        .notCopied = {Zav3::vystavena, Zav3::splatnost, Zav3::dodeslano, Zav3::dplatby, Zav3::cisobjed, Zav3::dodlist,
                      Zav3::zakazka, Zav3::konecnafa, Zav3::zaplaceno, Zav3::odeslano, Zav3::zrusena, Zav3::id_denik,
                      Zav3::zaplcastka, Zav3::zaplkcs},
    };
}

/// A received advance invoice computes tax under these types alone, and asks in its own words.
BreakdownProfile advanceBreakdown()
{
    // The questions are matched by position, so the two leading empty texts must stay or each
    // question would move to another rate.
    return {.rateDate = Zav3::vystavena,
            .taxedTypes = {VatDocumentType::domestic(), VatDocumentType::simplified(),
                           VatDocumentType::advancePayment(), VatDocumentType::specialCorrection()},
            .taxQuestions = {{{"", "", "Přejete si přepočítat částku daně v 1. snížené sazbě?",
                               "Přejete si přepočítat částku daně v základní sazbě?",
                               "Přejete si přepočítat částku daně ve 2. snížené sazbě?"}}}};
}

} // namespace

frmZav3::frmZav3(Aplikace& oApp)
    : DebtDocumentEditor(oApp, *payableRegisterOf(Zav3::table()), advanceList(), advanceBreakdown()),
      supplier(*this, {.ico = Zav3::icodod,
                       .name = Zav3::nazdod,
                       .taken = [this](const Record& partner) { supplierTaken(partner); }}),
      paid(*this, payments), journal(*this, false), last(*this, {Zav3::druh, Zav3::mena, Zav3::uct})
{
    // Both parts are members of this class and are built in the initializer list, so they exist by
    // the time they are offered here.
    offerPaidAndPosted(paid, journal);
    shortCaption = "ZAL.PF";
    opensOnLast = true;
    sortBy(Zav3::datum);
    pickBy = Zav3::variabil;
    noun = nouns::faktura;
    deleteQuestion = "Opravdu chcete fakturu vymazat?";
    showTools({Tool::copydok, Tool::suma, Tool::tisk, Tool::exdat, Tool::grafy});
    offerTransfer(transfers::receivedAdvanceInvoices());
}

bool frmZav3::isPosted() const
{
    return company[lVrkDanEvid];
}

void frmZav3::Init()
{
    last.recallNewest();
}

void frmZav3::pohyb()
{
    supplier.reload();
}

void frmZav3::editBegan()
{
    supplier.reload();
    if (lpridanoh())
        focus(Zav3::mena);
}

// A new invoice

void frmZav3::pridef()
{
    // The base fills in its defaults first, so that the values set below prevail.
    DebtDocumentEditor::pridef();
    const Date today = workingDate();
    const bool payer = company[lVrkPlatceDph];
    const QString currency = last[Zav3::mena];
    const QString ownAccount = last[Zav3::uct];
    header.set(Zav3::datum, today)
        .set(Zav3::dosla, today)
        .set(Zav3::mena, currency.isEmpty() ? company[UcetniMena] : currency)
        .set(Zav3::konstsym, company[cVrkZakKonSym])
        .set(Zav3::foruhr, company[cVrkZakForUhr])
        .set(Zav3::ex, (payer ? VatDocumentType::domestic() : VatDocumentType::nonPayer()).code())
        .set(Zav3::narok, payer ? "1" : "0")
        .set(Zav3::uct, ownAccount.isEmpty() ? company[cVrkFaBankUct] : ownAccount)
        .set(Zav3::druh, last[Zav3::druh]);
    // The rate waits until the currency is in the header, because it is looked up for that
    // currency and today's date; crowns take 1.
    header.set(Zav3::kurz, isCzk() ? Decimal(1) : AppKody::dejkurz(company, header[Zav3::mena], today));
    // This is the third source of the own account, after the last document and the company's
    // default, and it too needs the currency to be set.
    if (header[Zav3::uct].isEmpty())
        header.set(Zav3::uct, ownAccountIn(company, header[Zav3::mena]));
    if (!header[Zav3::druh].isEmpty())
        kindChosen();
    // The defaults of the kind come last and may therefore replace the general ones. An empty or
    // unknown kind finds no row and changes nothing.
    if (const auto kind = db.first(Cisdokl::druh == header[Zav3::druh] && Cisdokl::skupina == "FP"))
        takeKindDefaults(*kind);
}

void frmZav3::defcopyrec()
{
    DebtDocumentEditor::defcopyrec();
    header.set(Zav3::datum, workingDate()).set(Zav3::dosla, workingDate());
    // The number is asked for once the new dates are set, since the whole header is passed to the
    // numbering.
    header.set(Zav3::doklad, AppKody::DejDoklad(company, header, Numbering::Provisional, Zav3::doklad));
}

void frmZav3::faze6_inet(const Record& before)
{
    DebtDocumentEditor::faze6_inet(before);
    // An id of 0 means that no stored record preceded this save, so the invoice is new and all its
    // remembered columns are taken.
    if (before.id() == 0)
        return last.remember(header);
    // A correction names the kind and the own account that come next too, though not the currency.
    last.set(Zav3::druh, header[Zav3::druh]);
    last.set(Zav3::uct, header[Zav3::uct]);
}

// The rules of the fields

void frmZav3::supplierTaken(const Record& partner)
{
    // A supplier with no payment form of its own gets the company's default, so a form left from a
    // previously chosen supplier does not stay.
    const QString form = partner[Cisico::foruhr];
    header.set(Zav3::foruhr, form.isEmpty() ? company[cVrkZakForUhr] : form);
    checkDuplicate();
}

void frmZav3::checkDuplicate()
{
    if (lpridanoh())
        tellTypingNotes(document());
}

void frmZav3::issueDateChanged(const Value& former)
{
    // An invoice issued on 1 March with no due date becomes due on 15 March; a due date already
    // filled in is left alone.
    const Date issued = header[Zav3::vystavena];
    if (header[Zav3::splatnost].isEmpty() && !issued.isEmpty())
        header.set(Zav3::splatnost, issued + 14);
    // The first issue date only dates the rates; a changed one may change them.
    if (former.date().isEmpty())
        return;
    // Where the second reduced rate is zero on the new date, its base and tax are cleared in both
    // currencies before the tax is counted again.
    if (AppKody::DejSazbuZvlastni(company, issued).isZero())
        for (const BreakdownFields* currency : {&inHomeCurrency, &inDocumentCurrency})
            header.set(currency->base[Slot::SecondReduced], 0).set(currency->tax[Slot::SecondReduced], 0);
    breakdown.vypdan();
}

void frmZav3::arrivalDateChanged()
{
    if (offerListedRate(*this, header[Zav3::dosla]))
        breakdown.rateChanged();
}

bool frmZav3::mayPayInCash() const
{
    return hasRecord() && !isEditing() && company.oUPrava.Muzu_tam(isCzk() ? "Poklad" : "Poklad_z", level::edit);
}

void frmZav3::payInCash()
{
    // Crowns and foreign currencies have separate cash functions, just as mayPayInCash asks for
    // the right to "Poklad" or "Poklad_z". The invoice is read again only after a payment went
    // through.
    if (isCzk() ? PlacHot(oApp, header, "Fa") : PlacHotz(oApp, header, "Fa"))
        reload();
}

bool frmZav3::mayUpdatePayments() const
{
    return !isEditing() && nPravo() >= level::edit;
}

void frmZav3::aktzapl()
{
    requireEditRight();
    // What the other installation deleted is no longer paid there.
    if (transferRoad().updatePayments(DeletedRecords::Skipped))
        reload();
}

// The checks of a save

bool frmZav3::validace()
{
    // The questions come only after the first checks pass, so nobody has to confirm an invoice
    // that is refused anyway. The last checks run once the questions raised no objection, and the
    // acceptance is taken from the same checks object that went through all the stages.
    Objections faults(*this, advancesTitle);
    DebtChecks checks(document(), documentKinds(company, {kindGroupOf(payable)}).filter, false);
    faults.warnAll(checks.make(DebtChecking::BeforeQuestions));
    // Only a warning: the supplier's dates stand as they are.
    const Date issued = header[Zav3::vystavena];
    if (faults.none() && !issued.isEmpty() && issued > header[Zav3::splatnost])
        oMsg.Vystraha("Datum splatnosti je nižší než datum vystavení!", advancesTitle);
    if (faults.none())
        faults.addAll(checks.make(DebtChecking::Questions));
    if (!faults.none())
        return false;

    faults.warnAll(checks.make(DebtChecking::AfterQuestions));
    m_accepted = checks.acceptance();
    return faults.none();
}

} // namespace kolt
