#include "app/dialogs/file_choice.h"
#include "app/dialogs/frmteplo.h"
#include "books/jobs/job_import.h"
#include "company/keys/jobs.h"
#include "jobs/register/editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kolt {

namespace {

const QString title = "XML Import";
/// No file of jobs comes near this; a larger one is not read.
constexpr qint64 largestFile = 64 * 1024 * 1024;

bool isXml(const QString& path)
{
    return QFileInfo(path).suffix().compare("xml", Qt::CaseInsensitive) == 0;
}

/// Files of other exchanges that may share the folder.
bool isForeign(const QString& path)
{
    const QString name = QFileInfo(path).fileName().toUpper();
    return name.startsWith("MRVODB") || name.startsWith("MRVBLK");
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + QDir::separator();
}

} // namespace

/// The files of the incoming folder, or the one that the user chooses.
QStringList frmZak1::jobFiles()
{
    const QString incoming = company[cVrkZakImp];
    const bool folderExists = !incoming.isEmpty() && QFileInfo(incoming).isDir();
    QStringList files;
    if (folderExists && !company[lVrkZakImpJeden])
        for (const QFileInfo& entry : QDir(incoming).entryInfoList(QDir::Files, QDir::Name))
            files << entry.filePath();
    if (!files.isEmpty())
        return files;
    const QString chosen =
        chooseFile(oApp, "Zadejte XML soubor", "XML (*.xml *.XML)", folderExists ? incoming : QString());
    if (chosen.isEmpty())
        return {};
    if (!folderExists)
        company.oFConfig.set(cVrkZakImp, withSeparator(QFileInfo(chosen).absolutePath())).UlozKonfig();
    if (!isXml(chosen)) {
        oMsg.Vystraha("Soubor " + chosen + " nemá správný formát!", title);
        return {};
    }
    return {chosen};
}

/// An imported file leaves for the folder of processed files, where that is set.
void frmZak1::moveImported(const QString& path)
{
    const QString processed = company[cVrkZakImpZ];
    if (processed.isEmpty() || !QFileInfo(processed).isDir())
        return;
    const QString target = QDir(processed).filePath(QFileInfo(path).fileName());
    // Where the processed files are those that come, the file is where it belongs, and replacing it would delete it.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(path).canonicalFilePath())
        return;
    if (QFileInfo::exists(target)) {
        if (!oMsg.lAnoNe("Soubor \"" + target + "\" již existuje! Chcete jej přepsat?", false, title))
            return;
        QFile::remove(target);
    }
    if (!QFile::rename(path, target))
        oMsg.Vystraha("Soubor " + path + " nelze přesunout do " + processed + ".", title);
}

void frmZak1::buton3()
{
    if (isEditing() || company.isPayroll())
        return;
    requireEditRight();
    int taken = 0;
    // The closing words speak of the last file whose jobs were read: of the place of its last job among its items.
    int lastItem = 0;
    bool lastRefused = false;
    const QStringList files = jobFiles();
    for (const QString& path : files) {
        if (!isXml(path) || isForeign(path))
            continue;
        ++taken;
        auto waiting = std::make_optional<frmteplo>(oApp, title);
        waiting->ZapisAkci(QString("Import. %1%").arg(qRound(100.0 * taken / files.size()), 10));
        QFile file(path);
        if (file.size() > largestFile || !file.open(QIODevice::ReadOnly)) {
            waiting.reset();
            oMsg.Vystraha("XML soubor " + path + " nemá správný formát!", title);
            continue;
        }
        const JobFile result = importJobFile(company, file.readAll());
        file.close();
        waiting.reset();
        switch (result.outcome) {
        case JobFile::NotJobs:
            oMsg.Vystraha("XML soubor " + path + " nemá správný formát!", title);
            break;
        case JobFile::OtherType:
            break;
        case JobFile::Refused:
            lastItem = result.lastItem;
            lastRefused = true;
            for (const QString& warning : result.warnings)
                oMsg.Vystraha(warning, caption);
            oMsg.Info("Operace se nezdařila! Soubor " + QFileInfo(path).fileName() + " není přijat.", title);
            break;
        case JobFile::Imported:
            // Told once the file's jobs are stored.
            lastItem = result.lastItem;
            lastRefused = false;
            if (lastItem == 1)
                oMsg.Info("Hotovo, zakázka " + result.lastNumber +
                              (result.lastWasNew ? " byla založena." : " byla zaktualizována."),
                          title);
            moveImported(path);
            break;
        }
    }
    // A refused file has been told of, and nothing that follows may sound as if it was taken.
    if (taken == 0 || lastItem == 0)
        oMsg.Info("Není nic k importu.", title);
    else if (lastItem > 1 && !lastRefused)
        oMsg.Info("Hotovo, import souborů byl dokončen.", title);
    reload();
}

} // namespace kolt
