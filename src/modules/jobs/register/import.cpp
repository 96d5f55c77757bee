#include "app/dialogs/batch_window.h"
#include "app/dialogs/file_choice.h"
#include "books/jobs/job_import.h"
#include "company/keys/jobs.h"
#include "jobs/register/editor.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kolt {

namespace {

const QString title = "XML Import";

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
        for (const QFileInfo& entry : QDir(incoming).entryInfoList(QDir::Files, QDir::Name)) {
            // What lies outside the folder is no file that came into it.
            if (const std::optional<QString> outside = targetOutside(entry.filePath(), incoming)) {
                oMsg.Vystraha(linkOutsideFolder(entry.fileName(), *outside), title);
                continue;
            }
            files << entry.filePath();
        }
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
    const auto replaces = [this](const QString& target) {
        return oMsg.lAnoNe("Soubor \"" + target + "\" již existuje! Chcete jej přepsat?", false, title);
    };
    if (const std::optional<QString> failed = moveJobFile(company, path, replaces))
        oMsg.Vystraha(*failed, title);
}

void frmZak1::buton3()
{
    if (isEditing() || company.isPayroll())
        return;
    requireEditRight();
    QStringList taken;
    for (const QString& path : jobFiles())
        if (isXml(path) && !isForeign(path))
            taken << path;
    JobImport run;
    {
        BatchWindow window(oApp, title);
        window.setAction("Import zakázek");
        run = importJobFiles(company, taken, window.watch());
        if (run.summary.left > 0)
            window.finish(run.summary, title);
    }
    // The closing words speak of the last file whose jobs were read: of the place of its last job among its items.
    int lastItem = 0;
    for (const auto& [path, result] : run.files) {
        switch (result.outcome) {
        case JobFile::NotJobs:
            oMsg.Vystraha("XML soubor " + path + " nemá správný formát!", title);
            break;
        case JobFile::OtherType:
            break;
        case JobFile::Refused:
            lastItem = result.lastItem;
            for (const QString& warning : result.warnings)
                oMsg.Vystraha(warning, caption);
            oMsg.Info("Operace se nezdařila! Soubor " + QFileInfo(path).fileName() + " není přijat.", title);
            break;
        case JobFile::Imported:
            lastItem = result.lastItem;
            if (lastItem == 1)
                oMsg.Info("Hotovo, zakázka " + result.lastNumber +
                              (result.lastWasNew ? " byla založena." : " byla zaktualizována."),
                          title);
            moveImported(path);
            break;
        }
    }
    // As after a file that was taken, a refused one of several jobs ends with the closing words too.
    if (run.files.empty() || lastItem == 0)
        oMsg.Info("Není nic k importu.", title);
    else if (lastItem > 1)
        oMsg.Info("Hotovo, import souborů byl dokončen.", title);
    reload();
}

} // namespace kolt
