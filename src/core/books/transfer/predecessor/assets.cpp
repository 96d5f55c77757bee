/*
 * Defines how asset classes, depreciation groups, fixed assets and small assets are loaded from
 * the predecessor's files. Each function returns a Loader naming source, target and key, with
 * callbacks for what copying by name cannot give. Fixed assets need the most: convertAsset derives
 * the card's values, and addAssetLines then turns sums kept within the source record into separate
 * lines for depreciation and appreciation. The card's depreciation years are read from the groups,
 * so these have to be loaded before the assets.
 */
#include "books/transfer/predecessor/assets.h"

#include "books/assets/asset_card.h"
#include "books/assets/asset_checks.h"
#include "books/fields.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/periods.h"
#include "schema/assets.h"

namespace kolt::predecessor {

namespace {

// The source record has this many numbered sets of appreciation fields, and the loops below count
// from 1.
constexpr int appreciations = 3;

// Number 2 with "kcs" gives Zhod2_kcs, and with "dat" Zhod2_dat.
QString appreciationField(int number, const char* what)
{
    return QString("Zhod%1_%2").arg(number).arg(what);
}

Decimal appreciated(const SourceRecord& source)
{
    Decimal total;
    for (int number = 1; number <= appreciations; ++number)
        total += source.number(appreciationField(number, "kcs"));
    return total;
}

Date lastAppreciation(const SourceRecord& source)
{
    // Stays empty when no appreciation has a date, and yearsDepreciated then turns to the other
    // dates.
    Date last;
    for (int number = 1; number <= appreciations; ++number)
        last = std::max(last, source.date(appreciationField(number, "dat")));
    return last;
}

/// The years depreciated by the processed year: since the last appreciation, or since the asset was put into use
/// or acquired; a depreciated asset has had the whole period of its group.
int yearsDepreciated(const Run& run, const SourceRecord& source, const Record& asset)
{
    const int year = run.company[cVrkRok].trimmed().toInt();
    // With nothing left to depreciate, the dates no longer matter. A group that is not found gives
    // 0 years.
    if (asset[Maj1::zustatk] <= Decimal()) {
        const auto group = run.company.db.first(Majsku::skupina == source.text("Skupina"));
        return group ? (*group)[Majsku::doba] : 0;
    }
    // The first date that is filled in wins. With 2020 processed and a date in 2016 the result is
    // 4; a date after the processed year gives 0, not a negative count.
    Date since = asset[Maj1::zhod_dat];
    for (const char* field : {"DatUved", "DatPor"})
        if (since.isEmpty())
            since = source.date(field);
    return since.isEmpty() ? 0 : std::max(0, year - since.year());
}

void convertAsset(Run& run, const SourceRecord& source, Record& asset)
{
    const Decimal appreciation = appreciated(source);
    // The residual price is the acquisition price plus appreciation less depreciation: 100000 +
    // 20000 - 45000 = 75000. The accounting price is reckoned alike from its own fields.
    asset.set(Maj1::ucporizov, source.number("Poriz_uct"))
        .set(Maj1::zustatk, source.number("Porizov") + appreciation - source.number("Opravky"))
        .set(Maj1::uczustatk, source.number("Poriz_uct") + appreciation - source.number("UcOpravky"))
        .set(Maj1::zhod_dat, lastAppreciation(source))
        .set(Maj1::zhod_kcs, appreciation);
    // Comes last because it reads zustatk and zhod_dat, which are set just above.
    asset.set(Maj1::odpislet, yearsDepreciated(run, source, asset));
}

/// A line of the asset's that the predecessor keeps within the asset's record: what the two share by name.
Record assetLine(Run& run, const Table& lines, const SourceRecord& source, const Record& asset)
{
    Record line(lines);
    copyByName(source, line, {}, run.reasons);
    // The link is set after the copying, so the card must already have its id.
    return line.set(field::id_hlava, asset.id());
}

/// The depreciation so far as one line at the end of the year before the processed one, and each appreciation.
void addAssetLines(Run& run, const SourceRecord& source, Record& asset, int)
{
    // With 2020 processed, the line is dated 31 December 2019 in period 12/2019. It is written
    // even if the depreciation is zero.
    const int before = run.company[cVrkRok].trimmed().toInt() - 1;
    run.insert(assetLine(run, Maj1r::table(), source, asset)
                   .set(Maj1r::datum, Date(before, 12, 31))
                   .set(Maj1r::obdobi, QString("12/%1").arg(before, 4, 10, QChar('0')))
                   .set(Maj1r::doklad, QString("Převod"))
                   .set(Maj1r::odpis, source.number("Opravky"))
                   .set(Maj1r::uctodpis, source.number("UcOpravky")));
    for (int number = 1; number <= appreciations; ++number) {
        const Decimal amount = source.number(appreciationField(number, "kcs"));
        const Date day = source.date(appreciationField(number, "dat"));
        // An amount or a date alone is enough for a line; a set with neither was not used.
        if (amount.isZero() && day.isEmpty())
            continue;
        run.insert(assetLine(run, Maj1z::table(), source, asset)
                       .set(Maj1z::datum, day)
                       .set(Maj1z::doklad, QString("Převod"))
                       .set(Maj1z::kcs, amount));
    }
}

/// The method of a depreciation group by the first letter of its code; an extraordinary one is never given.
DepreciationMethod methodOfGroup(const QString& code)
{
    // The letter's case does not matter. A code that begins with another letter, or an empty one,
    // gives None.
    const QString first = code.left(1).toUpper();
    if (first == "L")
        return DepreciationMethod::StraightLine;
    if (first == "R")
        return DepreciationMethod::Accelerated;
    if (first == "N")
        return DepreciationMethod::Intangible;
    return DepreciationMethod::None;
}

} // namespace

Loader assetClasses()
{
    // The key is called Klic in the source and trida here, so it needs a rename to be copied.
    return {.source = "ZapTr",
            .target = &Majtri::table(),
            .emptied = {&Majtri::table()},
            .keptWithoutSource = true,
            .keyWord = "třída",
            .keyField = "Klic",
            .repeatedKey = "Tato třída majetku je již zavedena!",
            .renames = {{"trida", "Klic"}}};
}

Loader depreciationGroups()
{
    return {.source = "ZapSku",
            .target = &Majsku::table(),
            .emptied = {&Majsku::table()},
            .keptWithoutSource = true,
            .keyWord = "skupina",
            .keyField = "Klic",
            .repeatedKey = "Tato odpisová skupina je již zavedena!",
            .renames = {{"skupina", "Klic"}},
            .convert = [](Run&, const SourceRecord& source, Record& group) {
                // The source's code is all that the method is derived from.
                group.set(Majsku::zpvypoctu, methodOfGroup(source.text("Klic")));
            }};
}

Loader fixedAssets()
{
    // The line tables are listed for emptying before the cards that their rows point to.
    return {
        .source = "Zap1",
        .target = &Maj1::table(),
        .emptied = {&Maj1r::table(), &Maj1z::table(), &Maj1::table()},
        .keyWord = "inventární číslo",
        .keyField = "Invent",
        .repeatedKey = "Inventární číslo je v souboru vícekrát!",
        .convert = convertAsset,
        // The one depreciation line has the unshortened depreciation that it shares with the predecessor's record.
        .computed = {{Maj1::danzustcen, "DanZustCen",
                      "nevede daňovou zůstatkovou cenu v limitu; „Daň. zůst. cena“ je proto dopočtena jako na kartě "
                      "majetku: bez limitu ceny se rovná zůstatkové ceně",
                      [](const Record& asset, const SourceRecord& source) {
                          // The unshortened depreciation is read from the source, because the
                          // function needs it beside the card.
                          return limitedResidualPrice(asset, source.number("NezkrOdpis"));
                      }}},
        .complete = addAssetLines,
        .refusals = [](Run&, const Record& card) { return textsOf(refusedAssetLabel(card)); }};
}

Loader smallAssets()
{
    // The computed price needs nothing from the source record, just the card already filled from
    // it.
    return {.source = "Pps1",
            .target = &Dmaj1::table(),
            .emptied = {&Dmaj1::table()},
            .keyWord = "drobný majetek",
            .keyField = "Nazev",
            .computed = {{Dmaj1::porizov, "Porizov",
                          "nevede pořizovací cenu; „Pořizovací cena“ je proto dopočtena jako počet krát cena za "
                          "jednotku",
                          [](const Record& card, const SourceRecord&) { return smallAssetPrice(card); }}}};
}

} // namespace kolt::predecessor
