#include "runner/verbs.h"

#include "books/invoice/storing.h"
#include "books/vat/vat_slots.h"
#include "company/keys/currency.h"
#include "platform/dbf/writer.h"
#include "schema/invoices.h"
#include "schema/system.h"
#include "store/store_error.h"
#include "support/limits.h"
#include "support/predecessor_files.h"
#include "support/samples.h"
#include "support/scratch_database.h"

namespace kolt {

namespace {

const Table& tableNamed(World& world, const QString& name)
{
    if (const Table* table = world.db().findTable(name))
        return *table;
    fail("there is no table " + name);
}

const ColumnInfo& columnNamed(const Table& table, const QString& name)
{
    if (const ColumnInfo* info = table.find(name))
        return *info;
    fail(QString("the table %1 has no field %2").arg(table.name(), name));
}

Value valueOf(World& world, const Shape& shape, const QString& text)
{
    const auto value = Value::parse(shape.type, text, world.today);
    if (!value)
        fail("cannot read the value " + text);
    return *value;
}

/// The words of the form "field=value".
std::vector<std::pair<AnyColumn, Value>> pairsOf(World& world, const Table& table, const QStringList& words)
{
    std::vector<std::pair<AnyColumn, Value>> pairs;
    for (const QString& word : words) {
        if (!word.contains('='))
            continue;
        const ColumnInfo& info = columnNamed(table, word.section('=', 0, 0));
        pairs.emplace_back(info.column, valueOf(world, info.shape, word.section('=', 1)));
    }
    return pairs;
}

/// The records whose fields are as the words "field=value" say, and differ where they say "field!=value".
Query matching(World& world, const Table& table, const QStringList& words)
{
    Query query(table);
    for (const QString& word : words) {
        if (!word.contains('='))
            continue;
        const bool differs = word.section('=', 0, 0).endsWith('!');
        const ColumnInfo& info = columnNamed(table, word.section('=', 0, 0).chopped(differs ? 1 : 0));
        const Filter equal = info.column == valueOf(world, info.shape, word.section('=', 1));
        query = query.where(differs ? !equal : equal);
    }
    return query;
}

void date(World& world, const Step& step)
{
    world.today = valueOf(world, types::Day, step.words.value(0)).date();
    if (world.program().hasCompany())
        world.company().oMojeAplikace.dDatum = world.today;
    world.program().settitulek();
}

void company(World& world, const Step& step)
{
    world.createCompany({step.words.contains("tax-records"), !step.words.contains("non-payer"),
                         onPostgres() && !step.words.contains("sqlite")});
}

void setting(World& world, const Step& step)
{
    const SettingInfo& key = settingNamed(step.words.value(0));
    world.company()
        .settingsOf(key.scope)
        .setValue(key, valueOf(world, key.shape, step.words.value(1)))
        .UlozHodnotu(key);
    world.app().settitulek();
}

void expectSetting(World& world, const Step& step)
{
    const SettingInfo& key = settingNamed(step.words.value(0));
    Settings stored = world.company().settingsOf(key.scope);
    stored.reload();
    if (stored.value(key) != valueOf(world, key.shape, step.words.value(1)))
        fail(step.words.value(1), stored.value(key).toPlain());
}

void giveRecord(World& world, Database& db, const QStringList& words)
{
    const Table& table = tableNamed(world, words.value(0));
    Record record(table);
    if (const ColumnInfo* link = table.parentLink())
        record.setValue(link->column, db.value(maxOf(idColumn), link->shape.parent()));
    for (const auto& [column, value] : pairsOf(world, table, words))
        record.setValue(column, value);
    db.raiseLastId(table, db.insert(record));
}

void given(World& world, const Step& step)
{
    giveRecord(world, world.db(), step.words);
}

/// Deducted advances are given by their bases and taxes in the accounting currency, and also in the invoice's
/// currency where that is another; their sums follow, as the deductions of a window give them.
void sumAdvances(Company& company, Record& header)
{
    if (header[Poh1::mena] == company[UcetniMena]) {
        const Breakdown advances = inHomeCurrency.readAdvances(header);
        inDocumentCurrency.advanceBase.write(header, advances.base);
        inDocumentCurrency.advanceTax.write(header, advances.tax);
    }
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency})
        header.set(fields->advances, fields->readAdvances(header).total());
}

/// An issued invoice of the fields given, with the rows of the table under it (its first line names their fields),
/// and the totals that the rows give, or its typed breakdown where it has no rows, less the advances that it deducts.
/// It is stored as it stands: not numbered or posted, and paid as far as the story says.
void givenInvoice(World& world, const Step& step)
{
    Company& company = world.company();
    Record header(Poh1::table());
    header.set(Poh1::ex, "D1").set(Poh1::mena, company[UcetniMena]).set(Poh1::kurz, 1);
    for (const auto& [column, value] : pairsOf(world, Poh1::table(), step.words))
        header.setValue(column, value);

    Records rows;
    if (!step.table.empty()) {
        const QStringList names = step.table.front();
        for (const QStringList& line : std::vector(step.table.begin() + 1, step.table.end())) {
            QStringList words;
            for (int i = 0; i < names.size(); ++i)
                words << names[i] + '=' + line.value(i);
            Record& row = rows.emplace_back(Poh1r::table());
            for (const auto& [column, value] : pairsOf(world, Poh1r::table(), words))
                row.setValue(column, value);
        }
    }
    sumAdvances(company, header);
    Records none;
    sumInvoice({company, issuedInvoiceProfile(), header, rows, none, none, none, none});

    world.db().raiseLastId(Poh1::table(), world.db().insert(header));
    for (Record& row : rows)
        world.db().raiseLastId(Poh1r::table(), world.db().insert(row.set(Poh1r::id_hlava, header.id())));
}

/// A DBF file of the fields that the table's first line names, shaped as the company's table has them.
/// "given table-file PATH outside": a table of another system, every field a text as wide as its longest value, in
/// the code page of the older programs of the region.
void givenOutsideTableFile(World& world, const Step& step)
{
    const QStringList names = step.table.front();
    const std::vector lines(step.table.begin() + 1, step.table.end());
    DbfFields fields;
    for (qsizetype i = 0; i < names.size(); ++i) {
        int width = 1;
        for (const QStringList& line : lines)
            width = std::max(width, int(line.value(i).size()));
        fields.push_back({names[i], Type::Text, width, 0});
    }
    DbfWriter writer(fields, CodePage::Dos852);
    for (const QStringList& line : lines) {
        Values values;
        for (qsizetype i = 0; i < names.size(); ++i)
            values.push_back(Value(line.value(i)));
        writer.append(values);
    }
    QDir().mkpath(QFileInfo(step.words.value(0)).path());
    writer.save(step.words.value(0), world.today);
}

void givenTableFile(World& world, const Step& step)
{
    if (step.table.empty())
        fail("the table file has no line of field names");
    if (step.words.value(1) == "outside")
        return givenOutsideTableFile(world, step);
    const Table& table = tableNamed(world, step.words.value(1));
    std::vector<const ColumnInfo*> columns;
    DbfFields fields;
    for (const QString& name : step.table.front()) {
        const ColumnInfo& info = columnNamed(table, name);
        const int signAndPoint = info.shape.type == Type::Number ? 2 : 0;
        columns.push_back(&info);
        fields.push_back({name, info.shape.type, info.shape.width + signAndPoint, info.shape.scale});
    }
    DbfWriter writer(fields);
    for (const QStringList& line : std::vector(step.table.begin() + 1, step.table.end())) {
        Values values;
        for (std::size_t i = 0; i < columns.size(); ++i)
            values.push_back(valueOf(world, columns[i]->shape, line.value(static_cast<int>(i))));
        writer.append(values);
    }
    QDir().mkpath(QFileInfo(step.words.value(0)).path());
    writer.save(step.words.value(0), world.today);
}

/// "given predecessor-file PATH TABLE [without FIELD...] [with FIELD:TYPE...]": the predecessor's table as its layout
/// has it, less and with the fields named, with the records under the step.
void givenPredecessorFile(World& world, const Step& step)
{
    if (step.table.empty())
        fail("the predecessor's table has no line of field names");
    const qsizetype without = step.words.indexOf("without");
    const qsizetype with = step.words.indexOf("with");
    // The words after a mark, up to the other one where it follows.
    const auto wordsAfter = [&](qsizetype at) {
        const qsizetype other = at == with ? without : with;
        return at < 0 ? QStringList() : step.words.mid(at + 1, (other > at ? other : step.words.size()) - at - 1);
    };
    const PredecessorRecords records{step.table.front(), std::vector(step.table.begin() + 1, step.table.end())};
    try {
        writePredecessorTable(step.words.value(0), step.words.value(1), records, wordsAfter(without), 924, world.today,
                              wordsAfter(with));
    } catch (const Error& error) {
        fail(error.text());
    }
}

/// "change predecessor-file PATH [FIELD=VALUE...]": sets the fields of the line of names under the step to the
/// values of the line below it, in the records that have those values.
void changePredecessorFile(World&, const Step& step)
{
    if (step.table.size() != 2)
        fail("a change of a predecessor's table has a line of field names and a line of values");
    QList<std::pair<QString, QString>> conditions;
    for (const QString& word : step.words.mid(1))
        conditions.push_back({word.section('=', 0, 0).toLower(), word.section('=', 1)});
    const auto matches = [&](const QHash<QString, QString>& record) {
        return std::ranges::all_of(
            conditions, [&](const auto& condition) { return record.value(condition.first) == condition.second; });
    };
    try {
        changePredecessorTable(step.words.value(0), matches, step.table[0], step.table[1]);
    } catch (const Error& error) {
        fail(error.text());
    }
}

void change(World& world, const Step& step)
{
    const Table& table = tableNamed(world, step.words.value(0));
    const qsizetype set = step.words.indexOf("set");
    std::vector<Assignment> changes;
    for (const auto& [column, value] : pairsOf(world, table, step.words.mid(set)))
        changes.push_back({column, value});
    if (set < 0 || world.db().update(matching(world, table, step.words.first(set)), changes) == 0)
        fail("no record was changed");
}

void removeRecords(World& world, const Step& step)
{
    if (world.db().remove(matching(world, tableNamed(world, step.words.value(0)), step.words)) == 0)
        fail("no record was removed");
}

void user(World& world, const Step& step)
{
    const QString name = step.words.value(0);
    if (!world.db().exists(Vrkuser::jmeno == name)) {
        const Id id = world.db().insert(
            Record(Vrkuser::table()).set(Vrkuser::jmeno, name).set(Vrkuser::uroven, step.words.value(1).toInt()));
        for (const QString& right : step.words.mid(2)) {
            world.db().insert(Record(Vrkprava::table())
                                  .set(Vrkprava::id_hlava, id)
                                  .set(Vrkprava::oblast, right.section('=', 0, 0))
                                  .set(Vrkprava::uroven, right.section('=', 1).toInt()));
        }
    }
    world.logIn(name);
}

void expectTableOf(World& world, Database& db, const Step& step, const QStringList& words)
{
    const Table& table = tableNamed(world, words.value(0));
    std::vector<const ColumnInfo*> columns;
    for (const QString& word : words.mid(1))
        if (!word.contains('='))
            columns.push_back(&columnNamed(table, word));
    std::vector<QStringList> found;
    for (const Record& record : db.select(matching(world, table, words))) {
        QStringList& line = found.emplace_back();
        for (const ColumnInfo* info : columns)
            line << record.value(info->column).toCzech(info->shape.scale);
    }
    expectLines(step, found, [&](int column, const QString& cell) {
        return column < std::ssize(columns) ? valueOf(world, columns[column]->shape, cell).toPlain() : cell;
    });
}

void expectTable(World& world, const Step& step)
{
    expectTableOf(world, world.db(), step, step.words);
}

/// "fail statement N [busy] [after M]": with "after M" the statements count once a transaction of at least M
/// statements has ended, as a disk fills up while a run stores its data.
void failStatement(World& world, const Step& step)
{
    Database& db = world.db();
    const StoreFault fault = step.words.contains("busy") ? StoreFault::Busy : StoreFault::DiskFull;
    const qsizetype after = step.words.indexOf("after");
    struct Count {
        int left;
        int largest; ///< the size of the transaction after which the count begins; 0 from now on
        int inThis = 0;
        bool watched = false;
    };
    auto count = std::make_shared<Count>(
        Count{.left = step.words.value(0).toInt(), .largest = after < 0 ? 0 : step.words.value(after + 1).toInt()});
    db.beforeStatement = [&db, fault, count] {
        if (!db.inTransaction())
            return;
        if (count->largest > 0) {
            if (!std::exchange(count->watched, true))
                db.afterTransaction([count] {
                    if (count->inThis >= count->largest)
                        count->largest = 0;
                    count->inThis = 0;
                    count->watched = false;
                });
            ++count->inThis;
            return;
        }
        if (--count->left == 0)
            throw StoreError(fault);
    };
}

void needsServer(World& world, const Step&)
{
    if (world.variables["SERVER"].isEmpty())
        throw StorySkipped{"there is no test server"};
}

void needsCompanyOnServer(World&, const Step&)
{
    if (!onPostgres())
        throw StorySkipped{"the story's company is not on a server"};
}

void serverRole(World& world, const Step& step, ServerRole role)
{
    needsServer(world, step);
    makeServerRole(step.words.value(0), step.words.value(1), step.words.mid(2), role);
}

void serverRestart(World& world, const Step& step)
{
    needsServer(world, step);
    restartServer();
}

void serverRevoke(World& world, const Step& step)
{
    needsServer(world, step);
    revokeServerRole(step.words.value(0), step.words.value(1));
}

void serverEndSessions(World& world, const Step& step)
{
    needsServer(world, step);
    endSessionsOf(step.words.value(0));
}

void serverStop(World& world, const Step& step)
{
    needsServer(world, step);
    stopServer();
}

void serverStart(World& world, const Step& step)
{
    needsServer(world, step);
    startServer();
}

void needsSamples(World&, const Step&)
{
    if (!haveSamples())
        throw StorySkipped{"the folder of third-party sample files is absent"};
}

} // namespace

const SettingInfo& settingNamed(const QString& name)
{
    if (const SettingInfo* key = findSetting(name))
        return *key;
    fail("there is no setting " + name);
}

void addCompanyVerbs(Verbs& verbs)
{
    verbs["date"] = date;
    verbs["company"] = company;
    verbs["setting"] = setting;
    verbs["given"] = given;
    verbs["given table-file"] = givenTableFile;
    verbs["given predecessor-file"] = givenPredecessorFile;
    verbs["change predecessor-file"] = changePredecessorFile;
    verbs["given invoice"] = givenInvoice;
    verbs["change"] = change;
    verbs["remove"] = removeRecords;
    verbs["user"] = user;
    // "workstation N [logged in]": the workstation, with the story's company open at once where it is logged in.
    verbs["workstation"] = [](World& world, const Step& step) {
        world.switchTo(step.words.value(0).toInt());
        if (step.words.value(1) == "logged")
            world.app();
    };
    // A program started anew has its own peak of memory: what the story did before does not count there.
    verbs["restart"] = [](World& world, const Step&) {
        world.restart();
        restartPeak();
    };
    verbs["fail statement"] = failStatement;
    verbs["needs samples"] = needsSamples;
    verbs["needs server"] = needsServer;
    verbs["needs postgres"] = needsCompanyOnServer;
    verbs["server role"] = [](World& world, const Step& step) { serverRole(world, step, ServerRole::Person); };
    verbs["server administrator"] = [](World& world, const Step& step) {
        serverRole(world, step, ServerRole::Administrator);
    };
    verbs["server restart"] = serverRestart;
    verbs["server stop"] = serverStop;
    verbs["server revoke"] = serverRevoke;
    verbs["server end-sessions"] = serverEndSessions;
    verbs["server start"] = serverStart;
    verbs["expect setting"] = expectSetting;
    verbs["expect table"] = expectTable;
    verbs["other company"] = [](World& world, const Step& step) {
        world.createOtherCompany(step.words.value(0), onPostgres() && !step.words.contains("sqlite"));
    };
    verbs["given other"] = [](World& world, const Step& step) {
        giveRecord(world, world.otherCompany(step.words.value(0)).db, step.words.mid(1));
    };
    verbs["expect other-table"] = [](World& world, const Step& step) {
        expectTableOf(world, world.otherCompany(step.words.value(0)).db, step, step.words.mid(1));
    };
}

void expectLines(const Step& step, const std::vector<QStringList>& found,
                 const std::function<QString(int column, const QString& cell)>& normalise)
{
    const auto text = [&](const std::vector<QStringList>& lines) {
        QString all;
        for (const QStringList& line : lines) {
            all += "\n     ";
            for (int column = 0; column < line.size(); ++column)
                all += " \"" + normalise(column, line[column]) + '"';
        }
        return lines.empty() ? "nothing" : all;
    };
    if (text(step.table) != text(found))
        fail(text(step.table), text(found));
}

} // namespace kolt
