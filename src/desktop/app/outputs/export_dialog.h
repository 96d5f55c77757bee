#pragma once

#include "reports/export.h"

namespace kolt {

class Aplikace;
class frmhlav;

/// What a register offers in its export dialog.
struct ExportOffer {
    std::vector<ExportShape> shapes;
    /// The shape chosen at first, counted from 1.
    int lnTyp = 1;
    bool withXmlAndCsv = false;
};

/// The export dialog, and the writing of what the user chose. `name` is proposed for the file.
void DlgExdat(Aplikace& oApp, const QString& name, const ReportSource& records, const ExportOffer& offer);
/// The same for what a register lists or has marked, in its order.
void DlgExdat(const frmhlav& editor, const ExportOffer& offer);

/// The usual offer: full records, and a short form of these columns. `ofWhat` is "karet" or "dokladů".
ExportOffer fullAndShort(const QString& ofWhat, ReportColumns shortForm);

/// The columns of a payment row: its date, way, account, document and amount.
ReportColumns paymentColumns();

/// The captions of the three shapes of a paid register's export: "plné znění dokladů", "zkrácené znění dokladů",
/// "zkrácené znění + platby".
struct PaidExportCaptions {
    QString full;
    QString brief;
    QString withPayments;
};

/// The offer of a register whose documents are paid: full records; the heading with the amount in crowns and the
/// paid flag; and the heading with the total and the paid flag, a line for each payment in `payments`. On the page of
/// payments the last shape is chosen at first.
ExportOffer paidDocumentsOffer(const ReportColumns& heading, const Table& payments, const PaidExportCaptions& captions,
                               const QString& page);

} // namespace kolt
