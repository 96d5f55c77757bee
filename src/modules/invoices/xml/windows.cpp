/*
 * Asks the user for what an XML export needs and hands the answers back as values: format and
 * filters, files and folders, the documents of a batch, the EDI envelope and the signing
 * certificate. A refused window that returns an optional gives std::nullopt, which the caller has
 * to keep apart from an answer that is merely empty. The format window writes into a member that
 * lives as long as the object, while the envelope window edits a copy. For a batch, the offered
 * documents are first copied into rows in memory, where the user marks them, and only ids come
 * back.
 */
#include "invoices/xml/windows.h"

#include "app/aplikace.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "schema/invoices.h"
#include "ui/grid.h"

#include <QFileInfo>

namespace kolt {

namespace {

// clang-format off
#define OFFERED_DOCUMENT(F)                                         \
    F(id_dokl, Link)                    /* the document */          \
    F(mark,    Flag,      "Exportovat")                             \
    F(doklad,  Code(10),  "Doklad")                                 \
    F(datum,   Day,       "Datum")                                  \
    F(nazodb,  Name(100), "Odběratel")                              \
    F(kcs,     Money,     "Částka Kč")
// clang-format on
KOLT_MEMORY_TABLE(OfferedDocument, offered_document, OFFERED_DOCUMENT)

Options isdocVersions()
{
    using enum IsdocVersion;
    return {{V6_0_1, "6.0.1"}, {V5_3_1, "5.3.1"}, {V5_2, "5.2"}, {V5_1, "5.1"}};
}

/// Every offered document is marked at first; the user takes away what is not to go.
class BatchChoice : public Dialog {
public:
    BatchChoice(Aplikace& oApp, Database& db, const Query& offered) : Dialog(oApp, "Výběr faktur k exportu")
    {
        size = {760, 420};
        // Both buttons hold `this`, so the dialog must stay where it was built; a copy would still
        // mark the rows of the first one.
        moreButtons = {Button("Označit &vše", [this] { markAll(true); }),
                       Button("&Odznačit vše", [this] { markAll(false); })};
        // The rows are records of a table of their own, so a mark changes no invoice. `id_dokl`
        // carries the id of the source document, and the query has to deliver the Poh1 columns
        // read here.
        for (const Record& document : db.select(offered))
            m_lines.append(Record(OfferedDocument::table())
                               .set(OfferedDocument::id_dokl, document.id())
                               .set(OfferedDocument::mark, true)
                               .set(OfferedDocument::doklad, document[Poh1::doklad])
                               .set(OfferedDocument::datum, document[Poh1::datum])
                               .set(OfferedDocument::nazodb, document[Poh1::nazodb])
                               .set(OfferedDocument::kcs, document[Poh1::kcs]));
        m_lines.moveTo(0);
    }

    Item content()
    {
        return Grid(m_lines, {field(OfferedDocument::mark), field(OfferedDocument::doklad).readOnly(),
                              field(OfferedDocument::datum).readOnly(), field(OfferedDocument::nazodb).readOnly(),
                              field(OfferedDocument::kcs).readOnly()});
    }

    // Takes the ids in the order of the rows, which is that of the offered query. Offered 11, 12
    // and 15 with 12 unmarked give 11 and 15; with nothing marked the list is empty, which is
    // still an answer.
    Ids marked() const
    {
        Ids ids;
        for (const Record& line : m_lines.records) {
            if (line[OfferedDocument::mark])
                ids.push_back(line[OfferedDocument::id_dokl]);
        }
        return ids;
    }

private:
    void markAll(bool mark)
    {
        for (Record& line : m_lines.records)
            line.set(OfferedDocument::mark, mark);
    }

    Rows m_lines{OfferedDocument::table()};
};

} // namespace

std::optional<Certificate> Xml_podpis(Aplikace& oApp)
{
    const QString file =
        kolt::chooseFile(oApp, "Certifikát pro elektronický podpis", "Certifikáty (*.p12 *.pfx);;Všechny soubory (*)");
    if (file.isEmpty())
        return std::nullopt;
    return Certificate::open(file, oApp.company().installation.secrets);
}

std::optional<XmlExportChoice> XmlExportWindows::Xml_Fa2xml()
{
    XmlExportChoice& choice = m_choice;
    // The number kept from the last export changes only the label, not the flag behind it: an
    // empty one speaks of invoices not yet exported, while 240015 makes the label end in that
    // number.
    const QString last = m_app.company()[m_source.lastExported].trimmed();
    // Refers to the choice itself and so reads the format at each call; the version field can be
    // enabled for ISDOC alone.
    const auto isIsdoc = [&choice] { return choice.nFormatXml == XmlFormat::Isdoc; };
    // clang-format off
    const Stack content{
        Group{"Formát", Form{
            field("", choice.nFormatXml, types::Choice<XmlFormat>)
                .options({{XmlFormat::Isdoc, "&ISDOC"}, {XmlFormat::Edi, "&EDI INVOIC (pro převodník XML2EDI)"}})
                .radio(),
            field("&Verze ISDOC", choice.nFormatIsdoc, types::Choice<IsdocVersion>).options(isdocVersions())
                .enabledIf(isIsdoc),
        }},
        Form{
            field(last.isEmpty() ? QString("&Jen faktury dosud neexportované")
                                 : "&Jen faktury s číslem vyšším než " + last,
                  choice.lOmezitVyber, types::Flag),
            field("Vytvořit soubor &ZIP", choice.lVytvoritZIP, types::Flag),
        },
    };
    // clang-format on
    if (!Dialog(m_app, "Export faktur do XML").run(content))
        return std::nullopt;
    return choice;
}

QString XmlExportWindows::chooseFolder(const QString& text, const QString&)
{
    // Without the qualifier the name would find this method itself, not the free function.
    return kolt::chooseFolder(m_app, text);
}

QString XmlExportWindows::chooseFile(const QString& proposedPath)
{
    const QString extension = QFileInfo(proposedPath).suffix();
    // The one argument fills both places of the pattern: a proposed faktura.isdoc gives the filter
    // "isdoc (*.isdoc)".
    return chooseNewFile(m_app, "Export faktury do XML", QString("%1 (*.%1)").arg(extension), proposedPath);
}

Answerer XmlExportWindows::answerer()
{
    return askingUser(m_app.oMsg);
}

Notices XmlExportWindows::notices()
{
    return showingUser(m_app.oMsg);
}

std::optional<Ids> XmlExportWindows::dlg_XmlExp(const Query& offered)
{
    BatchChoice dialog(m_app, m_app.company().db, offered);
    if (!dialog.run(dialog.content()))
        return std::nullopt;
    return dialog.marked();
}

std::optional<EdiEnvelope> XmlExportWindows::Dlg_EDI(const EdiEnvelope& proposed)
{
    // The fields need something they may write to; the proposal itself stays as it was, whether
    // the window is confirmed or refused.
    EdiEnvelope envelope = proposed;
    // clang-format off
    const Stack content{
        Form{
            field("Doklad", envelope.lcUserDocid, types::Code(20)).readOnly(),
            field("EDI identifikátor &příjemce", envelope.lcEdiidto, types::Code(35)),
            field("EDI identifikátor &odesílatele", envelope.lcEdiidfrom, types::Code(35)),
            field("EAN od&běratele", envelope.lcEanOdb, types::Code(35)),
            field("EAN &dodavatele", envelope.lcEanDod, types::Code(35)),
            field("EAN &místa dodání", envelope.lcEanDel, types::Code(35)),
            field("&Název dokumentu", envelope.lcDocumName, types::Name(60)),
            field("Popi&s dokumentu", envelope.lcDocumDesc, types::Name(250)).width(50),
        },
        field("Vynechávat prázdné nepovinné prvky", envelope.llBezTagu, types::Flag),
        field("Zaokrouhlovat ceny položek na dvě desetinná místa", envelope.llUsekDes, types::Flag),
    };
    // clang-format on
    if (!Dialog(m_app, "Obálka EDI").run(content))
        return std::nullopt;
    return envelope;
}

} // namespace kolt
