#include "ledger/chart/guide.h"

#include "company/company.h"
#include "company/keys/guide.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

namespace kolt {

namespace {

/// The guide reads the account from the clipboard as it starts.
void lendClipboard(const QString& text)
{
    constexpr int lentForMs = 100;
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTimer::singleShot(lentForMs, clipboard, [clipboard, former = clipboard->text()] { clipboard->setText(former); });
    clipboard->setText(text);
}

} // namespace

void ostrak(const Company& company, const QString& ucet)
{
    const char* const title = "OSTRAK - Účetní a daňový průvodce";
    const QString program = company[cVrkOstrakCil].trimmed();
    if (!QFileInfo(program).isFile())
        throw Refusal(QString("Soubor \"%1\" nebyl nalezen.").arg(program), title);
    const QString synthetic = ucet.left(3);
    lendClipboard(synthetic);
    if (!QProcess::startDetached(QFileInfo(program).absoluteFilePath(), {synthetic}, company[cVrkOstrakKde].trimmed()))
        throw Refusal(QString("Program \"%1\" se nepodařilo spustit.").arg(program), title);
}

} // namespace kolt
