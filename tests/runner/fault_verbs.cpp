#include "runner/verbs.h"

#include "app/register/register_window.h"
#include "app/shell/main_window.h"
#include "runner/screen.h"
#include "schema/system.h"
#include "store/store_error.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTableView>

namespace kolt {

namespace {

/// The text of every record of every table, by table.
using Contents = std::map<QString, QStringList>;

Contents contentsOf(Database& db)
{
    Contents contents;
    for (const Table* table : db.tables()) {
        if (*table == Zurnal::table()) // the event journal notes each failure, as it should
            continue;
        QStringList& lines = contents[table->name()];
        db.forEach(Query(*table).orderBy(idColumn), [&](const Record& record) {
            QStringList values;
            for (const Value& value : record.values())
                values << value.toPlain();
            lines << values.join(" | ");
        });
    }
    return contents;
}

/// The first difference between two states of the database, empty when there is none.
QString differenceOf(const Contents& before, const Contents& after)
{
    for (const auto& [table, lines] : before) {
        const QStringList& now = after.at(table);
        for (qsizetype i = 0; i < std::max(lines.size(), now.size()); ++i)
            if (lines.value(i) != now.value(i))
                return QString("%1: \"%2\" became \"%3\"").arg(table, lines.value(i), now.value(i));
    }
    return {};
}

/// What the dialog or register on show holds: every field and every cell of its grids, on all its pages.
QStringList entriesOf(World& world)
{
    const QWidget* window = &Screen(world).window();
    if (window == &world.app().mainWindow())
        window = world.app().mainWindow().currentRegister();
    if (!window)
        fail("no register is open");
    QStringList entries;
    for (const QWidget* field : window->findChildren<QWidget*>())
        if (field->property("open").isValid() && !field->property("column").isValid())
            entries << field->objectName() + '=' + shownText(*field);
    for (const QTableView* grid : window->findChildren<QTableView*>())
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                entries << QString("%1:%2=%3").arg(row).arg(column).arg(cellText(*grid, row, column));
    return entries;
}

QString firstChange(const QStringList& before, const QStringList& after)
{
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            return QString("\"%1\" became \"%2\"").arg(before.value(i), after.value(i));
    return {};
}

/// A fault of the database, a word of what the user is told of it, and the answer that gives up the save.
struct Fault {
    StoreFault fault;
    QString message;
    QString answer;
};

const Fault diskFull{StoreFault::DiskFull, "Na disku není místo", "Ignorovat"};
const Fault recordHeld{StoreFault::Busy, "blokuje tento záznam", "Ne"};

/// One press of the save with the Nth statement within transactions failing.
struct FailedPress {
    /// Whether the save came as far as the Nth statement.
    bool reached = false;
    /// The messages that the press raised.
    QStringList messages;
};

/// Presses the button and gives up the save that fails, as the user may, keeping the entries.
FailedPress pressWithFailure(World& world, QAbstractButton& button, const Fault& fault, int statement)
{
    FailedPress press;
    Database& db = world.db();
    db.beforeStatement = [&db, &press, &fault, left = statement]() mutable {
        if (db.inTransaction() && --left == 0) {
            press.reached = true;
            throw StoreError(fault.fault);
        }
    };
    world.answerDialog = [&press, &fault](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box)
            fail("the failed save opened the window " + dialog.windowTitle());
        press.messages << box->text();
        for (QAbstractButton* answer : box->buttons())
            if (plain(answer->text()) == fault.answer)
                return answer->click();
        fail("unexpected message: " + box->text());
    };
    button.click();
    db.beforeStatement = {};
    world.answerDialog = {};
    return press;
}

/// "press failing BUTTON [busy]" saves with the first statement of its transaction failing, then the second and so on,
/// until the save goes through. After each failure the database is as before and the register holds what the user
/// entered.
void pressFailing(World& world, const Step& step)
{
    constexpr int mostStatements = 2000;
    const Fault& fault = step.words.value(1) == "busy" ? recordHeld : diskFull;
    auto* button = qobject_cast<QAbstractButton*>(Screen(world).findButton(step.words.value(0)));
    if (!button || !button->isEnabled())
        fail("the button " + step.words.value(0) + " is not on show and enabled");
    const Contents stored = contentsOf(world.db());
    const QStringList entered = entriesOf(world);
    for (int statement = 1; statement <= mostStatements; ++statement) {
        const FailedPress press = pressWithFailure(world, *button, fault, statement);
        if (!press.reached) {
            if (!press.messages.isEmpty())
                fail("unexpected message: " + press.messages.join('\n'));
            return;
        }
        const QString where = QString("with statement %1 failing: ").arg(statement);
        if (press.messages.size() != 1 || !press.messages[0].contains(fault.message))
            fail(where + "the message " + fault.message, press.messages.join('\n'));
        if (const QString change = differenceOf(stored, contentsOf(world.db())); !change.isEmpty())
            fail(where + "the database unchanged", change);
        if (const QString change = firstChange(entered, entriesOf(world)); !change.isEmpty())
            fail(where + "the entries kept", change);
    }
    fail(QString("the save still fails after %1 statements").arg(mostStatements));
}

} // namespace

void addFaultVerbs(Verbs& verbs)
{
    verbs["press failing"] = pressFailing;
}

} // namespace kolt
