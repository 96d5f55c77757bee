#include "books/ledger/general_import.h"

#include "books/money/storing.h"
#include "books/numbering/numbering.h"
#include "books/transfer/folder.h"
#include "company/company.h"
#include "platform/dbf/reader.h"
#include "schema/general_documents.h"
#include "schema/kinds.h"
#include "store/locks.h"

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

bool isKnownKind(Database& db, const QString& druh)
{
    return db.exists(Cisdokl::druh == druh &&
                     Cisdokl::skupina == generalDocuments().kindGroup(MoneyDirection::Neither));
}

/// A document outside VAT, with the source's number as its symbol and its date for every date, and its one row, which
/// has no accounts of its own; it takes the next number of its kind, which its save makes final.
PayingDocument documentOf(Company& company, const Record& source)
{
    Record header(Uct5::table());
    header.set(idColumn, company.oUniq.Nove_ID(Uct5::table()));
    header.copy(source, {Uct5::druh, Uct5::datum, Uct5::obsah, Uct5::stred, Uct5::zakazka, Uct5::kcs});
    header.set(Uct5::pv, "N").set(Uct5::narok, "0").set(Uct5::variabil, source[Uct5::doklad]);
    header.set(Uct5::zaklad0, source[Uct5::kcs]).set(Uct5::uskut, source[Uct5::datum]);
    header.set(Uct5::uplat, source[Uct5::datum]);
    header.set(Uct5::doklad, AppKody::DejDoklad(company, header, Numbering::Provisional));
    Record row(Uct5r::table());
    row.set(idColumn, company.oUniq.Nove_ID(Uct5r::table())).set(Uct5r::id_hlava, header.id());
    row.set(Uct5r::kcs, header[Uct5::kcs]).set(Uct5r::zaklad0, header[Uct5::kcs]);
    return {header, {row}};
}

} // namespace

QString TableImport::warning() const
{
    if (unknownKinds.size() == 1)
        return "Tento druh " + unknownKinds.front() + " nebyl nalezen v dokladové řadě.\nDoklad " +
               numbersOfUnknownKinds.front() + " nebyl načten.";
    if (!unknownKinds.isEmpty())
        return "Tyto druhy " + unknownKinds.join(", ") + " nebyly nalezeny v dokladové řadě.\nDoklady " +
               numbersOfUnknownKinds.join(", ") + " nebyly načteny.";
    return {};
}

TableImport importGeneralDocuments(Company& company, const QString& path, BatchWatch watch)
{
    requireFields(path);
    Records sources = readTableFile(path, Uct5::table());
    std::ranges::stable_sort(sources, {}, [](const Record& source) { return source[Uct5::doklad]; });

    TableImport result;
    Records known;
    for (const Record& source : sources) {
        if (isKnownKind(company.db, source[Uct5::druh])) {
            known.push_back(source);
        } else {
            result.unknownKinds << source[Uct5::druh];
            result.numbersOfUnknownKinds << source[Uct5::doklad];
        }
    }
    Batch batch(company.db, {Uct5::doklad}, std::ssize(known), std::move(watch));
    for (const Record& source : known) {
        PayingDocument made{Record(Uct5::table())};
        const MoneyDocument document{company, generalDocuments(), made.head, made.rows, refusingQuestions()};
        Locks locks(company.db);
        std::optional<Acceptance> accepted;
        const auto prepare = [&] {
            made = documentOf(company, source);
            // Checked as its window checks a typed one; what the checks would derive, such as taking the claim off a
            // document outside VAT, is not done to an imported one, which keeps its claim "0".
            accepted = requireAccepted(document);
            lockMoneyDocument(document, locks);
            return true;
        };
        const auto write = [&](const Notices& notices) { writingInBatch(document, {.accepted = accepted})(notices); };
        if (!batch.save(source, prepare, write))
            break;
    }
    result.summary = batch.summary();
    return result;
}

} // namespace kolt
