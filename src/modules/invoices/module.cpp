/*
 * Registers the windows of issued invoices and advance invoices in the catalogue and files the
 * menu entries that open them by window name. Both groups of calls use the same window strings, so
 * a renamed window must change in both places.
 */
#include "invoices/module.h"

#include "invoices/issued/window.h"
#include "invoices/lists/lists.h"
#include "invoices/older_foreign/lists.h"

namespace kolt {

void addInvoicesModule(Catalogue& catalogue)
{
    // std::cref wraps a reference and copies nothing, so the profile must outlive whatever keeps
    // the wrapper.
    const auto issued = std::cref(issuedInvoiceProfile());
    catalogue.addRegister("Fak1", issuedInvoicesLayout, issued, OpenedFrom::Invoicing, false);
    catalogue.addRegister("Poh1", issuedInvoicesLayout, issued, OpenedFrom::Receivables, false);
    catalogue.addRegister("Poh1Archiv", issuedInvoicesLayout, issued, OpenedFrom::Receivables, true);

    const auto advance = std::cref(issuedAdvanceProfile());
    catalogue.addRegister("Fak3", issuedAdvancesLayout, advance, OpenedFrom::Invoicing, false);
    catalogue.addRegister("Poh3", issuedAdvancesLayout, advance, OpenedFrom::Receivables, false);

    catalogue.addMenuEntry({Menu::Invoicing, "Vydané faktury", "Fak1", "Fak1"});
    // The last string is the area: the advance invoices keep their own window but share the area
    // of Fak1.
    catalogue.addMenuEntry({Menu::Invoicing, "Vydané zálohové faktury", "Fak3", "Fak1"});
    catalogue.addMenuEntry({Menu::Receivables, "Vydané faktury", "Poh1", "Poh1"});
    catalogue.addMenuEntry({Menu::Receivables, "Vydané faktury", "Poh1Archiv", "Poh1", {}, {}, "Archiv"});
    catalogue.addMenuEntry({Menu::Receivables, "Vydané zálohové faktury", "Poh3", "Poh1"});
    addOlderForeignIssued(catalogue);

    addItemLists(catalogue);
    addTaxAdvances(catalogue);
    addReceivedOrders(catalogue);
    addStockDocuments(catalogue);
}

} // namespace kolt
