#include "registers/kinds/groups.h"

#include "company/company.h"
#include "company/keys/edition.h"

namespace kolt {

namespace {

enum Needs { Nothing = 0, Books = 1, Stock = 2 };

/// The trade edition has no books, and the records-only edition no stock.
struct DocumentGroup {
    QString code;
    QString name;
    int needs = Nothing;
};
using DocumentGroups = std::vector<DocumentGroup>;

QString generalDocumentsName(const Company& company)
{
    return company[lVrkDanEvid] ? "Nepeněžní operace" : "Všeobecné účetní doklady";
}

Options offered(const Company& company, const DocumentGroups& groups)
{
    const bool taxRecords = company[lVrkDanEvid];
    const int lacking =
        taxRecords ? (company[llParUctEvid] ? Stock : Nothing) : (company[llParKoltObchod] ? Books : Nothing);
    Options options;
    for (const auto& [code, name, needs] : groups)
        if (!(needs & lacking))
            options.push_back({code, code + "  " + name});
    return options;
}

} // namespace

Options kindGroups(const Company& company)
{
    const DocumentGroups groups{
        {"PP", "Příjem do pokladny"},
        {"PV", "Výdej z pokladny"},
        {"BP", "Příjem na bankovní účet", Books},
        {"BV", "Výdej z bankovního účtu", Books},
        {"ZP", "Zápočty přijaté", Books},
        {"ZV", "Zápočty vydané", Books},
        {"FP", "Přijaté faktury", Books},
        {"FV", "Vydané faktury"},
        {"OP", "Ostatní závazky", Books},
        {"OV", "Ostatní pohledávky"},
        {"X", generalDocumentsName(company), Books},
        {"D.", "DPH jiné operace", Books},
        {"DP", "Zálohy přijaté", Books},
        {"DV", "Zálohy vydané", Books},
        {"SP", "Příjem do skladu", Stock},
        {"SV", "Výdej ze skladu", Stock},
        {"SR", "Převod mezi sklady", Stock},
        {"JP", "Přijaté objednávky", Stock},
        {"JV", "Vydané objednávky", Stock},
        {"KA", "Zakázky", Books | Stock},
        {"SI", "Inventury skladových zásob", Stock},
        {"NP", "Přijaté nabídky", Stock},
        {"NV", "Vystavené nabídky", Stock},
        {"TP", "Přijaté poptávky", Stock},
        {"TV", "Vystavené poptávky", Stock},
        {"VR", "Evidence výrobních příkazů", Stock},
        {"KQ", "Kasa", Stock},
        {"IC", "Zákaznické číslo"},
    };
    return offered(company, groups);
}

Options seriesGroups(const Company& company)
{
    DocumentGroups groups{
        {"P.", "Pokladna"},
        {"B.", "Banka"},
        {"Z.", "Zápočty"},
        {"FP", "Přijaté faktury"},
        {"FV", "Vydané faktury"},
        {"OP", "Ostatní závazky"},
        {"OV", "Ostatní pohledávky"},
        {"X", generalDocumentsName(company), Books},
        {"D.", "DPH jiné operace", Books},
        {"DP", "Zálohy přijaté", Books},
        {"DV", "Zálohy vydané", Books},
        {"SP", "Příjem do skladu", Stock},
        {"SV", "Výdej ze skladu", Stock},
        {"SR", "Převod mezi sklady", Stock},
        {"JP", "Přijaté objednávky", Stock},
        {"JV", "Vydané objednávky", Stock},
        {"KA", "Zakázky", Books | Stock},
        {"SI", "Inventury skladových zásob", Stock},
        {"NP", "Nabídky přijaté", Stock},
        {"NV", "Nabídky vystavené", Stock},
        {"TP", "Poptávky přijaté", Stock},
        {"TV", "Poptávky vystavené", Stock},
        {"VR", "Evidence výroby", Stock},
        {"KQ", "Kasa", Stock},
        {"IC", "Zákaznická čísla"},
    };
    if (company[lVrkDanEvid])
        std::ranges::stable_partition(groups, [](const DocumentGroup& group) { return !(group.needs & Stock); });
    return offered(company, groups);
}

bool isAmong(const QString& group, const QStringList& groups)
{
    return groups.contains(group, Qt::CaseInsensitive);
}

bool needsSeries(const QString& group)
{
    return !paysDocuments(group);
}

bool jenastaveni(const QString& group)
{
    return paysDocuments(group) || isAmong(group, {"FV", "OV", "FP", "OP", "D.", "DV", "DP"});
}

bool paysDocuments(const QString& group)
{
    return isAmong(group, {"PP", "PV", "BP", "BV", "ZP", "ZV", "X"});
}

QString jeprijem(const QString& group)
{
    if (group == "X")
        return {};
    return isAmong(group, {"", "PP", "BP", "ZP", "FV", "OV", "SP", "JP", "DP"}) ? "P" : "V";
}

} // namespace kolt
