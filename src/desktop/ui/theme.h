#pragma once

#include <QIcon>
#include <QPalette>

class QApplication;

namespace kolt {

/// Gives the program its style, font and icons, and makes Qt's own buttons and dialogs Czech.
void applyTheme(QApplication& application);

/// An icon of the Breeze set, by its name, or the program's own "magnifier-plus" and "magnifier-minus".
QIcon icon(const QString& name);

QPalette closedFieldPalette();

inline const QColor warningColor(0xc0, 0x1c, 0x28);
inline const QColor quietColor(0x6b, 0x72, 0x7a);
inline const QColor linkColor(0, 0, 255);
inline const QColor markedColor(0xff, 0xf3, 0xc4);

} // namespace kolt
