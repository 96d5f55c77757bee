/*
 * Lets the user pay a payable by scanning a QR code and then marks it as handed over for payment.
 * The button runs `payByCode`, which checks the rights and the remaining amount, asks its question
 * where there is one and opens `Dlg_QR`. The payable is marked after the user confirms the dialog,
 * and the window then reloads and turns to the payments page.
 */
#include "documents/debt/mobile_payment.h"

#include "app/dialogs/dialog.h"
#include "base/bank_account.h"
#include "books/payments/mobile_payment.h"
#include "company/keys/receivables.h"
#include "company/rights.h"
#include "platform/barcode.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace kolt {

namespace {

/// Pixels of one module. The payer's camera needs the light border of four modules round the code.
constexpr int moduleSize = 6;
constexpr int quietZone = 4;

// Draws one pixel for each module and enlarges the result. A code of 21 modules gets a side of 21
// + 8 = 29 pixels, which becomes 174 after scaling by 6.
QPixmap pictureOf(const BitMatrix& code)
{
    const int side = static_cast<int>(code.size()) + 2 * quietZone;
    QImage image(side, side, QImage::Format_Mono);
    // In a monochrome `QImage` index 1 is white and 0 is black, so the border stays light without
    // being drawn.
    image.fill(1);
    for (std::size_t y = 0; y < code.size(); ++y)
        for (std::size_t x = 0; x < code[y].size(); ++x)
            if (code[y][x])
                image.setPixel(static_cast<int>(x) + quietZone, static_cast<int>(y) + quietZone, 0);
    // The factor is whole and the default scaling does not smooth, so the modules keep sharp
    // edges.
    return QPixmap::fromImage(image.scaled(side * moduleSize, side * moduleSize));
}

Item codeOf(const QString& text)
{
    const QPixmap picture = pictureOf(qrCode(text));
    // The picture is captured by copy, because the label is made later, when the dialog builds its
    // content.
    return custom([picture](Binder&) {
        auto* label = new QLabel;
        label->setPixmap(picture);
        label->setAlignment(Qt::AlignCenter);
        return label;
    });
}

void payByCode(DebtDocumentEditor& editor, const MobilePaymentPages& pages)
{
    if (editor.view().isOnOverview())
        editor.view().showPage(pages.document);
    // Confirming marks the payable, so only a user who may change it is shown the code.
    if (editor.nPravo() < level::edit)
        throw Refusal("Vaše přístupová práva nepovolují označit závazek jako odeslaný k úhradě.", editor.caption);
    Company& company = editor.company;
    // One day serves both the code and the mark, so that the record agrees with what the payer
    // scanned.
    const Date day = mobilePaymentDay(company[nVrkDenSplat], company.now());
    requireLeftToPay(company, editor.header);
    if (const QString question = handedOverQuestion(editor.header);
        !question.isEmpty() && !editor.oMsg.lAnoNe(question, false))
        return;
    // Cancelling leaves the payable as it was, since nothing has been written yet.
    if (!Dlg_QR(editor.oApp, mobilePaymentOf(company, editor.header, day)))
        return;
    markHandedOver(company, editor.stored(), day);
    // The mark is made on the stored record, so the window must load it again before it shows the
    // payments.
    editor.reload();
    editor.view().showPage(pages.payments);
}

} // namespace

bool Dlg_QR(Aplikace& oApp, const QrPayment& payment)
{
    // The code and the lines under it come from the same `payment`, so the user can compare them
    // with what the bank's application shows.
    const QString code = spayd(payment);
    const auto line = [](const QString& caption, const QString& value) {
        return shownValue(caption, types::Name(60), [value] { return Value(value); });
    };
    // clang-format off
    const Stack content{
        codeOf(code),
        Form{
            line("Účet", printedIban(payment.iban) + (payment.bic.isEmpty() ? "" : "  " + payment.bic)),
            line("Částka", payment.amount.toCzech() + " " + payment.currency),
            line("Variabilní symbol", payment.variableSymbol),
            line("Konstantní symbol", payment.constantSymbol),
            line("Datum platby", payment.due.toCzech()), // when the money is to go, not when it is due
            line("Zpráva", payment.message),
        },
        label("Naskenujte kód aplikací svého bankovnictví. Potvrzením označíte závazek jako odeslaný k úhradě."),
    };
    // clang-format on
    Dialog dialog(oApp, "QR platba");
    dialog.okCaption = "Potvrdit úhradu";
    return dialog.run(content);
}

// The editor is captured by reference and must outlive the button; the page names are copied.
ExtraButton mobilePaymentButton(DebtDocumentEditor& editor, MobilePaymentPages pages)
{
    return {.tooltip = "Mobilní platba", .icon = "view-barcode-qr", .action = [&editor, pages] {
                payByCode(editor, pages);
            }};
}

} // namespace kolt
