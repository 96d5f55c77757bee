#include "invoices/issued/editor.h"
#include "invoices/issued/header/terms.h"

#include "app/register/transfer_road.h"
#include "books/invoice/deductions.h"
#include "books/invoice/other_company.h"
#include "books/payments/credit.h"
#include "books/sales/sale_amounts.h"
#include "books/transfer/registers.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/invoicing.h"
#include "company/keys/receivables.h"
#include "documents/card_payment.h"
#include "documents/cash_payment.h"
#include "documents/debt/debt_charts.h"
#include "invoices/issued/edit_rules.h"
#include "invoices/issued/header/customer.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/sources.h"
#include "invoices/issued/validation/checks.h"
#include "schema/partners.h"

#include <QScopedValueRollback>

#include <array>

namespace kolt {

namespace {

QString captionOf(const Invoice& invoice)
{
    const QString name = invoice.profile.title + (invoice.ArchivData ? " - Archiv" : "");
    if (invoice.company[llParKoltUcto])
        return name;
    return name + (invoice.cVolanoZ == OpenedFrom::Receivables ? " (z Pohledávek)" : " (z Fakturace)");
}

Filter listedInvoices(const Invoice& invoice)
{
    const Filter closed = invoice.company[lVrkDanEvid] ? field::starde : field::stara;
    Filter listed;
    if (invoice.ArchivData)
        listed = closed;
    else if (invoice.company[lVrkNezobrArchiv])
        listed = !closed;
    if (invoice.cVolanoZ == OpenedFrom::Invoicing)
        listed = listed && !invoice.profile.ofReceivables;
    return listed;
}

/// The charts speak of the register's invoices, which enter the receivables on the day of their issue.
DebtChartProfile chartsOf(const InvoiceProfile& profile)
{
    return {.ofWhat = "pohledávek z vydaných " + profile.nounsGenitive,
            .recorded = field::vystavena,
            .series = {"Vystavené", "Splatné", "Zaplacené"},
            .balanceSeries = "Stav pohledávek",
            .monthsEntry = "Vývoj pohledávek po měsících"};
}

} // namespace

frmPoh1::frmPoh1(Aplikace& oApp, const InvoiceProfile& profile, OpenedFrom openedFrom, bool archive)
    : frmhlav(oApp, profile.title, profile.header(), openedFrom == OpenedFrom::Receivables ? "Poh1" : "Fak1"),
      invoice(*this, profile, openedFrom, archive), journal(*this, archive), customer(*this, customerProfile(invoice)),
      payments(*this, invoice.payments), m_newInvoices(invoice)
{
    caption = captionOf(invoice);
    shortCaption = profile.shortCaption;
    cUserFilter = listedInvoices(invoice);
    opensOnLast = true;
    sortBy(field::datum);
    pickBy = field::variabil;
    pickerCaption = "Vyhledejte variabilní symbol:";
    deleteQuestion = "Opravdu chcete " + profile.nounAccusative + " vymazat?";

    showTools({Tool::copydok, Tool::textrow, Tool::mmedia, Tool::oblacek, Tool::suma, Tool::tisk, Tool::tiskr});
    showTools({Tool::exdat, Tool::grafy});
    // An invoice leaves the books only with the archive; an advance invoice once it is cancelled.
    if (!archive && profile.leavesWithArchive)
        hideTools({Tool::vymazh});
    noun = nouns::faktura;
    if (company[lVrkOdpDleFak] && profile.deductions)
        setTooltips({{Tool::zmena, "Oprava plateb a zaúčtování"}});
    if (profile.transfer)
        offerTransfer(profile.transfer(), archive);
    if (isInvoiceRegister())
        setTooltips({{Tool::oblacek, "Import faktur z e-shopu"}});
}

void frmPoh1::Init()
{
    m_newInvoices.recallLast();
    // A picker chooses among the invoices there are; it neither writes nor changes one.
    if (isPicker())
        hideTools({Tool::pridejh, Tool::copydok, Tool::zmena, Tool::uloz, Tool::vratit, Tool::vymazh, Tool::pridejv,
                   Tool::textrow, Tool::vymazv});
}

void frmPoh1::pohyb()
{
    customer.reload();
    invoice.lCMzCZK = company[lVrkFakvCMzCZK];
}

bool frmPoh1::allows(Tool tool) const
{
    // The e-shop's invoices, which the bubble of the issued invoices takes, come into an empty register as well.
    if (tool == Tool::oblacek && isInvoiceRegister())
        return mayImport();
    return frmhlav::allows(tool) && (tool != Tool::textrow || rowEntry.takesItems());
}

// Rows of the pages

bool frmPoh1::pridejv(Rows& rows)
{
    if (&rows == &journal.rows)
        journal.requirePosted();
    return rowEntry.add(rows);
}

void frmPoh1::pridefRow(Rows& rows, Record& row)
{
    // A row may come from this branch's warehouse, so the invoice goes over to it.
    header.set(field::pobocka, company[nVrkPobocka]);
    invoice.markArchived(row);
    if (&rows == &payments.rows)
        payments.complete(row);
    if (&rows == &journal.rows)
        journal.complete(row);
    rowEntry.complete(rows, row);
}

bool frmPoh1::vymazv(Rows& rows)
{
    if (&rows == &payments.rows)
        return payments.removeCurrent();
    if (&rows == &journal.rows)
        journal.requireRight();
    return rowEntry.removes(rows) ? rowEntry.remove(rows) : frmhlav::vymazv(rows);
}

// Beginning an edit

bool frmPoh1::pridejh()
{
    requireEditRight();
    if (!m_newInvoices.ask() || !makeNewInvoice())
        return false;
    // An invoice made from other documents takes from the partner register what they do not say of the customer.
    if (isEditing() && invoice.type() > TypFa::Textova)
        if (const std::optional<Record> partner = db.first(Cisico::ico == header[field::icoodb]);
            partner && !header[field::icoodb].isEmpty()) {
            if (header.has(field::platcedph))
                header.set(field::platcedph, (*partner)[Cisico::platcedph]);
            if (header[field::ucet].trimmed().isEmpty())
                header.set(field::ucet, (*partner)[Cisico::ucet])
                    .set(field::iban, (*partner)[Cisico::iban])
                    .set(field::bic, (*partner)[Cisico::bic]);
        }
    return true;
}

bool frmPoh1::makeNewInvoice()
{
    if (invoice.profile.billsReceivedOrders && m_newInvoices.choice().nTypFa == TypFa::DleObjednavky)
        return billReceivedOrder();
    if (const std::optional<AdvanceRoad> road = advanceRoadOf(m_newInvoices.choice().nTypFa);
        road && invoice.profile.deductions)
        return finishAdvanceInvoices(*road);
    if (const std::optional<NoteRoad> road = noteRoadOf(m_newInvoices.choice().nTypFa);
        road && invoice.profile.writeBack.issueNote)
        return finishDeliveryNotes(*road);
    if (m_newInvoices.choice().nTypFa == TypFa::DleZakazky)
        return invoiceJob();
    // The types that are made by a plain new invoice; any other has no road here.
    using enum TypFa;
    if (std::ranges::count(std::array{Skladova, Textova, BezRadku, TextovaPoh, Cenikova},
                           m_newInvoices.choice().nTypFa) == 0) {
        oMsg.Vystraha("Neznámý typ fakturace!", "Vytvoření nové " + invoice.profile.nounGenitive);
        return false;
    }
    return frmhlav::pridejh();
}

void frmPoh1::pridef()
{
    m_newInvoices.fillDefaults();
}

bool frmPoh1::mayCredit() const
{
    return hasRecord() && !isEditing() && mayBeCredited(company, invoice.header);
}

void frmPoh1::dobropis()
{
    const QScopedValueRollback creditNote(m_copyKind, CopyKind::CreditNote);
    zkopiruj();
}

void frmPoh1::defcopyrec()
{
    invoice.lprepceny =
        completeCopy(invoice.document(), invoice.rows.stored,
                     {.kind = m_copyKind, .archive = invoice.ArchivData, .lCMzCZK = invoice.lCMzCZK, .title = caption});
    invoice.rows.moveTo(0);
}

bool frmPoh1::mayEdit()
{
    requireEditable(company, invoice.profile.edit, header, documentUser());
    warnAboutLinks(invoice);
    return true;
}

void frmPoh1::editBegan()
{
    invoice.nDPHundef = 0;
    customer.reload();
    rowEntry.editBegan();
    m_newInvoices.prefer(invoice.type());
}

void frmPoh1::vratit()
{
    rowEntry.DetailRad = false;
    m_jobAsBuilt.reset();
    frmhlav::vratit();
    if (!isEditing())
        leaveNotesCompany();
}

// The save

/// The checks come before the base's road, which would take their corrections back with a refusal. The window's own
/// questions follow them, and what they change is accepted with the rest.
bool frmPoh1::uloz()
{
    payments.sum();
    m_accepted = validateInvoice(invoice, [this] { return confirmSave(invoice) && stock.offerPackaging(); });
    return m_accepted && frmhlav::uloz();
}

void frmPoh1::lockCustomer(Locks& locks, const Record& document)
{
    if (const auto partner = partnerOf(company, document))
        locks.record(partner->table(), partner->id(), "Číselník organizací");
}

bool frmPoh1::lockAndWrite(Locks& locks)
{
    std::optional<OtherCompanysNotes> theirs;
    std::optional<NotesElsewhere> elsewhere;
    if (m_notesCompany) {
        Company& other = *m_notesCompany->company;
        elsewhere.emplace(theirs.emplace(db, other.db, other.sys_datapath1), m_notesCompany->notes, other[cVrkFirma]);
    }
    writeInvoice(invoice.document(), documentUser(),
                 {.accepted = std::exchange(m_accepted, std::nullopt),
                  .locks = &locks,
                  .corrections = journal.corrections(),
                  .job = m_jobAsBuilt ? &*m_jobAsBuilt : nullptr,
                  .notesElsewhere = elsewhere ? &*elsewhere : nullptr,
                  .archive = invoice.ArchivData,
                  .relied = &relied()});
    return true;
}

void frmPoh1::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        m_newInvoices.remember(header);
    m_jobAsBuilt.reset();
    leaveNotesCompany();
}

// Deleting from the archive

bool frmPoh1::mayDelete(Locks& locks)
{
    // Refused before the question; the deletion judges it again as the database holds it.
    requireInvoiceDeletable(invoice.document(), documentUser());
    lockInvoiceDeletion(invoice.document(), locks);
    return true;
}

void frmPoh1::deleteRecord()
{
    deleteInvoice(invoice.document(), documentUser());
}

// Payment in cash

/// The button follows the right to the cash book; the payment itself asks for the right to the book that it writes,
/// the foreign-currency cash book for an invoice in another currency.
bool frmPoh1::mayPayInCash() const
{
    return hasRecord() && !isEditing() && !invoice.ArchivData && company.oUPrava.Muzu_tam("Poklad", level::edit);
}

void frmPoh1::payInCash()
{
    const InvoiceProfile& profile = invoice.profile;
    const bool paid =
        invoice.isForeign() ? PlacHotz(oApp, header, profile.foreignCashMark) : PlacHot(oApp, header, profile.cashMark);
    if (paid)
        reload();
}

void frmPoh1::payByCard()
{
    requireEditRight();
    if (hasRecord() && !isEditing() && payAtTerminal(oApp, db.get(header.table(), header.id())))
        reload();
}

bool frmPoh1::mayUpdatePayments() const
{
    return !isEditing() && nPravo() >= level::edit;
}

void frmPoh1::aktzapl()
{
    requireEditRight();
    // The advance invoices leave out what the package has deleted.
    const bool takesDeleted = invoice.profile.updateTakesDeleted;
    if (transferRoad().updatePayments(takesDeleted ? DeletedRecords::Read : DeletedRecords::Skipped))
        reload();
}

// Charts

void frmPoh1::grafy()
{
    chartMenu(oApp, debtCharts(company, invoice.profile.payable, selection(), chartsOf(invoice.profile)));
}

} // namespace kolt
