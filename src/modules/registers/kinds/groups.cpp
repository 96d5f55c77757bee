/*
 * Decides which document groups an edition offers and answers what a group code implies. One
 * shared table feeds both the list for kinds and the list for number series; each puts its own
 * money groups first and passes the result through offered, which drops what the edition lacks.
 * The remaining functions are plain tests on the group code and keep no state, so a new group has
 * to be added both to the table and to each test that should recognise it.
 */
#include "registers/kinds/groups.h"

#include "company/company.h"
#include "company/keys/edition.h"

namespace kolt {

namespace {

// Bit flags, so that a group can need both: "KA" holds Books | Stock, which is 3.
enum Needs { Nothing = 0, Books = 1, Stock = 2 };

/// The trade edition has no books, and the records-only edition no stock.
struct DocumentGroup {
    QString code;
    QString name;
    int needs = Nothing;
    // An entry without a fourth value uses its name for the series as well.
    QString seriesName = name;
};
using DocumentGroups = std::vector<DocumentGroup>;

/// The groups of kinds and series alike, after those of money documents.
DocumentGroups commonGroups(const Company& company)
{
    return {
        {"FP", "Přijaté faktury", Books},
        {"FV", "Vydané faktury"},
        {"OP", "Ostatní závazky", Books},
        {"OV", "Ostatní pohledávky"},
        {"X", company[lVrkDanEvid] ? "Nepeněžní operace" : "Všeobecné účetní doklady", Books},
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
        {"NP", "Přijaté nabídky", Stock, "Nabídky přijaté"},
        {"NV", "Vystavené nabídky", Stock, "Nabídky vystavené"},
        {"TP", "Přijaté poptávky", Stock, "Poptávky přijaté"},
        {"TV", "Vystavené poptávky", Stock, "Poptávky vystavené"},
        {"VR", "Evidence výrobních příkazů", Stock, "Evidence výroby"},
        {"KQ", "Kasa", Stock},
        {"IC", "Zákaznické číslo", Nothing, "Zákaznická čísla"},
    };
}

Options offered(const Company& company, const DocumentGroups& groups)
{
    const bool taxRecords = company[lVrkDanEvid];
    // At most one part is lacking. The flag for the missing stock counts only with tax records,
    // the one for the missing books only without them.
    const int lacking =
        taxRecords ? (company[llParUctEvid] ? Stock : Nothing) : (company[llParKoltObchod] ? Books : Nothing);
    Options options;
    for (const DocumentGroup& group : groups)
        if (!(group.needs & lacking))
            options.push_back({group.code, group.code + "  " + group.name});
    return options;
}

} // namespace

Options kindGroups(const Company& company)
{
    DocumentGroups groups{
        {"PP", "Příjem do pokladny"},
        {"PV", "Výdej z pokladny"},
        {"BP", "Příjem na bankovní účet", Books},
        {"BV", "Výdej z bankovního účtu", Books},
        {"ZP", "Zápočty přijaté", Books},
        {"ZV", "Zápočty vydané", Books},
    };
    std::ranges::copy(commonGroups(company), std::back_inserter(groups));
    return offered(company, groups);
}

Options seriesGroups(const Company& company)
{
    DocumentGroups groups{{"P.", "Pokladna"}, {"B.", "Banka"}, {"Z.", "Zápočty"}};
    // The trade edition has series for payables, though no kinds.
    for (const DocumentGroup& group : commonGroups(company))
        groups.push_back({group.code, group.seriesName, isAmong(group.code, {"FP", "OP"}) ? Nothing : group.needs});
    // Moves the groups that need stock to the end and keeps the order within both parts, so "IC"
    // comes before "SP". It has to run before offered, whose options no longer carry the needs.
    if (company[lVrkDanEvid])
        std::ranges::stable_partition(groups, [](const DocumentGroup& group) { return !(group.needs & Stock); });
    return offered(company, groups);
}

bool isAmong(const QString& group, const QStringList& groups)
{
    // Compares whole codes regardless of case; a "." is an ordinary character here.
    return groups.contains(group, Qt::CaseInsensitive);
}

bool needsSeries(const QString& group)
{
    // "X" counts among the paying groups, so it needs no series either.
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

MoneyDirection jeprijem(const QString& group)
{
    if (group == "X")
        return MoneyDirection::None;
    // An empty group counts as income, and a code not listed here, such as "KA", comes out as an
    // expense.
    const bool receipt = isAmong(group, {"", "PP", "BP", "ZP", "FV", "OV", "SP", "JP", "DP"});
    return receipt ? MoneyDirection::In : MoneyDirection::Out;
}

} // namespace kolt
