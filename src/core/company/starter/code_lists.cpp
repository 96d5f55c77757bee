/*
 * Builds the starting rows of the code lists as records, with a function for each list. Some lists
 * are written as rows of text and go through recordsOf(), which reads each text by its column's
 * type; others, which need flags, an enum value or a counter, are set field by field, partly
 * through small helpers. The functions share no state and do not call each other, so their order
 * is free. The values in a row must stand in the order of the columns passed with it.
 */
#include "schema/code_lists.h"
#include "company/starter/records.h"
#include "schema/assets.h"
#include "schema/currencies.h"
#include "schema/references.h"

namespace kolt::starter {

namespace {

using Row = std::vector<const char*>;

/// One record for each row, whose values go to `columns` in their order, read as the columns' types.
Records recordsOf(const Columns& columns, std::initializer_list<Row> rows)
{
    Records records;
    for (const Row& row : rows) {
        // The table is taken from the first column, so `columns` must not be empty and must all
        // belong to that one table.
        Record& record = records.emplace_back(*columns.front().table());
        auto column = columns.begin();
        // Walks the columns along with the row: a shorter row leaves the last fields unset, and a
        // row must never have more values than there are columns.
        for (const char* text : row) {
            const Type type = record.table().info(*column).shape.type;
            // Each text must be readable as its column's type, since the parsed result is
            // unwrapped without a test.
            record.setValue(*column++, Value::parse(type, QString(text)).value());
        }
    }
    return records;
}

// Only the listed flags are set; the others stay as a new record has them, which is how a form
// with an empty list is made.
Record paymentForm(const QString& name, std::initializer_list<Column<bool>> flags)
{
    Record form = Record(Cisuhr::table()).set(Cisuhr::foruhr, name);
    for (const Column<bool>& flag : flags)
        form.set(flag, true);
    return form;
}

Record goodsGroup(const QString& code, const QString& name, GoodsType type)
{
    return Record(Ciszbo::table()).set(Ciszbo::skuzbo, code).set(Ciszbo::nazev, name).set(Ciszbo::matzbovyr, type);
}

Record currency(const QString& code, const QString& name)
{
    return Record(Kurzy::table()).set(Kurzy::mena, code).set(Kurzy::nazev, name).set(Kurzy::mnozstvi, 1);
}

} // namespace

Records priceGroups()
{
    Records records;
    // Seven groups with the codes "0" to "6"; 0 is the base price, and 3, for instance, is named
    // "Cenová skupina 3".
    for (int group = 0; group <= 6; ++group) {
        records.push_back(
            Record(Ciscsk::table())
                .set(Ciscsk::censkup, QString::number(group))
                .set(Ciscsk::nazev, group == 0 ? "Základní cena" : QString("Cenová skupina %1").arg(group))
                .set(Ciscsk::used, true));
    }
    return records;
}

Records paymentForms()
{
    return {
        paymentForm("Převodní příkaz", {Cisuhr::doprikazu}),
        paymentForm("Hotově", {Cisuhr::hotovost, Cisuhr::spla_vy, Cisuhr::eet}),
        paymentForm("Platební karta", {Cisuhr::spla_vy, Cisuhr::el_plat}),
        paymentForm("Dobírka", {}),
        paymentForm("Zápočet", {}),
    };
}

Records transportMethods()
{
    return recordsOf({Cisdopr::doprava}, {{"Osobní odběr"}, {"Vlastní doprava"}, {"Poštou"}, {"Přepravcem"}});
}

Records constantSymbols()
{
    // Row is spelled out for every element because auto can deduce a list only from elements of
    // one type. The symbols are written as texts with their leading zeros, as in 0008.
    const auto symbols = {
        Row{"", "Bez konstantního symbolu"}, Row{"0008", "Platby za zboží"},         Row{"0038", "Prostředky na mzdy"},
        Row{"0308", "Platby za služby"},     Row{"0558", "Ostatní finanční platby"},
    };
    return recordsOf({Cisks::konstsym, Cisks::nazev}, symbols);
}

Records units()
{
    Records records;
    for (const char* unit : {"ks", "bal", "hod", "den", "měs", "km", "m", "m2", "m3", "l", "kg", "t"})
        records.push_back(Record(Cismj::table()).set(Cismj::mer_jed, unit));
    return records;
}

Records goodsGroups()
{
    return {
        goodsGroup("ZBOZI", "Zboží", GoodsType::Goods),
        goodsGroup("SLUZBY", "Služby", GoodsType::Services),
    };
}

// The third value, doba, counts years in the straight-line and accelerated rows but months in the
// H and K rows: 5 for group 2, 18 for H18. The fourth tells the methods apart: 1 straight-line, 2
// accelerated, 4 or 5 by months. A straight-line row can be checked by its sum: group 2 gives 11 +
// 4 × 22,25 = 100 per cent over 5 years.
Records depreciationGroups()
{
    // clang-format off
    const auto groups = {
        // Straight-line: the rates of the first year, of the further years and of an improved price, in per cent.
        Row{"1", "Rovnoměrné odpisy, skupina 1 (3 roky)", "3", "1", "20", "40", "33,3"},
        Row{"2", "Rovnoměrné odpisy, skupina 2 (5 let)", "5", "1", "11", "22,25", "20"},
        Row{"3", "Rovnoměrné odpisy, skupina 3 (10 let)", "10", "1", "5,5", "10,5", "10"},
        Row{"4", "Rovnoměrné odpisy, skupina 4 (20 let)", "20", "1", "2,15", "5,15", "4,3"},
        Row{"5", "Rovnoměrné odpisy, skupina 5 (30 let)", "30", "1", "1,4", "3,4", "2,8"},
        Row{"6", "Rovnoměrné odpisy, skupina 6 (50 let)", "50", "1", "1,02", "2,02", "1,4"},
        // Accelerated: the coefficients of the same three.
        Row{"Z1", "Zrychlené odpisy, skupina 1 (3 roky)", "3", "2", "3", "4", "3"},
        Row{"Z2", "Zrychlené odpisy, skupina 2 (5 let)", "5", "2", "5", "6", "5"},
        Row{"Z3", "Zrychlené odpisy, skupina 3 (10 let)", "10", "2", "10", "11", "10"},
        Row{"Z4", "Zrychlené odpisy, skupina 4 (20 let)", "20", "2", "30", "31", "30"},
        Row{"Z5", "Zrychlené odpisy, skupina 5 (30 let)", "30", "2", "50", "51", "50"},
        Row{"Z6", "Zrychlené odpisy, skupina 6 (50 let)", "50", "2", "100", "101", "100"},
        // By months.
        Row{"H18", "Audiovizuální díla (18 měsíců)", "18", "4", "0", "0", "0"},
        Row{"H36", "Nehmotný majetek (36 měsíců)", "36", "4", "0", "0", "0"},
        Row{"H72", "Nehmotný majetek (72 měsíců)", "72", "4", "0", "0", "0"},
        Row{"K1", "Mimořádné odpisy skupina 1 (12 měsíců)", "12", "5", "100", "0", "0"},
        Row{"K2", "Mimořádné odpisy skupina 2 (24 měsíců)", "24", "5", "60", "40", "0"},
    };
    // clang-format on
    return recordsOf({Majsku::skupina, Majsku::nazev, Majsku::doba, Majsku::zpvypoctu, Majsku::sazba1, Majsku::sazba2,
                      Majsku::sazba_z},
                     groups);
}

// The class codes match accounts of the starting chart without the leading zero and the last three
// digits: 13 belongs to 013000 and 22 to 022000.
Records assetClasses()
{
    const auto classes = {
        Row{"13", "Software", "1"},
        Row{"14", "Ocenitelná práva", "1"},
        Row{"19", "Ostatní nehmotný majetek", "1"},
        Row{"21", "Stavby", "2"},
        Row{"22", "Hmotné movité věci a jejich soubory", "2"},
        Row{"25", "Pěstitelské celky trvalých porostů", "2"},
        Row{"31", "Pozemky", "3"},
        Row{"32", "Umělecká díla a sbírky", "3"},
    };
    Records records = recordsOf({Majtri::trida, Majtri::nazev, Majtri::typ}, classes);
    for (Record& record : records)
        record.set(Majtri::odpdr, "ODP");
    return records;
}

// A crown is worth one crown, so its rates are 1 for the quantity of 1 that currency() sets.
Records currencies()
{
    return {
        currency("CZK", "Česká republika").set(Kurzy::devizy, 1).set(Kurzy::vnakup, 1).set(Kurzy::vprodej, 1),
        currency("EUR", "Euro"), // Without a rate: a made-up one would get into the books unnoticed.
    };
}

Records euVatRates()
{
    // The neighbouring states, as of 2025.
    const auto rates = {
        Row{"AT", "AT", "Rakousko", "20", "10,13"},
        Row{"DE", "DE", "Německo", "19", "7"},
        Row{"PL", "PL", "Polsko", "23", "8,5"},
        Row{"SK", "SK", "Slovensko", "23", "19,5"},
    };
    // The comma in the last value separates two reduced rates: "10,13" for Austria means 10 and 13
    // per cent. In depreciationGroups() it is a decimal comma.
    return recordsOf({Cissazeu::kod, Cissazeu::kod2, Cissazeu::nazev, Cissazeu::zakladni, Cissazeu::snizena}, rates);
}

// The codes have gaps, going from 1 to 3 and from 5 to 11, so they cannot be derived from the
// position in the list.
Records reverseChargeCodes()
{
    const auto codes = {
        Row{"1", "Zlato"},
        Row{"3", "Dodání nemovité věci"},
        Row{"4", "Stavební nebo montážní práce"},
        Row{"5", "Zboží uvedené v příloze č. 5 zákona o DPH"},
        Row{"11", "Povolenky na emise skleníkových plynů"},
        Row{"12", "Obiloviny a technické plodiny"},
        Row{"13", "Kovy"},
        Row{"14", "Mobilní telefony"},
        Row{"15", "Integrované obvody"},
        Row{"16", "Přenosná zařízení pro automatizované zpracování dat"},
        Row{"17", "Videoherní konzole"},
    };
    return recordsOf({Cispdp::kod, Cispdp::nazev}, codes);
}

Records educationLevels()
{
    // The levels of the Czech classification of education, by their letters; a name is short enough for the
    // predecessor's field of a worker's education to hold it whole.
    const auto levels = {
        Row{"Bez vzdělání", "A"},
        Row{"Neúplné základní", "B"},
        Row{"Základní", "C"},
        Row{"Nižší střední", "D"},
        Row{"Nižší střední odborné", "E"},
        Row{"Střední s výučním listem", "H"},
        Row{"Střední bez maturity a vyučení", "J"},
        Row{"Střední všeobecné s maturitou", "K"},
        Row{"Střední s vyučením i maturitou", "L"},
        Row{"Střední odborné s maturitou", "M"},
        Row{"Vyšší odborné", "N"},
        Row{"Vyšší odborné v konzervatoři", "P"},
        Row{"Vysokoškolské bakalářské", "R"},
        Row{"Vysokoškolské magisterské", "T"},
        Row{"Vysokoškolské doktorské", "V"},
    };
    // Here the name comes before the code, unlike in the other lists with a code, and the rows
    // above follow that order.
    return recordsOf({Cisvzdel::nazev, Cisvzdel::kod_vzd}, levels);
}

} // namespace kolt::starter
