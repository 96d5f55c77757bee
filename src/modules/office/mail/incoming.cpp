/*
 * Shows the register of received mail as a list and a card, prints it, and ties it to the received
 * invoices. One button fills the register from invoices through the dialog of the shared base
 * editor; the other runs the check, which pairs mail with documents, offers to fill in the
 * handling data and lists what stayed unpaired on either side. The layout function puts the card
 * and these two buttons on the standard code list layout. Both actions write to the database
 * outside the open record, so the list is reloaded after them.
 */
#include "office/mail/incoming.h"

#include "app/outputs/print.h"
#include "office/mail/fill.h"
#include "office/mail/invoice_check.h"
#include "schema/office.h"

namespace kolt {

namespace {

// The reference number cisjed is the numbered column, and a new record starts with the editor's
// working date as its date of arrival.
CodeList description()
{
    return {
        .table = &Posta1::table(),
        .area = "Posta",
        .caption = "Došlá pošta",
        .numbered = Posta1::cisjed,
        .columns = {field("Odesílatel", Posta1::nazev), field(Posta1::typ), field(Posta1::obsah),
                    field("Vyřizuje", Posta1::prijmeni), field(Posta1::termin), field(Posta1::vyrizeno),
                    field(Posta1::datum), field(Posta1::popis).width(50)},
        .defaults = [](Editor& editor, Record& mail) { mail.set(Posta1::datum, editor.workingDate()); },
        .transferable = true,
    };
}

ReportColumns cardColumns()
{
    return {Posta1::cisjed, Posta1::datum,    Posta1::ico,      Posta1::nazev,  Posta1::typ,      Posta1::obsah,
            Posta1::doklad, Posta1::listpri,  Posta1::spisznak, Posta1::cena,   Posta1::mena,     Posta1::oscislo,
            Posta1::jmeno,  Posta1::prijmeni, Posta1::titul,    Posta1::termin, Posta1::vyrizeno, Posta1::popis};
}

} // namespace

frmPosta1::frmPosta1(Aplikace& oApp) : MailEditor(oApp, description(), "Vyhledání odesílatele v Číselníku organizací")
{
    showTools({Tool::tiskr});
}

void frmPosta1::fillFromInvoices()
{
    // The base class asks for the period and reports the result; Posta1_1 is the function that it
    // calls with that period and the last number.
    MailEditor::fillFromInvoices(Posta1_1, "Naplnění evidence z přijatých faktur");
}

/// Reads the whole register, whatever the list shows.
void frmPosta1::checkAgainstInvoices()
{
    // Pairing runs once, before anything is written, and every later step uses this result. Mail
    // that gets its handling date below therefore still counts as paired in the two lists of
    // unpaired items.
    const Records pairs = pairMailWithInvoices(db);
    // Pairs whose mail already has a handling date are left out here, but they stay in pairs, so
    // their documents are not reported as missing from the mail.
    Records unhandled;
    std::ranges::copy_if(pairs, std::back_inserter(unhandled),
                         [](const Record& pair) { return pair[Porovna::vyrizeno].isEmpty(); });
    if (!pairs.empty())
        DlgTisk(oApp, ListReport{"Nevyřízená došlá pošta a přijaté doklady",
                                 unhandled,
                                 {Porovna::datum, Porovna::ico, Porovna::doklad, Porovna::termin, Porovna::cena,
                                  Porovna::mena, Porovna::tb, Porovna::zdoklad, Porovna::z_mena, Porovna::castka,
                                  Porovna::kcs}});
    // Without a yes nothing is written, and the check goes on to the unpaired lists.
    if (!unhandled.empty() && oMsg.lAnoNe("Doplnit údaje o vyřízení?", false, caption))
        fillHandling(db, unhandled);
    // This reads the stored mail after the filling above, and leaves out the paired records by
    // their ids. Mail that paired but stayed unhandled thus belongs to the first list, not to this
    // one.
    if (const Records mail = unpairedMail(db, pairs); !mail.empty())
        DlgTisk(oApp, ListReport{"Nevyřízená došlá pošta bez přijatého dokladu",
                                 mail,
                                 {Posta1::cisjed, Posta1::datum, Posta1::ico, Posta1::nazev, Posta1::doklad,
                                  Posta1::termin, Posta1::cena, Posta1::mena}});
    if (const Records documents = unpairedInvoices(db, pairs); !documents.empty())
        DlgTisk(oApp,
                ListReport{"Přijaté doklady bez došlé pošty",
                           documents,
                           {Porovna3::tb, Porovna3::datum, Porovna3::doklad, Porovna3::variabil, Porovna3::icodod,
                            Porovna3::nazdod, Porovna3::termin, Porovna3::castka, Porovna3::mena, Porovna3::kcs}});
    // fillHandling updates the stored records directly, so the editor has to read them again to
    // show the new values.
    reload();
}

namespace {

ListReport mailList(const frmPosta1& editor, const QString& title)
{
    // The shared column set of the printed lists; the callers differ in title, grouping and
    // source.
    return listOf(editor, title,
                  {Posta1::cisjed, Posta1::datum, Posta1::nazev, Posta1::typ, Posta1::obsah, Posta1::doklad,
                   Posta1::prijmeni, Posta1::termin, Posta1::vyrizeno});
}

} // namespace

void frmPosta1::tisk()
{
    // The list prints as a report of the listed mail; the card prints the single record in it, and
    // nothing happens when there is none.
    if (view().isOnOverview())
        DlgTisk(oApp, mailList(*this, "Evidence došlé pošty (výpis)"));
    else if (hasRecord())
        DlgTisk2(oApp, recordCard("Evidence došlé pošty ", header, cardColumns()));
}

/// The listed mail by its type or by who handles it, or what is still to be handled.
void frmPosta1::tiskr()
{
    // These reports work on the listed mail, so they are offered only from the list.
    if (!view().isOnOverview())
        return;
    ListReport unhandled = mailList(*this, "Došlá pošta k vyřízení");
    // An empty date in vyrizeno means not yet handled. The condition is added to the current
    // selection, so the report keeps the limits that the user has set on the list.
    unhandled.source = selection().where(Posta1::vyrizeno == Date());
    ReportMenu(oApp, {groupedBy(Posta1::typ, mailList(*this, "Došlá pošta podle typů")),
                      groupedBy(Posta1::prijmeni, mailList(*this, "Došlá pošta podle vyřizujících")), unhandled});
}

// The buttons' functions hold the editor by reference, so the editor must outlive the layout built
// here.
RegisterLayout incomingMailLayout(frmPosta1& editor)
{
    // clang-format off
    const Item card = Form{
        Row{field(Posta1::cisjed), field(Posta1::datum)},
        Row{editor.partnerNameField("Odesílatel"), editor.partnerNumberField()},
        mailTypeField(),
        field(Posta1::obsah).width(40),
        field(Posta1::doklad),
        Row{field(Posta1::listpri).mask("99/99"), field("Spisový/skartační znak", Posta1::spisznak)},
        Row{field(Posta1::cena), field(Posta1::mena).upperCase()},
        Row{editor.employeeNumberField(), editor.employeeNames()},
        Row{field(Posta1::termin), field(Posta1::vyrizeno)},
        field("Popis ", Posta1::popis).lines(5).width(60),
    };
    // clang-format on
    RegisterLayout layout = codeListLayout(editor);
    // The standard layout supplies the pages; only the content of the first one is replaced by
    // this card.
    layout.pages.front().content = card;
    // Each button has a second function as its condition, true while luloz() is false. Both
    // actions change the register in the database and then reload it.
    layout.buttons = {
        {"Naplnění evidence z přijatých faktur", "document-import", [&editor] { editor.fillFromInvoices(); },
         [&editor] { return !editor.luloz(); }},
        {"Kontrola na přijaté faktury", "view-task", [&editor] { editor.checkAgainstInvoices(); },
         [&editor] { return !editor.luloz(); }},
    };
    return layout;
}

} // namespace kolt
