#include "runner/verbs.h"

#include "platform/files.h"
#include "runner/screen.h"
#include "support/written_files.h"

#include <QCoreApplication>
#include <QLabel>

namespace kolt {

namespace {

void expectInOrder(const QStringList& wanted, const QString& text)
{
    const QString all = text.simplified();
    qsizetype from = 0;
    for (const QString& each : wanted) {
        if ((from = all.indexOf(each.simplified(), from)) < 0)
            fail(each, all);
        from += each.simplified().size();
    }
}

void expectFile(World&, const Step& step)
{
    const QString path = step.words.value(0);
    expectInOrder(step.words.mid(1), textOfFile(path));
    if (path.endsWith(".pdf") && !onPostgres()) { // kept beside the screenshots, to be looked at
        const QDir kept(QCoreApplication::applicationDirPath() + "/../screenshots");
        kept.mkpath(".");
        writeFile(kept.filePath(QFileInfo(path).fileName()), readFile(path));
    }
}

void expectFileLacks(World&, const Step& step)
{
    const QString all = textOfFile(step.words.value(0)).simplified();
    for (const QString& unwanted : step.words.mid(1))
        if (all.contains(unwanted))
            fail("no " + unwanted, all);
}

void expectMail(World& world, const Step& step)
{
    if (world.desktop->drafts.empty())
        fail("no message was handed to the mail client");
    const Mail& mail = world.desktop->drafts.back();
    QStringList parts = mail.to + QStringList{mail.subject, mail.text};
    for (const Attachment& attachment : mail.attachments)
        parts << attachment.name;
    expectInOrder(step.words, parts.join(" | "));
}

void expectOpened(World& world, const Step& step)
{
    if (!world.desktop->opened.endsWith(step.words.value(0)))
        fail(step.words.value(0), world.desktop->opened.join(", "));
}

void expectTotals(World& world, const Step& step)
{
    QStringList cells;
    for (const QLabel* cell : Screen(world).onShow<QLabel>())
        if (cell->accessibleName() == step.words.value(0))
            cells << plain(cell->text());
    if (cells != step.words.mid(1))
        fail(step.words.mid(1).join(" | "), cells.join(" | "));
}

} // namespace

void addOutputVerbs(Verbs& verbs)
{
    verbs["expect file"] = expectFile;
    verbs["expect not-in-file"] = expectFileLacks;
    verbs["expect mail"] = expectMail;
    verbs["expect opened"] = expectOpened;
    verbs["expect totals"] = expectTotals;
}

} // namespace kolt
