#include "runner/verbs.h"

#include "app/register/register_window.h"
#include "app/shell/main_window.h"
#include "runner/screen.h"
#include "schema/system.h"
#include "store/store_error.h"
#include "support/failing_statements.h"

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

/// The dialog or register on show, whose entries a failed save must keep.
const QWidget& formOnShow(World& world)
{
    const QWidget* window = &Screen(world).window();
    if (window == &world.app().mainWindow())
        window = world.app().mainWindow().currentRegister();
    if (!window)
        fail("no register is open");
    return *window;
}

/// Every field of the form and every cell of its grids, on all its pages.
QStringList entriesOf(const QWidget& form)
{
    QStringList entries;
    for (const QWidget* field : form.findChildren<QWidget*>())
        if (field->property("open").isValid() && !field->property("column").isValid())
            entries << field->objectName() + '=' + shownText(*field);
    for (const QTableView* grid : form.findChildren<QTableView*>())
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                entries << QString("%1:%2=%3").arg(row).arg(column).arg(cellText(*grid, row, column));
    return entries;
}

/// The header of the edit in the register on show, field by field; nothing for a dialog.
QStringList editOf(const QWidget& form)
{
    QStringList fields;
    if (const auto* window = dynamic_cast<const RegisterWindow*>(&form))
        for (const Value& value : window->editor().header.values())
            fields << value.toPlain();
    return fields;
}

QString firstChange(const QStringList& before, const QStringList& after)
{
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            return QString("\"%1\" became \"%2\"").arg(before.value(i), after.value(i));
    return {};
}

/// A fault of the database, a word of what the user is told of it, and the answers that give up and try again.
struct Fault {
    StoreFault fault;
    QString message;
    QString giveUp;
    QString tryAgain;
};

const Fault diskFull{StoreFault::DiskFull, "Na disku není místo", "Ignorovat", "Opakovat"};
const Fault recordHeld{StoreFault::Busy, "blokuje tento záznam", "Ne", "Ano"};

/// A save pressed again and again, with the first statement of its transaction failing, then the second and so on.
class FailingSaves {
public:
    FailingSaves(World& world, const Step& step)
        : m_world(world), m_fault(step.words.contains("busy") ? recordHeld : diskFull),
          m_retrying(step.words.contains("retrying")), m_form(formOnShow(world)), m_stored(contentsOf(world.db())),
          m_edit(editOf(m_form)), m_entered(entriesOf(m_form))
    {
        m_button = qobject_cast<QAbstractButton*>(Screen(world).findButton(step.words.value(0)));
        if (!m_button || !m_button->isEnabled())
            fail("the button " + step.words.value(0) + " is not on show and enabled");
    }

    /// Until the save goes through: by pressing the button again, or by the answer that tries again.
    void play()
    {
        m_world.answerDialog = [this](QWidget& dialog) { answer(dialog); };
        failNext();
        m_button->click();
        while (reached() && !m_retrying) {
            expectUnchanged("the entries on show kept", m_entered, entriesOf(m_form));
            failNext();
            m_button->click();
        }
        m_failure.reset();
        m_world.answerDialog = {};
    }

private:
    /// From here on the save goes through: no save has nearly so many.
    static constexpr int mostStatements = 2000;

    /// Makes the next statement of those counted fail from the first statement of a transaction on.
    void failNext()
    {
        Database& db = m_world.db();
        m_failure.reset();
        if (++m_statement > mostStatements)
            return;
        const StoreFault fault = m_fault.fault;
        m_failure.emplace(db, m_statement, StatementFaults{.counts = inTransactionOf(db), .fault = [fault] {
                                                               throw StoreError(fault);
                                                           }});
    }

    /// Whether the save came as far as the statement that fails.
    bool reached() const { return m_failure && m_failure->reached(); }

    [[noreturn]] void failAt(const QString& expected, const QString& found) const
    {
        fail(QString("with statement %1 failing: %2").arg(m_statement).arg(expected), found);
    }

    void expectUnchanged(const QString& what, const QStringList& before, const QStringList& now) const
    {
        if (const QString change = firstChange(before, now); !change.isEmpty())
            failAt(what, change);
    }

    /// The failure is being told: the database and the edit are as before, and the user answers. The fields show
    /// the edit only once the message has been answered.
    void answer(QWidget& dialog)
    {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box || !reached())
            fail(box ? "unexpected message: " + box->text() : "the save opened the window " + dialog.windowTitle());
        if (!box->text().contains(m_fault.message))
            failAt("the message " + m_fault.message, box->text());
        if (const QString change = differenceOf(m_stored, contentsOf(m_world.db())); !change.isEmpty())
            failAt("the database unchanged", change);
        expectUnchanged("the edit kept", m_edit, editOf(m_form));
        const QString& wanted = m_retrying ? m_fault.tryAgain : m_fault.giveUp;
        if (m_retrying)
            failNext();
        for (QAbstractButton* button : box->buttons())
            if (plain(button->text()) == wanted)
                return button->click();
        fail("the message has no button " + wanted);
    }

    World& m_world;
    const Fault& m_fault;
    const bool m_retrying;
    const QWidget& m_form;
    const Contents m_stored;
    const QStringList m_edit;
    const QStringList m_entered;
    QAbstractButton* m_button = nullptr;
    int m_statement = 0;
    std::optional<FailingStatement> m_failure;
};

} // namespace

void addFaultVerbs(Verbs& verbs)
{
    verbs["press failing"] = [](World& world, const Step& step) { FailingSaves(world, step).play(); };
}

} // namespace kolt
