#include "invoices/xml/invoice_import.h"
#include "invoices/xml/isdoc.h"
#include "stored_invoices.h"
#include "support/samples.h"
#include "support/tools.h"

namespace kolt {
namespace {

/// Imports ISDOC files into the issued invoices of the company.
class IsdocImport : public StoredInvoices {
protected:
    IsdocImport() { options.cDruh = "FV"; }

    const IsdocSchemas& schemas()
    {
        if (!m_schemas)
            m_schemas.emplace(samplePath("isdoc/xsd"));
        return *m_schemas;
    }

    ImportedDocument import(const QByteArray& content)
    {
        return importIssuedInvoice(company, readIsdocFile(content, schemas()), options, "FA_20260310_120000.ISDOC");
    }

    Record stored(const ImportedDocument& imported) { return db.find(Poh1::table(), imported.added.at(0)).value(); }

    InvoiceImportOptions options;

private:
    std::optional<IsdocSchemas> m_schemas;
};

QString outcomeOf(const std::function<ImportedDocument()>& import, Database& db)
{
    try {
        const ImportedDocument imported = import();
        if (!imported.refused.isEmpty())
            return imported.refused.join(" | ");
        return db.find(Poh1::table(), imported.added.at(0)).value()[Poh1::kcs].toString(2);
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
}

TEST_F(IsdocImport, TheSamplesAreImportedOrRefusedWithTheirReason)
{
    SKIP_WITHOUT_SAMPLES();
    const QString deducts = "Faktura v souboru odečítá zálohy";
    const struct {
        const char* file;
        QString outcome; ///< the start of the payable amount or of the refusal
    } cases[] = {
        {"5.1-basic.isdoc", "XML soubor obsahuje chyby. Validace vůči XSD schématu se nezdařila.\n\nPopis chyby:\n"
                            "řádek 50: Element '{http://isdoc.cz/namespace/invoice}PostalZone'"},
        {"5.2-basic.isdoc", deducts},
        {"5.2-sample.isdoc", deducts},
        {"6.0.1-invalid-no-namespace.isdoc", "XML soubor obsahuje chyby."},
        {"6.0.1-invalid-no-vat-flag.isdoc", "XML soubor obsahuje chyby."},
        {"6.0.1-standard-example.isdoc", deducts},
        // The customer's IČO fails its check digit, as a typed one would.
        {"6.0.2-minimal.isdoc", "Import nebyl proveden, žádný záznam nebyl uložen."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        const QString outcome = outcomeOf([&] { return import(sampleBytes(QString("isdoc/") + each.file)); }, db);
        EXPECT_TRUE(outcome.startsWith(each.outcome)) << outcome.toStdString();
    }
    EXPECT_TRUE(db.select(Poh1::table()).empty());
}

} // namespace
} // namespace kolt
