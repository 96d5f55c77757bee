/*
 * Has Zint encode a text as a QR code and unpacks its packed rows into a matrix of modules.
 */
#include "platform/barcode.h"

#include "base/error.h"
#include "platform/owned.h"

#include <zint.h>

namespace kolt {

BitMatrix qrCode(const QString& text)
{
    constexpr int mediumCorrection = 2;
    const Owned<zint_symbol, ZBarcode_Delete> symbol(ZBarcode_Create());
    symbol->symbology = BARCODE_QRCODE;
    symbol->option_1 = mediumCorrection;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray bytes = text.toUtf8();
    // Zint's warnings lie below ZINT_ERROR and still leave a symbol to draw.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const uchar*>(bytes.constData()),
                        static_cast<int>(bytes.size())) >= ZINT_ERROR)
        throw Error("QR kód nelze vytvořit: text je prázdný nebo příliš dlouhý.");

    BitMatrix matrix(symbol->rows, std::vector<bool>(symbol->width));
    for (int row = 0; row < symbol->rows; ++row) {
        for (int column = 0; column < symbol->width; ++column)
            matrix[row][column] = (symbol->encoded_data[row][column / 8] >> (column % 8)) & 1;
    }
    return matrix;
}

} // namespace kolt
