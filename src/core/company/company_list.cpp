/*
 * Keeps the known companies in one JSON array, which each change reads whole, alters in memory and
 * writes back whole. The folder, compared as exact text, is the key of an entry. Reading comes
 * before writing, so a damaged list throws before store() could replace it.
 */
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
    for (const ListedCompany& company : companies) {
        QJsonObject entry{{"folder", company.folder}, {"name", company.name}, {"ico", company.ico}};
        // An unknown edition is left out instead of written as false, so that it reads back as
        // unknown.
        if (company.taxRecords)
            entry["taxRecords"] = *company.taxRecords;
        entries << entry;
    }
    writeFile(listFile(installation), QJsonDocument(entries).toJson());
}

// A folder that is not listed leaves the list as it was.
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
    // No file yet means an empty list, not an error.
    if (!QFile::exists(file))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(readFile(file));
    if (!document.isArray())
        throw Error(QString("Seznam firem %1 je poškozený. Vymažte jej a firmy znovu připojte.").arg(file));

    std::vector<ListedCompany> companies;
    // The list keeps its order: a company renamed by a take-over stays where it was.
    for (const QJsonValue entry : document.array()) {
        ListedCompany company{entry["folder"].toString(), entry["name"].toString(), entry["ico"].toString()};
        // A missing or non-boolean value leaves the optional empty.
        if (entry["taxRecords"].isBool())
            company.taxRecords = entry["taxRecords"].toBool();
        companies.push_back(std::move(company));
    }
    return companies;
}

void putOnList(const Installation& installation, const ListedCompany& company)
{
    std::vector<ListedCompany> companies = listedCompanies(installation);
    // An entry equal in every field needs no write, so the file stays untouched.
    if (std::ranges::count(companies, company) > 0)
        return;
    // Only the folder is matched here: with A, B, C listed, a renamed B overwrites the second
    // entry, while an unknown D goes to the end.
    const auto held = std::ranges::find(companies, company.folder, &ListedCompany::folder);
    if (held == companies.end())
        companies.push_back(company);
    else
        *held = company;
    store(installation, companies);
}

void takeOffList(const Installation& installation, const QString& folder)
{
    store(installation, listedExcept(installation, folder));
}

} // namespace kolt
