#pragma once

#include <QString>
#include <QStringList>

namespace kolt {

/// Compares in the order of a Czech dictionary ("Hora" before "Chalupa"). Only identical texts are equal.
int compareCzech(QStringView left, QStringView right);

QString withoutTrailingBlanks(QString text);
QString withoutDiacritics(const QString& text);
QString onlyDigits(const QString& text);

/// Joins the parts that are not blank.
QString joinFilled(const QStringList& parts, const QString& separator);

/// A telephone number, or nothing where the text holds only the prefix that a field offers ("+420/").
QString telephoneNumber(const QString& text);

/// The trimmed items of a list such as "A, B,C".
QStringList splitList(const QString& list, QChar separator = ',');

/// The text made usable as a file name.
QString dej_correct_filename(const QString& text);

/// The text broken between words into lines of at most `width` characters.
QStringList sys_cut_string(const QString& text, int width);

/// "10 znaků", "3 znaky", "1 znak".
QString characters(qsizetype count);

/// A text from outside as a message shows it: a long one by its start and end around an ellipsis.
QString shortened(const QString& text, qsizetype most = 60);

/// A text from outside as a message box can show it: at most `mostLines` lines of at most `lineWidth` characters
/// each, a long line by its start and end, further lines as one "…", and without control characters.
QString readableText(QStringView text, qsizetype mostLines = 12, qsizetype lineWidth = 160);

/// A text for a cell of a CSV file that no spreadsheet takes for a formula: one that begins with =, +, -, @, a tab or
/// a carriage return gets an apostrophe before it.
QString inertCellText(const QString& text);

/// A text from outside without control characters, which become blanks, and without the marks that override the
/// direction of writing, which could make a name read otherwise than it is stored.
QString withoutControls(const QString& text);

} // namespace kolt
