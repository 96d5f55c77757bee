#include "books/invoice/from_notes.h"
#include "app/dialogs/dialog.h"
#include "app/lookup.h"
#include "app/pickers/partners.h"
#include "books/currency.h"
#include "company/keys/currency.h"
#include "company/keys/invoicing.h"
#include "invoices/issued/editor.h"
#include "invoices/issued/marking.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {

namespace {

using N = Sklpoh;

const QString title = "Vytvoření faktury";

/// The note that the user picks, and whether its prices are of the accounting currency. For an invoice in another
/// currency the user may take a note in crowns, whose prices the invoice converts.
struct PickedNote {
    Record note;
    bool homePrices = false;
};

std::optional<PickedNote> Dlg_Dodlist(Aplikace& oApp, const NoteScope& scope)
{
    Company& company = oApp.company();
    bool inCurrency = true;
    if (!isHomeCurrency(company, scope.currency)) {
        inCurrency = company[lVrkFakVMene];
        const Item choice = Form{field("Nabízet dodací listy v měně", inCurrency, types::Flag)};
        if (!Dialog(oApp, title).run(choice))
            return std::nullopt;
    }
    NoteScope offered = scope;
    if (!inCurrency)
        offered.currency = company[UcetniMena];
    const std::optional<Record> picked = pickRecord(
        oApp, {.window = "SklVyd", .key = N::doklad, .tooltip = "Dodací listy", .filter = notesToInvoice(offered)}, {});
    if (!picked)
        return std::nullopt;
    return PickedNote{*picked, !inCurrency};
}

/// The range of the notes' dates that a collective invoice takes; nothing when the user gives up.
std::optional<std::optional<std::pair<Date, Date>>> askRange(Aplikace& oApp, Date day)
{
    bool ranged = false;
    Date from = day.firstOfMonth();
    Date to = day.lastOfMonth();
    Dialog dialog(oApp, title);
    dialog.onOk = [&] {
        if (ranged && (from.isEmpty() || to.isEmpty() || to < from))
            throw Refusal("Zadejte období od - do.", title);
        return true;
    };
    const Item content = Form{field("Jen dodací listy z období", ranged, types::Flag),
                              Row{field("Od", from, types::Day).enabledIf([&ranged] { return ranged; }),
                                  field("Do", to, types::Day).enabledIf([&ranged] { return ranged; })}};
    if (!dialog.run(content))
        return std::nullopt;
    if (!ranged)
        return std::optional<std::pair<Date, Date>>();
    return std::optional(std::pair{from, to});
}

std::optional<Marked> markNotes(Aplikace& oApp, const Record& customer, const Records& offered)
{
    Marking marking{.title = "Dodací listy odběratele",
                    .customer = customer[Cisico::ico] + "  " + customer[Cisico::nazev],
                    .group = "Dodací listy",
                    .option = "Sběrná faktura",
                    .noneMarked = "Označte alespoň jeden dodací list."};
    for (const Record& note : offered)
        marking.lines << note[N::doklad] + "  " + note[N::datum].toCzech() + "  sklad " + note[N::sklad] + "  " +
                             note[N::objodber];
    return markDocuments(oApp, marking);
}

} // namespace

bool frmPoh1::finishDeliveryNotes(NoteRoad road)
{
    const InvoiceChoice& choice = m_newInvoices.choice();
    const NoteScope scope{choice.cSklad, choice.cMena, allowedWarehouses(company)};
    Records notes;
    QString customerNumber;
    bool collective = road == NoteRoad::Collective;
    bool homePrices = false;
    if (road == NoteRoad::One) {
        const std::optional<PickedNote> picked = Dlg_Dodlist(oApp, scope);
        if (!picked)
            return false;
        notes = {pickedDeliveryNote(db, scope, picked->note.id(), picked->note[N::doklad])};
        homePrices = picked->homePrices;
    } else {
        const std::optional<Record> customer = pickPartner(oApp, {});
        if (!customer)
            return false;
        customerNumber = (*customer)[Cisico::ico];
        if (customerNumber.trimmed().isEmpty())
            throw Refusal("IČO je prázdné!", title);
        std::optional<std::pair<Date, Date>> range;
        if (collective) {
            const auto asked = askRange(oApp, company.workingDate());
            if (!asked)
                return false;
            range = *asked;
        }
        const Filter offered =
            collective ? collectiveNotes(scope, customerNumber, range) : customersNotes(scope, customerNumber);
        notes = db.select(Query(N::table()).where(offered).orderBy(idColumn));
        if (notes.empty()) {
            oMsg.Info("Všechny dodací listy pro daného odběratele již byly vyfakturovány!", title);
            return false;
        }
        if (collective) {
            requireOneVatMethod(notes);
        } else {
            const std::optional<Marked> marked = markNotes(oApp, *customer, notes);
            if (!marked)
                return false;
            Records chosen;
            for (const std::size_t i : marked->chosen)
                chosen.push_back(notes[i]);
            notes = chosen;
            collective = marked->option;
        }
    }

    // They stay locked from here until the invoice is saved or undone; read again under the lock.
    auto unlock = qScopeGuard([this] { editLock().release(); });
    Records locked;
    for (const Record& note : notes) {
        if (!editLock().tryRecord(N::table(), note.id()))
            throw Refusal(QString(notes.size() == 1 ? "Záznam dodacího listu právě někdo mění."
                                                    : "Některý záznam dodacího listu právě někdo mění.") +
                          "\nZkuste to znovu za chvíli.");
        const std::optional<Record> current = db.find(N::table(), note.id());
        if (!current)
            continue;
        // Another workstation may have invoiced it since it was offered.
        if ((*current)[N::fakturovat])
            throw Refusal(QString("Dodací list %1 byl již vyfakturován.").arg((*current)[N::doklad].trimmed()), title);
        locked.push_back(*current);
    }
    if (locked.empty())
        throw Refusal("Zadaný dodací list nebyl nalezen v evidenci!", title);
    if (!frmhlav::pridejh())
        return false;
    unlock.dismiss();
    invoice.lCMzCZK = homePrices;
    if (collective)
        buildCollective(invoice.document(), db, locked, customerNumber);
    else
        buildFromNotes(invoice.document(), db, locked, road, homePrices);
    invoice.VypFaktur(DiscountSource::Stored);
    return true;
}

} // namespace kolt
