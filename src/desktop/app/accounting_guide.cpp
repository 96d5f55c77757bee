/*
 * Hands the first three characters of an account to an outside guide program, both as its argument
 * and through the clipboard, and puts the former clipboard text back shortly afterwards. The
 * button asks for the account and reads the company's settings when it is pressed, not when it is
 * built. A missing program or a failed start ends in a Refusal that carries the button's title.
 */
#include "app/accounting_guide.h"

#include "company/company.h"
#include "company/keys/guide.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

namespace kolt {

namespace {

/// Starts the guide, which reads the synthetic account from its command line or from the clipboard.
void ostrak(const Company& company, const QString& cUcet, const QString& title)
{
    const QString program = company[cVrkOstrakCil].trimmed();
    if (!QFileInfo(program).isFile())
        throw Refusal(QString("Soubor \"%1\" nebyl nalezen.").arg(program), title);

    constexpr int timeToReadMs = 100;
    const QString synthetic = cUcet.left(3);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The capture reads the old text here, before setText() below replaces it; taken later, it
    // would restore the account.
    QTimer::singleShot(timeToReadMs, clipboard,
                       [clipboard, former = clipboard->text()] { clipboard->setText(former); });
    clipboard->setText(synthetic);
    // Account "321001" gives the argument "321"; an empty account gives no argument at all, not an
    // empty one.
    const QStringList arguments = synthetic.isEmpty() ? QStringList() : QStringList{synthetic};
    if (!QProcess::startDetached(QFileInfo(program).absoluteFilePath(), arguments, company[cVrkOstrakKde].trimmed()))
        throw Refusal(QString("Program \"%1\" se nepodařilo spustit.").arg(program), title);
}

} // namespace

Item accountingGuideButton(const Company& company, std::function<QString()> account, const QString& title)
{
    return Button({}, [&company, account, title] { ostrak(company, account(), title); })
        .icon("help-contextual")
        .tooltip(title + '.')
        .evenWhenReading()
        .enabledIf([&company] { return company[lVrkOstrak]; })
        .visibleIf([&company] { return !company.isPayroll(); });
}

} // namespace kolt
