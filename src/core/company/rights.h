#pragma once

#include "base/date.h"
#include "store/record.h"

#include <map>

namespace kolt {

class Database;

/// The levels that rules of several registers name.
namespace level {
constexpr int read = 10;
constexpr int edit = 40;
constexpr int editToday = 50;
constexpr int editThisMonth = 55;
constexpr int editAnyDate = 60;
constexpr int personalData = 85;
constexpr int all = 100;
} // namespace level

struct RightsArea {
    QString name;
    QString caption;
};

const std::vector<RightsArea>& rightsAreas();

/// What the logged-in user may do. The restrictions to cash registers, warehouses and kinds are the user's settings.
class Rights {
public:
    /// Nobody: no right at all.
    Rights() = default;
    Rights(Database& database, const Record& user);

    /// Whether the user may enter the area, or reaches the level in it.
    bool Muzu_tam(const QString& area, int atLeast = 1) const { return levelIn(area) >= atLeast; }
    int levelIn(const QString& area) const;
    bool isAdministrator() const { return m_administrator; }
    /// Whether in some area the user may edit only the records of the working day or month: the working date is then
    /// the measure of his limit.
    bool editsByAge() const;

private:
    bool m_administrator = false;
    int m_defaultLevel = 0;
    std::map<QString, int> m_levels;
};

/// Refuses a working date before today to a user whose rights go by the age of records: moving it back would lift
/// his own limit, which only a user with the right to edit records of any date may do.
void requireWorkingDate(const Rights& rights, Date date, Date today);

} // namespace kolt
