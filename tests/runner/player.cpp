#include "runner/player.h"

#include "books/invariants.h"
#include "schema/tables.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTimer>

#include <iostream>

namespace kolt {

namespace {

constexpr int skippedCode = 77;

QWidget* topDialog()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu : QApplication::activeModalWidget();
}

QList<QPointer<QWidget>> openWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows << window;
    return windows;
}

/// A message that another workstation left on show waits for that workstation; at the story's end none may be left.
void refuseUnexpectedMessage(const World* world = nullptr)
{
    if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        box && !(world && world->isLeftOpen(box)))
        fail("unexpected message: " + box->text());
}

/// The peak of the resident memory, in kB.
qint64 peakMemory()
{
    return memoryOf("self", "VmHWM");
}

/// The tables as this program lays them out: their fields, what is indexed and how.
void addLayout(QCryptographicHash& hash)
{
    for (const Table* table : companyTables()) {
        QString layout = table->name();
        for (const ColumnInfo& info : table->columns())
            layout += QString(" %1:%2%3").arg(info.name).arg(int(info.shape.type)).arg(info.indexed ? "*" : "");
        for (const Index& index : table->indexes()) {
            layout += " by";
            for (const AnyColumn& column : index.columns)
                layout += '_' + column.name();
        }
        for (const TermIndex& index : table->termIndexes())
            layout += " over_" + index.name;
        hash.addData(layout.toUtf8() + '\n');
    }
}

/// What `bench company` keys a kept company by: its database, the generators' version, the layout of the tables and
/// every step that makes it. A company kept in an older layout would be changed, and backed up first, at every
/// opening of its copy, and the figures would count that.
QString keyOf(const QString& name, const std::vector<Step>& steps)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(generatorVersion));
    addLayout(hash);
    for (const Step& step : steps) {
        hash.addData(step.words.join(' ').toUtf8());
        for (const QStringList& line : step.table)
            hash.addData(line.join(' ').toUtf8());
        hash.addData("\n");
    }
    return name + (onPostgres() ? "-postgres-" : "-") + hash.result().toHex().left(12);
}

} // namespace

Player::Player(const QString& path) : m_place(path)
{
    addCompanyVerbs(m_verbs);
    addUserVerbs(m_verbs);
    addScreenVerbs(m_verbs);
    addOutsideVerbs(m_verbs);
    addOutputVerbs(m_verbs);
    addBenchVerbs(m_verbs);
    addFaultVerbs(m_verbs);
    m_verbs["measure"] = [this](World&, const Step& step) { measure(step); };
    m_verbs["bench company"] = [this](World&, const Step& step) { openBenchCompany(step); };
    // "bench per FIGURE N UNIT": the figures of this workstation's company whose names begin with FIGURE are of N
    // units, such as rows or orders, and are compared per unit.
    m_verbs["bench per"] = [this](World& world, const Step& step) {
        std::cout << "per " << (step.words.value(0) + '_' + m_figuresOf[world.workstation()]).toStdString() << ' '
                  << step.words.value(1).toInt() << ' ' << step.words.value(2).toStdString() << std::endl;
    };
    m_memoryAtStart = memoryOf("self", "VmRSS");
    m_world.variables["HERE"] = QFileInfo(path).absolutePath();
    try {
        m_steps = readStory(path);
    } catch (const StoryFailure& failure) {
        stop(EXIT_FAILURE, failure.text);
    }
}

void Player::play()
{
    schedule();
    QApplication::exec();
}

void Player::schedule()
{
    QTimer::singleShot(1, this, &Player::turn);
}

void Player::turn()
{
    schedule();
    if (m_settling || !waitsForUser())
        return;
    // A measured step that opens a dialog counts until the dialog is shown, or past the questions that it asks.
    const QStringList next = m_next < m_steps.size() ? m_steps[m_next].words : QStringList();
    if (next.value(0) != "answer" && next.mid(0, 2) != QStringList{"expect", "message"})
        measured();
    try {
        if (QWidget* dialog = topDialog(); dialog && m_world.answerDialog && !m_running.empty())
            m_world.answerDialog(*dialog);
        else
            m_next < m_steps.size() ? perform(m_steps[m_next++]) : finish();
    } catch (const StoryFailure& failure) {
        stop(EXIT_FAILURE, failure.text);
    } catch (const StorySkipped& skipped) {
        stop(skippedCode, "skipped: " + skipped.reason);
    } catch (const std::exception& error) {
        stop(EXIT_FAILURE, error.what());
    }
}

bool Player::waitsForUser() const
{
    QWidget* dialog = topDialog();
    // A progress window is shown while the program works, not to ask the user anything.
    if (dialog && dialog->objectName() == "frmteplo")
        return false;
    return m_running.empty() || (dialog && !m_running.back().contains(dialog));
}

void Player::perform(Step step)
{
    m_place = step.place;
    for (QString& word : step.words)
        word = m_world.expand(word);
    for (QStringList& line : step.table)
        for (QString& word : line)
            word = m_world.expand(word);

    const qsizetype length = m_verbs.contains(step.words.mid(0, 2).join(' ')) ? 2 : 1;
    const QString name = step.words.mid(0, length).join(' ');
    if (!m_verbs.contains(name))
        fail("unknown verb " + name);
    // A message may also be answered by a step that measures how long the answer takes.
    const bool answers = name == "answer" || (name == "measure" && step.words.value(2) == "answer");
    if (!answers && name != "expect message" && name != "expect window" && name != "expect windows" &&
        name != "expect centred" && name != "screenshot" && name != "workstation")
        refuseUnexpectedMessage(&m_world);
    step.words = step.words.mid(length);

    m_running.push_back(openWindows());
    m_verbs[name](m_world, step);
    m_running.pop_back();
}

/// "measure NAME STEP..." prints how many milliseconds the step took, with painting what it changed, or until the
/// dialog that it opens is shown (the questions that it asks, and what follows their answers, count); a step that
/// closes a dialog counts until the program waits for the user again. "measure
/// NAME" the most memory that the program has held so far, in MB: as a whole, as the growth over what it held
/// when the story began, having opened nothing, and on PostgreSQL the peak of the server's processes that serve it.
void Player::measure(const Step& step)
{
    const QString of = m_figuresOf.contains(m_world.workstation()) ? '_' + m_figuresOf[m_world.workstation()] : "";
    const QString name = step.words.value(0);
    if (step.words.size() == 1) {
        const auto print = [&](const QString& figure, qint64 kB) {
            std::cout << "measured " << (figure + of).toStdString() << ' ' << kB / 1024 << std::endl;
        };
        print(name, peakMemory());
        print(name + "_growth", peakMemory() - m_memoryAtStart);
        if (const auto server = serverMemory(m_world))
            print(name + "_server", *server);
        return;
    }
    m_measuring.emplace(name + of, QElapsedTimer());
    m_measuring->second.start();
    const QPointer<QWidget> dialog = topDialog();
    perform({step.place, step.words.mid(1), step.table});
    // A step that closes its dialog, as its OK does, counts on until what follows is done and the program waits for
    // the user again.
    if (!dialog || dialog == topDialog())
        measured();
}

/// "bench company NAME FILE [FOLDER]": a company made by the steps of the file, on the current workstation, whose
/// figures are then named after it. Where FOLDER or else KOLT_BENCH_COMPANIES names a folder, the company is kept there
/// once made, keyed by the generators' version, the tables' layout and the steps, and later runs take a copy of it
/// instead of making it again.
void Player::openBenchCompany(const Step& step)
{
    const QString name = step.words.value(0);
    const std::vector<Step> steps = readStory(QDir(m_world.variables["HERE"]).filePath(step.words.value(1)));
    const QString store = step.words.value(2, qEnvironmentVariable("KOLT_BENCH_COMPANIES"));
    const QString key = keyOf(name, steps);
    m_figuresOf[m_world.workstation()] = name;
    if (!store.isEmpty() && m_world.openCopy(store, key))
        return;
    m_world.createCompany({});
    for (const Step& making : steps)
        perform(making);
    // By the time an office works in its company, the server's upkeep has gathered the statistics of the tables that
    // filled it. A copy never gathers them afresh, and without them the server plans as for tables it thinks small.
    if (std::holds_alternative<DatabaseServer>(m_world.location()))
        countFilledTables(m_world.location());
    if (!store.isEmpty()) {
        QDir().mkpath(store);
        m_world.keepCopy(store, key);
    }
}

void Player::measured()
{
    if (!m_measuring || m_settling)
        return;
    {
        // The painting may show the dialog that the step waited for: no turn measures it again, nor begins the next
        // step, before the figure is printed.
        const QScopedValueRollback settling(m_settling, true);
        QApplication::processEvents();
    }
    const double elapsed = double(m_measuring->second.nsecsElapsed()) / 1e6;
    std::cout << "measured " << m_measuring->first.toStdString() << ' ' << elapsed << std::endl;
    m_measuring.reset();
}

void Player::finish()
{
    refuseUnexpectedMessage();
    if (const QWidget* dialog = topDialog())
        fail("the story ends with a dialog open: " + dialog->windowTitle());
    for (Company* company : m_world.companies()) {
        company->db.beforeStatement = {};
        if (const QStringList breaches = violatedInvariants(*company); !breaches.isEmpty())
            fail("the books are not sound:\n" + breaches.join('\n'));
    }
    QApplication::exit();
}

void Player::stop(int code, const QString& text)
{
    std::cerr << m_place.toStdString() << ": " << text.toStdString() << std::endl;
    if (QWidget* window = topDialog() ? topDialog() : QApplication::activeWindow(); window && code != skippedCode)
        window->grab().save(QCoreApplication::applicationDirPath() + "/../failure.png");
    m_world.removeFiles();
    std::_Exit(code); // the open dialogs cannot be unwound
}

} // namespace kolt
