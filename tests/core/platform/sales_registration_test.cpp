/*
 * Checks the codes of a sale, the signed message that carries them and the handling of the answer.
 * Openssl, xmlsec1 and the XML schema judge the results independently of the program. The tests
 * share a fixture: they change its sale or queue an answer on its server, then compute the codes
 * or call send().
 */
#include "platform/files.h"
#include "platform/sales_registration.h"
#include "platform/xml.h"
#include "support/replay_server.h"
#include "support/samples.h"
#include "support/testing.h"
#include "support/tools.h"

#include <QTemporaryDir>

using namespace kolt;

namespace {

// Members are built in the order declared, so folder must stay before certificate, which is made
// inside it. GoogleTest builds a new fixture for each test, so a changed sale does not reach the
// next one.
struct SalesRegistration : testing::Test {
    // Computes the codes anew from the current sale and takes the time from it, not from the
    // clock.
    SaleConfirmation send()
    {
        return registerSale(server.address(), {sale, saleCodes(sale, certificate), sale.dat_trzby}, certificate);
    }

    QString saved(const QString& name, const QByteArray& bytes) const
    {
        writeFile(folder.filePath(name), bytes);
        return folder.filePath(name);
    }

    QTemporaryDir folder;
    Certificate certificate{readFile(makeTestCertificate(folder.path(), "eet")), "eet"};
    ReplayServer server;
    /// The sale of the tax authority's sample request.
    Sale sale{.dic_popl = "CZ1212121218",
              .id_provoz = 141,
              .id_pokl = "1patro-vpravo",
              .porad_cis = "141-18543-05",
              .dat_trzby = DateTime(Date(2019, 8, 11), QTime(15, 36, 14)),
              .celk_trzba = 236,
              .zakl_dan1 = 100,
              .dan1 = 21,
              .zakl_dan2 = 100,
              .dan2 = 15};
};

} // namespace

TEST_F(SalesRegistration, CodesAreTheSignatureOfSixFieldsAndItsDigest)
{
    const QString text = saved("text", "CZ1212121218|141|1patro-vpravo|141-18543-05|2019-08-11T15:36:14+02:00|236.00");
    const QByteArray signature = runTool("openssl", {"dgst", "-sha256", "-sign", folder.filePath("key.pem"), text});
    // The digest is taken of the raw signature, not of its Base64 text. With -r openssl prints the
    // digest first, and SHA-1 takes 40 hexadecimal digits.
    const QString digest = runTool("openssl", {"dgst", "-sha1", "-r", saved("signature", signature)}).left(40);

    SaleCodes codes = saleCodes(sale, certificate);
    EXPECT_EQ(codes.pkp, QString(signature.toBase64()));
    EXPECT_EQ(codes.bkp.remove('-'), digest.toUpper());

    sale.porad_cis = "PŘ-1";
    EXPECT_THROW(saleCodes(sale, certificate), Refusal);
}

TEST_F(SalesRegistration, SendsAValidSignedMessageAndTakesItsFik)
{
    SKIP_WITHOUT_SAMPLES();
    // The confirmation is made from the request, because a fixed one would belong to another
    // message and be refused, as the next test shows.
    server.answerWith(saleConfirmation);
    EXPECT_EQ(send().fik, "19468188-f3a0-47a3-932a-46bcf8ef4041-fa");

    const QByteArray sent = server.requests.at(0).body;
    const auto dataOf = [](const QByteArray& message) { return readXml(message).child("Body/Trzba/Data").attributes; };
    EXPECT_EQ(dataOf(sent), dataOf(sampleBytes("eet/request-CZ1212121218.xml")));
    // Cutting off the end first leaves the position of <Trzba unchanged, so the index found in the
    // whole message still fits.
    const QByteArray content = sent.left(sent.indexOf("</soap:Body>")).mid(sent.indexOf("<Trzba"));
    EXPECT_EQ(xmlSchemaFaults(content, samplePath("eet/EETXMLSchema.xsd")).join('\n'), "");
    // Without a DTD xmlsec1 must be told that Id on Body is an identifier, or it cannot resolve
    // the signature's reference.
    EXPECT_NO_THROW(runTool("xmlsec1", {"--verify", "--id-attr:Id", "Body", "--pubkey-cert-pem",
                                        folder.filePath("cert.pem"), saved("sent.xml", sent)}));
}

TEST_F(SalesRegistration, TakesNoFikFromARejectionOrFromAnotherMessage)
{
    SKIP_WITHOUT_SAMPLES();
    server.answer(sampleBytes("eet/response-confirmed.xml"));
    EXPECT_EQ(errorOf([&] { send(); }), "Potvrzení evidence tržeb patří k jiné zprávě.");

    server.answer(sampleBytes("eet/response-temporary-error.xml"));
    try {
        send();
        // Reached only when send() does not throw.
        ADD_FAILURE();
    } catch (const SaleRejected& rejection) {
        EXPECT_TRUE(rejection.isTemporary());
    }
}
