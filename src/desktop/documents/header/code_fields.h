#pragma once

#include "ui/layout.h"

namespace kolt {

class frmhlav;
class VatDocumentType;

// Fields of a document's header that several registers have alike. The caller adds its own rules.

/// Wide enough for "D1  Daňový doklad - tuzemské zdanitelné plnění".
constexpr int vatTypeWidth = 40;

/// `ex`, with the types of the register that `rozbaldantyp` knows by this code.
Field vatTypeField(const QString& registerCode, const QString& pv = {});
/// The supply codes that a document of this VAT type may take, "nevyplněn" first.
Options supplyCodeOptions(const VatDocumentType& type);
/// Those of every VAT type, for the room of a list that offers whichever the type takes.
Options everySupplyCode();
/// `kodpln` of an invoice, open for the VAT document types that take one.
Field supplyCodeField(frmhlav& editor);
/// `kodpln` of a money receipt, open for the fewer types whose receipts take one.
Field receiptSupplyCodeField(frmhlav& editor, const QString& caption = "Kód plnění");
/// `kodsazeu`, shown for the VAT document types of a registration in another EU country.
Field euCountryField(frmhlav& editor, const QString& caption = "Země registrace");
/// `foruhr`; the forms whose sales are registered are marked.
Field paymentFormField(frmhlav& editor);
/// `konstsym`; it may stay empty only where the list has an empty symbol.
Field constantSymbolField(frmhlav& editor);
/// `uct`, the company's own bank account.
Field ownAccountField(frmhlav& editor);
/// `oscislo`, chosen from the staff, each by personal number, surname and first name, after the entries of `first`.
/// Delete empties it only where those offer an empty one.
Field staffField(frmhlav& editor, const QString& caption, Options first = {});
/// `oscislo` of a document's header, which may name nobody; closed while the company has no staff.
Field salesmanField(frmhlav& editor);
/// `typzmenymd` or `typzmenyd`, with the change types that have the register's flag set.
Field changeTypeField(const QString& caption, const Column<QString>& side, const Column<bool>& ofRegister);
/// The days from `vystavena` to `splatnost`; typing them moves the latter.
Field dueDaysField(frmhlav& editor);

/// "FIK" or "PKP", by how far the registration of the header's sale has got. Shown where sales are registered.
Item registrationLabel(frmhlav& editor);

} // namespace kolt
