#pragma once

#include "books/exchange/document.h"

namespace kolt {

/// What the user confirms in the dialog `Dlg_EDI` before an EDI file is written.
struct EdiEnvelope {
    QString lcEdiidto;      ///< EDI identifier of the recipient
    QString lcEdiidfrom;    ///< and of the sender
    QString lcEanOdb;       ///< EAN of the buyer
    QString lcEanDod;       ///< of the supplier
    QString lcEanDel;       ///< of the place of delivery
    QString lcUserDocid;    ///< the document's number, only to be shown
    QString lcDocumName;    ///< name in the manifest
    QString lcDocumDesc;    ///< description in the manifest
    bool llBezTagu = false; ///< empty optional elements are left out
    bool llUsekDes = false; ///< unit prices are rounded to two decimals
};

/// The envelope that the settings and the customer's card propose.
EdiEnvelope proposedEnvelope(const Company& company, const TradeDocument& document);

/// The content of an INVOIC file for the converter XML2EDI.
QByteArray writeEdi(const TradeDocument& document, const EdiEnvelope& envelope);

} // namespace kolt
