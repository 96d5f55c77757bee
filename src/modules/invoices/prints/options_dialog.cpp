/*
 * Asks the user for the options of one print. The caller's options are copied, the dialog edits
 * the copy, and the copy is written back only on confirmation. The request decides which switches
 * can be changed, and some of them are forced off afterwards.
 */
#include "invoices/prints/options_dialog.h"

#include "app/dialogs/dialog.h"
#include "books/vat/vat_document_type.h"

namespace kolt {

namespace {

Options languages()
{
    using enum PrintLanguage;
    return {{Czech, "česky"}, {English, "anglicky"}, {German, "německy"}, {Slovak, "slovensky"}};
}

Options layouts()
{
    using enum InvoiceLayout;
    return {{Brief, "úsporný"}, {Basic, "základní"}, {WithVat, "včetně DPH"}, {Narrow, "zúžený"}};
}

// The customer's kind is always shown; the VAT document type follows after a comma only when its
// code has a title, so no comma is left hanging.
QString describe(const PrintOptionsRequest& request)
{
    const QString kind = request.nTypFakt == CustomerKind::Foreign ? "Zahraniční odběratel" : "Tuzemský odběratel";
    const QString type = VatDocumentType::parse(request.cTypDD).title();
    return type.isEmpty() ? kind : kind + ", " + type;
}

} // namespace

bool Dlg_Fak(Aplikace& oApp, const PrintOptionsRequest& request, InvoicePrint& print)
{
    // The dialog works on this copy, so cancelling leaves `print` as the caller passed it.
    InvoicePrint chosen = print;
    // These three limits are fixed for the whole dialog, hence captured by value below. The
    // instant payment switch instead captures by reference, as it must follow the QR switch while
    // the dialog is open.
    const bool mayCumulate = !request.lTextova;
    const bool mayShowCrowns = !request.lNelzeTiskKc;
    const bool mayConvert = request.lLzePrepoc;
    // clang-format off
    const Stack content{
        label(describe(request)),
        Form{
            field("&Jazyk", chosen.nVrkMutace, types::Choice<PrintLanguage>).options(languages()),
            field("&Typ faktury", chosen.nVrkTiskFakt, types::Choice<InvoiceLayout>).options(layouts()),
        },
        Group{"Řádky", Form{
            field("&Kumulovat řádky", chosen.lVrkTiskKumul, types::Flag).enabledIf([=] { return mayCumulate; }),
            field("Pouze &nenulové položky", chosen.lVrkTiskNenu, types::Flag),
        }},
        Group{"Tisknout", Form{
            field("Tisknout &QR-kód pro platbu mobilem", chosen.lVrkTiskQR, types::Flag),
            field("Tisknout QR-&okamžitá platba", chosen.lVrkTiskQRop, types::Flag).enabledIf([&] { return chosen.lVrkTiskQR; }),
            field("Přepočet na &EURO", chosen.lVrkEuroPrepo, types::Flag).enabledIf([=] { return mayConvert; }),
            field("Částky i v K&č", chosen.lTiskKc, types::Flag).enabledIf([=] { return mayShowCrowns; }),
            field("Fakturu i &výdejku", chosen.lVrkTiskFvy, types::Flag).enabledIf([=] { return mayCumulate; }),
            field("Tisknout na znakové &tiskárně", chosen.lVrkTiskZnakovy, types::Flag),
        }},
    };
    // clang-format on
    if (!Dialog(oApp, request.cTitulek).run(content))
        return false;
    // Disabling a box does not clear the value it came with. If the settings ask for cumulated
    // rows and the invoice is a text one, the switch arrives as true, cannot be unticked, and
    // becomes false only here.
    chosen.lVrkTiskKumul &= mayCumulate;
    chosen.lTiskKc &= mayShowCrowns;
    chosen.lVrkEuroPrepo &= mayConvert;
    print = chosen;
    return true;
}

} // namespace kolt
