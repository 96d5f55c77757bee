/*
 * Builds the papers that go with the goods: an issue note from an invoice's own rows, a delivery
 * note from a stock document, and PDFs of the delivery notes that an invoice refers to. Both forms
 * bring their rows to the same four values, code, name, quantity and unit, which goodsColumns()
 * reads by position. pdf_vydejky() gathers the numbers through noteNumbers(), looks up each
 * document and renders it with deliveryNoteForm().
 */
#include "invoices/prints/issue_note.h"

#include "base/text.h"
#include "books/fields.h"
#include "books/money/money_direction.h"
#include "books/totals/document_totals.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "invoices/prints/rows.h"
#include "reports/printout.h"
#include "schema/invoices.h"
#include "schema/stock.h"

namespace kolt {

namespace {

using namespace paper;

Block customer(const QString& name, const QString& ico)
{
    return box("Odběratel", {text(name, strong), facts({{"IČO", ico}})});
}

/// One line for each item, with the quantities of like rows added up when the note is cumulated.
std::vector<Values> goodsOf(const Records& rows, bool cumulated)
{
    std::vector<Values> lines;
    std::map<QString, size_t> lineOfItem;
    for (const Record& row : rows) {
        // Component rows and rows without a stock code do not appear on the note.
        if (isComponentRow(row) || row[field::material].isEmpty())
            continue;
        // The line break keeps the code and the name apart, so that A with BC does not become the
        // same key as AB with C.
        const QString item = row[field::material] + '\n' + row[field::nazev];
        if (cumulated && lineOfItem.contains(item)) {
            // The map keeps positions and not pointers, because the vector may move its lines as
            // it grows. Position 2 is the quantity pushed below: like rows of 2 and 3 become one
            // line of 5, at the place of the first.
            Value& quantity = lines[lineOfItem[item]][2];
            quantity = quantity.number() + row[field::pocet];
            continue;
        }
        lineOfItem[item] = lines.size();
        lines.push_back({row[field::material], row[field::nazev], row[field::pocet], row[field::mer_jed]});
    }
    return lines;
}

/// The quantities have as many decimals as the finest of them needs.
ReportColumns goodsColumns(const std::vector<Values>& goods)
{
    // The count carries over from line to line and only grows: quantities 1, 2.5 and 0.125 take it
    // to 0, 1 and 3. It stops at 4, so a finer quantity does not widen the column further.
    int decimals = 0;
    for (const Values& line : goods) {
        while (decimals < 4 && line[2].number().rounded(decimals) != line[2].number())
            ++decimals;
    }
    return {sized(12, {"Označení", types::Code(30)}),
            {"Název", types::Name(100)},
            sized(8, {"Množství", types::Number(14, decimals)}),
            sized(4, {"MJ", types::Code(6)})};
}

QStringList noteNumbers(Company& company, const Record& invoice)
{
    QStringList numbers;
    for (const Record& row : invoiceRows(company, invoice)) {
        if (!row[field::vydejka].isEmpty())
            numbers << row[field::vydejka];
    }
    if (!invoice[field::dodlist].isEmpty())
        numbers << invoice[field::dodlist];
    // Several rows may name the same note, which must be attached only once. The numbers stay
    // untrimmed because they are compared with the stored ones in the look-up.
    numbers.removeDuplicates();
    return numbers;
}

} // namespace

paper::Block supplierBox(const Company& company)
{
    return box("Dodavatel", {text(company[cVrkFirma], strong), text(company[cVrkAdresa]),
                             text(joinFilled({company[cVrkPsc], company[cVrkMisto]}, " ")),
                             facts({{"IČO", company[cVrkIco]}, {"DIČ", company[cVrkDic]}})});
}

PrintedForm invoiceIssueNote(Company& company, const Record& invoice, bool cumulated)
{
    const QString title = cumulated ? "Kumulovaná výdejka k faktuře" : "Výdejka k faktuře";
    const QString number = invoice[field::doklad].trimmed();
    // Kept in a variable because goodsColumns() must go through all quantities before the table
    // can be laid out.
    const std::vector<Values> goods = goodsOf(invoiceRows(company, invoice), cumulated);
    // The qualifier is needed here because the local variable title hides the function.
    return {title + " " + number,
            {paper::title(title, "č. " + number),
             sideBySide({supplierBox(company), customer(invoice[field::nazodb], invoice[field::icoodb])}),
             facts({{"Datum", invoice[field::vystavena]}, {"Objednávka", invoice[field::objednavka]}}), space(),
             table(goods, goodsColumns(goods)), signatures({"Vydal", "Převzal"})}};
}

PrintedForm deliveryNoteForm(Company& company, const Record& note)
{
    const QString number = note[Sklpoh::doklad].trimmed();
    std::vector<Values> goods;
    // The rows follow their pc order and are neither filtered nor added up, unlike those of the
    // issue note.
    for (const Record& row : company.db.select(Query(Sklpohr::id_hlava == note.id()).orderBy(Sklpohr::pc)))
        goods.push_back({row[Sklpohr::oznaceni], row[Sklpohr::nazevz], row[Sklpohr::pocetpj], row[Sklpohr::mjp]});
    return {"Dodací list " + number,
            {title("Dodací list", "č. " + number),
             sideBySide({supplierBox(company), customer(note[Sklpoh::firma], note[Sklpoh::ico])}),
             facts({{"Datum", note[Sklpoh::datum]},
                    {"Objednávka odběratele", note[Sklpoh::objodber]},
                    {"Faktura", note[Sklpoh::cisfak]}}),
             space(), table(goods, goodsColumns(goods)), signatures({"Vydal", "Převzal"})}};
}

std::vector<Attachment> pdf_vydejky(Company& company, const Record& invoice,
                                    const std::function<void(const QString&)>& tell)
{
    std::vector<Attachment> files;
    for (const QString& number : noteNumbers(company, invoice)) {
        // The number alone is not enough: only an outgoing document is accepted.
        const auto note = company.db.first(Sklpoh::doklad == number && Sklpoh::pv == MoneyDirection::Out);
        if (!note) {
            company.oMsg.Info("Dodací list \"" + number + "\" nebyl nalezen!");
            continue;
        }
        // A note that is not found or has no customer is reported and skipped, and the others are
        // still attached, so the result may be shorter than the list of numbers, or empty.
        if ((*note)[Sklpoh::ico].isEmpty()) {
            company.oMsg.Info("Dodací list \"" + number + "\" nemá odběratele!");
            continue;
        }
        // The callback is optional, and calling an empty std::function would throw.
        if (tell)
            tell("PDF příloha DL " + number.trimmed() + ". Čekejte ...");
        const Printout pdf = printout(company, deliveryNoteForm(company, *note));
        files.push_back({"DL_" + dej_correct_filename(number.trimmed()) + ".pdf", pdfOf(pdf)});
    }
    return files;
}

} // namespace kolt
