// kolt-scenario [--postgres] FILE...: plays stories against the real windows. See docs/stories.md.

#include "runner/player.h"
#include "ui/theme.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <iostream>

namespace {

/// A story that fails ends its process, so each gets one of its own.
int playEach(const QStringList& stories, const QStringList& options)
{
    int failed = 0;
    for (const QString& story : stories) {
        const int code = QProcess::execute(QCoreApplication::applicationFilePath(), options + QStringList{story});
        if (code != 0 && code != 77) {
            std::cerr << "failed: " << story.toStdString() << std::endl;
            ++failed;
        }
    }
    std::cout << stories.size() - failed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void quietAboutTheScreen(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::cerr << text.toStdString() << std::endl;
}

/// A screen of 1366 x 768, which the main window fills as a small notebook's, so that dialogs stand where they would
/// stand on the user's screen and not where a smaller one pushes them.
QByteArray offscreenPlatform(QTemporaryFile& screens)
{
    if (!screens.open())
        return "offscreen";
    screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    return "offscreen:configfile=" + screens.fileName().toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("KOLT_STORY_PLATFORM") ? qgetenv("KOLT_STORY_PLATFORM")
                                                                                : offscreenPlatform(screens));
    qInstallMessageHandler(quietAboutTheScreen);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    kolt::applyTheme(application);

    QStringList stories = QApplication::arguments().mid(1);
    const QStringList options = stories.removeAll("--postgres") ? QStringList{"--postgres"} : QStringList();
    if (stories.size() != 1)
        return playEach(stories, options);
    kolt::Player(stories[0]).play();
}
