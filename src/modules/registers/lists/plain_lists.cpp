/*
 * Builds the simpler code lists from one shared recipe. The function plainList makes a list whose
 * key is required, unique and not copied; the others call it and then change what differs, such as
 * the card, the columns or one of the messages. Currencies go furthest, with dated rates as rows
 * under the record and a check of their own. Clearing a key message after plainList is how a list
 * gives up that rule.
 */
#include "registers/lists/lists.h"

#include "app/pickers/branches.h"
#include "app/pickers/codes.h"
#include "app/pickers/partners.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/references.h"

namespace kolt {

// The key's caption from the table goes into both messages, so they name the field as the user
// sees it. The key is left out of copies because a copied one would at once be a duplicate. The
// list keeps the address of the table, which must therefore outlive it.
CodeList plainList(const Table& table, const QString& area, const AnyColumn& key, const QString& pickerCaption)
{
    const QString name = table.info(key).caption;
    return {
        .table = &table,
        .area = area,
        .pickerCaption = pickerCaption,
        .key = key,
        .emptyKey = QString("Údaj „%1“ musí být vyplněn!").arg(name),
        .duplicateKey = QString("Zápis se stejným údajem „%1“ již existuje!").arg(name),
        .notCopied = {key},
    };
}

namespace {

// The quantity is what the rates are quoted for, so zero and negative ones are refused.
void checkRates(CodeListEditor& editor)
{
    editor.refuseIf(editor.header[Kurzy::mnozstvi] <= 0, Kurzy::mnozstvi, "Množství musí být větší než nula!");
    std::set<Date> days;
    for (const Record& rates : editor.rows->records) {
        const Date day = rates[Kurzyr::datum];
        // An insert into the set reports false for a date already there, so the second of two rows
        // with the same day is refused. An empty date is caught first and never enters the set.
        editor.refuseIf(day.isEmpty() || !days.insert(day).second, Kurzyr::datum,
                        "Každý kurz musí mít své vlastní datum!");
    }
}

// clang-format off
Item currencyCard(CodeListEditor& editor)
{
    return Stack{
        Form{
            editor.keyField("Měna").upperCase(),
            field(Kurzy::nazev).width(40),
            field(Kurzy::mnozstvi).tooltip("Počet jednotek měny, pro který platí kurz."),
            Row{field(Kurzy::devizy), field(Kurzy::vnakup), field(Kurzy::vprodej)},
        },
        label("Kurzy podle data. Pro den, ke kterému tu žádný není, platí kurz uvedený nahoře.", TextStyle::Quiet),
    };
}

// The three rate fields take text, since one may hold several rates. The comma separates them and
// the dot marks decimals: "10,5.5" stands for the two rates 10 and 5.5.
Item euRatesCard(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Kód").upperCase(),
        lookup(field(Cissazeu::kod2), countries()),
        field(Cissazeu::nazev).width(40),
        field(Cissazeu::zakladni).width(20),
        field(Cissazeu::snizena).width(20),
        field(Cissazeu::zvysena).width(20),
        label("Více sazeb oddělte čárkou a desetinná místa tečkou: 10,5.5", TextStyle::Quiet),
    };
}

Item changeTypeCard(CodeListEditor& editor)
{
    // Makes a matrix line of two cells, the tick that offers the change type in a register and the
    // direction for it. The directions are stored as letters, with "PV" for both and an empty text
    // for none chosen.
    const auto withDirections = [](const Column<bool>& offered, const Column<QString>& directions) {
        return Items{field(offered), field("Směr", directions).options({{"", ""}, {"P", "příjem"}, {"V", "výdej"}, {"PV", "příjem i výdej"}})};
    };
    // Registers without a direction column get a line with the tick alone.
    return Form{
        editor.keyField("Typ změny"),
        field(Papzmeny::nazev),
        field("Pro stranu Má dáti (jinak pro stranu Dal)", Papzmeny::lmd),
        Group{"Nabízí se v evidencích", Matrix{
            withDirections(Papzmeny::ledz, Papzmeny::edzpv),
            withDirections(Papzmeny::lpok, Papzmeny::pokpv),
            withDirections(Papzmeny::lban, Papzmeny::banpv),
            withDirections(Papzmeny::lzap, Papzmeny::zappv),
            {field(Papzmeny::lzav)}, {field(Papzmeny::lpoh)}, {field(Papzmeny::lsamo)},
            {field(Papzmeny::lpri)}, {field(Papzmeny::lvyd)},
        }},
    };
}
// clang-format on

} // namespace

CodeList currencyList()
{
    CodeList list = plainList(Kurzy::table(), "CisEkon", Kurzy::mena, "Vyhledejte měnu:");
    list.check = checkRates;
    list.columns = {field(Kurzy::mena),   field(Kurzy::nazev),  field(Kurzy::mnozstvi),
                    field(Kurzy::devizy), field(Kurzy::vnakup), field(Kurzy::vprodej)};
    list.card = currencyCard;
    list.rows = &Kurzyr::table();
    // A quantity of 1 satisfies checkRates from the start.
    list.defaults = [](Record& currency) { currency.set(Kurzy::mnozstvi, 1); };
    // A new row gets the working date. Two rows added on the same day thus begin with equal dates,
    // and one has to be changed before checkRates lets them pass.
    list.rowDefaults = [](Editor& editor, Record& rates) { rates.set(Kurzyr::datum, editor.workingDate()); };
    list.hiddenTools = {Tool::copydok};
    return list;
}

// An activity can name a cost centre, which is looked up in the list of centres.
CodeList activityList()
{
    CodeList list = plainList(Cisakt::table(), "CisEkon", Cisakt::aktivita, "Vyhledejte aktivitu:");
    list.card = [](CodeListEditor& editor) {
        return Form{editor.keyField("Aktivita"), field(Cisakt::popisakt).width(40),
                    lookup(field(Cisakt::stred), centres())};
    };
    return list;
}

CodeList countryList()
{
    CodeList list = plainList(Ciszemi::table(), "CisZakl", Ciszemi::kod2, "Vyhledejte stát:");
    list.card = [](CodeListEditor& editor) {
        return Form{editor.keyField("Kód").upperCase(), field(Ciszemi::stat).width(40), field(Ciszemi::telefon),
                    field("Člen EU", Ciszemi::eu)};
    };
    return list;
}

// Only the message for an empty key is dropped; the one for duplicates stays, so two branches
// still cannot share a number.
CodeList branchList()
{
    CodeList list = plainList(Cispobo::table(), "CisZakl", Cispobo::pobocka);
    list.emptyKey.clear(); // 0 is the head office
    list.columns = {branchColumn(), field(Cispobo::nazev)};
    return list;
}

CodeList transportList()
{
    return plainList(Cisdopr::table(), "CisObch", Cisdopr::doprava);
}

CodeList partnerGroupList()
{
    return plainList(Cisgrup::table(), "CisObch", Cisgrup::grupa, "Vyhledejte grupu:");
}

CodeList labelList()
{
    return plainList(Cisstit::table(), "CisICO", Cisstit::nazev, "Vyhledejte štítek:");
}

CodeList reverseChargeList()
{
    return plainList(Cispdp::table(), "CisEkon", Cispdp::kod);
}

CodeList euRateList()
{
    // The other settings stay as plainList made them; only the card is replaced, for the hint on
    // how to write the rates.
    CodeList list = plainList(Cissazeu::table(), "CisEkon", Cissazeu::kod);
    list.card = euRatesCard;
    return list;
}

// The opposite of branchList: the code may repeat but not be empty. The column lmd is in the list
// because it tells apart two records with the same code.
CodeList changeTypeList()
{
    CodeList list = plainList(Papzmeny::table(), "CisEkon", Papzmeny::zmena);
    list.duplicateKey.clear(); // a code may have one record for each side
    list.columns = {field(Papzmeny::zmena), field(Papzmeny::nazev), field(Papzmeny::lmd)};
    list.card = changeTypeCard;
    return list;
}

// The key is given as the kod column of Cisinmj whichever table comes in, and plainList asks that
// table for its caption. A table passed here must therefore know a key column that matches it.
CodeList intrastatList(const Table& table)
{
    return plainList(table, "CisObch", Cisinmj::kod);
}

} // namespace kolt
