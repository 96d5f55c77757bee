/*
 * Reads XML from literal documents and checks the resulting tree, the Czech errors, the limits on
 * depth, elements and attributes, and the handing over of elements one by one. The later tests
 * validate signed and unsigned invoices against a schema and have a signature verified by the tool
 * xmlsec1. Most documents are built by repeating a short piece, so the expected counts follow from
 * the number of repetitions.
 */
#include "platform/files.h"
#include "platform/secrets.h"
#include "platform/xml.h"
#include "platform/xml_signature.h"
#include "support/limits.h"
#include "support/memory_platform.h"
#include "support/samples.h"
#include "support/testing.h"
#include "support/tools.h"

#include <QTemporaryDir>

using namespace kolt;

TEST(Xml, ReadsPathsInTheDeclaredEncoding)
{
    // The bytes 8E and 9D are Ž and ť in Windows-1250, so the text comes out right only if the
    // declared encoding is used. The first b is empty, hence a path such as b/c must go on to the
    // second b to find its c. The expected text joins the characters with the CDATA section and
    // drops the space in front.
    const XmlElement root = readXml("<?xml version='1.0' encoding='Windows-1250'?><i:a xmlns:i='urn:i'>"
                                    "<i:b/><i:b><c k='1&amp;2'> \x8Elu\x9D <![CDATA[<x>]]></c><c/></i:b></i:a>");
    EXPECT_EQ(root.namespaceUri, "urn:i");
    EXPECT_EQ(root.textOf("b/c"), "Žluť <x>");
    EXPECT_EQ(root.child("b/c").attribute("k"), "1&2");
    EXPECT_EQ(root.all("b/c").size(), 2u);
    // A path that leads nowhere gives a null element, not an exception.
    EXPECT_TRUE(root.child("b/x/c").isNull());
}

TEST(Xml, RefusesEntitiesAndMalformedDocuments)
{
    // The error has to name the DOCTYPE, which shows that the document is refused for its
    // declaration and not for what the entity would bring in.
    EXPECT_TRUE(errorOf([] {
                    readXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>");
                }).contains("DOCTYPE"));
    // The last document opens 100 000 elements inside one another and must end in an ordinary
    // Error, not in an exhausted stack.
    for (const QByteArray& bad : QByteArrayList{"", "text", "<a><b></a>", QByteArray("<a>").repeated(100'000)})
        EXPECT_THROW(readXml(bad), Error);
}

TEST(Xml, AMalformedDocumentIsToldInCzechByItsLine)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {QByteArray("<a>").repeated(300), "řádek 1: prvky jsou vnořeny příliš hluboko"},
        {"<?xml version='1.0'?>\n<a>\xe8\xe1</a>", "řádek 2: znak, který kódování dokumentu nepřipouští"},
        {"<Invoice>\n<ID>1</ID>", "řádek 2: dokument končí uprostřed prvku"},
        {"<?xml version='1.0' encoding='x-bogus'?><a/>", "řádek 1: dokument uvádí kódování, které program nezná"},
        {"<a>\n\n<b></c></a>", "řádek 3: konec prvku neodpovídá jeho začátku"},
    };
    for (const auto& [document, reason] : cases) {
        const QString error = errorOf([&] { readXml(document); });
        // Only the beginning is compared, so the error may say more after the reason.
        EXPECT_TRUE(error.startsWith("Dokument není platné XML (" + reason)) << error.toStdString();
    }
}

TEST(Xml, CountsElementsOfANameWithoutBuildingThem)
{
    const QByteArray document = "<a xmlns:p='urn:p'>" + QByteArray("<p:b/><c><b/></c>").repeated(1000) + "</a>";
    // Each of the 1000 repetitions has one b with a prefix and one without it, a level deeper.
    // Both count, as the prefix and the depth do not matter: 2000.
    EXPECT_EQ(countXmlElements(document, "b", 5000), 2000);
    // Counting stops one past the limit, so 11 means "more than 10" and not the real number.
    EXPECT_EQ(countXmlElements(document, "b", 10), 11);
}

TEST(Xml, ADocumentOfTooManyElementsIsRefused)
{
    const QByteArray document = "<a>" + QByteArray("<b x='1'/>").repeated(1000) + "</a>";
    // The limit includes the root: 1000 elements b and one a just fit into 1001, and the same
    // document is refused at 1000.
    EXPECT_EQ(readXml(document, 1001).children.size(), 1000u);
    EXPECT_EQ(errorOf([&] { readXml(document, 1000); }), "Dokument XML má více než 1\u00a0000 prvků, tolik jich nelze "
                                                         "načíst.");
}

// A stream takes the elements of its name one at a time, each whole with what lies under it, and the tree keeps the
// rest; the limit of elements holds for each of them on its own, and what the stream throws ends the reading.
TEST(Xml, StreamedElementsAreHandedOverOneAtATimeAndKeptOutOfTheTree)
{
    // One r holds a v and an inner r, which makes three elements. With the root, h and t the
    // document has 3003, far over the limit of 4 used below, so it can pass only if each r is
    // counted afresh.
    const QByteArray document = "<a><h>1</h>" + QByteArray("<r><v>2</v><r/></r>").repeated(1000) + "<t/></a>";
    int streamed = 0;
    const auto count = [&](XmlElement&& row) {
        EXPECT_EQ(row.textOf("v"), "2");
        EXPECT_EQ(row.children.size(), 2u); // the inner one of its name is its own child
        ++streamed;
    };
    const XmlElement root = readXml(document, {"r", count}, 4);
    // The 1000 inner elements of the same name are not handed over by themselves, or the count
    // would be 2000.
    EXPECT_EQ(streamed, 1000);
    // What remains in the tree is h and t.
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children.back().name, "t");
    // A limit of 2 is less than the three elements of one r.
    EXPECT_EQ(errorOf([&] {
                  readXml(document, {"r", count}, 2);
              }),
              "Dokument XML má více než 2 prvků, tolik jich nelze načíst.");
    int before = 0;
    EXPECT_EQ(errorOf([&] {
                  readXml(document, {"r", [&](XmlElement&&) {
                                         if (++before == 3)
                                             throw Refusal("třetí řádek");
                                     }});
              }),
              "třetí řádek");
    // The exception thrown at the third element comes out with its own text, and no fourth element
    // is handed over.
    EXPECT_EQ(before, 3);
}

/// One element with this many attributes.
QByteArray manyAttributes(int count)
{
    // The names are numbered to keep them distinct: a count of 2 gives an element a with the
    // attributes a0 and a1. Repeated names would make the document malformed and hide the limit
    // under another error.
    QByteArray element = "<a";
    for (int number = 0; number < count; ++number)
        element += " a" + QByteArray::number(number) + "='1'";
    return element + "/>";
}

// The parser's check of duplicate attributes grows with the square of their number: 200 000 once took 16 s.
TEST(Xml, AnElementOfMoreAttributesThanAnyFormatHasIsRefusedBeforeItIsParsed)
{
    // The limit itself is still allowed; one attribute more is refused.
    EXPECT_EQ(readXml(manyAttributes(mostXmlAttributes)).attributes.size(), mostXmlAttributes);
    const QString refused = "Dokument XML má prvek s více než 256 atributy, takový nelze načíst.";
    EXPECT_EQ(errorOf([] { readXml(manyAttributes(mostXmlAttributes + 1)); }), refused);
    // Quoted and commented look-alikes are no attributes.
    const QByteArray lookalikes = "<a b='" + QByteArray("x=1 ").repeated(300) + "'><!-- " +
                                  QByteArray("<c d=1 ").repeated(300) + "--><![CDATA[<c " +
                                  QByteArray("e=1 ").repeated(300) + "]]>" + QByteArray("f=1 ").repeated(300) + "</a>";
    // Each of the four look-alike runs has 300 pieces, more than the limit of 256, so counting any
    // of them as attributes would refuse the document. The only real attribute is b.
    EXPECT_EQ(readXml(lookalikes).attributes.size(), 1);

    // Built before the measured call, so that the bounds apply to the reading and not to the
    // making of the document.
    const QByteArray huge = manyAttributes(200'000);
    EXPECT_BOUNDED(256 * megabyte, 2, [&] { return errorOf([&] { readXml(huge); }) == refused; });
}

TEST(Xml, ValidatesAgainstASchemaAlsoWhenSigned)
{
    SKIP_WITHOUT_SAMPLES();
    const QString schema = samplePath("isdoc/xsd/isdoc-invoice-dsig-6.0.1.xsd");
    // Shows that the schema does find faults, without which the empty result for the signed
    // invoice would prove little.
    EXPECT_FALSE(xmlSchemaFaults(sampleBytes("isdoc/6.0.1-invalid-no-vat-flag.isdoc"), schema).isEmpty());

    const QTemporaryDir folder;
    const Certificate certificate(readFile(makeTestCertificate(folder.path(), "heslo")), "heslo");
    const QByteArray invoice = signXml(sampleBytes("isdoc/6.0.1-standard-example.isdoc"), certificate);
    // Joined into one text so that a failure shows the faults.
    EXPECT_EQ(xmlSchemaFaults(invoice, schema).join('\n'), "");
}

TEST(XmlSignature, IsVerifiedByAnotherProgramUntilTheDocumentChanges)
{
    const QTemporaryDir folder;
    const QString file = makeTestCertificate(folder.path(), "heslo");
    Secrets secrets(std::make_shared<MemoryKeychain>());
    // One answer for each time the password is asked for. The first opening uses up the wrong one
    // and throws, the second must ask again and get the right one, so a refused password must not
    // be remembered.
    QStringList typed{"wrong", "heslo"};
    secrets.setPrompt([&](const QString&) { return typed.takeFirst(); });
    EXPECT_THROW(Certificate::open(file, secrets), WrongPassword);

    // The document is signed in Windows-1250 and with its line breaks and spaces, which the
    // signature must survive when another program reads it.
    QByteArray document = signXml("<?xml version='1.0' encoding='Windows-1250'?>\n"
                                  "<a xmlns='urn:a'>\n <b>\x8Elu\x9D za 100 K\xE8</b>\n</a>",
                                  Certificate::open(file, secrets));
    // Holds the document by reference, so the second call writes and verifies the changed text.
    const auto verify = [&] {
        writeFile(folder.filePath("a.xml"), document);
        runTool("xmlsec1", {"--verify", "--trusted-pem", folder.filePath("cert.pem"), folder.filePath("a.xml")});
    };
    EXPECT_EQ(errorOf(verify), "");
    // The change of one digit keeps the XML well formed, so it is the signature that must fail.
    document.replace("za 100", "za 900");
    EXPECT_NE(errorOf(verify), "");
}
