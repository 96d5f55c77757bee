#include "schema/code_lists.h"
#include "company/starter/records.h"
#include "schema/currencies.h"
#include "schema/references.h"

namespace kolt::starter {

namespace {

using Row = std::vector<const char*>;

/// One record for each row, whose values go to `columns` in their order.
Records recordsOf(const Columns& columns, std::initializer_list<Row> rows)
{
    Records records;
    for (const Row& row : rows) {
        Record& record = records.emplace_back(*columns.front().table());
        auto column = columns.begin();
        for (const char* text : row)
            record.setValue(*column++, QString(text));
    }
    return records;
}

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
    return recordsOf({Cissazeu::kod, Cissazeu::kod2, Cissazeu::nazev, Cissazeu::zakladni, Cissazeu::snizena}, rates);
}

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

} // namespace kolt::starter
