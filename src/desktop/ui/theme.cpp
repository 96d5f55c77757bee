#include "ui/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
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

/// Qt shows the focus of a list, a tick or a button only once Tab has been pressed in the window.
template <typename Option>
Option withFocusShown(const Option& option)
{
    Option shown(option);
    if (shown.state & QStyle::State_HasFocus)
        shown.state |= QStyle::State_KeyboardFocusChange;
    return shown;
}

/// Fusion, whose lists open below their field with a scroll bar, so that a long code list keeps its field in sight,
/// and whose windows always show where the focus is, since the program is worked from the keyboard.
class CalmStyle final : public QProxyStyle {
public:
    CalmStyle() : QProxyStyle("Fusion") {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QStyleOptionComboBox shown = withFocusShown(*list);
            return QProxyStyle::drawComplexControl(control, &shown, painter, widget);
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QStyleOptionButton shown = withFocusShown(*button);
            return QProxyStyle::drawControl(element, &shown, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

/// Czech for the kinds of entry in Qt's file dialog, which Qt's own Czech translation lacks.
class FileKindsInCzech final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        return qstrcmp(source, "Folder") == 0 ? "Složka" : qstrcmp(source, "Drive") == 0 ? "Jednotka" : QString();
    }
};

} // namespace

void applyTheme(QApplication& application)
{
    QApplication::setStyle(new CalmStyle);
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
    QApplication::installTranslator(new FileKindsInCzech(&application));
}

namespace {

/// A magnifying glass with a plus or a minus in its lens, at each size a toolbar asks for. The Breeze set draws its
/// zoom pictures as frames, which do not say "look closer".
QIcon magnifier(bool plus)
{
    QIcon drawn;
    for (const int size : {16, 22, 32, 44}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 22.0, size / 22.0);
        const QColor ink(0x31, 0x36, 0x3b);
        painter.setPen(QPen(ink, 1.6));
        painter.drawEllipse(QPointF(9, 9), 6, 6);
        painter.drawLine(QPointF(6, 9), QPointF(12, 9));
        if (plus)
            painter.drawLine(QPointF(9, 6), QPointF(9, 12));
        painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(13.6, 13.6), QPointF(19, 19));
        painter.end();
        drawn.addPixmap(picture);
    }
    return drawn;
}

} // namespace

QIcon icon(const QString& name)
{
    if (name == "magnifier-plus" || name == "magnifier-minus")
        return magnifier(name == "magnifier-plus");
    return QIcon::fromTheme(name);
}

QPalette closedFieldPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0xee, 0xf0, 0xf3));
    return palette;
}

} // namespace kolt
