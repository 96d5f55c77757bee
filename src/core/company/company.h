#pragma once

#include "base/error.h"
#include "company/event_journal.h"
#include "company/installation.h"
#include "company/rights.h"
#include "store/database.h"

namespace kolt {

/// Record identifiers.
struct Identifiers {
    /// A new identifier for the table.
    Id Nove_ID(const Table& table) { return database.nextId(table); }
    /// Sets the table's counter, so that the next identifier is `last` + 1.
    void Nastav_ID(const Table& table, Id last) { database.setLastId(table, last); }

    Database& database;
};

/// Facts of the current run.
struct RunFacts {
    /// The working date: the date of new records and the measure of edit rights.
    Date dDatum;
};

/// An open company with its logged-in user: all that the books need, without any window.
class Company {
public:
    Company(Installation& installation, QString folder, const Location& location, Opening opening = Opening::Existing);

    /// Takes the rights and the settings of a user whose password has been checked.
    void logIn(const Record& user);
    const Record& user() const { return m_user; }
    /// The name of the logged-in user; empty before the login.
    QString cUzivatel() const;

    /// A setting of any scope: `company[lVrkPlatceDph]`.
    template <class T>
    const T operator[](const Setting<T>& key) const
    {
        return const_cast<Company&>(*this).settingsOf(key.info().scope)[key];
    }
    Settings& settingsOf(Scope scope);

    Date workingDate() const { return oMojeAplikace.dDatum; }
    /// Sets the working date, which the user's rights by age are measured by; refused before today where they limit
    /// him.
    void setWorkingDate(Date date);
    DateTime now() const { return installation.clock(); }
    /// Whether this is the payroll product, which has rights areas of its own.
    bool isPayroll() const;

    Installation& installation;
    /// The company's data folder.
    const QString sys_datapath1;
    Database db;
    /// Message boxes.
    Messages oMsg;
    /// The company's settings.
    Settings oFConfig;
    /// The settings of the logged-in user.
    Settings oUConfig;
    /// The rights of the logged-in user.
    Rights oUPrava;
    /// Record identifiers.
    Identifiers oUniq{db};
    /// The journal of events.
    EventJournal oZurnal{*this};
    /// Facts of the current run.
    RunFacts oMojeAplikace;

private:
    Record m_user;
};

} // namespace kolt
