#include "ledger/general/table_import.h"

#include "books/money/storing.h"
#include "books/numbering/numbering.h"
#include "books/transfer/folder.h"
#include "company/company.h"
#include "platform/dbf/reader.h"
#include "schema/general_documents.h"
#include "schema/kinds.h"

#include <QFileInfo>

namespace kolt {

namespace {

/// The fields that a source must have; the rest are not read.
const Columns sourceFields{Uct5::druh, Uct5::datum, Uct5::obsah, Uct5::doklad, Uct5::kcs, Uct5::stred, Uct5::zakazka};

void requireFields(const QString& path)
{
    const DbfReader file(path);
    for (const AnyColumn& column : sourceFields)
        if (!file.position(column.name()))
            throw Error(QString("Soubor %1 nemá pole %2. Import nebude proveden.")
                            .arg(QFileInfo(path).fileName(), column.name().toUpper()));
}

/// A document outside VAT, with the source's number as its symbol and its date for every date.
Record headerOf(const Record& source)
{
    Record header(Uct5::table());
    header.copy(source, {Uct5::druh, Uct5::datum, Uct5::obsah, Uct5::stred, Uct5::zakazka, Uct5::kcs});
    header.set(Uct5::pv, "N").set(Uct5::narok, "0").set(Uct5::variabil, source[Uct5::doklad]);
    header.set(Uct5::zaklad0, source[Uct5::kcs]).set(Uct5::uskut, source[Uct5::datum]);
    return header.set(Uct5::uplat, source[Uct5::datum]);
}

bool isKnownKind(Database& db, const QString& druh)
{
    return db.exists(Cisdokl::druh == druh &&
                     Cisdokl::skupina == generalDocuments().kindGroup(MoneyDirection::Neither));
}

/// Why a record of a known kind cannot become a document, if it cannot.
std::optional<QString> refusalOf(Company& company, const Record& header)
{
    const QString number = header[Uct5::variabil];
    if (header[Uct5::datum].isEmpty())
        return "Doklad " + number + " nemá datum a nebyl načten.";
    if (AppKody::DejDoklad(company, header, Numbering::Provisional).isEmpty())
        return "Druh " + header[Uct5::druh] + " nemá číselnou řadu. Doklad " + number + " nebyl načten.";
    return std::nullopt;
}

/// Saves the document with its one row, numbered and posted as the window would.
PostingResult save(Company& company, Record header)
{
    // As in the window, the document shows the number that its kind's series offers; the save gives the final one.
    header.set(idColumn, company.oUniq.Nove_ID(Uct5::table()));
    header.set(Uct5::doklad, AppKody::DejDoklad(company, header, Numbering::Provisional));
    Record row(Uct5r::table());
    row.set(idColumn, company.oUniq.Nove_ID(Uct5r::table())).set(Uct5r::id_hlava, header.id());
    Records rows{row.set(Uct5r::kcs, header[Uct5::kcs]).set(Uct5r::zaklad0, header[Uct5::kcs])};
    return writeMoneyDocument({company, generalDocuments(), header, rows});
}

} // namespace

QString TableImport::warning() const
{
    QStringList lines;
    if (unknownKinds.size() == 1)
        lines << "Tento druh " + unknownKinds.front() + " nebyl nalezen v dokladové řadě.\nDoklad " +
                     numbersOfUnknownKinds.front() + " nebyl načten.";
    else if (!unknownKinds.isEmpty())
        lines << "Tyto druhy " + unknownKinds.join(", ") + " nebyly nalezeny v dokladové řadě.\nDoklady " +
                     numbersOfUnknownKinds.join(", ") + " nebyly načteny.";
    return (lines + refused).join('\n');
}

TableImport importGeneralDocuments(Company& company, const QString& path)
{
    requireFields(path);
    Records sources = readTableFile(path, Uct5::table());
    std::ranges::stable_sort(sources, {}, [](const Record& source) { return source[Uct5::doklad]; });

    TableImport result;
    for (const Record& source : sources) {
        if (!isKnownKind(company.db, source[Uct5::druh])) {
            result.unknownKinds << source[Uct5::druh];
            result.numbersOfUnknownKinds << source[Uct5::doklad];
            continue;
        }
        const Record header = headerOf(source);
        if (const auto refusal = refusalOf(company, header)) {
            result.refused << *refusal;
            continue;
        }
        if (const PostingResult posted = save(company, header); !posted.warning.isEmpty())
            result.postingWarnings << posted.warning;
        ++result.imported;
    }
    return result;
}

} // namespace kolt
