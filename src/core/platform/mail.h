#pragma once

#include <QDateTime>
#include <QStringList>

#include <vector>

namespace kolt {

struct Attachment {
    /// Reads the file; throws Error when it cannot.
    static Attachment fromFile(const QString& path);

    QString name;
    QByteArray bytes;
};

/// An e-mail message. Addresses are bare: "jan@firma.cz".
struct Mail {
    QString from;
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString text;
    QString html; ///< when filled, it is shown in place of `text`
    std::vector<Attachment> attachments;
};

/// The addresses of a typed list, which commas or semicolons separate.
QStringList mailAddresses(const QString& list);

/// The message as it travels: its blind copies are not named in it. Throws Error for a malformed address.
QByteArray mimeToSend(const Mail& mail, const QDateTime& now);
/// The message as a file that a mail client opens for the user to finish and send.
QByteArray mimeDraft(const Mail& mail);

} // namespace kolt
