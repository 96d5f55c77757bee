/*
 * Registers the ledger's windows and one command, then adds the menu entries that lead to them.
 * Registration has no condition; the menu alone separates full books from tax records, through two
 * opposite predicates. The two halves meet only by name, so a window renamed in one has to be
 * renamed in the other.
 */
#include "ledger/module.h"

#include "company/keys/edition.h"
#include "ledger/accounts/recomputation.h"
#include "ledger/accounts/window.h"
#include "ledger/chart/window.h"
#include "ledger/general/window.h"
#include "ledger/journal/window.h"
#include "ledger/kept/lists.h"
#include "ledger/tax_records/columns.h"
#include "ledger/tax_records/journals.h"

namespace kolt {

namespace {

bool keepsTaxRecords(const Company& company)
{
    return company[lVrkDanEvid];
}

// Defined as the negation of the other test, so exactly one of the two holds for a company.
bool keepsFullBooks(const Company& company)
{
    return !keepsTaxRecords(company);
}

} // namespace

void addLedgerModule(Catalogue& catalogue)
{
    // The last argument is the archive flag of the editor's constructor, so one layout function
    // serves both journals.
    catalogue.addRegister("Uct2", journalLayout, false);
    catalogue.addRegister("Uct2Archiv", journalLayout, true);
    catalogue.addRegister("Uct1", accountsLayout);
    catalogue.addRegister("UctOsn", chartLayout);
    catalogue.addCommand("Uct_1", {"Uct", level::edit, [](Aplikace& oApp) { Uct_1(oApp); }});
    // Both tax-records journals share an editor class and a layout; the kind tells them apart.
    catalogue.addRegister("Uct8", taxRecordsJournalLayout, TaxRecordsJournal::Cash);
    catalogue.addRegister("Uct9", taxRecordsJournalLayout, TaxRecordsJournal::Expected);
    catalogue.addRegister("UctOsns", columnsLayout);
    catalogue.addRegister("Uct5", generalDocumentsLayout, false);
    catalogue.addRegister("Uct5Archiv", generalDocumentsLayout, true);

    catalogue.addMenuEntry({Menu::Ledger, "Účetní deník", "Uct2", "Uct", {}, keepsFullBooks});
    catalogue.addMenuEntry({Menu::Ledger, "Soubor účtů", "Uct1", "Uct", {}, keepsFullBooks});
    catalogue.addMenuEntry({Menu::Ledger, "Účtová osnova", "UctOsn", "Uct", {}, keepsFullBooks});
    catalogue.addMenuEntry({Menu::Ledger, "Peněžní deník", "Uct8", "Uct", {}, keepsTaxRecords});
    catalogue.addMenuEntry({Menu::Ledger, "Deník očekávaných zápisů", "Uct9", "Uct", {}, keepsTaxRecords});
    catalogue.addMenuEntry({Menu::Ledger, "Definice příjmů a výdajů", "UctOsns", "Uct", {}, keepsTaxRecords});
    // This window serves both ways of bookkeeping under two captions. The conditions exclude each
    // other, so a company is offered just one of the two entries.
    catalogue.addMenuEntry({Menu::Ledger, "Všeobecné účetní doklady", "Uct5", "Uct5", {}, keepsFullBooks});
    catalogue.addMenuEntry({Menu::Ledger, "Nepeněžní operace", "Uct5", "Uct5", {}, keepsTaxRecords});
    // The archive entries repeat the captions of the current ones, and the last value sets them
    // apart.
    catalogue.addMenuEntry({Menu::Ledger, "Účetní deník", "Uct2Archiv", "Uct", {}, keepsFullBooks, "Archiv"});
    catalogue.addMenuEntry(
        {Menu::Ledger, "Všeobecné účetní doklady", "Uct5Archiv", "Uct5", {}, keepsFullBooks, "Archiv"});
    catalogue.addMenuEntry({Menu::Ledger, "Nepeněžní operace", "Uct5Archiv", "Uct5", {}, keepsTaxRecords, "Archiv"});
    addKeptLedgerLists(catalogue);
}

} // namespace kolt
