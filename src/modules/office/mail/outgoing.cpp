/*
 * Runs the register of sent mail: its card with postage and service code, its reports, export and
 * totals, and the printing of postal orders and address labels. Changes of the fields that decide
 * the price are remembered in m_changedPricing, and leaving such a field computes the postage from
 * the whole record. The printing functions take the record on the card or the listed selection as
 * their source, and find each address in the partner register at that moment. The layout function
 * connects the fields and actions to the screen.
 */
#include "office/mail/outgoing.h"

#include "app/dialogs/dialog.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "base/text.h"
#include "company/keys/identity.h"
#include "company/keys/invoice_print.h"
#include "office/mail/fill.h"
#include "office/mail/postage.h"
#include "office/mail/postal_orders.h"
#include "schema/bank.h"
#include "schema/office.h"
#include "schema/partners.h"

namespace kolt {

namespace {

// New records start with the editor's working date, and cisjed is the numbered column, as in the
// incoming mail.
CodeList description()
{
    return {
        .table = &Posta2::table(),
        .area = "Posta",
        .caption = "Odeslaná pošta",
        .numbered = Posta2::cisjed,
        .columns = {field("Adresát", Posta2::nazev), field(Posta2::typ), field(Posta2::obsah),
                    field("Vyřizuje", Posta2::prijmeni), field("Dobírka", Posta2::dobirka),
                    field("Cena služby", Posta2::vyplatne), field(Posta2::datum), field(Posta2::popis).width(50)},
        .defaults = [](Editor& editor, Record& mail) { mail.set(Posta2::datum, editor.workingDate()); },
        .transferable = true,
    };
}

ReportColumns cardColumns()
{
    return {Posta2::cisjed,   Posta2::datum,  Posta2::ico,      Posta2::nazev,    Posta2::typ,
            Posta2::obsah,    Posta2::doklad, Posta2::dobirka,  Posta2::hmotnost, Posta2::udana,
            Posta2::vyplatne, Posta2::kod,    Posta2::odeslano, Posta2::listpri,  Posta2::spisznak,
            Posta2::oscislo,  Posta2::jmeno,  Posta2::prijmeni, Posta2::titul,    Posta2::popis};
}

/// The addressee's address, from the partner register where the partner is there.
QStringList addressOf(Database& db, const Record& mail)
{
    // Mail without a partner number is not looked up at all, since an empty number could only
    // match a partner that has none.
    const auto partner = mail[Posta2::ico].isEmpty() ? std::nullopt : db.first(Cisico::ico == mail[Posta2::ico]);
    // Without a partner in the register the name written in the mail is all there is, so the
    // address has a single line.
    if (!partner)
        return {mail[Posta2::nazev]};
    // The name comes from the register too, because the mail may hold only its start.
    return {(*partner)[Cisico::nazev], (*partner)[Cisico::nazev2], (*partner)[Cisico::ulice],
            joinFilled({(*partner)[Cisico::psc], (*partner)[Cisico::misto]}, "  "), (*partner)[Cisico::stat]};
}

/// What the user chooses for a run of postal orders.
struct OrderChoice {
    // These are the values the dialog opens with: the sender printed, type 116 and route 01.
    bool lcTiskOdes = true;
    int lcTKod = 116;
    QString lcSmerKod = "01";
};

std::optional<OrderChoice> Dlg_odcdoc2(Aplikace& oApp)
{
    // The dialog's fields write directly into choice. It is returned only after confirmation; a
    // cancelled dialog gives an empty result, and the caller then prints nothing.
    OrderChoice choice;
    Options routes;
    for (const QString code : {"01", "11", "21", "31", "41", "51", "61", "71"})
        routes.push_back({code, code});
    Dialog dialog(oApp, "Dobírkové poukázky");
    // clang-format off
    const Form content{
        field("Tisknout odesílatele", choice.lcTiskOdes, types::Flag),
        field("Typ poukázky", choice.lcTKod, types::Integer(3)).options({{116, "116"}, {110, "110"}}).radio(Qt::Horizontal),
        field("Směrovací kód", choice.lcSmerKod, types::Code(2)).options(routes),
    };
    // clang-format on
    return dialog.run(content) ? std::optional(choice) : std::nullopt;
}

} // namespace

frmPosta2::frmPosta2(Aplikace& oApp) : MailEditor(oApp, description(), "Vyhledání adresáta v Číselníku organizací")
{
    // Turns on the tools whose work is done by suma, exdat and tiskr below.
    showTools({Tool::suma, Tool::exdat, Tool::tiskr});
}

void frmPosta2::fillFromInvoices()
{
    // The base class runs the dialog and the message; Posta2_1 chooses and writes the issued
    // invoices.
    MailEditor::fillFromInvoices(Posta2_1, "Naplnění evidence z vydaných faktur");
}

Field frmPosta2::pricingField(const Column<Decimal>& column)
{
    // The name is copied for the two functions below, which run long after this call has ended, so
    // they do not depend on the column reference.
    const QString name = column.name();
    // A change only marks the field; the postage is computed on leaving it. Passing through an
    // untouched field thus keeps a price entered by hand. The mark lasts until the next editBegan,
    // so leaving a changed field again computes again.
    return field(column).onChange([this, name] { m_changedPricing.insert(name); }).onLeave([this, name] {
        if (m_changedPricing.contains(name))
            computePostage();
    });
}

Field frmPosta2::postageField()
{
    // A zero price asks for the computed one. Any other value typed here stays when the field is
    // left.
    return field(Posta2::vyplatne).onLeave([this] {
        if (header[Posta2::vyplatne].isZero())
            computePostage();
    });
}

Field frmPosta2::serviceField()
{
    return field(Posta2::kod).onLeave(&frmPosta2::serviceLeft).picker("Vyhledání poštovního kódu", [this] {
        // The picker opens at the code now in the field. Closing it without a choice empties the
        // field.
        const auto picked = oSession.SpustForm(Prenosy{"CisPos", header[Posta2::kod]});
        header.set(Posta2::kod, picked ? (*picked)[Cispos::kod] : QString());
    });
}

void frmPosta2::editBegan()
{
    // The base class prepares the partner and the focus; the marks of the previous record are then
    // dropped, so they cannot trigger a new price in this one.
    MailEditor::editBegan();
    m_changedPricing.clear();
}

void frmPosta2::computePostage()
{
    // The result replaces the whole price. It depends on the type, the cash on delivery, the
    // weight and the declared value as they stand in the record, saved or not.
    header.set(Posta2::vyplatne, Vyplatne(db, header[Posta2::typ], header[Posta2::dobirka], header[Posta2::hmotnost],
                                          header[Posta2::udana]));
}

/// The first code, in the order of the list, that begins with what was typed; otherwise the picker.
void frmPosta2::serviceLeft()
{
    // Case and outer spaces do not matter: "r " is compared as "R". An empty field is allowed and
    // opens no picker.
    const QString typed = header[Posta2::kod].trimmed().toUpper();
    if (typed.isEmpty())
        return;
    // The order of the ids decides among several matches, so a short entry is completed to the
    // earliest code that begins with it.
    for (const Record& service : db.select(Query(Cispos::table()).orderBy(idColumn)))
        if (service[Cispos::kod].toUpper().startsWith(typed))
            return void(header.set(Posta2::kod, service[Cispos::kod]));
    // Reached only when no code begins with the typed text. Leaving the picker without a choice
    // clears the field, so the unknown text does not stay in the record.
    const auto picked = oSession.SpustForm(Prenosy{"CisPos", typed});
    header.set(Posta2::kod, picked ? (*picked)[Cispos::kod] : QString());
}

namespace {

ListReport mailList(const frmPosta2& editor, const QString& title)
{
    // The cash on delivery and the price are marked for summing, so reports built from this list
    // can total them.
    return listOf(editor, title,
                  {Posta2::cisjed, Posta2::datum, Posta2::nazev, Posta2::typ, Posta2::obsah, summed(Posta2::dobirka),
                   summed(Posta2::vyplatne), Posta2::odeslano});
}

} // namespace

void frmPosta2::tisk()
{
    // The list prints the listed mail, the card its single record; a card without a record prints
    // nothing.
    if (view().isOnOverview())
        DlgTisk(oApp, mailList(*this, "Evidence odeslané pošty (výpis)"));
    else if (hasRecord())
        DlgTisk2(oApp, recordCard("Evidence odeslané pošty ", header, cardColumns()));
}

/// The listed mail by its type or by the addressee, or the consignments sent cash on delivery.
void frmPosta2::tiskr()
{
    // The reports are built from the listed mail, so the card offers none.
    if (!view().isOnOverview())
        return;
    ListReport cashOnDelivery = mailList(*this, "Odeslané dobírky");
    // Only consignments with a nonzero amount count as cash on delivery. The condition narrows the
    // current selection and does not replace it.
    cashOnDelivery.source = selection().where(Posta2::dobirka != 0);
    ReportMenu(oApp, {groupedBy(Posta2::typ, mailList(*this, "Odeslaná pošta podle typů")),
                      groupedBy(Posta2::nazev, mailList(*this, "Odeslaná pošta podle adresátů")), cashOnDelivery});
}

void frmPosta2::exdat()
{
    // Offers the full records or this short choice of columns for export.
    DlgExdat(*this, fullAndShort("zápisů", {{"Adresát", Posta2::nazev},
                                            {"Typ", Posta2::typ},
                                            {"Dobírka", Posta2::dobirka},
                                            {"Cena_služby", Posta2::vyplatne},
                                            {"Datum", Posta2::datum}}));
}

void frmPosta2::suma()
{
    // The count and the two sums stand on separate lines, the count set apart as a ruled one.
    frmSuma(*this, {{"Počet zápisů", {countOf()}, TotalsLine::Ruled},
                    {"Dobírky", {sumOf(Posta2::dobirka)}},
                    {"Cena služeb", {sumOf(Posta2::vyplatne)}}});
}

void frmPosta2::printPostalOrders()
{
    const auto choice = Dlg_odcdoc2(oApp);
    if (!choice)
        return;
    // The company's settings hold only the code of the account, and the number itself is read from
    // the bank accounts. If the code is not found, an empty number is split instead.
    const auto ownAccount = db.first(Banucty::uct == company[cVrkFaBankUct]);
    const OrderAccount account = splitAccount(ownAccount ? (*ownAccount)[Banucty::ucet] : QString());
    const QString type = orderType(choice->lcTKod);
    const QString route = routingCode(choice->lcSmerKod);
    // Prepared once for the whole run, as the sender, the account, the type and the route are the
    // same on each order.
    const QString sender = joinFilled(
        {company[cVrkFirma], company[cVrkUlice], joinFilled({company[cVrkPsc], company[cVrkMisto]}, "  ")}, "\n");
    // The function captures copies of the prepared values and the editor's pointer, so it does not
    // refer to local variables. It is called with one mail record and builds one form; address,
    // amount and variable symbol come from that record.
    const auto orderOf = [=, this](const Record& mail) {
        using namespace paper;
        const QStringList addressee = addressOf(db, mail);
        return PrintedForm{
            .name = "Dobírková poukázka",
            .blocks = {title("Poštovní poukázka " + type.trimmed(), "Směrovací kód " + route),
                       grandTotal("Dobírka Kč", mail.shown(Posta2::dobirka)),
                       sideBySide({box("Adresát", {text(joinFilled(addressee, "\n"))}),
                                   box("Příjemce", {facts({{"Účet", account.lcUcet},
                                                           {"Banka", account.lcBanka},
                                                           {"Var. symbol", mail[Posta2::doklad]}}),
                                                    choice->lcTiskOdes ? text(sender) : Block()})})},
        };
    };
    // From the card a single order is printed for the record in the editor; from the list, one for
    // each record of the current selection. The title changes between singular and plural to
    // match.
    const bool onCard = !view().isOnOverview();
    const ReportSource mails = onCard ? ReportSource(Records{header}) : ReportSource(selection());
    DlgTisk(oApp, printout(company, onCard ? "Tisk dobírkové poukázky " : "Tisk dobírkových poukázek", mails, orderOf));
}

void frmPosta2::printLabels()
{
    // The same choice of source as for the postal orders: the selection from the list, the one
    // open record from the card.
    const ReportSource mails = view().isOnOverview() ? ReportSource(selection()) : ReportSource(Records{header});
    // The address is looked up for each label, so a partner's current address is printed even on
    // older mail.
    DlgTisk(oApp, labels(company, "Nálepky", mails, [this](const Record& mail) { return addressOf(db, mail); }));
}

// The three fields made by pricingField are those that computePostage uses besides the type. A
// plain field in their place would no longer start the computation.
RegisterLayout outgoingMailLayout(frmPosta2& editor)
{
    // clang-format off
    const Item card = Form{
        Row{field(Posta2::cisjed), field(Posta2::datum)},
        Row{editor.partnerNameField("Adresát"), editor.partnerNumberField()},
        mailTypeField(),
        field(Posta2::obsah).width(40),
        field(Posta2::doklad),
        Row{editor.pricingField(Posta2::dobirka), editor.pricingField(Posta2::hmotnost),
            editor.pricingField(Posta2::udana)},
        Row{editor.postageField(), editor.serviceField()},
        Row{field(Posta2::odeslano), field(Posta2::listpri).mask("99/99"),
            field("Spisový/skartační znak", Posta2::spisznak)},
        Row{editor.employeeNumberField(), editor.employeeNames()},
        field(Posta2::popis).lines(5).width(60),
    };
    // clang-format on
    RegisterLayout layout = codeListLayout(editor);
    // Only the first page is replaced; the rest of the standard code list layout stays.
    layout.pages.front().content = card;
    // The filling writes records and so has a condition, true while luloz() is false. The two
    // printing buttons only read and have none. All of them hold the editor by reference, which
    // must outlive the layout.
    layout.buttons = {
        {"Naplnění evidence z vydaných faktur", "document-import", [&editor] { editor.fillFromInvoices(); },
         [&editor] { return !editor.luloz(); }},
        {"Dobírkové poukázky", "document-print", [&editor] { editor.printPostalOrders(); }},
        {"Tisk nálepek", "tag", [&editor] { editor.printLabels(); }},
    };
    return layout;
}

} // namespace kolt
