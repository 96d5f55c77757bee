#include "app/aplikace.h"
#include "app/shell/main_window.h"
#include "app/shell/start.h"
#include "modules.h"
#include "ui/theme.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QVersionNumber>

using namespace kolt;

namespace {

/// The box of a fatal error.
void err_zprava(const QString& text, const QString& title = "Fatální chyba!")
{
    QMessageBox::critical(nullptr, title, text);
}

/// The box of a warning before the application exists.
void var_zprava(const QString& text)
{
    QMessageBox::warning(nullptr, "Varování!", text);
}

/// The handler of errors that no action of the user's has caught. The program ends after it.
void on_error_loc(const std::exception& error, bool hasStarted)
{
    const auto* known = dynamic_cast<const Error*>(&error);
    QStringList lines{"Omlouváme se!", "",
                      QString("Bohužel došlo k chybě '%1 (%2)%3'")
                          .arg(QString::fromUtf8(error.what()))
                          .arg(known ? known->number() : 0)
                          .arg(hasStarted ? "." : "")};
    if (!hasStarted)
        lines << "během startu aplikace. ";
    if (known)
        lines << known->place();
    lines << ""
          << "Problém zkuste vyřešit např. restartem OS, přeinstalací programu, "
          << "anebo telefonickou konzultací s technickou podporou.";
    err_zprava(lines.join('\n'), "Konec programu.");
}

bool librariesMatch()
{
    if (QVersionNumber::fromString(qVersion()) >= QVersionNumber(QT_VERSION_MAJOR, QT_VERSION_MINOR))
        return true;
    var_zprava(QString("Chyba č. 1099 - nesoulad Qt knihoven. \nNalezen build %1, vyžadován build %2. \n"
                       "Problém vyřešíte přeinstalací produktu.")
                   .arg(qVersion(), QT_VERSION_STR));
    return false;
}

/// On Windows the program has to run from a drive letter, not from a bare network path. A path with a drive always
/// has a backslash too, so the check of the drive itself can never fail after these two.
bool startsFromDrive()
{
#ifdef Q_OS_WIN
    const QString file = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    for (const auto& [number, fails] : {std::pair{1001, !file.contains(':')}, std::pair{1002, !file.contains('\\')}}) {
        if (fails) {
            err_zprava(QString("Chyba č. %1 - start programu").arg(number));
            return false;
        }
    }
#endif
    return true;
}

/// KOLT_HOME names another place, for a trial that leaves the real list of companies alone.
QString installationFolder()
{
    return qEnvironmentVariable("KOLT_HOME", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("kolt");
    QApplication::setDesktopFileName("kolt");
    applyTheme(application);
    QApplication::setWindowIcon(icon("view-financial-account"));
    if (!startsFromDrive() || !librariesMatch())
        return EXIT_FAILURE;

    const QString folder = installationFolder();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        err_zprava("Nepodařilo se inicializovat aplikaci (chyba č. -9141). \nDo složky " + folder +
                   " nelze zapisovat.\n"
                   "Zkuste problém vyřešit např. restartem OS, přeinstalací programu, \n"
                   "anebo si zavolejte na technickou podporu.");
        return EXIT_FAILURE;
    }

    bool hasStarted = false;
    try {
        Aplikace oApp(allModules(), folder, [] { return DateTime(QDateTime::currentDateTime()); });
        oApp.mainWindow().showMaximized();
        QTimer::singleShot(0, [&] { enterCompany(oApp); });
        hasStarted = true;
        return QApplication::exec();
    } catch (const std::exception& error) {
        on_error_loc(error, hasStarted);
        return EXIT_FAILURE;
    }
}
