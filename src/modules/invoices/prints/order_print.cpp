/*
 * Lays out a received order as a printed form and makes the PDF of it that travels with an
 * invoice's e-mail. pdf_objednavky finds the order by the number kept in the invoice, has
 * receivedOrderForm build the form, and turns that into an attachment. The form combines the
 * parties, the terms, the table of rows and a total; the company's settings switch several of
 * these parts on or off, and a part switched off is passed as an empty block or text.
 */
#include "invoices/prints/order_print.h"

#include "base/text.h"
#include "company/company.h"
#include "company/keys/delivery_notes.h"
#include "company/keys/order_print.h"
#include "invoices/prints/issue_note.h"
#include "reports/printout.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {

namespace {

using namespace paper;

/// The contact that the order goes to, with the address, telephone, e-mail and note of the customer's contact of that
/// name; the name alone where the customer has none such.
QString contactLine(Company& company, const Record& order)
{
    // Contacts hang on the customer's record, so the customer is found first by its IČO, then the
    // contact by that record's id and the name. If either is missing, the order's own recipient is
    // all there is to print.
    const QString recipient = order[Objpri::prijemce].trimmed();
    const auto customer = company.db.first(Cisico::ico == order[Objpri::icoodb]);
    const auto contact = customer
                             ? company.db.first(Cisicok::id_hlava == customer->id() && Cisicok::kontakt == recipient)
                             : std::nullopt;
    if (!contact)
        return recipient;
    const Record& c = *contact;
    const QString place = joinFilled({c[Cisicok::psc], c[Cisicok::misto]}, " ");
    QStringList parts{recipient, c[Cisicok::ulice], place, c[Cisicok::stat]};
    // The telephone is tested here because the "tel: " prefix would make even an empty number look
    // like a filled part to joinFilled.
    if (!c[Cisicok::telefon].isEmpty())
        parts << "tel: " + c[Cisicok::telefon];
    parts << c[Cisicok::email] << c[Cisicok::poznamka];
    return joinFilled(parts, ", ");
}

Block customer(Company& company, const Record& order)
{
    // An order without a recipient gets no contact line even when the setting asks for one, so
    // "Kontakt: " is not printed alone.
    const bool withContact = company[lVrkObjKonAdrP] && !order[Objpri::prijemce].isEmpty();
    return box("Odběratel", {text(order[Objpri::nazodb], strong), facts({{"IČO", order[Objpri::icoodb]}}),
                             withContact ? text("Kontakt: " + contactLine(company, order)) : Block()});
}

/// The own bank account that the settings have the order print, by its number.
QString bankAccount(Company& company)
{
    // The setting holds the account's code, not the number to print. A blank code skips the query,
    // and a blank or unknown code both give an empty string.
    const QString code = company[cVrkBankUct].trimmed();
    const auto account = code.isEmpty() ? std::nullopt : company.db.first(Banucty::uct == code);
    return account ? (*account)[Banucty::ucet].trimmed() : QString();
}

ReportColumns rowColumns(const Company& company)
{
    // Columns print in the order they are added, which is why the discount is pushed between the
    // price and the tax rate. The widths given add up to 48, or to 70 with the discount (6) and
    // the note (16); the name has no width of its own here.
    ReportColumns columns{sized(12, {Objprir::oznaceni}),
                          {Objprir::nazev},
                          sized(8, {Objprir::pocetpj}),
                          sized(4, {Objprir::mjp}),
                          sized(10, {Objprir::cenapj})};
    if (company[lVrkObjTiskSlevyR])
        columns.push_back(sized(6, {Objprir::procento}));
    columns.push_back(sized(4, {Objprir::dan}));
    columns.push_back(sized(10, {Objprir::kcrad}));
    if (company[lVrkObjPozPolP])
        columns.push_back(sized(16, {Objprir::poznamka}));
    return columns;
}

} // namespace

PrintedForm receivedOrderForm(Company& company, const Record& order)
{
    const QString number = order[Objpri::doklad].trimmed();
    const Records rows = company.db.rowsOf(Objprir::table(), order.id());
    // The total is added up from the rows on this print, not read from the order's head, so it
    // agrees with the amounts in the table above it.
    Decimal total;
    for (const Record& row : rows)
        total += row[Objprir::kcrad];
    const Block parties = company[lVrkObjHlaFirP] ? sideBySide({supplierBox(company), customer(company, order)})
                                                  : customer(company, order);
    return {"Přijatá objednávka " + number,
            {title("Přijatá objednávka", "č. " + number), parties,
             facts({{"Datum", order[Objpri::datobj]},
                    {"Objednávka odběratele", order[Objpri::objednavka]},
                    {"Forma úhrady", order[Objpri::foruhr]},
                    {"Doprava", company[lVrkObjDopNazP] ? order[Objpri::doprava] : QString()},
                    {"Bankovní účet", bankAccount(company)},
                    {"Měna", order[Objpri::mena]}}),
             space(), table(ReportSource(rows, Objprir::table()), rowColumns(company)),
             amounts({{"Celkem bez DPH", total}}), company[lVrkObjPozDoklP] ? text(order[Objpri::poznamka]) : Block(),
             company[lVrkObjUvaVystP] ? facts({{"Vystavil", company.cUzivatel()}}) : Block()}};
}

std::vector<Attachment> pdf_objednavky(Company& company, const Record& invoice,
                                       const std::function<void(const QString&)>& tell)
{
    // The trimmed number serves the test, the messages, the title and the file name; the query
    // below compares the field as stored. An invoice that names no order is an ordinary case and
    // passes without a message.
    const QString number = invoice[Poh3::cisobjed].trimmed();
    if (number.isEmpty())
        return {};
    const auto order = company.db.first(Objpri::doklad == invoice[Poh3::cisobjed]);
    if (!order) {
        company.oMsg.Info("Objednávka \"" + number + "\" nebyla nalezena!");
        return {};
    }
    // `tell` is empty by default, and calling an empty std::function throws, so it is tested
    // first.
    if (tell)
        tell("PDF příloha " + number + ". Čekejte ...");
    Printout pdf = printout(company, receivedOrderForm(company, *order));
    pdf.title = "Přijatá objednávka č. " + number; // the document's title in the PDF
    return {{"OP_" + dej_correct_filename(number) + ".pdf", pdfOf(pdf)}};
}

} // namespace kolt
