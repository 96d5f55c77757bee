/*
 * Builds the header page of an invoice as a tree of groups, rows and fields whose rules call into
 * the invoice. headerPage() makes a short-lived HeaderPage, takes each group from it and returns
 * the finished page. The callbacks stay behind with references to the invoice, the company and
 * parts of the editor, so those must outlive the page. The profile, the columns that the register
 * keeps and the archive flag settle during layout which fields exist, while captions and
 * conditions given as functions are worked out later from the current values.
 */
#include "invoices/issued/header/page.h"

#include "app/pickers/codes.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/edition.h"
#include "company/keys/public_sector.h"
#include "company/keys/sales_registration.h"
#include "company/keys/vat.h"
#include "documents/header/code_fields.h"
#include "documents/header/currency_fields.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/header/terms.h"
#include "invoices/issued/header/vat_type.h"
#include "invoices/issued/rows/header_changes.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

constexpr int textWidth = 30;
constexpr int evidenceNumberLevel = 90;

/// Lays out the page, group by group.
class HeaderPage {
public:
    explicit HeaderPage(frmPoh1& editor) : editor(editor), invoice(editor.invoice), company(editor.company) {}

    Item document() const;
    Item customer() const;
    Item terms() const;
    Item vat() const;
    Item customs() const;
    Item details() const;
    Item totals() const;

private:
    /// A function of the invoice, as a rule or a condition.
    template <class Function>
    auto on(Function function) const
    {
        // std::ref passes the live invoice; without it bind_front would store a copy. What the
        // form supplies, such as the former value, follows as further arguments, so this fits
        // functions that take the invoice first.
        return std::bind_front(function, std::ref(invoice));
    }
    Condition flag(const Column<bool>& column) const;
    Condition keepsOwnVat() const;
    Rule carry(void (*intoRows)(Invoice&, const QString&)) const;
    Rule closedYearNote(const Column<Date>& date, const QString& title) const;

    Field kind() const;
    Field number() const;
    Field supplyDate() const;
    Item currency() const;
    Field costObject(const QString& caption, const Column<QString>& column, const CodeSource& source) const;
    Field required(Field field, const QString& warning) const;
    /// The item where the register keeps the column, else nothing.
    Item ifKept(const AnyColumn& column, Item item) const { return invoice.header.has(column) ? item : gap(); }
    /// The item where the register's documents are tax documents, else nothing.
    Item ifTaxDocument(Item item) const { return invoice.profile.hasSupplyDate ? item : gap(); }

    // These are references so that a capture such as [&invoice = invoice] binds to the invoice
    // itself and not to a member of this builder, which is gone once headerPage() returns. A
    // callback that captured `this` would be left dangling.
    frmPoh1& editor;
    Invoice& invoice;
    Company& company;
};

// The number is open when the header's cizi flag is set. Otherwise the invoice must have been
// opened from Receivables, and either be of type BezRadku or be a stored one whose user has the
// level. So a new BezRadku invoice opened there qualifies, but a new invoice of another type does
// not, whatever the user's level.
bool mayChangeEvidenceNumber(const Invoice& invoice)
{
    const bool isPrivileged = !invoice.isNew() && invoice.company.oUPrava.Muzu_tam("Poh1", evidenceNumberLevel);
    return valueOr(invoice.header, Poh1::cizi) ||
           (invoice.cVolanoZ == OpenedFrom::Receivables && (isPrivileged || invoice.type() == TypFa::BezRadku));
}

/// Stock rows priced in the currency would keep their figures under another.
bool mayChangeCurrency(const Invoice& invoice)
{
    // Every row counts as stock unless its typ is Text or Cenik. An invoice with no rows, or with
    // only these two sorts, may therefore still change its currency. Without the radkycizi flag
    // the rows are not looked at.
    const auto isOfStock = [](const Record& row) {
        return row[field::typ] != TypKarty::Text && row[field::typ] != TypKarty::Cenik;
    };
    return !invoice.header[field::radkycizi] || std::ranges::none_of(invoice.rows.records, isOfStock);
}

// Puts the profile's title beside the warning, so that the fields required on this page need not
// repeat it.
Field HeaderPage::required(Field field, const QString& warning) const
{
    return field.required(warning, invoice.profile.title);
}

Condition HeaderPage::flag(const Column<bool>& column) const
{
    // The flag is looked up at each call, so what depends on it follows the header as it changes.
    // The column is captured by value, since the parameter may be gone by then.
    return [&header = invoice.header, column] { return valueOr(header, column); };
}

Condition HeaderPage::keepsOwnVat() const
{
    // lJeVeet() reads the stored record, not the edited header. The supply date, the currency row
    // and the VAT group therefore stay locked whatever is changed in the EET box beside them.
    return [&invoice = invoice] { return !invoice.lJeVeet(); };
}

Rule HeaderPage::carry(void (*intoRows)(Invoice&, const QString&)) const
{
    // Adapts a rule that passes a Value to the row functions, which take the former code as text.
    // The new code is not passed separately: the invoice already carries it.
    return [&invoice = invoice, intoRows](const Value& former) { intoRows(invoice, former.text()); };
}

Rule HeaderPage::closedYearNote(const Column<Date>& date, const QString& title) const
{
    // The column and the title are copied into the rule, which runs long after this call has
    // ended. The former value plays no part, because the note depends only on the date now in the
    // header.
    return [&invoice = invoice, date, title] { noteClosedYear(invoice, date, title); };
}

Field HeaderPage::kind() const
{
    // One source serves both branches: its filter limits the pick list of an ordinary invoice and
    // also gives the first half of the archive's suggestions.
    const CodeSource kinds = invoiceKinds(invoice);
    Field kind = field("Druh", field::druh).onChange(on(kindChanged));
    if (!invoice.ArchivData)
        return lookup(kind, kinds).options(optionsFrom(kinds.filter, Cisdokl::druh, Cisdokl::nazev, false)).width(26);
    // The archive takes any kind, and offers also those that its invoices have.
    return kind.suggestions([&db = editor.db, kinds, &invoices = invoice.profile.header()] {
        // The set merges the two queries, so a code found in both is offered once, and the codes
        // come out sorted. If the list allows A and B and the archived invoices hold B and C, the
        // user is offered A, B and C.
        std::set<QString> codes;
        for (const Values& row : db.rows(kinds.filter, {Cisdokl::druh}))
            codes.insert(row[0].text());
        // Grouping gives one row for each code, however many invoices use it. Only invoices marked
        // stara count, and an empty kind is left out.
        for (const Values& row :
             db.rows(Query(invoices).where(field::stara && field::druh != "").groupBy({field::druh}), {field::druh}))
            codes.insert(row[0].text());
        Options options;
        // Both queries read nothing but the code, so it serves as value and as caption.
        for (const QString& code : codes)
            options.push_back({code, code});
        return options;
    });
}

Field HeaderPage::number() const
{
    // Where the register keeps ecdd, the caption names both numbers, because the evidence number
    // stands beside this field with no caption of its own.
    Field number = field(invoice.header.has(Poh1::ecdd) ? "Č.faktury/E.č.DD" : "Č.faktury", field::doklad).bold();
    // Outside the archive the number comes from the series of the kind through kindChanged(), so
    // it cannot be typed.
    if (!invoice.ArchivData)
        return number.readOnly();
    // In the archive a typed number also replaces the variable symbol and, where it is kept, the
    // evidence number. Whatever these held is overwritten, so a differing symbol has to be entered
    // after the number.
    return number.onChange([&header = invoice.header] {
        header.set(field::variabil, header[field::doklad]);
        setIfKept(header, Poh1::ecdd, header[field::doklad]);
    });
}

Field HeaderPage::supplyDate() const
{
    // The caption is a function because it depends on the header. The credit note flag is tested
    // first, so a corrected document shows "Opraveno" whether or not the company pays VAT.
    const auto caption = [&invoice = invoice]() -> QString {
        if (valueOr(invoice.header, field::dobropis))
            return "Opraveno";
        return invoice.company[lVrkPlatceDph] ? "Uskut.zd.pl." : "Splnění dod. ";
    };
    return field(field::uskut).captionFrom(caption).onLeave(on(supplyDateLeft)).enabledIf(keepsOwnVat());
}

Item HeaderPage::currency() const
{
    // Tells the shared currency fields which day's rate applies and what must run once the rate
    // has changed.
    const CurrencyProfile profile{on(exchangeRateDate), on(exchangeRateChanged), "Vydané faktury"};
    // Two locks work at different levels: mayChangeCurrency() covers the currency alone,
    // keepsOwnVat() the whole row. Stock rows that fix the currency thus still leave the rate open
    // to change.
    return Row{currencyField(editor, profile).enabledIf(on(mayChangeCurrency)), rateField(editor, profile).width(8),
               ifKept(Poh1::kurz3112, field("", Poh1::kurz3112)
                                          .readOnly()
                                          .width(8)
                                          .tooltip("Kurz k rozvahovému dni")
                                          .visibleIf([&invoice = invoice] { return invoice.isForeign(); }))}
        .enabledIf(keepsOwnVat());
}

/// The save looks the code up itself, in its words and its turn. The archive keeps codes that the lists no longer have.
Field HeaderPage::costObject(const QString& caption, const Column<QString>& column, const CodeSource& source) const
{
    Field code = checkedLookup(field(caption, column), source);
    if (invoice.ArchivData)
        return code.resolve({});
    return code;
}

// clang-format off

Item HeaderPage::document() const
{
    return Group{"Doklad", Form{
        kind().tooltip("Druh dokladu (dle Dokladové řady)."),
        Row{number().tooltip("Číslo faktury."), ifKept(Poh1::ecdd, field("", Poh1::ecdd).width(14).tooltip("Evidenční číslo daňového dokladu")
                                           .enabledIf(on(mayChangeEvidenceNumber)))},
        Row{field("Var.symbol", field::variabil).tooltip("Variabilní symbol."),
            label("Opravný doklad!", TextStyle::Warning).visibleIf(flag(field::dobropis))},
        ifKept(field::konecnafa, field("Konečná fa", field::konecnafa).readOnly().tooltip("Konečná faktura.")),
        required(field("Datum", field::datum), "Datum zápisu nemůže být prázdné!").tooltip("Datum zápisu."),
    }};
}

Item HeaderPage::customer() const
{
    PartnerBlock& block = editor.customer;
    // Both conditions ask the block for its partner at each call, so the mail reminder and the
    // credit follow a change of customer.
    const auto wantsMail = [&block] { return block.partner()[Cisico::poslimail]; };
    const auto showsCredit = [&block] { return block.partner()[Cisico::lkredity]; };
    return Group{"Odběratel", Form{
        Row{block.numberField("Odběr&atel").tooltip("IČO odběratele."), block.insolvencyQuery(), field("Cen.sk.", field::censkup).readOnly().tooltip(invoice.profile.words.priceGroup)},
        block.nameField("Název firmy").width(textWidth).tooltip("Název odběratele."),
        Row{field("DIČ", field::dic).readOnly().width(14), block.vatNumberQuery(),
            field("DPH", field::platcedph).readOnly()},
        field("Příjemce", field::prijemce).width(textWidth).tooltip("Příjemce (ulice)."),
        field("", field::prijemce2).width(textWidth).tooltip("Příjemce (místo)."),
        field("", field::prijemce3).width(textWidth).tooltip("Příjemce (telefon, resp. jiný údaj)."),
        block.accountField("Účet").width(26).tooltip("Bankovní účet odběratele."),
        field("IBAN", field::iban).width(textWidth).tooltip("IBAN odběratele"),
        Row{field("Odesláno", field::demail).tooltip("Odesláno emailem."), label("e-mailem"),
            label("Poslat e-mailem", TextStyle::Heading).visibleIf(wantsMail)},
        shownValue("Kredit", types::Money, [&block] { return block.partner()[Cisico::kredityp]; })
            .visibleIf(showsCredit),
    }};
}

Item HeaderPage::terms() const
{
    // The EET box is shown only where the company registers sales, and is locked once lPuvEet()
    // finds the stored invoice registered. For such an invoice paymentFormChanged() leaves the
    // flag alone too.
    const auto registersSales = [&company = company] { return company[lVrkEetEvid]; };
    const auto notRegisteredYet = [&invoice = invoice] { return !invoice.lPuvEet(); };
    // Leaving the date of issue can fill in or move the due date, the supply date and the
    // accounting date through issueDateLeft(), and a new payment form sets the due date again
    // through paymentFormChanged().
    return Group{"Splatnost a úhrada", Form{
        required(field("&Vystavena", field::vystavena), "Datum vystavení nemůže být prázdné!")
            .onLeave(on(issueDateLeft)).tooltip("Datum vystavení."),
        Row{required(field("Splatnost", field::splatnost), "Datum splatnosti nemůže být prázdné!")
                .tooltip("Datum splatnosti."),
            dueDaysField(editor)},
        ifTaxDocument(supplyDate()),
        ifTaxDocument(required(field("Účet. případ", field::pripad), "Datum Účetního případu nemůže být prázdné!")),
        field("Dat. zaslání", field::dobrdat).onLeave(closedYearNote(field::dobrdat, "Datum doručení"))
            .visibleIf(flag(field::dobropis)),
        Row{required(paymentFormField(editor), "Forma úhrady musí být vyplněna!").onChange(on(paymentFormChanged))
                .tooltip("Forma úhrady."),
            field("EET", field::eet).tooltip("Platba do EET").visibleIf(registersSales).enabledIf(notRegisteredYet), registrationLabel(editor)},
        constantSymbolField(editor).tooltip("Konstantní symbol (druh dodávky)."),
        ownAccountField(editor).tooltip("Bankovní účet (dle Seznamu bankovních účtů)."),
        currency(),
    }};
}

Item HeaderPage::vat() const
{
    // The box for old rates is hidden for an EU registration. A change to any other type clears it
    // through vatTypeChanged(), so it has to be ticked after the type has been chosen.
    const auto atHomeRates = [&header = invoice.header] { return !vatTypeOf(header).isEuRegistration(); };
    const auto recompute = [&invoice = invoice] { invoice.VypFaktur(); };
    return Group{"DPH", Form{
        required(vatTypeField("POH1"), "Typ daňového dokladu musí být vyplněn!")
            .onLeave(on(checkVatType)).onChange(on(vatTypeChanged)).tooltip("Typ daňového dokladu."),
        ifKept(Poh1::kodpln, supplyCodeField(editor).underLabel()),
        euCountryField(editor).onChange(on(euCountryChanged)).tooltip("Země registrace."),
        Row{field("Ceny včetně DPH", field::lsdph).readOnly().tooltip("Příznak \"ceny včetně DPH\"."),
            ifKept(Poh1::vicesazeb, field("Povolit staré sazby", Poh1::vicesazeb).onChange(recompute)
                                        .visibleIf(atHomeRates))},
    }}.enabledIf(keepsOwnVat());
}

Item HeaderPage::customs() const
{
    // Leaving the date only warns of a closed year. It is a new customs rate that converts the
    // amount, through vypcelnice(), and the amount itself can also be typed. headerPage() shows
    // this group only where the profile has a supply date.
    return Group{"Přechod přes celnici", Row{
        field("", field::celndat).tooltip("Datum přechodu přes celnici")
            .onLeave(closedYearNote(field::celndat, "Datum přechodu přes celnici")),
        field("kurz", field::celnkurz).width(8).onChange(on(vypcelnice)),
        field("Kč", field::celnkcs).width(13),
    }};
}

Item HeaderPage::details() const
{
    const auto hasJobs = [&company = company] { return !company[llParKoltUcto]; };
    const auto usesChangeTypes = [&company = company] { return company[lVrkPovolitPap]; };
    // The test for typzmenymd stands for both change type columns, as it does in kindChanged(), so
    // the two must be kept as a pair. The register decides whether they are on the page, the
    // company's setting whether they are visible.
    return Group{"Další údaje", Form{
        field("Předmět", field::predmet).width(textWidth).tooltip("Předmět fakturace."),
        Row{costObject("Středisko", field::stred, centres()).onChange(carry(zmenastred)).tooltip("Středisko."),
            field("Sklad", field::sklad).readOnly().tooltip("Číslo skladu.")},
        lookup(field("Aktivita", field::aktivita), activities()).onChange(carry(zmenaaktivity))
            .tooltip("Číslo aktivity."),
        costObject("Zakázka", field::zakazka, jobs()).onChange(carry(zmenazakazky)).enabledIf(hasJobs),
        salesmanField(editor).onChange(carry(zmenaobchodnika)).tooltip("Obchodník."),
        ifKept(Poh1::typzmenymd, Row{
            changeTypeField("Typ změny MD", Poh1::typzmenymd, Papzmeny::lpoh).onChange(carry(zmenatypuzmenymd)),
            changeTypeField("D", Poh1::typzmenyd, Papzmeny::lpoh).onChange(carry(zmenatypuzmenyd))}
            .visibleIf(usesChangeTypes)),
        field("Doprava", field::doprava).width(textWidth).tooltip("Způsob dopravy."),
        ifKept(Poh1::smlouva, field("Smlouva", Poh1::smlouva).width(textWidth)),
        ifKept(field::zrusena, field("Zrušena", field::zrusena).tooltip("Příznak \"zrušeno\".")),
        field("Obj.odběratele", field::objednavka).width(textWidth).tooltip("Objednávka odběratele."),
        Row{field("Č.objednávky", field::cisobjed).readOnly().width(10).tooltip("Číslo objednávky."),
            ifTaxDocument(field("Zálohová fa", field::zalohafa).width(10))},
        invoice.profile.namesDeliveryNote
            ? Item(field("Dodací list", field::dodlist).width(20).tooltip("Číslo dodacího listu."))
            : gap(),
        field("Poznámka", field::poznamka).lines(2).tooltip("Poznámka."),
    }};
}

// A profile without a deductions table is what marks an advance invoice here. That changes
// captions only: the amounts come from editor.payments either way.
Item HeaderPage::totals() const
{
    // An advance invoice has nothing deducted, so what it asks for is its whole total.
    const bool isAdvance = !invoice.profile.deductions;
    return Group{"Celkem", Stack{
        paidAmounts(editor.payments, isAdvance ? "Celkem" : "K úhradě", "Zaplaceno", "Zbývá"),
        field(isAdvance ? QString("Zaplaceno") : capitalized(invoice.profile.noun) + " je zaplacena",
              field::zaplaceno).readOnly().tooltip("Příznak \"zaplaceno\"."),
        label("Načteno z PEL/LAN nebo verze KOLTA před r. 2006", TextStyle::Quiet).visibleIf(flag(field::oldverze)),
    }};
}

} // namespace

// The layout is settled once, during this call. A different profile or archive flag would need a
// new page, whereas changes in the header reach the existing one through its callbacks.
Page headerPage(frmPoh1& editor)
{
    const HeaderPage page(editor);
    return {"&Faktura", Row{
        Stack{page.document(), page.customer()},
        Stack{page.terms(), page.vat(), editor.invoice.profile.hasSupplyDate ? page.customs() : gap()},
        Stack{page.details(), page.totals()},
    }};
}

// clang-format on

} // namespace kolt
