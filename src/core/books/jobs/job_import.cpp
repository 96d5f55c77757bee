#include "books/jobs/job_import.h"

#include "base/reading.h"
#include "base/text.h"
#include "books/jobs/job_checks.h"
#include "books/jobs/job_document.h"
#include "company/company.h"
#include "company/keys/jobs.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "schema/jobs.h"
#include "store/database.h"
#include "store/declare.h"
#include "store/locks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace kolt {

namespace {

/// A file of a run, as its summary names it.
#define JOBFILE(F) F(soubor, Name(250), "Soubor")
KOLT_MEMORY_TABLE(Jobfile, jobfile, JOBFILE)

/// No file of jobs comes near this; a larger one is not read.
constexpr qint64 largestFile = 64 * 1024 * 1024;

const XmlElement* findBelow(const XmlElement& element, const QString& name)
{
    for (const XmlElement& child : element.children) {
        if (child.name.compare(name, Qt::CaseInsensitive) == 0)
            return &child;
        if (const XmlElement* found = findBelow(child, name))
            return found;
    }
    return nullptr;
}

const XmlElement* childOf(const XmlElement& element, const QString& name)
{
    for (const XmlElement& child : element.children)
        if (child.name.compare(name, Qt::CaseInsensitive) == 0)
            return &child;
    return nullptr;
}

/// Why a file is refused whose element, named as `record`, gives a value that the import reads more than once: nothing
/// tells which of them holds. Nothing where each of the values that `isRead` names is given once.
std::optional<QString> repeatedValue(const XmlElement& element, const std::function<bool(const QString&)>& isRead,
                                     const QString& record)
{
    std::vector<std::pair<QString, qsizetype>> met; // in the file's order and spelling
    for (const XmlElement& child : element.children) {
        if (!isRead(child.name))
            continue;
        const auto same = [&](const auto& each) { return each.first.compare(child.name, Qt::CaseInsensitive) == 0; };
        if (const auto found = std::ranges::find_if(met, same); found != met.end())
            ++found->second;
        else
            met.emplace_back(child.name, 1);
    }
    for (const auto& [name, times] : met)
        if (times > 1)
            return readValueRefusal({record, name}, givenMoreThanOnce(times));
    return std::nullopt;
}

/// The elements of this name anywhere below, in the order of the document, each with the element that holds it.
void gather(const XmlElement& element, const QString& name,
            std::vector<std::pair<const XmlElement*, const XmlElement*>>& found)
{
    for (const XmlElement& child : element.children) {
        if (child.name.compare(name, Qt::CaseInsensitive) == 0)
            found.emplace_back(&child, &element);
        gather(child, name, found);
    }
}

/// A value of the file, read as the field's type by the reading functions: numbers with a decimal point, dates in
/// ISO form or as the day is written, texts that fit the field. One that cannot be taken as written is a Refusal.
Value valueFor(const ColumnInfo& info, const QString& text, const ReadPlace& place)
{
    const Type type = info.shape.type;
    if (text.trimmed().isEmpty())
        return Value::empty(type);
    switch (type) {
    case Type::Date:
        // A moment of the day keeps its day.
        return readDate(text.trimmed().left(10), place, text.contains('-') ? DateForm::Iso : DateForm::Czech);
    case Type::Flag: {
        const QString flag = text.trimmed().toLower();
        if (flag == "true" || flag == ".t." || flag == "1" || flag == "ano")
            return Value(true);
        if (flag == "false" || flag == ".f." || flag == "0" || flag == "ne")
            return Value(false);
        refuseReadValue(place, notAFlag(text));
    }
    case Type::Number:
    case Type::Integer: {
        const Decimal number = *readNumber(text, place);
        if (type == Type::Integer && number != number.truncated())
            refuseReadValue(place, QString("„%1“ není celé číslo.").arg(shortened(text, 40)));
        return type == Type::Integer ? Value(number.toInt()) : Value(number);
    }
    case Type::Text:
        return readText(text, info.shape.width, place);
    case Type::DateTime:
        break;
    }
    return Value::parse(type, text).value_or(Value::empty(type));
}

} // namespace

JobFile importJobFile(Company& company, const QByteArray& content, const QString& name)
{
    // How a refused value names the record that holds it.
    const auto recordOf = [&name](const QString& record) {
        return name.isEmpty() ? record : QString("soubor %1, %2").arg(name, record);
    };
    JobFile file;
    XmlElement root;
    try {
        root = readXml(content);
    } catch (const Error&) {
        return file;
    }
    QString agenda;
    for (auto attribute = root.attributes.cbegin(); attribute != root.attributes.cend(); ++attribute)
        if (attribute.key().trimmed().compare("AGENDA", Qt::CaseInsensitive) == 0)
            agenda = attribute.value();
    if (root.name.trimmed().compare("KOLTDATA", Qt::CaseInsensitive) != 0 ||
        agenda.trimmed().compare("Evidence zakázek", Qt::CaseInsensitive) != 0)
        return file;
    const XmlElement* info = findBelow(root, "EXPORT_INFO");
    if (!info || !findBelow(root, "ZAK1") || !findBelow(root, "Polozky") || !childOf(*info, "Agenda") ||
        !childOf(*info, "Typ_Exp") || !childOf(*info, "Agenda")->text.startsWith("Evidence zakázek"))
        return file;
    // Every item counts for its place; only those of a list of items are jobs.
    std::vector<std::pair<const XmlElement*, const XmlElement*>> items;
    gather(root, "Polozka", items);
    if (std::ranges::none_of(items, [](const auto& item) { return childOf(*item.first, "Zakazka") != nullptr; }))
        return file;
    const auto isType = [](const QString& name) {
        return name.compare("Agenda", Qt::CaseInsensitive) == 0 || name.compare("Typ_Exp", Qt::CaseInsensitive) == 0;
    };
    if (const std::optional<QString> repeated = repeatedValue(*info, isType, recordOf(info->name))) {
        file.outcome = JobFile::Refused;
        file.warnings << *repeated;
        return file;
    }
    if (Decimal::parse(childOf(*info, "Typ_Exp")->text.trimmed()) != Decimal(3)) {
        file.outcome = JobFile::OtherType;
        return file;
    }

    Database& db = company.db;
    const Table& table = Zak1::table();
    Locks locks(db);
    Transaction transaction(db);
    std::set<QString> written;
    for (qsizetype place = 0; place < std::ssize(items); ++place) {
        const auto [item, holder] = items[place];
        if (!holder->name.startsWith("Polozky", Qt::CaseInsensitive))
            continue;
        const XmlElement* number = childOf(*item, "Zakazka");
        const QString zakazka = number ? number->text.trimmed() : QString();
        const QString record =
            recordOf(zakazka.isEmpty() ? QString("položka %1").arg(place + 1) : "zakázka " + zakazka);
        const auto isRead = [&table](const QString& name) {
            const ColumnInfo* field = table.find(name);
            return name.compare("Zakazka", Qt::CaseInsensitive) == 0 || (field && field->name != "id");
        };
        if (const std::optional<QString> repeated = repeatedValue(*item, isRead, record)) {
            file.lastItem = int(place + 1);
            file.warnings << *repeated;
            continue;
        }
        if (zakazka.isEmpty())
            continue;
        file.lastItem = int(place + 1);
        // A number cut to the field's width would name another job.
        if (const int width = table.info(Zak1::zakazka).shape.width; zakazka.size() > width) {
            file.warnings
                << QString("Číslo zakázky %1 je delší než %2 znaků.").arg(shortened(zakazka, 2 * width)).arg(width);
            continue;
        }
        // A second item of the same job would replace the first without a word.
        if (!written.insert(zakazka).second) {
            file.warnings << QString("Zakázka %1: Tato zakázka již byla zapsána!").arg(zakazka);
            continue;
        }
        const std::optional<Record> stored = db.first(Zak1::zakazka == zakazka);
        if (stored && !locks.tryRecord(table, stored->id())) {
            file.warnings << "Záznam v evidenci zakázek právě někdo mění.\nZkuste to znovu za chvíli.";
            continue;
        }
        Record job = stored ? *stored : Record(table);
        job.set(Zak1::zakazka, zakazka);
        for (const XmlElement& child : item->children) {
            const ColumnInfo* info = table.find(child.name);
            if (!info || info->name == "id" || info->name == "zakazka")
                continue;
            try {
                job.setValue(info->column, valueFor(*info, child.text, {record, child.name}));
            } catch (const Refusal& refusal) {
                file.warnings << refusal.text();
            } catch (const Error& error) {
                file.warnings << QString("Zakázka %1: %2").arg(zakazka, error.text());
            }
        }
        // A job of the file passes the checks of a typed one.
        if (const QStringList refused = textsOf(refusedJob(company, job, !stored)); !refused.isEmpty()) {
            file.warnings << QString("Zakázka %1: %2").arg(zakazka, refused.join(" "));
            continue;
        }
        writeJob(company, job, SavedBy::run(), {.keepsNumber = true});
        if (!stored)
            file.added.push_back(job.id());
        file.lastNumber = zakazka;
        file.lastWasNew = !stored;
    }
    if (!file.warnings.isEmpty()) {
        file.outcome = JobFile::Refused;
        return file; // the transaction rolls back
    }
    transaction.commit();
    file.outcome = JobFile::Imported;
    return file;
}

JobImport importJobFiles(Company& company, const QStringList& paths, BatchWatch watch)
{
    JobImport run;
    Batch batch(company.db, {Jobfile::soubor}, paths.size(), std::move(watch));
    for (const QString& path : paths) {
        Record named(Jobfile::table());
        named.set(Jobfile::soubor, QFileInfo(path).fileName());
        JobFile file;
        QByteArray content;
        // Claimed before it is read, so that two workstations never create the same jobs at once; one that another
        // workstation took meanwhile is gone to its processed folder.
        Locks claim(company.db);
        const bool claimed = claim.tryName(Zak1::table(), QFileInfo(path).absoluteFilePath());
        // The file is read before its transaction; one that cannot be read, or that is no file, is not one of jobs.
        const auto read = [&] {
            if (!claimed || !QFileInfo::exists(path))
                return true;
            try {
                content = readFile(path, largestFile);
            } catch (const Error&) {
                return false;
            }
            return true;
        };
        const auto write = [&](const Notices&) {
            if (!claimed || !QFileInfo::exists(path)) {
                file.outcome = JobFile::Refused;
                file.warnings = {claimed ? "Soubor mezitím načetla jiná pracovní stanice."
                                         : "Soubor právě načítá jiná pracovní stanice; zůstává ve složce importu."};
                throw Refusal(file.warnings.front());
            }
            try {
                file = importJobFile(company, content, QFileInfo(path).fileName());
            } catch (const Error& error) {
                file.outcome = JobFile::Refused;
                file.warnings = {error.text()};
            }
            if (file.outcome == JobFile::Refused)
                throw Refusal(file.warnings.join('\n'));
        };
        if (!batch.save(named, read, write))
            break;
        run.files.emplace_back(path, std::move(file));
    }
    run.summary = batch.summary();
    return run;
}

std::optional<QString> moveJobFile(Company& company, const QString& path,
                                   const std::function<bool(const QString& target)>& replaces)
{
    const QString processed = company[cVrkZakImpZ];
    if (processed.isEmpty() || !QFileInfo(processed).isDir())
        return std::nullopt;
    const QString target = QDir(processed).filePath(QFileInfo(path).fileName());
    // Where the processed files are those that come, the file is where it belongs, and replacing it would delete it.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(path).canonicalFilePath())
        return std::nullopt;
    if (QFileInfo::exists(target)) {
        if (!replaces(target))
            return std::nullopt;
        QFile::remove(target);
    }
    if (!QFile::rename(path, target))
        return "Soubor " + path + " nelze přesunout do " + processed + ".";
    return std::nullopt;
}

} // namespace kolt
