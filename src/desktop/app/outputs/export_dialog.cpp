/*
 * Asks for a shape of the records, a format and a file, and writes the export once the dialog is
 * confirmed. The chosen shape and format are local variables that the fields change and the
 * writing step reads, so both hold their final values by then. The other functions prepare offers,
 * whose order of shapes decides which number selects which shape.
 */
#include "app/outputs/export_dialog.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/outputs/output_file.h"
#include "app/register/frmhlav.h"
#include "books/fields.h"

namespace kolt {

void DlgExdat(Aplikace& oApp, const QString& name, const ReportSource& records, const ExportOffer& offer)
{
    // Shapes are numbered from 1 in the order of the offer: two shapes get 1 and 2, the same count
    // as `lnTyp`.
    Options shapes;
    for (const ExportShape& shape : offer.shapes)
        shapes.push_back({static_cast<int>(shapes.size()) + 1, shape.caption});
    const Options formats{{SheetFormat::Xlsx, "E&xcel"}, {SheetFormat::Xml, "X&ML"}, {SheetFormat::Csv, "&CSV"}};

    int lnTyp = offer.lnTyp;
    SheetFormat lnFormat = SheetFormat::Xlsx;
    OutputFile file(oApp, name, extensionOf(lnFormat));
    // Everything is captured by reference, so the choices are read when the user confirms.
    // `at(lnTyp - 1)` turns choice 3 into index 2 and throws when the offer has no such shape.
    const auto write = [&] {
        const frmteplo waiting(oApp, "Zapisuji soubor. Čekejte...");
        writeExport(oApp.company().db, records, offer.shapes.at(lnTyp - 1), lnFormat, file.path());
    };

    Dialog dialog(oApp, "Export dat do Excelu");
    dialog.onOk = [&] {
        // The check comes before the writing; when it fails, the user has already been told why.
        if (!file.isReplaceable())
            return false;
        write();
        file.written();
        return true;
    };
    dialog.run(Stack{
        Form{field("Obsah", lnTyp, types::Integer(1)).options(shapes).radio(),
             field("Formát", lnFormat, types::Choice<SheetFormat>)
                 .options(formats)
                 .radio(Qt::Horizontal)
                 .onChange([&] { file.setExtension(extensionOf(lnFormat)); })
                 .visibleIf([&] { return offer.withXmlAndCsv; })},
        Group{"Uložení", file.fields()},
    });
}

void DlgExdat(const frmhlav& editor, const ExportOffer& offer)
{
    DlgExdat(editor.oApp, editor.caption, editor.selection(), offer);
}

ExportOffer fullAndShort(const QString& ofWhat, ReportColumns shortForm)
{
    return {{{"plné tvary " + ofWhat}, {"zkrácené tvary " + ofWhat, std::move(shortForm)}}};
}

ReportColumns paymentColumns()
{
    return {{"Zapl_datum", field::zapldatum},
            {"Zapl_zpusob", field::zaplzpusob},
            {"Zapl_účet", field::zaplucet},
            {"Zapl_doklad", field::zapldoklad},
            {"Zapl_Kč", field::zaplkcs}};
}

ExportOffer paidDocumentsOffer(const ReportColumns& heading, const Table& payments, const PaidExportCaptions& captions,
                               const QString& page)
{
    // Both short shapes start from the same heading and use the same amount field; only its
    // caption differs, and the payment rows belong to the last shape.
    ReportColumns brief = heading;
    brief.insert(brief.end(), {{"Částka_Kč", field::kcs}, {"Zaplaceno", field::zaplaceno}});
    ReportColumns withPayments = heading;
    withPayments.insert(withPayments.end(), {{"Celkem_Kč", field::kcs}, {"Zaplaceno", field::zaplaceno}});
    return {.shapes = {{captions.full},
                       {captions.brief, std::move(brief)},
                       {captions.withPayments, std::move(withPayments), ReportRows{Query(payments), paymentColumns()}}},
            .lnTyp = page == "Platby" ? 3 : 1};
}

} // namespace kolt
