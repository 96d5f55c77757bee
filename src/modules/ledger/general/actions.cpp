#include "app/dialogs/batch_window.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "books/ledger/general_import.h"
#include "books/ledger/opening_entries.h"
#include "company/business_year.h"
#include "company/keys/folders.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "ledger/general/editor.h"

#include <QFileInfo>

namespace kolt {

namespace {

const char* const openingTitle = "Přihrání otevíracích účetních zápisů";
const char* const importTitle = "Import";

bool Dlg_Uct5o(Aplikace& oApp, OpeningEntries& entries)
{
    const Options approvals{{1, "schválené"}, {2, "ke schválení"}};
    // clang-format off
    const Form content{
        folderField(field("Složka se soubory", entries.cCesta, types::Memo)).width(40),
        field("Datum zápisů", entries.dDatum, types::Day),
        field("Zápisy v deníku", entries.nFajfka, types::Integer(1)).options(approvals).radio(Qt::Horizontal),
    };
    // clang-format on
    return Dialog(oApp, openingTitle).run(content);
}

} // namespace

bool frmUct5::mayLoadOpeningEntries() const
{
    return !luloz() && company.oUPrava.Muzu_tam("Uct_hl") && company[nVrkZpusobOte] != LedgerOpening::ByBalances;
}

void frmUct5::loadOpeningEntries()
{
    if (!mayLoadOpeningEntries())
        throw Refusal("Vaše přístupová práva nepovolují přihrát otevírací účetní zápisy.", openingTitle);
    OpeningEntries entries{company[cVrkPrenosAdr], DejHRod(company), company[lVrkAutoSchvaleno] ? 1 : 2};
    if (!Dlg_Uct5o(oApp, entries))
        return;
    entries.cCesta = entries.cCesta.trimmed();
    if (const auto missing = missingOpeningFile(entries.cCesta))
        return oMsg.Vystraha(*missing, openingTitle);
    const int count = kolt::loadOpeningEntries(company, entries);
    oMsg.Info(QString("Přihráno dokladů: %1.").arg(count), openingTitle);
    reload();
}

void frmUct5::importTable()
{
    requireEditRight();
    const QString path = chooseFile(oApp, "Import dokladů z tabulky", "Tabulky (*.dbf *.DBF);;Všechny soubory (*)",
                                    company[cVrkPrenosAdr]);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    BatchWindow window(oApp, "Import dokladů z tabulky");
    const TableImport result = importGeneralDocuments(company, path, window.watch());
    reload();
    if (!result.warning().isEmpty())
        oMsg.Vystraha(result.warning(), importTitle);
    window.finish(result.summary, importTitle);
}

} // namespace kolt
