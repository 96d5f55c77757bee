#include "company/starter_data.h"

#include "company/company.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

void addPriceGroups(Database& db)
{
    for (int group = 0; group <= 6; ++group) {
        db.insert(Record(Ciscsk::table())
                      .set(Ciscsk::censkup, QString::number(group))
                      .set(Ciscsk::nazev, group == 0 ? "Základní cena" : QString("Cenová skupina %1").arg(group)));
    }
}

} // namespace

void addStarterData(Company& company)
{
    Transaction transaction(company.db);
    addPriceGroups(company.db);
    company.oFConfig.UlozKonfig();
    transaction.commit();
}

} // namespace kolt
