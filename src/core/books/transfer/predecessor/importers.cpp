#include "books/transfer/predecessor/importers.h"

#include "base/error.h"
#include "company/settings.h"

namespace kolt::predecessor {

namespace {

const std::vector<Product> pelmar{Product::Pelmar};
const std::vector<Product> lantra{Product::Lantra};
const std::vector<Product> both{Product::Pelmar, Product::Lantra};

constexpr Version first = 902;
constexpr Version current = 920;
constexpr Version last = 924;

QString productWord(Product product, bool capitals)
{
    switch (product) {
    case Product::Pelmar:
        return capitals ? "PELMAR" : "Pelmar";
    case Product::Lantra:
        return capitals ? "LANTRA" : "Lantra";
    case Product::Payroll:
        return "Mzd";
    }
    return {};
}

/// "9.24" of 924, "9.2" of 902.
QString versionText(Version version)
{
    return QString("%1.%2").arg(version / 100).arg(version % 100);
}

Importer currentImporter(Product product, Version version, int option)
{
    const QString label = productWord(product, true) + " " + versionText(version);
    return {.product = product,
            .version = version,
            .label = label,
            .dataVersion = QString::number(version),
            .versionRefusal = "Předložená data neodpovídají programu " + label + ".",
            .versionRefusalTitle = "Nelze provést načtení dat",
            .stockImport = "PELMAR/LANTRA",
            .option = option};
}

/// The closing words of the earlier versions, as each release of the predecessor named its stock import.
std::pair<ClosingWords, QString> earlierClosing(Product product, Version version)
{
    if (version == first)
        return {ClosingWords::None, {}};
    if (version <= 911)
        return {ClosingWords::Check, {}};
    if (product == Product::Lantra && version < 919)
        return {ClosingWords::Check, {}};
    if (version <= 913)
        return {ClosingWords::Check, {}};
    if (version <= 915)
        return {ClosingWords::CheckAndStock, "2007.1"};
    if (version <= 918)
        return {ClosingWords::CheckAndStock, "2006.2"};
    return {ClosingWords::CheckAndStock, "Pelmar/Lantra"};
}

Importer earlierImporter(Product product, Version version)
{
    const QString label = productWord(product, false) + " " + versionText(version);
    Importer importer{.product = product, .version = version, .label = label};
    if (version == 908) {
        importer.dataVersion = "98";
        importer.trimsDataVersion = true;
        importer.versionRefusal = "Uživatelská data nejsou v požadované verzi. Načtení nebude provedeno.";
        importer.versionRefusalTitle = "Načtení dat";
    } else if (version >= 911) {
        importer.dataVersion = QString::number(version);
        importer.versionRefusal = "Předložená data neodpovídají programu " + label + ".";
        importer.versionRefusalTitle = "Nelze provést načtení dat";
    }
    std::tie(importer.closing, importer.stockImport) = earlierClosing(product, version);
    return importer;
}

Importer stub(Product product, Version version)
{
    Importer importer = earlierImporter(product, version);
    importer.stub = true;
    importer.closing = ClosingWords::None;
    return importer;
}

std::vector<Importer> allImporters()
{
    std::vector<Importer> all;
    int option = 1;
    for (Version version = current; version <= last; ++version)
        for (const Product product : both)
            all.push_back(currentImporter(product, version, option++));
    for (const Version version : {902, 904, 905, 906, 907, 908})
        all.push_back(earlierImporter(Product::Pelmar, version));
    for (Version version = 911; version < current; ++version)
        for (const Product product : both)
            all.push_back(earlierImporter(product, version));
    for (const Version version : {906, 907, 908})
        all.push_back(stub(Product::Lantra, version));
    for (const Version version : {906, 907, 908, 911})
        all.push_back(stub(Product::Payroll, version));
    return all;
}

// The rules.

/// The setting's own kind of value, from a field that may keep it as another.
std::optional<Value> fitted(const Value& value, const SettingInfo& setting)
{
    const Type type = setting.shape.type;
    if (value.type() == Type::Text) {
        QString text = value.text();
        while (text.endsWith(' '))
            text.chop(1);
        if (type == Type::Text)
            return Value(text);
        return text.trimmed().isEmpty() ? Value::empty(type) : Value::parse(type, text.trimmed());
    }
    if (value.type() == type || (type == Type::Number && value.type() == Type::Integer))
        return value;
    if (type == Type::Integer && value.type() == Type::Number)
        return Value(value.number().toInt());
    if (type == Type::Date && value.type() == Type::DateTime)
        return Value(value.dateTime().date());
    return Value::parse(type, value.toPlain());
}

std::optional<Value> copied(const MappingSource& source, const QString& field)
{
    return source.config[field];
}

std::optional<Value> copiedFromSecond(const MappingSource& source, const QString& field)
{
    return (*source.second)[field];
}

Rule constant(Value value)
{
    return [value](const MappingSource&, const QString&) { return value; };
}

QString upperText(const MappingSource& source, const QString& field)
{
    return source.config.text(field).toUpper();
}

std::optional<Value> organisationType(const MappingSource& source, const QString& field)
{
    const QString code = upperText(source, field);
    return Value(code.startsWith("PR") || code.startsWith("RO") ? 2 : 1);
}

std::optional<Value> period(const MappingSource& source, const QString& field)
{
    return source.clean ? Value(QString("01")) : source.config[field];
}

/// The next year after a cleaning, as the year's closing would have it.
std::optional<Value> processedYear(const MappingSource& source, const QString& field)
{
    if (!source.clean)
        return source.config[field];
    const int year = source.config.text(field).trimmed().toInt();
    return Value(QString::number(year + 1).rightJustified(4));
}

std::optional<Value> language(const MappingSource& source, const QString& field)
{
    const QString code = upperText(source, field);
    return Value(code.startsWith('A') ? 2 : code.startsWith('N') ? 3 : 1);
}

/// Which depreciation is posted: annual or monthly by the predecessor's letter, else the tax one.
std::optional<Value> postedDepreciation(const MappingSource& source, const QString& field)
{
    const QString code = upperText(source, field);
    return Value(code.startsWith('R') ? 2 : code.startsWith('M') ? 3 : 1);
}

std::optional<Value> zeroGivesBasic(const MappingSource& source, const QString& field)
{
    const int layout = source.config.number(field).toInt();
    return Value(layout == 0 ? 2 : layout);
}

/// The number of a text set, where the text holds one; 1 for a blank, 0 for anything else.
std::optional<Value> textSet(const SourceRecord& record, const QString& field)
{
    const QString text = record.text(field).trimmed();
    if (text.isEmpty())
        return Value(1);
    bool isNumber = false;
    const int set = text.toInt(&isNumber);
    return Value(isNumber ? set : 0);
}

std::optional<Value> textSetOfConfig(const MappingSource& source, const QString& field)
{
    return textSet(source.config, field);
}

std::optional<Value> textSetOfSecond(const MappingSource& source, const QString& field)
{
    return textSet(*source.second, field);
}

SettingRule copy(std::vector<Product> products, QString setting, QString field)
{
    return {std::move(products), current, last, std::move(setting), std::move(field), copied};
}

SettingRule convert(std::vector<Product> products, QString setting, QString field, Rule rule)
{
    return {std::move(products), current, last, std::move(setting), std::move(field), std::move(rule)};
}

/// A rule that reads the first record of the second configuration table.
SettingRule fromSecond(QString setting, QString field, Rule rule)
{
    return {both, current, last, std::move(setting), std::move(field), std::move(rule), Origin::Second};
}

std::vector<SettingRule> identity()
{
    return {
        copy(both, "cVrkFirma", "Firma"),
        copy(both, "cVrkFirma2", "Kontakt"),
        copy(both, "cVrkIco", "Ico"),
        copy(both, "cVrkDic", "Platce"),
        copy(both, "cVrkObchRej", "ObchRej"),
        copy(pelmar, "lVrkFyzOsoba", "FyzOsoba"),
        copy(both, "lVrkIdentOs", "IdenOsob"),
        copy(both, "cVrkAdresa", "Ulice"),
        copy(both, "cVrkMisto", "Misto"),
        copy(both, "cVrkPsc", "Psc"),
        copy(both, "cVrkTelefon", "Telefon"),
        copy(both, "cVrkTelefax", "Telefax"),
        {both, first, last, "cVrkEmail", {}, constant(QString())},
        copy(both, "cVrkInternet", "Internet"),
        copy(both, "cVrkLogo", "Logobmp"),
        copy(both, "cVrkBanka", "Banka"),
        copy(both, "cVrkUcet", "Ucet"),
        copy(both, "cVrkIban", "FirIban"),
        copy(both, "cVrkBic", "FirBic"),
        convert(both, "nVrkZpusobOte", {}, constant(2)),
        convert(pelmar, "nVrkTypOrg", "TypOrg", organisationType),
    };
}

std::vector<SettingRule> periods()
{
    std::vector<SettingRule> rules{
        copy(both, "cVrkZakForUhr", "ZakForUhr"),
        copy(both, "cVrkZakKonSym", "ZakDruDod"),
        copy(both, "dVrkUzaverka", "Uzaverka"),
        convert(both, "cVrkRok", "Rok", processedYear),
    };
    for (const char* setting : {"cVrkObdobi", "cVrkObdBanka", "cVrkObdPoklad", "cVrkObdZapoc", "cVrkObdPoh",
                                "cVrkObdZav", "cVrkObdOstPoh", "cVrkObdOstZav", "cVrkObdSklPri", "cVrkObdSklVyd",
                                "cVrkObdSklPre", "cVrkObdVykon", "cVrkObdMaj", "cVrkObdMzdy"})
        rules.push_back(convert(both, setting, "Obdobi", period));
    return rules;
}

std::vector<SettingRule> posting()
{
    return {
        copy(both, "lVrkAutoBanka", "AutoBanka"),
        copy(both, "lVrkAutoPoklad", "AutoPoklad"),
        copy(pelmar, "lVrkAutoZapoc", "AutoBanka"),
        copy(lantra, "lVrkAutoZapoc", "AutoZapoc"),
        copy(both, "lVrkAutoMaj", "AutoZap"),
        copy(pelmar, "lVrkAutoPoh", "AutoPoh"),
        copy(pelmar, "lVrkAutoZav", "AutoZav"),
        copy(pelmar, "lVrkAutoOstPoh", "AutoOstPoh"),
        copy(pelmar, "lVrkAutoOstZav", "AutoOstZav"),
        copy(pelmar, "lVrkAutoSklPri", "AutoSkl"),
        copy(pelmar, "lVrkAutoSklVyd", "AutoSkl"),
        copy(pelmar, "lVrkAutoSklPre", "AutoSkl"),
        copy(pelmar, "lVrkAutoVykon", "AutoVykon"),
        copy(pelmar, "lVrkAutoMzdy", "AutoMzdy"),
        copy(pelmar, "lVrkAutoOdna", "AutoOdna"),
        convert(both, "lVrkAutoSchvaleno", {}, constant(true)),
        convert(pelmar, "nVrkMutace", "Mutace", language),
    };
}

std::vector<SettingRule> invoicing()
{
    // clang-format off
    return {
        copy(both, "lVrkOdpDleFak", "OdpDleFak"),
        copy(both, "lVrkOdpDleVyk", "OdpDleFak"),
        copy(both, "lVrkPlatceDph", "PlatceDph"),
        copy(both, "lVrkPrepoFak", "PrepoFak"),
        copy(both, "nVrkEuro", "KoefEuro"),
        copy(both, "lVrkEuroPrepo", "TiskEuro"),
        copy(both, "lVrkEuroPrepo_z", "TiskEuro"),
        copy(both, "nVrkSazDph1", "SazDph1"),
        copy(both, "nVrkSazDph2", "SazDph2"),
        copy(both, "nVrkSplatDnu", "splatdnu"),
        convert(pelmar, "nVrkTypOdpisu", "TypOdpisu", postedDepreciation),
    };
    // clang-format on
}

std::optional<Value> basesRounded(const MappingSource& source, const QString& field)
{
    return Value(source.config.number(field) > Decimal(1));
}

/// The rate that splits an advance: the first reduced one for a capital S alone, else the basic one.
std::optional<Value> advanceRate(const MappingSource& source, const QString& field)
{
    return Value(source.config.text(field).startsWith('S') ? 1 : 2);
}

std::optional<Value> stockValuation(const MappingSource& source, const QString& field)
{
    return Value(source.config.flag(field) ? 2 : 1);
}

/// Stock issued by the invoice itself keeps no batches.
std::optional<Value> batchesTracked(const MappingSource& source, const QString& field)
{
    return Value(!source.config.flag(field));
}

/// A flag of the predecessor as the program's choice: 1 for yes, 2 for no.
std::optional<Value> oneForYes(const MappingSource& source, const QString& field)
{
    return Value(source.config.flag(field) ? 1 : 2);
}

std::optional<Value> zeroGivesOne(const MappingSource& source, const QString& field)
{
    const int choice = source.config.number(field).toInt();
    return Value(choice == 0 ? 1 : choice);
}

std::vector<SettingRule> parameters()
{
    // clang-format off
    std::vector<SettingRule> rules{
        copy(both, "nVrkZaokrDph", "nZaokrDp"),
        convert(both, "lVrkZaokrZakl", "nZaokrDp", basesRounded),
        convert(both, "lVrkZaokrZahr", {}, constant(false)),
        convert(both, "nVrkDaNZalDPH", "TypDanZal", advanceRate),
        copy(both, "nVrkZalKoef", "koefzaloh"),
        copy(both, "lVrkZaokrRozdil", "ZaokRozdil"),
        copy(both, "nVrkZaznamPoc", "ZaznamPoc"),
        copy(both, "nVrkRabat", "Rabat"),
        convert(both, "nVrkPrumRab", {}, constant(1)),
        copy(both, "nVrkKatDny", "KatDny"),
        convert(both, "nVrkZpusobSkladu", "PrumCen", stockValuation),
        convert(both, "lVrkSledujSarzi", "OdpDleFak", batchesTracked),
        convert(both, "nVrkOdpisDleExp", {}, constant(1)),
        convert(both, "nVrkNulujUct", "NulujUct", oneForYes),
        convert(both, "nVrkPrihrDatum", "PrihrDatum", oneForYes),
        convert(both, "nVrkPrihrIco", "PrihrIco", zeroGivesOne),
        convert(both, "nVrkPrihrZak", "PrihrMont", zeroGivesOne),
        convert(both, "nVrkPrihrSkl", "PrihrMat", zeroGivesOne),
        convert(both, "nVrkPrihrPerz", "PrihrPerz", zeroGivesOne),
        copy(both, "nVrkZaokrFakVyd", "ZaokFaV"),
        copy(both, "nVrkZaokrZahVyd", "ZaokZaV"),
        copy(both, "nVrkZaokrPokVyd", "ZaokPoV"),
    };
    // clang-format on
    for (int row = 1; row <= 6; ++row) {
        const QString number = QString::number(row);
        rules.push_back(copy(both, "nVrkKatOd" + number, "KatOd" + number));
        rules.push_back(copy(both, "nVrkKatDo" + number, "KatDo" + number));
        rules.push_back(convert(both, "cVrkKatDe" + number, {}, constant(QString("DE") + number)));
    }
    return rules;
}

std::vector<SettingRule> prints()
{
    return {
        copy(both, "lVrkFaHlava", "Hlava"),
        copy(both, "lVrkFaTiskKdo", "TiskKdo"),
        convert(both, "nVrkTiskFakt", "TiskFakt", zeroGivesBasic),
        convert(both, "nVrkTypTextFak", "TypTextFak", textSetOfConfig),
        convert(both, "nVrkTypTextZal", "TypTextZal", textSetOfConfig),
        fromSecond("cVrkZemePuvodu", "ZemePuvodu", copiedFromSecond),
        fromSecond("cVrkZahBankUct", "BankUct", copiedFromSecond),
        fromSecond("nVrkTypTextZah", "TypTextFak", textSetOfSecond),
        fromSecond("nVrkTypTextZza", "TypTextZal", textSetOfSecond),
        copy(both, "lVrkUpoHlava", "Hlava"),
        copy(both, "lVrkTiskIvy", "TiskIvy"),
        copy(both, "lVrkHlava", "Hlava"),
        convert(both, "nVrkTiskDodl", "TiskDodl", zeroGivesBasic),
    };
}

std::vector<SettingRule> allRules()
{
    std::vector<SettingRule> rules;
    for (auto part : {identity(), periods(), posting(), invoicing(), parameters(), prints()})
        std::ranges::move(part, std::back_inserter(rules));
    return rules;
}

bool holdsFor(const SettingRule& rule, const Importer& importer)
{
    return std::ranges::find(rule.products, importer.product) != rule.products.end() && rule.from <= importer.version &&
           importer.version <= rule.to;
}

} // namespace

QString Importer::sourceCode() const
{
    return product == Product::Pelmar ? "PEL" : "LAN";
}

bool Importer::refusesNonProfit() const
{
    return product == Product::Pelmar && version >= 916;
}

std::optional<QString> Importer::versionFault(const SourceRecord& config) const
{
    if (dataVersion.isEmpty())
        return std::nullopt;
    const QString data = config["ver_data"].toPlain();
    if (config.table().has("ver_data", Type::Text) &&
        (trimsDataVersion ? data.trimmed() : data).startsWith(dataVersion))
        return std::nullopt;
    return versionRefusal;
}

const std::vector<Importer>& importers()
{
    static const std::vector<Importer> all = allImporters();
    return all;
}

const Importer* importerOfOption(int option)
{
    const auto found = std::ranges::find(importers(), option, &Importer::option);
    return option > 0 && found != importers().end() ? &*found : nullptr;
}

const Importer* findImporter(Product product, Version version)
{
    for (const Importer& importer : importers())
        if (importer.product == product && importer.version == version)
            return &importer;
    return nullptr;
}

const std::vector<SettingRule>& settingRules()
{
    static const std::vector<SettingRule> rules = allRules();
    return rules;
}

HandedOn mapSettings(const Importer& importer, const MappingSource& source, Settings& settings)
{
    for (const SettingRule& rule : settingRules()) {
        if (!holdsFor(rule, importer))
            continue;
        const SettingInfo* setting = findSetting(rule.setting);
        if (!setting)
            programmingError("a predecessor's setting rule names no setting");
        // Without the second table, or in a layout that lacks the field, the setting stays as it is.
        const SourceRecord* read = rule.origin == Origin::Second ? source.second : &source.config;
        if (!read || (!rule.field.isEmpty() && !read->table().has(rule.field)))
            continue;
        if (const auto value = rule.rule(source, rule.field))
            if (const auto held = fitted(*value, *setting))
                settings.setValue(*setting, *held);
    }
    return {.vatDateChoice = source.config.number("dphleas").toInt(), .vatFromBaseDifference = importer.version >= 917};
}

} // namespace kolt::predecessor
