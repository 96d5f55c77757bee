/*
 * Makes a new issued invoice out of delivery notes, either of this company or of another one that
 * the user logs in to. The road takes one picked note, the notes marked among one customer's, or
 * all of a customer's notes for a collective invoice. The notes are locked and read again, the
 * base class begins the invoice, and the notes are built into it. When they belong to another
 * company, its open database and locks pass to a member of the window, which holds them until
 * leaveNotesCompany is called.
 */
#include "books/invoice/from_notes.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/lookup.h"
#include "app/pickers/partners.h"
#include "books/currency.h"
#include "books/invoice/other_company.h"
#include "company/companies.h"
#include "company/keys/currency.h"
#include "company/keys/identity.h"
#include "company/keys/invoicing.h"
#include "company/passwords.h"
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
    // True only when the invoice is in a foreign currency and the user has declined notes in that
    // currency.
    bool homePrices = false;
};

/// The notes of another company are chosen from a list of its own.
std::optional<Record> chooseOthersNote(Aplikace& oApp, Database& notes, const Filter& offered)
{
    // The chosen index points into this list, so the lines made from it must keep its order and
    // leave nothing out.
    const Records listed = notes.select(Query(N::table()).where(offered).orderBy(N::doklad));
    QStringList lines;
    for (const Record& note : listed)
        lines << note[N::doklad] + "  " + note[N::datum].toCzech() + "  " + note[N::ico] + "  " + note[N::firma] +
                     "  sklad " + note[N::sklad];
    const std::optional<std::size_t> chosen = chooseDocument(oApp, "Vyhledejte dodací list:", "Dodací listy", lines);
    if (!chosen)
        return std::nullopt;
    return listed[*chosen];
}

/// `other` is the database of another company whose notes are offered; none for this company's.
std::optional<PickedNote> Dlg_Dodlist(Aplikace& oApp, const NoteScope& scope, Database* other)
{
    Company& company = oApp.company();
    // For an invoice in the accounting currency no question is asked and this stays true, so the
    // result does not claim home prices. For one in euros the company's setting is proposed; once
    // unticked, the notes offered are those in the accounting currency and the result says so.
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
    const std::optional<Record> picked =
        other
            ? chooseOthersNote(oApp, *other, notesToInvoice(offered))
            : pickRecord(
                  oApp,
                  {.window = "SklVyd", .key = N::doklad, .tooltip = "Dodací listy", .filter = notesToInvoice(offered)},
                  {});
    if (!picked)
        return std::nullopt;
    return PickedNote{*picked, !inCurrency};
}

/// The range of the notes' dates that a collective invoice of the customer takes; nothing when the user gives up.
std::optional<std::optional<std::pair<Date, Date>>> askRange(Aplikace& oApp, const Record& customer, Date day)
{
    bool ranged = false;
    // The month of the given day is proposed: 15 March gives 1 to 31 March. The dates count only
    // when the range is ticked.
    Date from = day.firstOfMonth();
    Date to = day.lastOfMonth();
    Dialog dialog(oApp, title);
    dialog.onOk = [&] {
        // A range of a single day passes, because only an end before the start is refused. Without
        // the tick the dates are not checked at all, so leftovers in the disabled fields do not
        // stop the user.
        if (ranged && (from.isEmpty() || to.isEmpty() || to < from))
            throw Refusal("Zadejte období od - do.", title);
        return true;
    };
    const Item content = Stack{label(customer[Cisico::ico] + "  " + customer[Cisico::nazev]),
                               Form{field("Jen dodací listy z období", ranged, types::Flag),
                                    Row{field("Od", from, types::Day).enabledIf([&ranged] { return ranged; }),
                                        field("Do", to, types::Day).enabledIf([&ranged] { return ranged; })}}};
    if (!dialog.run(content))
        return std::nullopt;
    // Two kinds of nothing must stay apart: an empty outer value means that the user gave up and
    // the caller stops, an empty inner one means that the dates are not limited.
    if (!ranged)
        return std::optional<std::pair<Date, Date>>();
    return std::optional(std::pair{from, to});
}

// The marks are indexes into `offered`, so the lines follow its order. The option asks for the
// marked notes to be billed as a collective invoice.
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

// The user keeps the name used in the current company, but the password is checked against the
// database of the other one. A company that does not open or a cancelled login gives nothing,
// while a missing access right is a refusal. The opened company is closed with its local owner in
// all these cases; only success hands it on.
std::unique_ptr<frmPoh1::NotesCompany> frmPoh1::enterNotesCompany(const QString& folder)
{
    std::unique_ptr<Company> opened = openCompany(company.installation, folder);
    if (!opened)
        return nullptr;
    const QString name = company.cUzivatel();
    const QString firm = (*opened)[cVrkFirma];
    QString password;
    Dialog dialog(oApp, "Přihlášení do firmy");
    dialog.onOk = [&] {
        // Reading the password also empties the variable, so it does not outlast the attempt.
        const std::optional<Record> user = authenticate(opened->db, name, std::exchange(password, {}));
        if (!user)
            throw Refusal("Nesprávné jméno nebo heslo.");
        // The login has to come before the question about access below, which is put to the opened
        // company's own rights.
        opened->logIn(*user);
        return true;
    };
    const Item content = Stack{label("Dodací listy firmy " + firm, TextStyle::Heading),
                               Form{shownValue("Jméno", types::Name(30), [name] { return name; }),
                                    field("&Heslo", password, types::Code(200)).password().width(26)}};
    if (!dialog.run(content))
        return nullptr;
    if (!opened->oUPrava.Muzu_tam(cPristup))
        throw Refusal(QString("Do dodacích listů firmy %1 nemáte přístup!").arg(firm), title);
    return std::make_unique<NotesCompany>(std::move(opened));
}

void frmPoh1::leaveNotesCompany()
{
    // The members go in reverse order of declaration, so the locks end before the company whose
    // database they were made with. With no company held, only the flag is cleared.
    m_notesCompany.reset();
    invoice.notesElsewhere = false;
}

bool frmPoh1::finishDeliveryNotes(NoteRoad road)
{
    const InvoiceChoice& choice = m_newInvoices.choice();
    std::unique_ptr<NotesCompany> other;
    // The type of invoice, a chosen folder and the company's setting must all agree. Otherwise
    // `other` stays empty, and the tests of it below then lead to this company's database and
    // locks.
    if (takesOtherCompanysNotes(choice.nTypFa) && !choice.lcSelectedFirm.isEmpty() && company[lvrkfakt2firm]) {
        other = enterNotesCompany(choice.lcSelectedFirm);
        if (!other)
            return false;
        // What a save of an invoice interrupted is finished or taken back before anything is offered.
        OtherCompanysNotes(db, other->company->db, other->company->sys_datapath1).settle(other->locks);
    }
    Database& notesDb = other ? other->company->db : db;
    // The user may issue from the warehouses that the company of the notes allows.
    const NoteScope scope{other ? QString() : choice.cSklad, choice.cMena,
                          allowedWarehouses(other ? *other->company : company)};
    Records notes;
    QString customerNumber;
    // Not the same as the road: marking notes can turn it on later through its option.
    bool collective = road == NoteRoad::Collective;
    bool homePrices = false;
    if (road == NoteRoad::One) {
        const std::optional<PickedNote> picked = Dlg_Dodlist(oApp, scope, other ? &notesDb : nullptr);
        if (!picked)
            return false;
        notes = {pickedDeliveryNote(notesDb, scope, picked->note.id(), picked->note[N::doklad])};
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
            const auto asked = askRange(oApp, *customer, company.workingDate());
            if (!asked)
                return false;
            range = *asked;
        }
        const Filter offered =
            collective ? collectiveNotes(scope, customerNumber, range) : customersNotes(scope, customerNumber);
        notes = notesDb.select(Query(N::table()).where(offered).orderBy(idColumn));
        if (notes.empty()) {
            oMsg.Info("Všechny dodací listy pro daného odběratele již byly vyfakturovány!", title);
            return false;
        }
        if (collective) {
            // On the collective road, mixed VAT methods end the attempt before any note is locked
            // or an invoice begun.
            if (!haveOneVatMethod(notes)) {
                oMsg.Info(mixedVatMethods, title);
                return false;
            }
        } else {
            const std::optional<Marked> marked = markNotes(oApp, *customer, notes);
            if (!marked)
                return false;
            Records chosen;
            // The marks refer to the full list, so the chosen notes are gathered aside before that
            // list is replaced.
            for (const std::size_t i : marked->chosen)
                chosen.push_back(notes[i]);
            notes = chosen;
            // With the option ticked, the marked notes go through the collective build below,
            // although the road itself does not change.
            collective = marked->option;
        }
    }

    // They stay locked from here until the invoice is saved or undone; read again under the lock.
    auto unlock = qScopeGuard([this] { editLock().release(); });
    // The locks must be those of the database that holds the notes. The guard above covers only
    // this window's own; those of another company sit in `other`, which is still local here and
    // ends with an early return.
    const Records locked = lockNotesToInvoice(notesDb, other ? other->locks : editLock(), notes);
    if (!frmhlav::pridejh())
        return false;
    unlock.dismiss();
    if (!other) // another company's notes are marked there, and reserved for this invoice before it is saved
        for (const Record& note : locked)
            relied().keep(note, {N::cisfak, N::vyfaktur, N::fakturovat},
                          QString("Dodací list %1 mezitím změnila jiná pracovní stanice (mohla jej vyfakturovat). "
                                  "Faktura proto nebyla uložena, aby dodací list nebyl vyfakturován dvakrát, a "
                                  "zůstává na obrazovce. Zrušte ji a vystavte fakturu znovu podle toho, jak dodací "
                                  "list stojí nyní.")
                              .arg(note[N::doklad].trimmed()));
    if (other) {
        other->notes = locked;
        // Done only once the invoice has begun, so a failed start leaves no company behind.
        // `other` is empty from here on and must not be used, but `notesDb` stays valid, because
        // moving the pointer does not move the company it owns.
        m_notesCompany = std::move(other);
        invoice.notesElsewhere = true;
    }
    // Can be true only on the road of a single note; the other roads leave it false.
    invoice.lCMzCZK = homePrices;
    if (collective) {
        const frmteplo waiting(oApp, "Zapisuji nevyfakturované dodací listy do faktury. Čekejte...");
        // A collective invoice comes only from the roads that ask for a customer, so the number
        // has been filled in and found not blank.
        buildCollective(invoice.document(), notesDb, locked, customerNumber);
    } else if (buildFromNotes(invoice.document(), notesDb, locked, road, homePrices))
        return true;
    // Reached after a collective build, or when buildFromNotes returned false; when it returns
    // true, the method has already ended without this step.
    invoice.VypFaktur(DiscountSource::Stored);
    return true;
}

} // namespace kolt
