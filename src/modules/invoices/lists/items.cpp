/*
 * Builds the registers of stock cards and of price list items and enters both in the catalogue.
 * Each register pairs an editor class, which gives defaults and checks, with a layout function
 * that binds fields to the editor's current record. The VAT field, the grid of selling prices and
 * the price column serve both. A stock card's bill of materials hangs not on the card but on a
 * master record whose id the card keeps in idmk; the save creates that record when a bill is first
 * written.
 */
#include "invoices/lists/lists.h"

#include "app/pickers/codes.h"
#include "app/pickers/items.h"
#include "app/register/code_list.h"
#include "books/invoice/row_prices.h"
#include "books/vat/vat_rates.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/vat.h"
#include "schema/code_lists.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using K = Sklkarta;

// Groups run from 1 to this number, and each number becomes part of column names in prices().
// Raising it to 7 would need cenapj7, cenapj7d, cenapj7c and cenapj7dc in the stock card table
// first.
constexpr int priceGroups = 6;

// Both the stock card and the price list card use this field, so K::dph has to name a column that
// the tables of both have.
Field rate(frmhlav& editor)
{
    // The check runs as soon as the field changes, not at the save, and a refused code never
    // reaches the set() below.
    return field("DPH", K::dph).onChange([&editor] {
        const VatCode code = VatCode::parse(editor.header[K::dph]);
        if (!ratesWithFormerOn(editor.company, {}).admits(code))
            throw Refusal("Tato sazba DPH neplatí!");
        // Writes back the form that VatCode gives, so that the record holds the parsed code and
        // not the text as typed.
        editor.header.set(K::dph, code.toString());
    });
}

/// In a picker, the price that the document would get.
Field price(frmhlav& editor, const QString& usualGroup)
{
    // Without picker details, as when the register is opened by itself, the price is that of
    // usualGroup: "1" for stock cards, the empty group for the price list. The group is captured
    // by value because the column is evaluated long after this call has returned.
    return shown("Cena", types::Price, [&editor, usualGroup](const Record& item) {
        const auto* wanted = editor.pickerDetails<PriceWanted>();
        return priceOf(item, wanted ? *wanted : PriceWanted{usualGroup});
    });
}

// One line of four prices for each group, under a line of headings. The empty group reads cenapj,
// cenapjd, cenapjc and cenapjdc and is labelled "Cena"; group "2" reads cenapj2, cenapj2d,
// cenapj2c and cenapj2dc.
Item prices(const Table& table, const QStringList& groups)
{
    // The headings follow the order of the suffixes in the loop below: "", d, c, dc. A change to
    // one order needs the same change to the other, or prices stand under the wrong heading.
    std::vector<Items> lines{{gap(), label("bez DPH"), label("s DPH"), label("v měně bez DPH"), label("v měně s DPH")}};
    for (const QString& group : groups) {
        Items line{label(group.isEmpty() ? "Cena" : "Skupina " + group)};
        for (const char* suffix : {"", "d", "c", "dc"}) {
            // The column is looked up by its composed name and used at once, so the table must
            // have all four columns of each group passed in.
            const ColumnInfo* info = table.find("cenapj" + group + suffix);
            line.push_back(field(info->caption, info->column).width(12));
        }
        lines.push_back(line);
    }
    return Group{"Prodejní ceny", Matrix(lines)};
}

/// A card with its bill of materials, which it shares with its item's cards in other warehouses.
class StockCards : public CodeListEditor {
public:
    // The two row sources read the header when they are called, so they follow the card on show.
    // No duplicateKey is given, because the same item code may stand in several warehouses;
    // validace() refuses a repeat within one warehouse.
    explicit StockCards(Aplikace& oApp)
        : CodeListEditor(oApp, {.table = &K::table(),
                                .area = "Fak1",
                                .pickerCaption = "Vyhledejte skladovou kartu:",
                                .key = K::oznaceni,
                                .emptyKey = "Označení nemůže být prázdné!",
                                .columns = {field(K::sklad), field(K::oznaceni), field(K::nazev), field(K::stavpj)}}),
          bill(shownRows(Sklkv::table(), [this] { return storedBill(); })),
          batches(shownRows(Skl1r::table(), [this] { return db.rowsOf(Skl1r::table(), header.id()); }))
    {}

    // Edited together with the card, but written by faze3_save(). A saved change shows on each
    // card that carries the same idmk.
    Rows& bill;
    /// The batches that the card's stock is held in, to look at.
    Rows& batches;

private:
    Records storedBill() const
    {
        // An idmk of 0 means that no bill has been saved for the item yet, so the result is empty
        // without a query.
        return header[K::idmk] == 0 ? Records() : db.select(Sklkv::idsest == header[K::idmk]);
    }

    // A new card starts as goods in the company's main warehouse, with the company's default goods
    // group and VAT rate.
    void pridef() override
    {
        header.set(K::typ, TypKarty::Zbozi).set(K::sklad, company[cVrkZakSklad]);
        header.set(K::skuzbo, company[cVrkZakSkuZbo]).set(K::dph, company[cVrkZakSazDph]);
    }

    /// A copy is another item: it holds nothing yet, and the counts and opening of the original are not its own.
    void defcopyrec() override
    {
        // Clearing idmk parts the copy from the original's bill: a bill changed on the copy gets a
        // master record of its own in faze3_save(), where a kept idmk would rewrite the lines that
        // the original's cards share.
        header.clear({K::idmk, K::stavpj, K::pocet_inv, K::cena_inv, K::pocet_poc, K::cena_poc});
    }

    bool validace() override
    {
        // The card's own id is left out, so saving an existing card again does not collide with
        // itself. Item A1 may stand in warehouses 01 and 02, but a second A1 in 01 is refused.
        if (db.exists(K::sklad == header[K::sklad] && K::oznaceni == header[K::oznaceni] && K::id != header.id())) {
            // The cursor is moved first, because the throw leaves the method.
            focus(K::oznaceni);
            throw Refusal("Karta s tímto označením již na skladě je!");
        }
        return CodeListEditor::validace();
    }

    // Writes the bill in three steps whose order matters: find or create the master record, point
    // each line to it, then write the lines.
    void faze3_save() override
    {
        // An untouched bill ends here, so a plain card gets no master record merely by being
        // saved.
        if (!bill.isChanged())
            return;
        // The first bill creates the master record from the card's matching columns. Later saves
        // find idmk set and reuse the record, which is how cards in other warehouses keep the same
        // bill.
        if (header[K::idmk] == 0)
            header.set(K::idmk, db.insert(Record(Sklmk::table()).copyMatching(header)));
        // Lines added in the grid do not know their master record yet, and storedBill() finds them
        // by idsest alone. This has to follow the insert above, or the first bill would be stored
        // under 0.
        for (Record& line : bill.records)
            line.set(Sklkv::idsest, header[K::idmk]);
        db.writeRows(bill.stored, bill.records);
    }
};

RegisterLayout stockCardsLayout(StockCards& editor)
{
    // The field on the card and the column of the list take the same options, so a type reads
    // alike in both.
    const Options types{{TypKarty::Zbozi, "zboží"},
                        {TypKarty::Sluzba, "služba"},
                        {TypKarty::Sada, "sada"},
                        {TypKarty::Komplet, "komplet"},
                        {TypKarty::Ostatni, "ostatní materiál"}};
    QStringList groups;
    for (int group = 1; group <= priceGroups; ++group)
        groups << QString::number(group);
    // clang-format off
    const Stack card{
        Row{
            Form{
                lookup(field(K::sklad), warehouses()),
                editor.keyField("Označení").width(24),
                field(K::nazev).width(40),
                field(K::typ).options(types),
                field(K::ean),
                lookup(field(K::mjp), units()),
                field(K::skuzbo).options(optionsFrom(Ciszbo::table(), Ciszbo::skuzbo, Ciszbo::nazev)),
                field(K::nenabizet),
            },
            Form{
                field(K::stavpj), field(K::cenapj0), rate(editor), lookup(field(K::kn).width(10), reverseChargeCodes()),
                lookup(field(K::mena), currencies()), field(K::spotdanpj), field(K::phe), field(K::lobal),
            },
            Form{
                lookup(field(K::predkmd), accounts()), lookup(field(K::predkd), accounts()),
                lookup(field(K::predkvydmd), accounts()), lookup(field(K::predkvydd), accounts()),
                field(K::nsn).range(0, 3), field(K::lse), field(K::lum),
            },
            Form{
                field(K::pocet_inv).readOnly(), field(K::cena_inv).readOnly(), field(K::pocet_poc).readOnly(),
                field(K::cena_poc).readOnly(), field(K::neprecen).readOnly(),
            },
        },
        Row{prices(K::table(), groups), Group{"Poznámka", field("", K::poznamka).lines(5)}},
    };
    // The grid edits editor.bill, and the page below is handed the same rows.
    const Stack bill{
        label("Složky sady nebo kompletu; u zboží obaly, které se k němu účtují.", TextStyle::Quiet),
        Grid(editor.bill, {lookup(field(Sklkv::oznaceni), stockCards()), field(Sklkv::pocet)}),
    };
    // These rows are for looking at, so the grid is read-only and its page, unlike that of the
    // bill, is given no rows.
    const Stack batches{
        label("Šarže, jak je karta převzala z předchozího systému; výdeje z faktur mění jen stav karty.",
              TextStyle::Quiet),
        Grid(editor.batches, {field(Skl1r::sarze), field(Skl1r::pocet), field(Skl1r::posl_pri), field(Skl1r::posl_vyd)})
            .readOnly(),
    };
    // clang-format on
    return {.columns = {field(K::sklad), field(K::oznaceni).width(16), field(K::nazev),
                        field(K::typ).options(types).width(14), field(K::mjp), field(K::stavpj), price(editor, "1"),
                        field(K::dph)},
            .pages = {{"&Karta", card}, {"Ku&sovník", bill, &editor.bill}, {"Ša&rže", batches}}};
}

// The price list has a single price group, the empty one, where a stock card shows six.
Item priceListCard(CodeListEditor& editor)
{
    // clang-format off
    return Stack{
        Form{
            editor.keyField("Označení").width(24),
            field("Název", Cenik::nazevz).width(40),
            field(Cenik::ean),
            Row{lookup(field(Cenik::mjp), units()), rate(editor), lookup(field(Cenik::mena), currencies())},
            Row{lookup(field(Cenik::predkmd), accounts()), lookup(field(Cenik::predkd), accounts())},
            lookup(field(Cenik::predapo).width(10), reverseChargeCodes()),
            field(Cenik::nenabizet),
        },
        prices(Cenik::table(), {""}),
    };
    // clang-format on
}

// Saving and the refusal of an empty or repeated code are left to CodeListEditor, which gets the
// texts here; unlike on stock cards, the code alone is the key.
class PriceList : public CodeListEditor {
public:
    explicit PriceList(Aplikace& oApp)
        : CodeListEditor(oApp, {.table = &Cenik::table(),
                                .area = "Poh1",
                                .pickerCaption = "Vyhledejte položku ceníku:",
                                .key = Cenik::oznaceni,
                                .emptyKey = "Označení nemůže být prázdné!",
                                .duplicateKey = "Tato položka již byla do ceníku zapsána!",
                                .columns = {field(Cenik::oznaceni).width(16), field("Název", Cenik::nazevz),
                                            field(Cenik::mjp), field(Cenik::dph), field(Cenik::cenapj)},
                                .card = priceListCard})
    {}

private:
    void pridef() override { header.set(Cenik::typ, TypKarty::Cenik).set(Cenik::dph, company[cVrkZakSazDph]); }
};

// The last column is replaced by the price that the calling document would get. Cenik::cenapj must
// therefore stay last in the constructor's column list, or another column would be lost.
RegisterLayout priceListLayout(PriceList& editor)
{
    RegisterLayout layout = codeListLayout(editor);
    layout.columns.back() = price(editor, "");
    return layout;
}

} // namespace

void addItemLists(Catalogue& catalogue)
{
    // This condition governs the menu entry alone; the stock card register itself is added to the
    // catalogue in either case.
    const auto keepsStock = [](const Company& company) { return !company[llParKoltUcto]; };
    catalogue.addRegister("SklKarta", stockCardsLayout);
    catalogue.addRegister("Cenik", priceListLayout);
    catalogue.addMenuEntry({Menu::Invoicing, "Skladové karty", "SklKarta", "Fak1", {}, keepsStock});
    catalogue.addMenuEntry({Menu::Receivables, "Ceník", "Cenik", "Poh1"});
}

} // namespace kolt
