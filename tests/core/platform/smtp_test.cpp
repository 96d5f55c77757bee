/*
 * Sends mail through sys_sendmail_smtp to a test server and compares what the server received with
 * what was sent. The first test goes through three kinds of connection, the others expect an
 * exception where the password, the authority file, an address or the encryption is not right. The
 * server collects the received mail, so an empty list at the end shows that none of the attempts
 * before it got through.
 */
#include "platform/secrets.h"
#include "support/mail_server.h"
#include "support/testing.h"

using namespace kolt;

namespace {

// Sends with a fixed date and time, so that the message does not depend on when the test runs.
void send(const SmtpAccount& account, const Mail& mail)
{
    sys_sendmail_smtp(account, mail, QDateTime({2026, 3, 10}, {9, 30}));
}

} // namespace

TEST(Smtp, DeliversCzechTextsAttachmentsAndHiddenCopies)
{
    // The address list mixes a semicolon with a trailing comma and must still give two recipients.
    // The text has a line of a single dot, which in SMTP ends the message unless it is escaped.
    // The attachment's length is given as 7 because its bytes include a zero; repeated 20 000
    // times they make 140 000 bytes.
    const Mail mail{.from = "ucetni@kolt.test",
                    .to = mailAddresses("a@alfa.test; b@alfa.test,"),
                    .bcc = {"skryty@beta.test"},
                    .subject = "Faktura č. 2026001 – příliš žluťoučký kůň 🙂 úpěl ďábelské ódy",
                    .text = "Dobrý den,\r\n.\r\nděkujeme.",
                    .html = "<p>Děkujeme</p>",
                    .attachments = {{"faktura č. 1.pdf", QByteArray("%PDF\0\xFF\n", 7).repeated(20'000)}}};
    for (const SmtpSecurity security : {SmtpSecurity::StartTls, SmtpSecurity::Tls, SmtpSecurity::None}) {
        const MailServer server(security);
        send(server.account(), mail);
        const ReceivedMail got = server.received().at(0);
        EXPECT_EQ(got.recipients.join(' '), "a@alfa.test b@alfa.test skryty@beta.test");
        // A hidden recipient belongs among the envelope's recipients, checked above, and must not
        // appear in the message that the others read.
        EXPECT_FALSE(got.source.contains("skryty"));
        EXPECT_EQ(got.subject, mail.subject);
        EXPECT_EQ(got.text, mail.text);
        EXPECT_EQ(got.html, mail.html);
        EXPECT_EQ(got.attachments.at(0).name, mail.attachments[0].name);
        // Compared inside EXPECT_TRUE so that a failure does not print both attachments.
        EXPECT_TRUE(got.attachments.at(0).bytes == mail.attachments[0].bytes);
    }
}

TEST(Smtp, SendsNothingUnlessTheServerAndEveryAddressAreRight)
{
    const MailServer server;
    Mail mail{.from = "ucetni@kolt.test", .to = {"a@alfa.test"}};

    SmtpAccount account = server.account();
    account.password = "jiné";
    EXPECT_THROW(send(account, mail), WrongPassword);
    account = server.account();
    // The password is right again here, so the missing authority file alone has to stop the
    // sending.
    account.authorityFile.clear();
    EXPECT_THROW(send(account, mail), Error);

    // The second address carries a line break and a further SMTP command, which must be refused
    // together with the address.
    for (const char* address : {"nobody@alfa.test", "a@alfa.test>\r\nRCPT TO:<spy@evil.test"}) {
        // The recipient in the To field stays valid, so one wrong hidden copy has to hold back the
        // whole mail.
        mail.bcc = {address};
        EXPECT_THROW(send(server.account(), mail), Error) << address;
    }
    EXPECT_TRUE(server.received().empty());
}

TEST(Smtp, NeverFallsBackToAnUnencryptedConnection)
{
    const MailServer plain(SmtpSecurity::None);
    SmtpAccount account = plain.account();
    // The server speaks without encryption while the account asks for STARTTLS: the sending must
    // fail, not go on in plain text.
    account.security = SmtpSecurity::StartTls;
    EXPECT_THROW(send(account, {.from = "ucetni@kolt.test", .to = {"a@alfa.test"}}), Error);
}
