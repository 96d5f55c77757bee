#include "company/company_list.h"

#include "base/error.h"
#include "base/text.h"
#include "company/installation.h"
#include "platform/files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kolt {

namespace {

QString listFile(const Installation& installation)
{
    return installation.folder + "/companies.json";
}

void store(const Installation& installation, const std::vector<ListedCompany>& companies)
{
    QJsonArray entries;
    for (const ListedCompany& company : companies)
        entries << QJsonObject{{"folder", company.folder}, {"name", company.name}, {"ico", company.ico}};
    writeFile(listFile(installation), QJsonDocument(entries).toJson());
}

std::vector<ListedCompany> listedExcept(const Installation& installation, const QString& folder)
{
    std::vector<ListedCompany> companies = listedCompanies(installation);
    std::erase_if(companies, [&](const ListedCompany& company) { return company.folder == folder; });
    return companies;
}

} // namespace

std::vector<ListedCompany> listedCompanies(const Installation& installation)
{
    const QString file = listFile(installation);
    if (!QFile::exists(file))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(readFile(file));
    if (!document.isArray())
        throw Error(QString("Seznam firem %1 je poškozený. Vymažte jej a firmy znovu připojte.").arg(file));

    std::vector<ListedCompany> companies;
    for (const QJsonValue entry : document.array())
        companies.push_back({entry["folder"].toString(), entry["name"].toString(), entry["ico"].toString()});
    std::ranges::stable_sort(companies, [](const ListedCompany& left, const ListedCompany& right) {
        return compareCzech(left.name, right.name) < 0;
    });
    return companies;
}

void putOnList(const Installation& installation, const ListedCompany& company)
{
    if (std::ranges::count(listedCompanies(installation), company) > 0)
        return;
    std::vector<ListedCompany> companies = listedExcept(installation, company.folder);
    companies.push_back(company);
    store(installation, companies);
}

void takeOffList(const Installation& installation, const QString& folder)
{
    store(installation, listedExcept(installation, folder));
}

} // namespace kolt
