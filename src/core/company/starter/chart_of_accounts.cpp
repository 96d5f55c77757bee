/*
 * Builds the starting chart of accounts as records of the Uctosn table. A constant array holds the
 * number, name and tax effect of each account; chartOfAccounts() walks it once and derives two
 * flags for each record, one for correction accounts and one for costs and revenues that count for
 * tax. Nothing is stored here: the caller gets the records, and no state is kept between calls.
 * Because the flags rest on the leading digits, a new row gets them without further code, and a
 * wrong digit changes them.
 */
#include "company/starter/records.h"
#include "schema/ledger.h"

namespace kolt::starter {

namespace {

// Unscoped, so that a table row can say just NotDeductible. It matters only for numbers starting
// with 5 or 6; elsewhere chartOfAccounts() gives the same result with either value.
enum TaxEffect { Usual, NotDeductible };

// One row of the table, an aggregate without a constructor, so that the whole array can be a
// compile-time constant. The pointers refer to string literals, which live as long as the program.
struct Account {
    // Text, not a number: the leading zero of 012000 belongs to it, and the prefix tests below
    // read its characters. Each has six digits, the length of the account codes that
    // KOLT_POSTING_SETTINGS declares.
    const char* number;
    const char* name;
    // The default lets a row leave out the third value, so 501000 is Usual without saying so.
    TaxEffect tax = Usual;
};

// The records come out in this order, which rises by number, so a new account belongs at its place
// and must not repeat a number. The last three digits split an account: 343000 is followed by
// 343010, 343012 and 343021 for the separate VAT rates. The third value appears only on cost
// accounts.
constexpr Account accounts[] = {
    // Dlouhodobý majetek
    {"012000", "Nehmotné výsledky vývoje"},
    {"013000", "Software"},
    {"014000", "Ostatní ocenitelná práva"},
    {"015000", "Goodwill"},
    {"019000", "Ostatní dlouhodobý nehmotný majetek"},
    {"021000", "Stavby"},
    {"022000", "Hmotné movité věci a jejich soubory"},
    {"025000", "Pěstitelské celky trvalých porostů"},
    {"026000", "Dospělá zvířata a jejich skupiny"},
    {"029000", "Jiný dlouhodobý hmotný majetek"},
    {"031000", "Pozemky"},
    {"032000", "Umělecká díla a sbírky"},
    {"041000", "Pořízení dlouhodobého nehmotného majetku"},
    {"042000", "Pořízení dlouhodobého hmotného majetku"},
    {"051000", "Zálohy na dlouhodobý nehmotný majetek"},
    {"052000", "Zálohy na dlouhodobý hmotný majetek"},
    {"061000", "Podíly - ovládaná nebo ovládající osoba"},
    {"063000", "Ostatní dlouhodobé cenné papíry a podíly"},
    {"067000", "Ostatní zápůjčky a úvěry"},
    {"072000", "Oprávky k nehmotným výsledkům vývoje"},
    {"073000", "Oprávky k softwaru"},
    {"074000", "Oprávky k ocenitelným právům"},
    {"075000", "Oprávky ke goodwillu"},
    {"079000", "Oprávky k ostatnímu nehmotnému majetku"},
    {"081000", "Oprávky ke stavbám"},
    {"082000", "Oprávky k hmotným movitým věcem"},
    {"085000", "Oprávky k pěstitelským celkům"},
    {"086000", "Oprávky k dospělým zvířatům"},
    {"089000", "Oprávky k jinému hmotnému majetku"},
    {"091000", "Opravná položka k nehmotnému majetku"},
    {"092000", "Opravná položka k hmotnému majetku"},
    // Zásoby
    {"111000", "Pořízení materiálu"},
    {"112000", "Materiál na skladě"},
    {"119000", "Materiál na cestě"},
    {"121000", "Nedokončená výroba"},
    {"122000", "Polotovary vlastní výroby"},
    {"123000", "Výrobky"},
    {"124000", "Mladá a ostatní zvířata"},
    {"131000", "Pořízení zboží"},
    {"132000", "Zboží na skladě a v prodejnách"},
    {"139000", "Zboží na cestě"},
    {"191000", "Opravná položka k materiálu"},
    {"196000", "Opravná položka ke zboží"},
    // Krátkodobý finanční majetek a peněžní prostředky
    {"211000", "Pokladna"},
    {"211100", "Valutová pokladna"},
    {"213000", "Ceniny"},
    {"221000", "Bankovní účty"},
    {"231000", "Krátkodobé úvěry"},
    {"249000", "Ostatní krátkodobé finanční výpomoci"},
    {"251000", "Majetkové cenné papíry k obchodování"},
    {"261000", "Peníze na cestě"},
    // Zúčtovací vztahy
    {"311000", "Odběratelé"},
    {"314000", "Poskytnuté provozní zálohy"},
    {"315000", "Ostatní pohledávky"},
    {"321000", "Dodavatelé"},
    {"324000", "Přijaté provozní zálohy"},
    {"325000", "Ostatní závazky"},
    {"331000", "Zaměstnanci"},
    {"333000", "Ostatní závazky vůči zaměstnancům"},
    {"335000", "Pohledávky za zaměstnanci"},
    {"336000", "Sociální a zdravotní pojištění"},
    {"341000", "Daň z příjmů"},
    {"342000", "Ostatní přímé daně"},
    {"343000", "DPH - zúčtování s finančním úřadem"},
    {"343010", "DPH - 2. snížená sazba"},
    {"343012", "DPH - 1. snížená sazba"},
    {"343021", "DPH - základní sazba"},
    {"345000", "Ostatní daně a poplatky"},
    {"346000", "Dotace ze státního rozpočtu"},
    {"347000", "Ostatní dotace"},
    {"353000", "Pohledávky za upsaný základní kapitál"},
    {"355000", "Ostatní pohledávky za společníky"},
    {"364000", "Závazky ke společníkům z podílů na zisku"},
    {"365000", "Ostatní závazky ke společníkům"},
    {"366000", "Závazky ke společníkům ze závislé činn."},
    {"378000", "Jiné pohledávky"},
    {"379000", "Jiné závazky"},
    {"381000", "Náklady příštích období"},
    {"383000", "Výdaje příštích období"},
    {"384000", "Výnosy příštích období"},
    {"385000", "Příjmy příštích období"},
    {"388000", "Dohadné účty aktivní"},
    {"389000", "Dohadné účty pasivní"},
    {"391000", "Opravná položka k pohledávkám"},
    {"395000", "Vnitřní zúčtování"},
    // Kapitálové účty a dlouhodobé závazky
    {"411000", "Základní kapitál"},
    {"412000", "Ážio"},
    {"413000", "Ostatní kapitálové fondy"},
    {"419000", "Změny základního kapitálu"},
    {"421000", "Rezervní fond"},
    {"427000", "Ostatní fondy"},
    {"428000", "Nerozdělený zisk minulých let"},
    {"429000", "Neuhrazená ztráta minulých let"},
    {"431000", "Výsledek hospodaření ve schvalování"},
    {"451000", "Rezervy podle zvláštních předpisů"},
    {"453000", "Rezerva na daň z příjmů"},
    {"459000", "Ostatní rezervy"},
    {"461000", "Dlouhodobé úvěry"},
    {"475000", "Dlouhodobé přijaté zálohy"},
    {"479000", "Jiné dlouhodobé závazky"},
    {"481000", "Odložený daňový závazek a pohledávka"},
    {"491000", "Účet individuálního podnikatele"},
    // Náklady
    {"501000", "Spotřeba materiálu"},
    {"502000", "Spotřeba energie"},
    {"504000", "Prodané zboží"},
    {"511000", "Opravy a udržování"},
    {"512000", "Cestovné"},
    {"513000", "Náklady na reprezentaci", NotDeductible},
    {"518000", "Ostatní služby"},
    {"521000", "Mzdové náklady"},
    {"522000", "Příjmy společníků ze závislé činnosti"},
    {"523000", "Odměny členům orgánů"},
    {"524000", "Zákonné sociální a zdravotní pojištění"},
    {"527000", "Zákonné sociální náklady"},
    {"528000", "Ostatní sociální náklady", NotDeductible},
    {"531000", "Daň silniční"},
    {"532000", "Daň z nemovitých věcí"},
    {"538000", "Ostatní daně a poplatky"},
    {"541000", "Zůstatková cena prodaného majetku"},
    {"542000", "Prodaný materiál"},
    {"543000", "Dary", NotDeductible},
    {"544000", "Smluvní pokuty a úroky z prodlení"},
    {"545000", "Ostatní pokuty a penále", NotDeductible},
    {"546000", "Odpis pohledávky"},
    {"548000", "Ostatní provozní náklady"},
    {"549000", "Manka a škody", NotDeductible},
    {"551000", "Odpisy dlouhodobého majetku"},
    {"552000", "Tvorba a zúčtování zákonných rezerv"},
    {"554000", "Tvorba a zúčtování ostatních rezerv", NotDeductible},
    {"558000", "Tvorba a zúčt. zákonných oprav. položek"},
    {"559000", "Tvorba a zúčtování opravných položek", NotDeductible},
    {"562000", "Úroky"},
    {"563000", "Kurzové ztráty"},
    {"568000", "Ostatní finanční náklady"},
    {"581000", "Změna stavu nedokončené výroby"},
    {"582000", "Změna stavu polotovarů"},
    {"583000", "Změna stavu výrobků"},
    {"585000", "Aktivace materiálu a zboží"},
    {"588000", "Aktivace dlouhodobého hmotného majetku"},
    {"591000", "Daň z příjmů splatná", NotDeductible},
    {"592000", "Daň z příjmů odložená", NotDeductible},
    {"595000", "Dodatečné odvody daně z příjmů", NotDeductible},
    // Výnosy
    {"601000", "Tržby za vlastní výrobky"},
    {"602000", "Tržby z prodeje služeb"},
    {"604000", "Tržby za zboží"},
    {"641000", "Tržby z prodeje dlouhodobého majetku"},
    {"642000", "Tržby z prodeje materiálu"},
    {"644000", "Smluvní pokuty a úroky z prodlení"},
    {"646000", "Výnosy z odepsaných pohledávek"},
    {"648000", "Ostatní provozní výnosy"},
    {"662000", "Úroky"},
    {"663000", "Kurzové zisky"},
    {"668000", "Ostatní finanční výnosy"},
    // Závěrkové účty
    {"701000", "Počáteční účet rozvažný"},
    {"702000", "Konečný účet rozvažný"},
    {"710000", "Účet zisků a ztrát"},
};

// The first digit is the account class: 5 holds costs and 6 revenues, so 501000 and 602000 pass,
// while 211000 and the closing account 710000 do not.
bool isCostOrRevenue(const Account& account)
{
    return account.number[0] == '5' || account.number[0] == '6';
}

/// Accumulated depreciation and value adjustments, which the balance sheet sets against their assets.
bool isCorrection(const Account& account)
{
    // Two digits name a whole group: 07 and 08 take in accumulated depreciation, such as 082000,
    // and 09 and 19 value adjustments, such as 092000 or 196000. Group 39 is mixed, so it is
    // tested by three digits: 391000, the adjustment to receivables, matches, while 395000,
    // internal clearing, does not.
    return QStringList{"07", "08", "09", "19"}.contains(QString(account.number).left(2)) ||
           QString(account.number).startsWith("391");
}

} // namespace

// Makes a fresh set at each call, one record for each row of the table; the records belong to the
// caller.
Records chartOfAccounts()
{
    Records records;
    for (const Account& account : accounts) {
        // Three rows traced: 501000 gets korbru false and dodane true; 513000 is a cost too, but
        // NotDeductible makes its dodane false; 082000 gets korbru true, and dodane false because
        // its first digit is neither 5 nor 6.
        records.push_back(Record(Uctosn::table())
                              .set(Uctosn::ucet, account.number)
                              .set(Uctosn::nazev, account.name)
                              .set(Uctosn::korbru, isCorrection(account))
                              .set(Uctosn::dodane, isCostOrRevenue(account) && account.tax == Usual));
    }
    return records;
}

} // namespace kolt::starter
