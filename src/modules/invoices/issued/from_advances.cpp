/*
 * Makes a new issued invoice out of advance invoices. The road decides how they are chosen:
 * several are marked in a list of one customer's, otherwise a single one is picked, and for a text
 * one the share to bill is asked as well. The chosen records are then locked and read again, the
 * base class begins a new invoice, and only then are they built into its document. Until that
 * invoice has begun, a scope guard lets the locks go on every exit, whether by a return or by a
 * refusal.
 */
#include "books/invoice/from_advances.h"
#include "app/dialogs/dialog.h"
#include "app/lookup.h"
#include "app/pickers/partners.h"
#include "company/keys/receivables.h"
#include "invoices/issued/editor.h"
#include "invoices/issued/marking.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/partners.h"

namespace kolt {

namespace {

const QString title = "Vytvoření faktury";

/// The register of advance invoices of the menu that the invoice window was opened from.
QString advanceRegister(OpenedFrom openedFrom)
{
    return openedFrom == OpenedFrom::Receivables ? "Poh3" : "Fak3";
}

/// The part of a text advance invoice to invoice now; nothing when the user gives up. The parts invoiced before are
/// named, and a part that would bill more than the whole is taken only once the user confirms it.
std::optional<Decimal> askShare(Aplikace& oApp, Database& db, const Record& advance)
{
    const Records earlier = finalInvoicesOf(db, advance);
    Decimal invoiced;
    QStringList numbers;
    for (const Record& invoice : earlier) {
        // The parts are added up from zakladcast because the sum is compared below with castka and
        // shown in the currency of the advance invoice.
        invoiced += invoice[Poh1::zakladcast];
        numbers << invoice[Poh1::doklad];
    }
    const Decimal whole = advance[Poh3::castka];
    // The whole is proposed, so confirming the window unchanged bills all of it.
    Decimal share(1);
    Dialog dialog(oApp, title);
    dialog.onOk = [&] {
        // Zero is excluded and 1 is included: 0.5 and 1 pass, 0 and 1.5 are refused.
        if (share <= 0 || share > 1)
            throw Refusal("Koeficient musí být větší než 0 a nejvýše 1.", title);
        // The new part is rounded before it is added. With a whole of 10000 and 7000 invoiced, a
        // share of 0.3 comes to 10000 and passes without a question, while 0.4 comes to 11000 and
        // leaves the decision to the user. With no earlier invoice the question is skipped, since
        // a share of at most 1 cannot exceed the whole.
        if (!earlier.empty() && invoiced + (whole * share).rounded() > whole)
            return oApp.oMsg.lAnoNe(
                QString("Zálohová faktura %1 už byla vyfakturována fakturami %2 v částce %3 %4. "
                        "S touto fakturou by se vyfakturovalo více, než na kolik zní. "
                        "Přesto pokračovat?")
                    .arg(advance[Poh3::doklad], numbers.join(", "), invoiced.toCzech(), advance[Poh3::mena]),
                false, title);
        return true;
    };
    // This amount is in crowns, while the sum of earlier invoices appended below is in the
    // currency of the advance invoice, so for a foreign currency the two figures do not compare
    // directly.
    QString told =
        "Fakturuje se zálohová faktura " + advance[Poh3::doklad] + " na " + advance[Poh3::kcs].toCzech() + " Kč.";
    if (!earlier.empty())
        told +=
            "\nUž ji fakturují: " + numbers.join(", ") + " (" + invoiced.toCzech() + " " + advance[Poh3::mena] + ").";
    const Item content = Stack{label(told), Form{field("Koeficient", share, types::Number(8, 4))}};
    if (!dialog.run(content))
        return std::nullopt;
    return share;
}

/// The customer's advance invoices that the user marks, and whether a text invoice is to be made of them.
struct MarkedAdvances {
    Records advances;
    bool text = false;
};

// Adds one line for each offered record in the same order, because the indexes that come back from
// the marking are used on `offered` as they are. Leaving out or reordering a line would make an
// invoice from the wrong records.
std::optional<MarkedAdvances> markAdvances(Aplikace& oApp, const Record& customer, const Records& offered)
{
    Marking marking{.title = "Zálohové faktury odběratele",
                    .customer = customer[Cisico::ico] + "  " + customer[Cisico::nazev],
                    .group = "Zálohové faktury",
                    .option = "Textová faktura",
                    .noneMarked = "Označte alespoň jednu zálohovou fakturu."};
    // One that has a final invoice already may be chosen again; the list says so.
    for (const Record& each : offered)
        marking.lines << each[Poh3::doklad] + "  " + each[Poh3::vystavena].toCzech() + "  " +
                             each[Poh3::castka].toCzech() + " " + each[Poh3::mena] +
                             (each[Poh3::konecnafa].isEmpty() ? QString() : "  konečná fa " + each[Poh3::konecnafa]);
    const std::optional<Marked> marked = markDocuments(oApp, marking);
    if (!marked)
        return std::nullopt;
    MarkedAdvances advances{.text = marked->option};
    for (const std::size_t i : marked->chosen)
        advances.advances.push_back(offered[i]);
    return advances;
}

/// Warns when what the customer has not paid of the advance invoices exceeds the credit that it may still draw.
void warnOfCredit(Company& company, const Messages& oMsg, const QString& customer, const Records& advances)
{
    // Nothing is checked unless the customer is found, the company has the check switched on and
    // the customer's own credit flag is set.
    const std::optional<Record> partner = company.db.first(Cisico::ico == customer);
    if (!partner || !company[lVrkObjUpoKred] || !(*partner)[Cisico::lkredity])
        return;
    Decimal unpaid;
    // One flagged as paid adds nothing, whatever its amounts say; the others add what is left in
    // crowns. For example, 5000 with 2000 paid adds 3000, which warns against a credit of 2500 but
    // not against one of 3000.
    for (const Record& advance : advances)
        if (!advance[Poh3::zaplaceno])
            unpaid += advance[Poh3::kcs] - advance[Poh3::zaplkcs];
    if (unpaid > (*partner)[Cisico::kredityp])
        oMsg.Vystraha("Odběratel překroči svůj kredit!", "Kontrola odběratele");
}

} // namespace

// False means that no invoice was begun: the user gave up, there was nothing to offer, or the base
// class did not begin one. True means that a new invoice is on the screen, even when no advance
// invoice was left to fill it.
bool frmPoh1::finishAdvanceInvoices(AdvanceRoad road)
{
    const InvoiceChoice& choice = m_newInvoices.choice();
    const bool fromReceivables = invoice.cVolanoZ == OpenedFrom::Receivables;
    const Filter offered = advanceInvoicesFor(company, road, fromReceivables);
    Records advances;
    Decimal share(1);
    bool text = false;
    if (road == AdvanceRoad::Several) {
        const std::optional<Record> customer = pickPartner(oApp, {});
        if (!customer)
            return false;
        // The query below selects by this number, and a blank one would not identify a customer.
        if ((*customer)[Cisico::ico].trimmed().isEmpty())
            throw Refusal("IČO je prázdné!", title);
        const Records own = db.select(
            Query(Poh3::table())
                .where(offered && customersAdvanceInvoices((*customer)[Cisico::ico], choice.cMena, choice.lRadkyCizi))
                .orderBy(Poh3::doklad));
        if (own.empty()) {
            oMsg.Info("Ke všem zálohovým fakturám pro daného odběratele již byla vystavena konečná faktura!", title);
            return false;
        }
        const std::optional<MarkedAdvances> marked = markAdvances(oApp, *customer, own);
        if (!marked)
            return false;
        advances = marked->advances;
        text = marked->text;
    } else {
        const std::optional<Record> picked =
            pickRecord(oApp,
                       {.window = advanceRegister(invoice.cVolanoZ),
                        .key = Poh3::doklad,
                        .filter = offered,
                        .caption = road == AdvanceRoad::Text ? "Zadejte číslo textové zálohové faktury:"
                                                             : "Zadejte číslo zálohové faktury:"},
                       {});
        if (!picked)
            return false;
        // The picked row serves only for its id and number; the record itself is fetched anew.
        // Wrapping it in a list lets both roads share the locking and building below.
        advances = {pickedAdvanceInvoice(db, picked->id(), (*picked)[Poh3::doklad])};
        if (road == AdvanceRoad::Text) {
            const std::optional<Decimal> part = askShare(oApp, db, advances.front());
            if (!part)
                return false;
            share = *part;
        }
    }

    // They stay locked from here until the invoice is saved or undone; read again under the lock, where one that
    // another workstation has deleted meanwhile is passed over.
    auto unlock = qScopeGuard([this] { editLock().release(); });
    Records found;
    for (const Record& advance : advances) {
        // The lock comes before the read. In the opposite order another workstation could change
        // the record between the two, and the invoice would be built from outdated values.
        editLock().record(Poh3::table(), advance.id(), "Zálohová faktura " + advance[Poh3::doklad]);
        if (const std::optional<Record> current = db.find(Poh3::table(), advance.id()))
            found.push_back(*current);
    }
    advances = found;
    if (!frmhlav::pridejh())
        return false;
    // From here the locks belong to the invoice being edited, so leaving this method must no
    // longer release them.
    unlock.dismiss();
    // What is remembered is the state read under the lock, before anything is built from it. Each
    // record gets a message with its own number, so the user learns which one has changed.
    for (const Record& advance : advances)
        relied().keep(advance, {Poh3::konecnafa, field::zaplkcs, field::zaplcastka},
                      QString("Zálohovou fakturu %1 mezitím změnila jiná pracovní stanice (mohla ji odečíst jiná "
                              "faktura). Faktura proto nebyla uložena, aby záloha nebyla odečtena dvakrát, a zůstává "
                              "na obrazovce. Zrušte ji a vystavte fakturu znovu podle toho, jak zálohová faktura stojí "
                              "nyní.")
                          .arg(advance[Poh3::doklad].trimmed()));
    // With none left, the new invoice keeps its defaults.
    if (advances.empty()) {
        if (road == AdvanceRoad::Several)
            oMsg.Vystraha("Zadaná první zálohová faktura nebyla nalezena v evidenci!", title);
        else
            oMsg.Vystraha("Zadaná zálohová faktura nebyla nalezena v evidenci!", "Vytvoření konečné faktury");
        // The invoice has already begun, so it counts as added although nothing was billed into
        // it.
        return true;
    }
    buildFromAdvances(invoice.document(), advances, road, share);
    // The text type replaces the one that the build left, with a separate value for the
    // receivables. It has to be set before the next step, which passes on the resulting type.
    if (text)
        invoice.profile.setInvoicingType(header,
                                         fromReceivables ? TypFa::DleTextoveZalohovePoh : TypFa::DleTextoveZalohove);
    m_newInvoices.prefer(invoice.type());
    invoice.VypFaktur(DiscountSource::Stored);
    // The customer number is read from the header, so this waits until the build is done. It only
    // warns; the invoice stays either way.
    if (road == AdvanceRoad::Several)
        warnOfCredit(company, oMsg, header[field::icoodb], advances);
    return true;
}

} // namespace kolt
