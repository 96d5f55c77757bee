#pragma once

#include "company/messages.h"

class QWidget;

namespace kolt {

Answer showMessage(QWidget* parent, const Message& message);

enum class ErrorChoice { Retry = 2, Ignore = 3, Quit = 4 };

/// The error dialog. Ignoring abandons the action that failed. `action` names what the user was doing, and
/// `details`, shown folded, the system's or the server's own words; either may be empty.
ErrorChoice dlgerror_ng(QWidget* parent, int number, const QString& message, const QString& action,
                        const QString& details = {});

} // namespace kolt
