#include "app/outputs/export_dialog.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/outputs/output_file.h"
#include "app/register/frmhlav.h"

namespace kolt {

void DlgExdat(Aplikace& oApp, const QString& name, const ReportSource& records, const ExportOffer& offer)
{
    Options shapes;
    for (const ExportShape& shape : offer.shapes)
        shapes.push_back({static_cast<int>(shapes.size()) + 1, shape.caption});
    const Options formats{{SheetFormat::Xlsx, "E&xcel"}, {SheetFormat::Xml, "X&ML"}, {SheetFormat::Csv, "&CSV"}};

    int lnTyp = offer.lnTyp;
    SheetFormat lnFormat = SheetFormat::Xlsx;
    OutputFile file(oApp, name, extensionOf(lnFormat));
    const auto write = [&] {
        const frmteplo waiting(oApp, "Zapisuji soubor. Čekejte...");
        writeExport(oApp.company().db, records, offer.shapes.at(lnTyp - 1), lnFormat, file.path());
    };

    Dialog dialog(oApp, "Export dat do Excelu");
    dialog.onOk = [&] {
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

} // namespace kolt
