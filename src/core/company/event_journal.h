#pragma once

#include <QString>

namespace kolt {

class Company;

class EventJournal {
public:
    explicit EventJournal(Company& company) : m_company(company) {}

    /// Writes an event into the table `zurnal`, within the caller's transaction if there is one.
    void udalost(const QString& text);
    /// Writes a diagnostic line into the program's log file.
    void logger(const QString& text);

private:
    Company& m_company;
};

} // namespace kolt
