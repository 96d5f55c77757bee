#include "app/dialogs/message_box.h"
#include "platform/files.h"
#include "platform/registers/ares.h"
#include "support/limits.h"
#include "support/replay_server.h"
#include "support/testing.h"

namespace kolt {
namespace {

/// The text of the failure that the business register reports with this description.
QString aresFailure(const QByteArray& description)
{
    ReplayServer server;
    server.answer("{\"kod\":\"CHYBA_VSTUPU\",\"popis\":\"" + description + "\"}", 400);
    return errorOf([&] { get_aresinfo(server.address(), "25063677"); });
}

/// Shows the text in a box that answers by itself at once.
bool shows(const QString& text)
{
    return showMessage(nullptr, {Message::Kind::Warning, text, "ARES", {Answer::Ok}, Answer::Ok, 1}) == Answer::Ok;
}

// A description of 20 MB once froze the box for a minute, and 5 MB of words for ten.
TEST(MessageBoxes, AnOutsideFailureIsShownAtAReadableLength)
{
    const QString failure =
        aresFailure("Chybn\\u00fd vstup|" + QByteArray("slovo ").repeated(100) + "|dal\\u0161\\u00ed");
    EXPECT_TRUE(failure.startsWith("ARES dotaz nevyřídil: Chybný vstup\nslovo slovo")) << failure.toStdString();
    EXPECT_TRUE(failure.endsWith("\ndalší")) << failure.toStdString();
    EXPECT_LT(failure.split('\n').at(1).size(), 200);

    const QByteArray letters(20 * megabyte, 'x');
    const QByteArray words = QByteArray("slovo ").repeated(5 * megabyte / 6);
    for (const QByteArray& description : {letters, words}) {
        EXPECT_BOUNDED(512 * megabyte, 20, [&] {
            const QString failure = aresFailure(description);
            const bool shown = shows(failure);
            return shown && failure.size() < 2000;
        });
    }
}

// Whatever the source, a box does not freeze on a text of megabytes.
TEST(MessageBoxes, AnyTextOfMegabytesIsShownCut)
{
    const QString lines = QString("řádek\n").repeated(megabyte / 6);
    EXPECT_BOUNDED(512 * megabyte, 20, [&] { return shows(QString(5 * megabyte, 'x')) && shows(lines); });
}

} // namespace
} // namespace kolt
