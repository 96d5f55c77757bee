#include "books/transfer/predecessor/tax_office.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"

namespace kolt::predecessor {

namespace {

/// How the closing list names the table's records, and what it tells after them where none reads.
const QString taxOfficeRegister = "Konfigurace finančního úřadu";
const QString noneRead = "žádný záznam nelze přečíst; nastavení finančního úřadu nebylo převzato, firma si ponechává "
                         "své.";

/// A setting taken from a field of the table.
struct TaxOfficeField {
    const char* field;
    const char* setting;
    /// Older tables lack the field; the setting is then emptied rather than kept.
    bool emptiedWhereMissing = false;
};

// clang-format off
const TaxOfficeField taxOfficeFields[] = {
    {"FuUlice", "cVrkFuUlice"}, {"FuMisto", "cVrkFuMisto"}, {"FuPsc", "cVrkFuPsc"}, {"FuTelefon", "cVrkFuTelefon"},
    {"FuFax", "cVrkFuFax"}, {"FuSpravce", "cVrkFuSpravce"},
    {"FuPoJm1", "cVrkFuPoJm1"}, {"FuPoJm2", "cVrkFuPoJm2"}, {"FuPoJm3", "cVrkFuPoJm3"},
    {"FuFoPrij", "cVrkFuFoPrij"}, {"FuFoJm", "cVrkFuFoJm"}, {"FuFoTitul", "cVrkFuFoTitul"},
    {"FuZastPrij", "cVrkFuZastPrij"}, {"FuZastJm", "cVrkFuZastJm"}, {"FuPoFoAdr", "cVrkFuPoFoAdr"},
    {"FuPostav", "cVrkFuPostav"}, {"FuUcetni", "cVrkFuUcetni"}, {"FuUceTel", "cVrkFuUceTel"},
    {"SuHlCin1", "cVrkSuHlCin1"}, {"SuOkec1", "cVrkSuOkec1"}, {"SuHlCin2", "cVrkSuHlCin2"}, {"SuOkec2", "cVrkSuOkec2"},
    {"DphUstav", "cVrkDphUstav"}, {"DphVar", "cVrkDphVar"}, {"DphKon", "cVrkDphKon"}, {"dphiban", "cVrkDphIBAN"},
    {"DprUstav", "cVrkDprUstav"}, {"DprVar", "cVrkDprVar"}, {"DprKon", "cVrkDprKon"}, {"dpriban", "cVrkDprIBAN"},
    {"DsiUstav", "cVrkDsiUstav"}, {"DsiVar", "cVrkDsiVar"}, {"DsiKon", "cVrkDsiKon"}, {"dsiiban", "cVrkDsiIBAN"},
    {"DneUstav", "cVrkDneUstav"}, {"DneVar", "cVrkDneVar"}, {"DneKon", "cVrkDneKon"}, {"dneiban", "cVrkDneIBAN"},
    {"pofax", "cVrkTelefax"}, {"poobec", "cVrkMisto"}, {"pookres", "cVrkOkres"}, {"popsc", "cVrkPsc"},
    {"postat", "cVrkStat"}, {"potel", "cVrkTelefon"},
    {"FuCislo", "cVrkFuCisloFu", true}, {"poulice", "cVrkFuOsUlice", true}, {"pocislo", "cVrkFuOsCis_Pop", true},
    {"poEmail", "cVrkFuOsEmail", true}, {"FuZastKod", "cVrkFuZastKod", true}, {"FuZastNaz", "cVrkFuZastNaz", true},
    {"FuZastICO", "cVrkFuZastIC", true}, {"FuZastNar", "dVrkFuZastNar", true}, {"FuZastEvc", "cVrkFuZastEvCis", true},
};
// clang-format on

/// A setting with the value that a record gives it.
using SettingValues = std::vector<std::pair<const SettingInfo*, Value>>;

/// The settings that the record gives; a key whose field an older table lacks is emptied where it is not kept.
SettingValues settingsOf(const SourceTable& table, const SourceRecord& record)
{
    SettingValues values;
    for (const TaxOfficeField& each : taxOfficeFields) {
        const SettingInfo& setting = *findSetting(each.setting);
        const Type type = setting.shape.type;
        if (table.has(each.field, type == Type::Date ? Type::Date : Type::Text))
            values.emplace_back(&setting, type == Type::Date ? Value(record.date(each.field))
                                                             : Value(record.textFor(each.field, setting.shape.width)));
        else if (each.emptiedWhereMissing)
            values.emplace_back(&setting, Value::empty(type));
    }
    return values;
}

} // namespace

void loadTaxOffice(Run& run)
{
    const SourceTable* taxOffice = run.folder.table("Furad");
    if (!taxOffice)
        return;
    // The last record that reads gives the settings; one that does not is left out and named.
    std::optional<SettingValues> taken;
    bool anyRecord = false;
    taxOffice->forEach([&](const SourceRecord& record) {
        anyRecord = true;
        SettingValues values;
        if (readsForSettings(run, record, taxOfficeRegister, [&] { values = settingsOf(*taxOffice, record); }))
            taken = std::move(values);
    });
    if (taken)
        for (const auto& [setting, value] : *taken)
            run.company.oFConfig.setValue(*setting, value);
    else if (anyRecord)
        run.settingsLeftOut.push_back({taxOfficeRegister, {}, noneRead});
}

} // namespace kolt::predecessor
