#include "import/wizard.h"

#include "app/dialogs/file_choice.h"
#include "books/transfer/predecessor/run.h"
#include "company/keys/edition.h"
#include "company/keys/transfer.h"
#include "import/road.h"
#include "store/locks.h"

#include <QFileInfo>

namespace kolt {

using predecessor::Importer;
using predecessor::Product;

namespace {

const QString title = "Načtení dat";

/// The wizard's ten options; a stored number outside them opens the wizard with no version chosen.
bool isStoredVersion(int option)
{
    return option >= 1 && option <= 10;
}

bool isLantra(int option)
{
    const Importer* importer = predecessor::importerOfOption(option);
    return importer && importer->product == Product::Lantra;
}

} // namespace

frmPrevod::frmPrevod(Aplikace& oApp)
    : Dialog(oApp, title), m_company(oApp.company()), m_path(m_company[cVrkConfigZdroje]),
      m_stored(m_company[nVrkFormatZdroje]), m_option(isStoredVersion(m_stored) ? m_stored : 0),
      m_taxRecords(m_company[lVrkDanEvid])
{
    applyCleanRule();
}

bool frmPrevod::run()
{
    return Dialog::run(content());
}

Item frmPrevod::content()
{
    // clang-format off
    return Stack{
        Form{
            Row{field("Zadejte cestu ke zdrojovým datům:", m_path, types::Name(50)).width(50).lines(1).stopsAtWidth()
                    .tooltip("Cesta ke konfiguračnímu souboru zdrojových dat (Config.dbf, Vrk_data.dbf)."),
                Button("...", [this] { browse(); })
                    .tooltip("Vyhledání konfiguračního souboru zdrojových dat (Config.dbf, Vrk_data.dbf).")},
            field("Zdrojová data jsou ve formátu:", m_option, types::Integer(2))
                .options([this] { return versionOptions(); }).radio().radioColumns(m_taxRecords ? 1 : 2)
                .onChange([this] { applyCleanRule(); }).submits(),
        },
        field("vyčistit soubory jako při roční závěrce", m_clean, types::Flag)
            .enabledIf([this] { return !cleanIsForced(); }),
    };
    // clang-format on
}

/// A cancelled choice keeps the path.
void frmPrevod::browse()
{
    if (const QString chosen = chooseFile(oApp, "Výběr souboru", "DBF (*.dbf *.DBF)", m_path); !chosen.isEmpty())
        m_path = chosen;
}

/// The versions in their order, each Pelmar beside its Lantra; the tax-records edition takes Lantra alone.
Options frmPrevod::versionOptions() const
{
    std::vector<const Importer*> offered;
    for (const Importer& importer : predecessor::importers())
        if (importer.option > 0 && (!m_taxRecords || importer.product == Product::Lantra))
            offered.push_back(&importer);
    std::ranges::stable_sort(offered, {}, &Importer::version);
    Options options;
    for (const Importer* importer : offered)
        options.push_back({importer->option, importer->label});
    return options;
}

bool frmPrevod::cleanIsForced() const
{
    return isLantra(m_option) && !m_taxRecords;
}

void frmPrevod::applyCleanRule()
{
    if (cleanIsForced())
        m_clean = true;
}

bool frmPrevod::sourceFits() const
{
    if (m_path.trimmed().isEmpty())
        return false;
    // The versions from 9.23 leave the rest to their importer, and without a version nothing is read.
    if (m_option < 1 || m_option > 6)
        return true;
    const QFileInfo file(m_path);
    return file.fileName().toUpper().startsWith("CONFIG.DBF") && file.isFile();
}

bool frmPrevod::ok()
{
    // Without a version chosen the stored choice stays as it was.
    const int chosen = m_option != 0 ? m_option : m_stored;
    m_company.oFConfig.set(cVrkConfigZdroje, m_path).set(nVrkFormatZdroje, chosen).UlozKonfig();
    if (!sourceFits()) {
        oApp.oMsg.Vystraha(
            "Zdrojová data nebyla nalezena nebo neodpovídají požadovanému formátu. Načtení nebude provedeno.", title);
        return false;
    }
    // The wizard hides itself once the run starts, and stays hidden until it closes.
    if (const Importer* importer = predecessor::importerOfOption(m_option))
        takeOverWith(oApp, *importer, m_path, m_clean, [this] { hide(); });
    return true;
}

bool takeOverWith(Aplikace& oApp, const Importer& importer, const QString& path, bool clean,
                  std::function<void()> starting)
{
    Company& company = oApp.company();
    Locks locks(company.db);
    predecessor::lockExclusively(locks);
    ImporterRoad road(oApp, importer, path, clean, std::move(starting));
    if (!road.run())
        return false;
    const QString product = importer.product == Product::Pelmar ? "PELMAR" : "LANTRA";
    company.oFConfig.set(cVrkPelmarLantra, product + (clean ? "" : "S")).UlozKonfig();
    return true;
}

} // namespace kolt
