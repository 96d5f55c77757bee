#pragma once

#include <QSet>
#include <QString>

class QWidget;

namespace kolt {

/// The property of a field's widget that holds the letters which give it the focus beside its label's.
inline constexpr const char* otherAccessKeysProperty = "otherAccessKeys";

/// The letter that the caption marks with "&", in lower case; a null character where it marks none.
QChar accessKeyOf(const QString& caption);

/// The caption with a letter that no other caption of its group has taken, which it then takes. A marked letter that
/// is free is kept; otherwise the first free letter that begins a word, else any free letter, plain Latin letters
/// first, as they are on every keyboard. A caption whose every letter is taken goes without one.
QString withFreeAccessKey(QString caption, QSet<QChar>& taken);

/// Which of the letters within a widget count.
enum class AccessKeys {
    All,
    OnShow,
    Answering, ///< on show and enabled: the letters that Alt would reach there now
};

/// The letters of the labels, buttons and tabs within the widget.
QSet<QChar> accessKeysIn(const QWidget& area, AccessKeys which = AccessKeys::OnShow);

} // namespace kolt
