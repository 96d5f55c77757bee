#include "books/exchange/document_fields.h"
#include "books/exchange/isdoc.h"
#include "books/exchange/isdoc_reader.h"
#include "platform/files.h"
#include "support/samples.h"

#include <QDir>
#include <gtest/gtest.h>

#include <random>

namespace kolt {
namespace {

QString describe(const ReceivedDocument::Sums& sums)
{
    QStringList parts;
    for (const ReceivedDocument::SubTotal& sub : sums.breakdown)
        parts << sub.percent.toString() + ":" + sub.base.toString() + ":" + sub.tax.toString() + ":" +
                     sub.claimedBase.toString() + ":" + sub.claimedTax.toString();
    parts << sums.totalWithTax.toString() << sums.rounding.toString() << sums.paidDeposits.toString()
          << sums.payable.toString();
    return parts.join(' ');
}

/// All that the reader gives of a file: the document as the program's own export writes it, and what it keeps beside.
QString describe(const ReceivedDocument& read)
{
    QStringList parts{QString::fromUtf8(writeIsdoc(read.document)),
                      describe(read.home),
                      describe(read.foreign),
                      read.version,
                      read.documentType,
                      read.vatType,
                      read.originalNumber,
                      read.originalIssued.toIso(),
                      read.lastDeliveryNote,
                      read.contact.name + read.contact.phone + read.contact.email,
                      read.buyersContact.name + read.buyersContact.phone + read.buyersContact.email,
                      QString::number(read.buyerNamesCustomer),
                      QString::number(read.validated)};
    const ReceivedDocument::Extension& own = read.extension;
    parts << own.kind + "|" + own.vatType + "|" + own.supplyCode + "|" + own.centre + "|" + own.job + "|" +
                 own.subject + "|" + own.activity;
    for (const ReceivedDocument::Deposit& deposit : read.deposits)
        parts << deposit.number + deposit.variableSymbol + deposit.percent.toString() + deposit.base.toString() +
                     deposit.withTax.toString();
    for (const ReceivedDocument::LineExtra& extra : read.lineExtras)
        parts << extra.homeAmount.toString() + (extra.isGross ? "+" : "-");
    return parts.join('\n');
}

/// What reading the file gives, or the refusal that it meets.
QString outcome(const QByteArray& file, IsdocTree tree)
{
    try {
        return describe(readIsdocFile(file, IsdocSchemas(QString()), issuedInvoiceFields(), tree));
    } catch (const Error& error) {
        return "refused: " + error.text();
    }
}

/// Where the children of an invoice's root begin, by the indent of the first of them.
std::vector<qsizetype> childrenOfRoot(const QByteArray& file)
{
    const qsizetype first = file.indexOf('<', file.indexOf('>', file.indexOf("<Invoice")));
    const qsizetype line = file.lastIndexOf('\n', first);
    const QByteArray start = file.mid(line, first - line + 1); // the line's end, the indent and the bracket
    std::vector<qsizetype> places;
    for (qsizetype at = file.indexOf(start); at >= 0; at = file.indexOf(start, at + 1))
        if (const char next = file.at(at + start.size()); next != '/' && next != '!')
            places.push_back(at + 1);
    return places;
}

/// Children of the root that the reader reads, given twice, and those that it does not read.
QByteArray drawnChild(std::mt19937& random, const QByteArray& file, const std::vector<qsizetype>& children)
{
    switch (random() % 4) {
    case 0: {
        QByteArray list = "<SupplementsList>";
        for (int each = int(random() % 5); each >= 0; --each)
            list += "<Supplement preview=\"false\"><Filename>a" + QByteArray::number(each) +
                    ".pdf</Filename><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
                    "<DigestValue>t1y5ADJ5+2IM/oCnvvlo/g+Gnvo=</DigestValue></Supplement>";
        return list + "</SupplementsList>\n";
    }
    case 1:
        return "<Neznamy a=\"1\">text<Note>uvnitř</Note><ID>X</ID></Neznamy>\n";
    case 2: { // one of the file's own children once more
        const std::size_t which = random() % children.size();
        const qsizetype end = which + 1 < children.size() ? children[which + 1] : file.lastIndexOf("</");
        return file.mid(children[which], end - children[which]);
    }
    default:
        return "<Signature/>\n";
    }
}

// The reader builds only the children of the root that it reads, and passes over the rest, such as the list of the
// invoice's attachments, as the parser meets them. Over the samples of every version, with drawn children inserted
// among those of the root (attachments, unknown elements, those that it reads given twice), it gives what building
// every element gives, or the same refusal.
TEST(IsdocTree, ReadingOnlyWhatTheReaderReadsGivesWhatTheWholeTreeGives)
{
    std::vector<QByteArray> files;
    for (const QString& name : QDir(samplePath("isdoc")).entryList({"*.isdoc"}, QDir::Files, QDir::Name))
        files.push_back(readFile(samplePath("isdoc/" + name), largestInvoiceFile));
    ASSERT_GE(files.size(), 5u);
    std::mt19937 random(91);
    int read = 0;
    for (const QByteArray& sample : files)
        for (int draw = 0; draw < 12; ++draw) {
            QByteArray file = sample;
            const std::vector<qsizetype> children = childrenOfRoot(sample);
            ASSERT_FALSE(children.empty());
            for (int inserted = 1 + int(random() % 3); inserted > 0; --inserted) {
                const std::vector<qsizetype> places = childrenOfRoot(file);
                file.insert(places[random() % places.size()], drawnChild(random, sample, children));
            }
            const QString whole = outcome(file, IsdocTree::Whole);
            EXPECT_EQ(outcome(file, IsdocTree::Read), whole) << file.toStdString();
            read += !whole.startsWith("refused: ");
        }
    EXPECT_GT(read, 20) << "most drawn files are read, not refused";
}

} // namespace
} // namespace kolt
