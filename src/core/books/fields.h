#pragma once

#include "store/record.h"

namespace kolt {

enum class TypKarty;

/// Fields that mean the same in every register that has them.
/// A struct, because a namespace could not share its name with the field() of the windows.
struct field {
    // clang-format off
    // Identity
    static constexpr Column<Id>      id_hlava{"id_hlava"};     ///< the header of a row
    static constexpr Column<QString> doklad{"doklad"};         ///< document number
    static constexpr Column<QString> druh{"druh"};             ///< document kind
    static constexpr Column<QString> variabil{"variabil"};     ///< variable symbol
    static constexpr Column<QString> pv{"pv"};                 ///< direction: "P" in, "V" out
    static constexpr Column<QString> uct{"uct"};               ///< own bank account or cash register
    static constexpr Column<Date>    datum{"datum"};           ///< date of entry
    static constexpr Column<Date>    uskut{"uskut"};           ///< date of the taxable supply
    static constexpr Column<Date>    splatnost{"splatnost"};   ///< due date
    static constexpr Column<Date>    dosla{"dosla"};           ///< date of arrival of a received document
    static constexpr Column<bool>    stara{"stara"};           ///< of a closed period
    static constexpr Column<bool>    archiv{"archiv"};         ///< of the archive

    // Amounts
    static constexpr Column<Decimal> kcs{"kcs"};               ///< amount in the accounting currency
    static constexpr Column<Decimal> castka{"castka"};         ///< amount in the document's currency
    static constexpr Column<QString> mena{"mena"};             ///< currency
    static constexpr Column<Decimal> kurz{"kurz"};             ///< exchange rate
    static constexpr Column<QString> ex{"ex"};                 ///< VAT document type
    static constexpr Column<QString> kodsazeu{"kodsazeu"};     ///< EU country whose rates apply
    static constexpr Column<QString> dan{"dan"};               ///< VAT code of a row

    // Posting
    static constexpr Column<Id>      id_denik{"id_denik"};     ///< journal document; 0 is not posted
    static constexpr Column<bool>    neuctovat{"neuctovat"};   ///< do not post
    static constexpr Column<QString> md{"md"};                 ///< debit account
    static constexpr Column<QString> d{"d"};                   ///< credit account
    static constexpr Column<QString> sloupec{"sloupec"};       ///< column of tax records
    static constexpr Column<QString> stred{"stred"};           ///< cost centre
    static constexpr Column<QString> zakazka{"zakazka"};       ///< job
    static constexpr Column<QString> aktivita{"aktivita"};     ///< activity
    static constexpr Column<QString> sklad{"sklad"};           ///< warehouse
    static constexpr Column<QString> typzmenymd{"typzmenymd"}; ///< change type of the debit side
    static constexpr Column<QString> typzmenyd{"typzmenyd"};   ///< change type of the credit side

    // The pairing of a money document or row
    static constexpr Column<bool>    sparovano{"sparovano"};   ///< paired
    static constexpr Column<QString> sparevid{"sparevid"};     ///< pairing code of the paid register
    static constexpr Column<QString> sparpv{"sparpv"};         ///< direction of the paid register; empty: the money's
    static constexpr Column<QString> spardoklad{"spardoklad"}; ///< number of the paid document
    static constexpr Column<Id>      id_evid{"id_evid"};       ///< the paid document
    static constexpr Column<Id>      id_plat{"id_plat"};       ///< the payment row written for it
    static constexpr Column<bool>    evidjezap{"evidjezap"};   ///< the paid document is settled
    static constexpr Column<QString> pmena{"pmena"};           ///< currency of the paid document
    static constexpr Column<Decimal> pcastka{"pcastka"};       ///< amount in that currency
    static constexpr Column<Date>    paidOn{"zaplaceno"};      ///< date of payment
    static constexpr Column<bool>    devizovy{"devizovy"};     ///< on a foreign-currency account
    static constexpr Column<bool>    ztrata{"ztrata"};         ///< a difference of rates or rounding is a loss

    // The rest of a money document or row
    static constexpr Column<QString> ico{"ico"};               ///< partner's registration number
    static constexpr Column<QString> dic{"dic"};               ///< partner's VAT number
    static constexpr Column<QString> ucet{"ucet"};             ///< partner's bank account
    static constexpr Column<QString> poznamka{"poznamka"};     ///< purpose of a row's payment
    static constexpr Column<Date>    uplat{"uplat"};           ///< date from which VAT is deducted
    static constexpr Column<QString> narok{"narok"};           ///< right to deduct VAT
    static constexpr Column<QString> kodpln{"kodpln"};         ///< supply code
    static constexpr Column<QString> ecdd{"ecdd"};             ///< evidence number of the tax document
    static constexpr Column<bool>    dph{"dph"};               ///< the buyer assesses the VAT
    static constexpr Column<bool>    dorovn{"dorovn"};         ///< the balancing item
    static constexpr Column<bool>    danzal{"danzal"};         ///< pays a tax advance
    static constexpr Column<bool>    danzalr{"danzalr"};       ///< a row pays one that is not yet entered
    static constexpr Column<QString> dokladdz{"dokladdz"};     ///< its number in the tax-advance register
    static constexpr Column<Id>      id_danzal{"id_danzal"};   ///< its record there

    // A receivable or payable, and its payment rows
    static constexpr Column<bool>    zaplaceno{"zaplaceno"};   ///< paid
    static constexpr Column<bool>    odeslano{"odeslano"};     ///< in a sent payment order
    static constexpr Column<Decimal> zaplkcs{"zaplkcs"};       ///< paid, in the accounting currency
    static constexpr Column<Decimal> zaplcastka{"zaplcastka"}; ///< paid, in the document's currency
    static constexpr Column<Decimal> zbyva{"zbyva"};           ///< remaining, in the accounting currency
    static constexpr Column<Decimal> zbyvac{"zbyvac"};         ///< remaining, in the document's currency
    static constexpr Column<Date>    dplatby{"dplatby"};       ///< date of the last payment

    // An instalment of a recurring card, planned or entering VAT
    static constexpr Column<Decimal> splatka{"splatka"};       ///< the instalment, bases and taxes
    static constexpr Column<Decimal> zaloha{"zaloha"};         ///< its part that settles the advance
    static constexpr Column<Decimal> kuhrade{"kuhrade"};       ///< and the part to pay
    static constexpr Column<Date>    prvsplatka{"prvsplatka"}; ///< of a recurring card, its first instalment
    static constexpr Column<Decimal> splatkauhr{"splatkauhr"}; ///< its instalment's part to pay
    static constexpr Column<Decimal> splatkazal{"splatkazal"}; ///< and the part that settles the advance
    // An advance invoice
    static constexpr Column<QString> konecnafa{"konecnafa"};   ///< the final invoice that deducts it
    static constexpr Column<bool>    zrusena{"zrusena"};       ///< cancelled
    static constexpr Column<Date>    zapldatum{"zapldatum"};   ///< date of a payment
    static constexpr Column<QString> zapldoklad{"zapldoklad"}; ///< number of the paying document
    static constexpr Column<QString> zaplucet{"zaplucet"};     ///< its bank account or cash register
    static constexpr Column<QString> zaplzpusob{"zaplzpusob"}; ///< way of payment
    static constexpr Column<Decimal> zaplkurz{"zaplkurz"};     ///< exchange rate of a payment
    static constexpr Column<bool>    zradku{"zradku"};         ///< paid by a row of the paying document
    static constexpr Column<Id>      id_radku{"id_radku"};     ///< that row
    // An invoice of either direction, and its rows
    static constexpr Column<Date>    vystavena{"vystavena"};   ///< issue date
    static constexpr Column<Date>    pripad{"pripad"};         ///< date of the accounting case
    static constexpr Column<DateTime> datvyst{"datvyst"};      ///< when it was written
    static constexpr Column<DateTime> datump{"datump"};        ///< moment of the stock movement and of discounts
    static constexpr Column<QString> predmet{"predmet"};       ///< subject
    static constexpr Column<QString> foruhr{"foruhr"};         ///< payment form
    static constexpr Column<QString> konstsym{"konstsym"};     ///< constant symbol
    static constexpr Column<QString> oscislo{"oscislo"};       ///< salesman
    static constexpr Column<bool>    platcedph{"platcedph"};   ///< the partner pays VAT
    static constexpr Column<QString> iban{"iban"};             ///< partner's IBAN
    static constexpr Column<QString> bic{"bic"};               ///< partner's bank code
    static constexpr Column<QString> menaorg{"menaorg"};       ///< currency of the partner's account
    static constexpr Column<bool>    starde{"starde"};         ///< of a closed period of tax records
    static constexpr Column<bool>    radkycizi{"radkycizi"};   ///< rows are priced in the document's currency
    static constexpr Column<bool>    lsdph{"lsdph"};           ///< row prices include VAT
    static constexpr Column<QString> prirazka{"prirazka"};     ///< code of the surcharge or discount on the whole
    static constexpr Column<QString> prirazkat{"prirazkat"};   ///< its kind: "PROC", "PROP", "ABS" or "ABSP"
    static constexpr Column<Decimal> prirazkapr{"prirazkapr"}; ///< its percentage; a discount is negative
    static constexpr Column<Decimal> prirazkaab{"prirazkaab"}; ///< its amount
    static constexpr Column<Decimal> spotdan{"spotdan"};       ///< excise duty of the rows
    static constexpr Column<bool>    zamezslevu{"zamezslevu"}; ///< a row takes no part in the discount on the whole
    static constexpr Column<Decimal> spotdanrad{"spotdanrad"}; ///< excise duty of a row
    static constexpr Column<Id>      idsada{"idsada"};         ///< the set that a row is a part of
    static constexpr Column<bool>    vicesazeb{"vicesazeb"};   ///< admits the rates from before their last change
    static constexpr Column<bool>    dobropis{"dobropis"};     ///< a credit note
    static constexpr Column<QString> stredisko{"stredisko"};   ///< cost centre of a row
    static constexpr Column<QString> nazev{"nazev"};           ///< name of a row
    static constexpr Column<Decimal> kcraduct{"kcraduct"};     ///< a row's net amount to post, in the accounting currency
    // The header of an issued invoice or advance invoice
    static constexpr Column<QString> icoodb{"icoodb"};         ///< customer's registration number
    static constexpr Column<QString> nazodb{"nazodb"};         ///< customer's name
    static constexpr Column<QString> prijemce{"prijemce"};     ///< recipient, first line
    static constexpr Column<QString> prijemce2{"prijemce2"};   ///< recipient, second line
    static constexpr Column<QString> prijemce3{"prijemce3"};   ///< recipient, third line
    static constexpr Column<int>     pobocka{"pobocka"};       ///< branch that owns the document
    static constexpr Column<Date>    demail{"demail"};         ///< when it was e-mailed
    static constexpr Column<bool>    platbapt{"platbapt"};     ///< paid at a payment terminal
    static constexpr Column<QString> cisobjed{"cisobjed"};     ///< number of the received order
    static constexpr Column<QString> dodlist{"dodlist"};       ///< delivery note
    static constexpr Column<QString> doprava{"doprava"};       ///< way of transport
    static constexpr Column<QString> objednavka{"objednavka"}; ///< customer's order, or the received order of a row
    static constexpr Column<QString> vystavil{"vystavil"};     ///< who wrote it
    static constexpr Column<QString> censkup{"censkup"};       ///< price group
    static constexpr Column<Decimal> zakladkcs{"zakladkcs"};   ///< total before deducted advances
    static constexpr Column<Decimal> zakladcast{"zakladcast"}; ///< the same in the document currency
    static constexpr Column<QString> fakzal{"fakzal"};         ///< advance invoice that it was made from
    static constexpr Column<QString> zalohafa{"zalohafa"};     ///< advance invoice, as shown
    static constexpr Column<QString> souhrnna{"souhrnna"};     ///< collective issue note: "s" open, "S" closed
    static constexpr Column<Date>    dobrdat{"dobrdat"};       ///< delivery of the corrective document
    static constexpr Column<Date>    celndat{"celndat"};       ///< when the goods left the EU
    static constexpr Column<Decimal> celnkurz{"celnkurz"};     ///< customs rate of that day
    static constexpr Column<Decimal> celnkcs{"celnkcs"};       ///< the total at that rate
    static constexpr Column<Date>    dodeslano{"dodeslano"};   ///< when it went into a payment order
    static constexpr Column<bool>    zapoc{"zapoc"};           ///< included in a set-off
    static constexpr Column<Date>    dzapoc{"dzapoc"};         ///< when it was set off
    static constexpr Column<bool>    uhradit{"uhradit"};       ///< marked for a payment order
    static constexpr Column<Decimal> uhradkcs{"uhradkcs"};     ///< what that order pays
    static constexpr Column<Decimal> uhradcast{"uhradcast"};   ///< the same in the document currency
    static constexpr Column<bool>    prihranoi{"prihranoi"};   ///< arrived in a transfer package
    static constexpr Column<Id>      iddavka{"iddavka"};       ///< the batch of that transfer
    static constexpr Column<bool>    oldverze{"oldverze"};     ///< converted from an older format
    static constexpr Column<bool>    zesouboru{"zesouboru"};   ///< read from a file, which `impsoub` records
    // Its VAT by rate slot, and the deducted advances (zaloha) with the bases left after them (zakzal)
    static constexpr Column<Decimal> zakladosv{"zakladosv"}, zaklad0{"zaklad0"}, zaklad5{"zaklad5"},
                                     zaklad22{"zaklad22"}, zaklad3{"zaklad3"}, dan5{"dan5"}, dan22{"dan22"},
                                     dan3{"dan3"}, zaklad5c{"zaklad5c"}, zaklad22c{"zaklad22c"},
                                     zaklad3c{"zaklad3c"}, dan3c{"dan3c"};
    static constexpr Column<Decimal> zalohakcs{"zalohakcs"}, zalohacast{"zalohacast"}, zalohaosv{"zalohaosv"},
                                     zaloha0{"zaloha0"}, zaloha5{"zaloha5"}, zaloha22{"zaloha22"}, zaloha3{"zaloha3"},
                                     zakzalosv{"zakzalosv"}, zakzal0{"zakzal0"}, zakzal5{"zakzal5"},
                                     zakzal22{"zakzal22"}, zakzal3{"zakzal3"}, zakzal3c{"zakzal3c"};
    // A row of an issued invoice or advance invoice
    static constexpr Column<int>     pc{"pc"};                 ///< position in the document
    static constexpr Column<TypKarty> typ{"typ"};              ///< kind of item
    static constexpr Column<Id>      idkarta{"idkarta"};       ///< stock card, or item of the small price list
    static constexpr Column<QString> typceny{"typceny"};       ///< "C" when priced from the small price list
    static constexpr Column<QString> material{"material"};     ///< item code
    static constexpr Column<QString> puvozn{"puvozn"};         ///< former item code
    static constexpr Column<QString> mer_jed{"mer_jed"};       ///< unit
    static constexpr Column<Decimal> pocet{"pocet"};           ///< quantity
    static constexpr Column<Decimal> pocetkv{"pocetkv"};       ///< of a component: quantity in one set
    static constexpr Column<Decimal> cena{"cena"};             ///< unit price before the discount
    static constexpr Column<Decimal> cenapj0{"cenapj0"};       ///< average purchase price of the card
    static constexpr Column<Decimal> cenapjs{"cenapjs"};       ///< unit price after the discount
    static constexpr Column<Decimal> cenarad{"cenarad"};       ///< row amount before the discount
    static constexpr Column<Decimal> kcrad{"kcrad"};           ///< copy of the row amount for the stock documents
    static constexpr Column<Decimal> sleva{"sleva"};           ///< surcharge percentage; a discount is negative
    static constexpr Column<QString> kodslevy{"kodslevy"};     ///< the discount entry that gave it
    static constexpr Column<Decimal> slevamjp{"slevamjp"};     ///< discount per unit
    static constexpr Column<Decimal> slevarad{"slevarad"};     ///< discount of the row
    static constexpr Column<bool>    tiskslevy{"tiskslevy"};   ///< the discount was set by hand
    static constexpr Column<QString> predapo{"predapo"};       ///< reverse-charge code
    static constexpr Column<QString> phe{"phe"};               ///< recycling-fee code
    static constexpr Column<Decimal> phekc{"phekc"};           ///< recycling fee per unit
    static constexpr Column<Decimal> phekcrad{"phekcrad"};     ///< and of the row
    static constexpr Column<Decimal> spotdanpj{"spotdanpj"};   ///< excise duty per unit
    static constexpr Column<QString> smlouva{"smlouva"};       ///< contract
    static constexpr Column<QString> sn{"sn"};                 ///< serial number
    static constexpr Column<QString> sarze{"sarze"};           ///< batch
    static constexpr Column<Date>    expirace{"expirace"};     ///< expiry date
    static constexpr Column<QString> umisteni{"umisteni"};     ///< storage place
    static constexpr Column<QString> objodber{"objodber"};     ///< customer's own order number
    static constexpr Column<QString> vydejka{"vydejka"};       ///< issue note that it comes from or went to
    // A payment row of an invoice
    static constexpr Column<bool>    kr{"kr"};                 ///< settles an exchange difference
    static constexpr Column<bool>    hv{"hv"};                 ///< settles a rounding difference
    static constexpr Column<bool>    eet{"eet"};               ///< the sale is to be registered
    static constexpr Column<Id>      id_eet{"id_eet"};         ///< its registration
    // A deducted advance of an invoice
    static constexpr Column<QString> bapoza{"bapoza"};         ///< what it deducts: blank or "Z" a tax advance, "B", "P"
    static constexpr Column<Id>      id_bapo{"id_bapo"};       ///< the bank or cash row that it deducts
    static constexpr Column<QString> dokladfa{"dokladfa"};     ///< number of the invoice that deducts it
    static constexpr Column<Decimal> kc{"kc"};                 ///< its total in the accounting currency
    static constexpr Column<QString> fmena{"fmena"};           ///< currency of the invoice
    static constexpr Column<Decimal> fcastka{"fcastka"};       ///< its total in that currency
    static constexpr Column<bool>    zbanpok{"zbanpok"};       ///< the advance was made from a bank or cash document
    // A bank or cash row that an issued invoice deducts as an advance
    static constexpr Column<QString> doklad_fa{"doklad_fa"};   ///< the invoice's number
    static constexpr Column<Id>      id_poh1{"id_poh1"};       ///< the invoice
    static constexpr Column<Id>      id_poh1dz{"id_poh1dz"};   ///< its deducting row
    // clang-format on
};

/// The field, or `otherwise` in a register that does not keep it.
template <class T>
T valueOr(const Record& record, const Column<T>& column, const typename Column<T>::Held& otherwise = {})
{
    return record.has(column) ? record[column] : otherwise;
}

/// Sets the field in a register that keeps it.
template <class T>
void setIfKept(Record& record, const Column<T>& column, const typename Column<T>::Held& value)
{
    if (record.has(column))
        record.set(column, value);
}

} // namespace kolt
