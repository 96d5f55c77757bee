/*
 * Checks the payment text that spayd builds and the QR code drawn from it. The text is compared
 * with a published sample, and the code is read back by zbarimg, so the round trip covers the
 * drawing as well as the wording.
 */
#include "platform/barcode.h"
#include "platform/files.h"
#include "platform/spayd.h"
#include "support/samples.h"
#include "support/testing.h"
#include "support/tools.h"

#include <QTemporaryDir>

using namespace kolt;

namespace {

// Writes a binary PGM: a text header, then one byte per pixel. A matrix of 21 modules gives a side
// of (21 + 2 * 4) * 4 = 116 pixels, with a white margin around the code.
QByteArray greyPicture(const BitMatrix& matrix)
{
    constexpr int scale = 4;
    constexpr int margin = 4;
    const int size = static_cast<int>(matrix.size());
    const int side = (size + 2 * margin) * scale;
    QByteArray picture = QString("P5 %1 %1 255\n").arg(side).toUtf8();
    for (int pixel = 0; pixel < side * side; ++pixel) {
        // With a side of 116, pixel 1872 is row 16 and column 16, which is module 0, 0. Pixels in
        // the margin give indexes below 0 or from size up.
        const int row = pixel / side / scale - margin;
        const int column = pixel % side / scale - margin;
        const bool inside = std::min(row, column) >= 0 && std::max(row, column) < size;
        // The matrix is indexed only when inside holds.
        picture += inside && matrix[row][column] ? '\0' : '\xFF';
    }
    return picture;
}

} // namespace

TEST(QrPayment, MatchesAPublishedString)
{
    SKIP_WITHOUT_SAMPLES();
    const QString text = spayd({.iban = "CZ28 0600 0000 0001 6854 0115",
                                .amount = 450,
                                .message = "PLATBA ZA ZBOŽÍ",
                                .variableSymbol = "1234567890"});
    EXPECT_TRUE(sampleBytes("spayd/spayd-js.txt").split('\n').contains(text.toUtf8())) << text.toStdString();
}

TEST(QrPayment, IsReadByAScannerAndItsMessageAddsNoField)
{
    // An asterisk parts the fields, so this message, left unescaped, would add a second AM field.
    QrPayment payment{.iban = "CZ5855000000001265098001",
                      .bic = "RZBCCZPP",
                      .amount = 480.5_d,
                      .due = Date(2026, 4, 20),
                      .message = "A*AM:1"};
    const QTemporaryDir folder;
    writeFile(folder.filePath("qr.pgm"), greyPicture(qrCode(spayd(payment))));
    EXPECT_EQ(QString(runTool("zbarimg", {"-q", "--raw", folder.filePath("qr.pgm")})),
              "SPD*1.0*ACC:CZ5855000000001265098001+RZBCCZPP*AM:480.50*CC:CZK*DT:20260420*MSG:A%2AAM:1\n");

    EXPECT_THROW(spayd({.iban = payment.iban, .amount = -1}), Refusal);
    EXPECT_THROW(spayd({.iban = "CZ5955000000001265098001"}), Refusal);
}

TEST(QrPayment, AsksForAnInstantPayment)
{
    const QString text = spayd({.iban = "CZ5855000000001265098001", .amount = 1, .instant = true});
    EXPECT_TRUE(text.endsWith("*CC:CZK*PT:IP")) << text.toStdString();
}
