#pragma once

#include <QString>

#include <memory>

namespace kolt {

struct Mail;

/// The user's other programs. What cannot be opened throws Error.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens a file, a folder or a web address with the program that the system associates with it.
    virtual void sys_runexe(const QString& fileOrAddress) = 0;
    /// Opens a written spreadsheet in the spreadsheet application.
    void SpustExcel(const QString& file) { sys_runexe(file); }

    /// Whether a desktop mail client is installed.
    virtual bool sys_existmapi() = 0;
    /// Opens the message in the mail client, for the user to finish and send.
    virtual void sys_Sendmail_MAPI(const Mail& mail) = 0;
};

std::shared_ptr<Desktop> systemDesktop();

/// A typed web address made complete: slashes for backslashes, and "http://" where it names neither protocol.
QString webAddress(const QString& typed);

} // namespace kolt
