#include "books/transfer/predecessor/tax_office.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"

namespace kolt::predecessor {

namespace {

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

} // namespace

void loadTaxOffice(Run& run)
{
    const SourceTable* taxOffice = run.folder.table("Furad");
    if (!taxOffice)
        return;
    Settings& settings = run.company.oFConfig;
    taxOffice->forEach([&](const SourceRecord& record) {
        for (const TaxOfficeField& each : taxOfficeFields) {
            const SettingInfo& setting = *findSetting(each.setting);
            const Type type = setting.shape.type;
            if (taxOffice->has(each.field, type == Type::Date ? Type::Date : Type::Text))
                settings.setValue(setting, type == Type::Date ? Value(record.date(each.field))
                                                              : Value(record.textFor(each.field, setting.shape.width)));
            else if (each.emptiedWhereMissing)
                settings.setValue(setting, Value::empty(type));
        }
    });
}

} // namespace kolt::predecessor
