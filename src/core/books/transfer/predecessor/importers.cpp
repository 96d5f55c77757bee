#include "books/transfer/predecessor/importers.h"

#include "base/error.h"
#include "base/reading.h"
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
        return {ClosingWords::Numbering, {}};
    if (version <= 913 || (product == Product::Lantra && version < 919))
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

/// The versions that a rule holds for.
struct Span {
    Version from;
    Version to = last;
};

constexpr Span all{first};

constexpr Span since(Version version)
{
    return {version};
}

constexpr Span upTo(Version version)
{
    return {first, version};
}

constexpr Span only(Version version)
{
    return {version, version};
}

/// The setting's own kind of value, from a field or a rule that may give it as another: a number or a day kept as a
/// text is read as the data's readers read it, and a flag or a date kept as a number from its plain form. What is not
/// the number, the day or the flag that the setting keeps is refused in the readers' words, at the value's place.
std::optional<Value> fitted(const Value& value, const SettingInfo& setting, const ReadPlace& place)
{
    const Type type = setting.shape.type;
    const bool numeric = type == Type::Number || type == Type::Integer;
    if (!numeric && type != Type::Date) {
        if (const auto held = heldAs(value, type))
            return held;
        if (const auto parsed = Value::parse(type, value.toPlain()))
            return parsed;
        if (type == Type::Flag)
            refuseReadValue(place, notAFlag(value.toPlain()));
        return std::nullopt;
    }
    const Type read = numeric ? Type::Number : Type::Date;
    const Value given = value.type() == Type::Text ? *readAs(value.text(), read, place) : value;
    // Storing it fits a number to the setting's digits, a whole one to an integer too; one with more places than the
    // setting keeps would be rounded.
    if (numeric && (given.type() == Type::Number || given.type() == Type::Integer)) {
        refuseRounding(given, setting.shape, place);
        return given;
    }
    if (const auto held = heldAs(given, type))
        return held;
    if (const auto parsed = Value::parse(type, given.toPlain()))
        return parsed;
    // A value of another kind, as a day where a number is kept.
    (void)readAs(given.toPlain(), read, place);
    return std::nullopt;
}

/// A number wider than its setting keeps is refused by the setting, and named by its place as the other values.
void storeValue(Settings& settings, const SettingInfo& setting, const Value& value, const ReadPlace& place)
{
    try {
        settings.setValue(setting, value);
    } catch (const Refusal& refusal) {
        QString why = refusal.text();
        why[0] = why[0].toLower();
        refuseReadValue(place, why);
    }
}

/// A number that a conversion reads, refused as a value that the mapping leaves out is: named by its place alone.
Decimal numberOf(const SourceRecord& record, const QString& field)
{
    const Value value = record[field];
    if (value.type() == Type::Text)
        return readAs(value.text(), Type::Number, valuePlace(record, field))->number();
    return record.number(field);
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

/// The number with which a text begins, its leading blanks skipped; 0 where it begins with no digit.
int leadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    return trimmed.left(digits).toInt();
}

std::optional<Value> organisationType(const MappingSource& source, const QString& field)
{
    const QString code = upperText(source, field);
    return Value(code.startsWith("PR") || code.startsWith("RO") ? 2 : 1);
}

/// The earlier versions knew the non-profit organisation as a type of its own.
std::optional<Value> organisationTypeWithNonProfit(const MappingSource& source, const QString& field)
{
    if (upperText(source, field).startsWith("SD"))
        return Value(3);
    return organisationType(source, field);
}

std::optional<Value> period(const MappingSource& source, const QString& field)
{
    return source.clean ? Value(QString("01")) : source.config[field];
}

/// The company's year: the predecessor's as it is written, or the next one after a cleaning, as the year's closing
/// would have it. A year is read as a number; one left blank, with places or beyond the books' years is refused, and
/// the company keeps its own, as the run dates its documents and periods by it.
std::optional<Value> processedYear(const MappingSource& source, const QString& field)
{
    const ReadPlace place = valuePlace(source.config, field);
    if (source.config.isBlank(field))
        refuseReadValue(place, "rok není vyplněn.");
    const Decimal number = numberOf(source.config, field);
    const QString written = source.config[field].toPlain();
    const int year = number.toInt();
    if (Decimal(year) != number)
        (void)readCount(written, place);
    if (!isReadYear(year))
        refuseReadValue(place, beyondReadYears(written));
    if (!source.clean)
        return source.config[field];
    const QString next = QString::number(year + 1);
    if (!isReadYear(year + 1))
        refuseReadValue(place, "následující rok " + beyondReadYears(next));
    return Value(next.rightJustified(4));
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
    const int layout = numberOf(source.config, field).toInt();
    return Value(layout == 0 ? 2 : layout);
}

/// The number of a text set with which the text begins; 1 for a blank, 0 where it begins with no digit.
std::optional<Value> textSet(const SourceRecord& record, const QString& field)
{
    const QString text = record.text(field);
    return Value(text.trimmed().isEmpty() ? 1 : leadingNumber(text));
}

std::optional<Value> textSetOfConfig(const MappingSource& source, const QString& field)
{
    return textSet(source.config, field);
}

std::optional<Value> textSetOfSecond(const MappingSource& source, const QString& field)
{
    return textSet(*source.second, field);
}

std::optional<Value> basesRounded(const MappingSource& source, const QString& field)
{
    return Value(numberOf(source.config, field) > Decimal(1));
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
    const int choice = numberOf(source.config, field).toInt();
    return Value(choice == 0 ? 1 : choice);
}

SettingRule rule(const std::vector<Product>& products, Span versions, QString setting, QString field,
                 Rule conversion = copied)
{
    return {products, versions.from, versions.to, std::move(setting), std::move(field), std::move(conversion)};
}

/// A rule that reads the first record of the second configuration table.
SettingRule fromSecond(QString setting, QString field, Rule conversion)
{
    return {both, 904, last, std::move(setting), std::move(field), std::move(conversion), Origin::Second};
}

std::vector<SettingRule> identity()
{
    // clang-format off
    std::vector<SettingRule> rules{
        rule(both, all, "cVrkFirma", "Firma"),
        rule(both, all, "cVrkFirma2", "Kontakt"),
        rule(both, all, "cVrkIco", "Ico"),
        rule(both, all, "cVrkDic", "Platce"),
        rule(both, since(904), "cVrkObchRej", "ObchRej"),
        rule(pelmar, all, "lVrkFyzOsoba", "FyzOsoba"),
        rule(both, since(911), "lVrkIdentOs", "IdenOsob"),
        rule(both, since(911), "cVrkFuDanZast", "DicZastup"),
        rule(both, all, "cVrkAdresa", "Ulice"),
        rule(both, all, "cVrkMisto", "Misto"),
        rule(both, all, "cVrkPsc", "Psc"),
        rule(both, all, "cVrkTelefon", "Telefon"),
        rule(both, all, "cVrkTelefax", "Telefax"),
        rule(both, all, "cVrkEmail", {}, constant(QString())),
        rule(both, all, "cVrkInternet", "Internet"),
        rule(both, all, "cVrkLogo", "Logobmp"),
        rule(both, all, "cVrkBanka", "Banka"),
        rule(both, all, "cVrkUcet", "Ucet"),
        rule(both, since(911), "cVrkIban", "FirIban"),
        rule(both, since(911), "cVrkBic", "FirBic"),
        rule(both, since(916), "nVrkZpusobOte", {}, constant(2)),
        rule(pelmar, upTo(919), "nVrkTypOrg", "TypOrg", organisationTypeWithNonProfit),
        rule(pelmar, since(current), "nVrkTypOrg", "TypOrg", organisationType),
        rule(both, all, "cVrkZakForUhr", "ZakForUhr"),
        rule(both, all, "cVrkZakKonSym", "ZakDruDod"),
        rule(both, since(904), "dVrkUzaverka", "Uzaverka"),
    };
    // clang-format on
    // The first release kept the tax office in the configuration, each field named as the setting without its prefix.
    for (const char* setting :
         {"cVrkFuUlice",  "cVrkFuMisto",   "cVrkFuPsc",    "cVrkFuTelefon", "cVrkFuFax",    "cVrkFuSpravce",
          "cVrkFuObchJm", "cVrkFuDodatek", "cVrkFuZastup", "cVrkFuPostav",  "cVrkFuUcetni", "cVrkFuUceTel",
          "cVrkDphUstav", "cVrkDphVar",    "cVrkDphKon",   "cVrkDprUstav",  "cVrkDprVar",   "cVrkDprKon",
          "cVrkDsiUstav", "cVrkDsiVar",    "cVrkDsiKon",   "cVrkDneUstav",  "cVrkDneVar",   "cVrkDneKon"})
        rules.push_back(rule(pelmar, only(first), setting, QString(setting).mid(4)));
    return rules;
}

std::vector<SettingRule> periods()
{
    std::vector<SettingRule> rules{rule(both, all, "cVrkRok", "Rok", processedYear)};
    for (const char* setting : {"cVrkObdobi", "cVrkObdBanka", "cVrkObdPoklad", "cVrkObdZapoc", "cVrkObdPoh",
                                "cVrkObdZav", "cVrkObdOstPoh", "cVrkObdOstZav", "cVrkObdSklPri", "cVrkObdSklVyd",
                                "cVrkObdSklPre", "cVrkObdVykon", "cVrkObdMaj", "cVrkObdMzdy"}) {
        rules.push_back(rule(both, all, setting, "Obdobi", period));
        rules.back().cleanReadsNothing = true;
    }
    return rules;
}

std::vector<SettingRule> posting()
{
    // Lantra posted only its money and its assets on its own until 9.17, which added the cash book and set-offs.
    return {
        rule(both, all, "lVrkAutoBanka", "AutoBanka"),
        rule(pelmar, all, "lVrkAutoPoklad", "AutoPoklad"),
        rule(lantra, since(917), "lVrkAutoPoklad", "AutoPoklad"),
        rule(pelmar, all, "lVrkAutoZapoc", "AutoBanka"),
        rule(lantra, since(917), "lVrkAutoZapoc", "AutoZapoc"),
        rule(both, all, "lVrkAutoMaj", "AutoZap"),
        rule(pelmar, all, "lVrkAutoPoh", "AutoPoh"),
        rule(pelmar, all, "lVrkAutoZav", "AutoZav"),
        rule(pelmar, all, "lVrkAutoOstPoh", "AutoOstPoh"),
        rule(pelmar, all, "lVrkAutoOstZav", "AutoOstZav"),
        rule(pelmar, all, "lVrkAutoSklPri", "AutoSkl"),
        rule(pelmar, all, "lVrkAutoSklVyd", "AutoSkl"),
        rule(pelmar, all, "lVrkAutoSklPre", "AutoSkl"),
        rule(pelmar, all, "lVrkAutoVykon", "AutoVykon"),
        rule(pelmar, all, "lVrkAutoMzdy", "AutoMzdy"),
        rule(pelmar, since(911), "lVrkAutoOdna", "AutoOdna"),
        rule(both, all, "lVrkAutoSchvaleno", {}, constant(true)),
        rule(pelmar, all, "nVrkMutace", "Mutace", language),
    };
}

std::vector<SettingRule> invoicing()
{
    // clang-format off
    return {
        rule(both, all, "lVrkOdpDleFak", "OdpDleFak"),
        rule(both, all, "lVrkOdpDleVyk", "OdpDleFak"),
        rule(both, all, "lVrkPlatceDph", "PlatceDph"),
        rule(both, all, "lVrkPrepoFak", "PrepoFak"),
        rule(both, all, "lVrkUtajeni", "Utajeni"),
        rule(both, all, "lVrkZmenaSklPol", "ZmenaPol"),
        rule(both, all, "lVrkZmenaFakPol", "ZmenaFak"),
        rule(both, since(911), "nVrkEuro", "KoefEuro"),
        rule(both, since(911), "lVrkEuroPrepo", "TiskEuro"),
        rule(both, since(911), "lVrkEuroPrepo_z", "TiskEuro"),
        rule(both, all, "nVrkSazDph1", "SazDph1"),
        rule(both, all, "nVrkSazDph2", "SazDph2"),
        rule(both, since(912), "nVrkSplatDnu", "splatdnu"),
        rule(pelmar, all, "nVrkTypOdpisu", "TypOdpisu", postedDepreciation),
    };
    // clang-format on
}

/// Until 9.12 the VAT was rounded by a flag, which rounded the bases and, until 9.11, the converted amounts too.
std::vector<SettingRule> vatRounding()
{
    return {
        rule(both, upTo(911), "lVrkZaokrDph", "ZaokrDph"),
        rule(both, upTo(911), "lVrkZaokrZakl", "ZaokrDph"),
        rule(both, upTo(908), "lVrkZaokrZahr", "ZaokrDph"),
        rule(both, only(911), "lVrkZaokrZahr", "ZaokEuro"),
        rule(both, since(912), "nVrkZaokrDph", "nZaokrDp"),
        rule(both, since(912), "lVrkZaokrZakl", "nZaokrDp", basesRounded),
        rule(both, since(912), "lVrkZaokrZahr", {}, constant(false)),
    };
}

std::vector<SettingRule> parameters()
{
    // clang-format off
    std::vector<SettingRule> rules{
        rule(both, since(911), "nVrkDaNZalDPH", "TypDanZal", advanceRate),
        rule(both, since(911), "nVrkZalKoef", "koefzaloh"),
        rule(both, since(911), "lVrkZaokrRozdil", "ZaokRozdil"),
        rule(both, all, "nVrkZaznamPoc", "ZaznamPoc"),
        rule(both, all, "nVrkRabat", "Rabat"),
        rule(both, all, "nVrkPrumRab", {}, constant(1)),
        rule(both, all, "nVrkKatDny", "KatDny"),
        rule(both, all, "nVrkZpusobSkladu", "PrumCen", stockValuation),
        rule(both, only(first), "lVrkSledujSarzi", {}, constant(true)),
        rule(both, since(904), "lVrkSledujSarzi", "OdpDleFak", batchesTracked),
        rule(both, only(first), "lVrkOdpisDleExp", {}, constant(true)),
        rule(both, since(904), "nVrkOdpisDleExp", {}, constant(1)),
        rule(both, since(904), "nVrkNulujUct", "NulujUct", oneForYes),
        rule(both, since(904), "nVrkPrihrDatum", "PrihrDatum", oneForYes),
        rule(both, since(904), "nVrkPrihrIco", "PrihrIco", zeroGivesOne),
        rule(both, since(904), "nVrkPrihrZak", "PrihrMont", zeroGivesOne),
        rule(both, since(904), "nVrkPrihrSkl", "PrihrMat", zeroGivesOne),
        rule(both, since(904), "nVrkPrihrPerz", "PrihrPerz", zeroGivesOne),
        rule(both, since(907), "nVrkZaokrFakVyd", "ZaokFaV"),
        rule(both, since(907), "nVrkZaokrZahVyd", "ZaokZaV"),
        rule(both, since(907), "nVrkZaokrPokVyd", "ZaokPoV"),
    };
    // clang-format on
    for (int row = 1; row <= 6; ++row) {
        const QString number = QString::number(row);
        rules.push_back(rule(both, all, "nVrkKatOd" + number, "KatOd" + number));
        rules.push_back(rule(both, all, "nVrkKatDo" + number, "KatDo" + number));
        rules.push_back(rule(both, all, "cVrkKatDe" + number, {}, constant(QString("DE") + number)));
    }
    return rules;
}

std::vector<SettingRule> prints()
{
    // clang-format off
    std::vector<SettingRule> rules{
        rule(both, since(904), "lVrkTiskFvy", "TiskFvy"),
        rule(both, since(904), "lVrkFaHlava", "Hlava"),
        rule(both, since(904), "lVrkFaTiskKont", "TiskKont"),
        rule(both, since(904), "lVrkFaTiskPozn", "TiskPozn"),
        rule(both, since(904), "lVrkFaTiskKdo", "TiskKdo"),
        rule(both, since(904), "lVrkFaTiskNenu", "TiskNenu"),
        rule(both, since(904), "cVrkFaBankUct", "BankUct"),
        rule(both, since(904), "nVrkTiskFakt", "TiskFakt", zeroGivesBasic),
        rule(both, since(904), "nVrkTypTextFak", "TypTextFak", textSetOfConfig),
        rule(both, since(904), "nVrkTypTextZal", "TypTextZal", textSetOfConfig),
        fromSecond("cVrkZemePuvodu", "ZemePuvodu", copiedFromSecond),
        fromSecond("cVrkZahBankUct", "BankUct", copiedFromSecond),
        fromSecond("nVrkTypTextZah", "TypTextFak", textSetOfSecond),
        fromSecond("nVrkTypTextZza", "TypTextZal", textSetOfSecond),
        rule(both, since(904), "lVrkUpoHlava", "Hlava"),
        rule(both, all, "lVrkTiskIvy", "TiskIvy"),
        rule(both, all, "lVrkHlava", "Hlava"),
        rule(both, all, "lVrkTiskPozn", "TiskPozn"),
        rule(both, all, "lVrkTiskNenu", "TiskNenu"),
        rule(both, all, "lVrkTiskKdo", "TiskKdo"),
        rule(both, all, "cVrkBankUct", "BankUct"),
        rule(both, only(first), "nVrkTiskDodl", "TiskDodl"),
        rule(both, since(904), "nVrkTiskDodl", "TiskDodl", zeroGivesBasic),
    };
    // clang-format on
    // The delivery notes' first text set; the other four are the company's own.
    for (int line = 1; line <= 5; ++line) {
        const QString number = QString::number(line);
        if (line <= 3)
            rules.push_back(rule(both, since(904), "cVrkDLZah" + number + "_1", "DodZah" + number));
        rules.push_back(rule(both, since(904), "cVrkDLSpo" + number + "_1", "DodSpo" + number));
    }
    return rules;
}

std::vector<SettingRule> allRules()
{
    std::vector<SettingRule> rules;
    for (auto part : {identity(), periods(), posting(), invoicing(), vatRounding(), parameters(), prints()})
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

bool Importer::refusesNonProfit(const SourceRecord& config) const
{
    if (product != Product::Pelmar || version < 916)
        return false;
    const QString type = config.text("TypOrg").toUpper();
    // The versions before 9.20 refused every type that began with the code.
    return version < current ? type.startsWith("SD") : type == "SD";
}

void Importer::requireEssentials(const SourceRecord& config) const
{
    // Read without asking, a value that cannot be read refuses the configuration, naming its record and field.
    QStringList essentials{"Status"};
    if (!dataVersion.isEmpty())
        essentials << "ver_data";
    if (product == Product::Pelmar && version >= 916)
        essentials << "TypOrg";
    for (const QString& field : essentials)
        (void)config[field];
    // The choice of the VAT date is read as the mapping hands it on.
    if (version >= 917)
        (void)config.number("dphleas");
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

QString Importer::announcement() const
{
    return QString("Proběhne načtení dat %1 %2 ...").arg(product == Product::Payroll ? "z" : "ze", label);
}

QStringList Importer::closingMessages() const
{
    const QString ended = "Načítání dat bylo ukončeno. Nezapomeňte nyní provést ";
    const QString numbering = "nastavení správných číselných řad a čítačů pro jednotlivé druhy dokladů.";
    switch (closing) {
    case ClosingWords::None:
        return {};
    case ClosingWords::Numbering:
        return {ended + numbering};
    case ClosingWords::Check:
        return {ended + "kontrolu nastavení základní konfigurace a " + numbering};
    case ClosingWords::CheckAndStock:
        break;
    }
    return {ended + "kontrolu nastavení základní konfigurace a " + numbering,
            "Nezapomeňte nyní provést Import skladů " + stockImport + "."};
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
    // The VAT date of received invoices was the predecessor's choice from 9.17; before, it was their entry date.
    HandedOn handedOn{.vatDateChoice = importer.version >= 917 ? source.config.number("dphleas").toInt() : 0,
                      .vatFromBaseDifference = importer.version >= 917};
    // A value that cannot be read, or not as its setting keeps it, leaves the setting as the company has it, and is
    // told once for its field.
    const auto leaveOut = [&](const SourceRecord& read, const QString& reason) {
        const QString told = leftOutValue(read, reason, "Nastavení si ponechává svou dosavadní hodnotu.");
        if (!handedOn.leftOut.contains(told))
            handedOn.leftOut << told;
    };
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
        if (!rule.field.isEmpty() && !(source.clean && rule.cleanReadsNothing))
            if (const auto fault = unreadable(*read, rule.field)) {
                leaveOut(*read, *fault);
                continue;
            }
        const ReadPlace place = valuePlace(*read, rule.field);
        try {
            if (const auto value = rule.rule(source, rule.field))
                if (const auto held = fitted(*value, *setting, place)) {
                    // A longer text, or one with a control character, would be stored otherwise than it came.
                    if (held->type() == Type::Text)
                        readText(held->text(), setting->shape.width, place);
                    storeValue(settings, *setting, *held, place);
                }
        } catch (const Refusal& refusal) {
            leaveOut(*read, refusal.text());
        }
    }
    return handedOn;
}

ReadPlace valuePlace(const SourceRecord& record, const QString& field)
{
    const auto position = record.table().position(field);
    return {record.table().name(), position ? record.table().file().fields()[*position].name : field};
}

std::optional<QString> unreadable(const SourceRecord& record, const QString& field)
{
    const auto fault = record.fault(field);
    if (!fault)
        return std::nullopt;
    // A text's fault names its place already, a day's and a number's only what they hold.
    const ReadPlace place = valuePlace(record, field);
    return fault->startsWith(place.record + ", ") ? *fault : readValueRefusal(place, *fault);
}

QString leftOutValue(const SourceRecord& record, const QString& reason, const QString& kept)
{
    return QString("Konfigurace firmy, záznam %1: %2 %3").arg(record.number()).arg(reason, kept);
}

std::optional<SourceRecord> secondConfiguration(const Importer& importer, const SourceFolder& configFolder)
{
    // Settings and texts of documents, like the company's record of the configuration: what of it cannot be read is
    // left out value by value by the mapping.
    const SourceTable* second =
        importer.version >= 904 ? configFolder.table("B_CONFIG", ValueFaults::OfTheRecord) : nullptr;
    if (!second)
        return std::nullopt;
    // The table opens on its first record that is not marked as deleted.
    for (int number = 1; number <= second->recordCount(); ++number)
        if (auto record = second->record(number))
            return record;
    Values blank;
    for (const DbfField& field : second->file().fields())
        blank.push_back(Value::empty(field.type));
    return SourceRecord(*second, 0, std::move(blank));
}

} // namespace kolt::predecessor
