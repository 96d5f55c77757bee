/*
 * Makes a new advance invoice from a received order that the user picks. The order is chosen
 * first, then the new record is begun, and then the order is read again and billed into the
 * header, rows and sources. Cancelling the pick, or failing to begin the record, ends with false.
 * The totals are computed last, from the rows just added.
 */
#include "invoices/issued/editor.h"

#include "books/sales/received_orders.h"
#include "invoices/lists/lists.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {

namespace {

/// An order names no bank account of the customer: the partner register gives it, unless one is already there.
void takeCustomersAccount(Database& db, Record& header)
{
    // An account made of spaces counts as missing. One already filled in stays, together with its
    // IBAN and BIC.
    if (!header[field::ucet].trimmed().isEmpty())
        return;
    if (const std::optional<Record> partner = db.first(Cisico::ico == header[field::icoodb]))
        header.set(field::ucet, (*partner)[Cisico::ucet])
            .set(field::iban, (*partner)[Cisico::iban])
            .set(field::bic, (*partner)[Cisico::bic]);
}

} // namespace

bool frmPoh1::billReceivedOrder()
{
    const InvoiceChoice& choice = m_newInvoices.choice();
    const std::optional<Record> picked = Dlg_Objed(oApp, choice.cSklad, choice.cMena);
    if (!picked)
        return false;
    pickedOrder(db, picked->id(), (*picked)[Objpri::doklad]);
    if (!frmhlav::pridejh())
        return false;

    // Read afresh, since the order may have changed or gone while the new record was being begun.
    const std::optional<Record> order = db.find(Objpri::table(), picked->id());
    if (!order) {
        oMsg.Vystraha("Zadaná objednávka nebyla nalezena v evidenci!", "Vytvoření zálohové faktury");
        // The new record has already been begun, so the answer is true even though nothing was
        // billed.
        return true;
    }
    // Registers the order as read here, with the message for the case that it changes before the
    // invoice is saved.
    relied().keep(*order, {},
                  QString("Objednávku %1 mezitím změnila jiná pracovní stanice. Faktura proto nebyla uložena a "
                          "zůstává na obrazovce. Zrušte ji a vystavte fakturu znovu podle toho, jak objednávka stojí "
                          "nyní.")
                      .arg((*order)[Objpri::doklad].trimmed()));
    Records rows, sources, none;
    billOrder({company, invoice.profile, header, rows, none, sources, none, none}, *order);
    // The billed rows know nothing of the new header, so each is given its id before it joins the
    // invoice.
    for (Record& row : rows)
        invoice.rows.append(row.set(field::id_hlava, header.id()));
    for (Record& source : sources)
        invoice.sources.append(source.set(field::id_hlava, header.id()));
    takeCustomersAccount(db, header);
    invoice.VypFaktur();
    return true;
}

} // namespace kolt
