#include "ui/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kolt {

namespace {

QPalette calmPalette()
{
    QPalette palette(QColor(0xf4, 0xf5, 0xf7), QColor(0xf4, 0xf5, 0xf7));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfb));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xb7));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Records are read more than edited, so what is switched off has to stay legible.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1f, 0x23, 0x28));
        palette.setColor(QPalette::Disabled, role, QColor(0x5d, 0x64, 0x6c));
    }
    return palette;
}

} // namespace

void applyTheme(QApplication& application)
{
    QApplication::setStyle("Fusion");
    QApplication::setPalette(calmPalette());
    QFont font("Liberation Sans");
    font.setPointSize(10);
    QApplication::setFont(font);
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("breeze");

    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    auto* czech = new QTranslator(&application);
    if (czech->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(czech);
}

QIcon icon(const QString& name)
{
    return QIcon::fromTheme(name);
}

QPalette closedFieldPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0xee, 0xf0, 0xf3));
    return palette;
}

} // namespace kolt
