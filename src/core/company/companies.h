#pragma once

#include "base/progress.h"
#include "company/company.h"
#include "company/company_list.h"

namespace kolt {

struct Login {
    QString name;
    QString password;
};

struct NewCompany {
    QString name;
    QString ico; ///< registration number
    bool vatPayer = true;
    bool taxRecords = false; ///< tax records instead of full books
    Login administrator;
    std::optional<DatabaseServer> server; ///< without one, the data lie in the folder
    QString folder;                       ///< empty for a new one inside the installation's
};

// A company that was created, opened or attached is on the installation's list. The password of its server is kept
// among the installation's secrets.

/// Creates a company with its starter data. A failure leaves nothing behind.
ListedCompany createCompany(Installation& installation, const NewCompany& wanted);

/// Opens the company of a folder, with nobody logged in yet. Asks for the server's password when it is not known,
/// and again while the server refuses it; null when the user gives up. A file that its company has left (refused
/// with StoreFault::Moved) opens with Opening::ReadOnly, for a look back at the state of the move.
std::unique_ptr<Company> openCompany(Installation& installation, const QString& folder,
                                     Opening opening = Opening::Existing);

/// Takes up the company of an existing folder, such as a restored backup.
ListedCompany attachCompany(Installation& installation, const QString& folder);
/// Takes up a company that another workstation has put on a server.
ListedCompany attachCompany(Installation& installation, const DatabaseServer& server);

/// Copies a company that nobody has open to a server and checks every table. From then on its folder leads to the
/// server, and the old file stays there under a name that says when it was moved, so that nothing takes it for the
/// company again. After a failure the company is where it was.
void moveToServer(Installation& installation, const QString& folder, const Login& administrator,
                  const DatabaseServer& server, const Progress& progress = {});

/// The address, port and user of the server that this installation last created, attached or moved a company to,
/// for the next one; without a password.
DatabaseServer lastServer(const Installation& installation);

} // namespace kolt
