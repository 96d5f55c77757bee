/*
 * Shows the journal lines that a document was posted into, lets the user correct or split them,
 * and hands the corrections over to be kept. The constructor picks the table of lines by the kind
 * of document, and that table decides the columns, the totals and whether a second grid of
 * payments appears. Changes stay in the shown rows until store() gathers them through
 * corrections(). For the journal document's own fields to appear, offerHead() has to come before
 * postingPage(). A split is prepared in rows of its own and reaches the shown ones after the
 * dialog is confirmed.
 */
#include "documents/posting/posted_lines.h"

#include "app/dialogs/dialog.h"
#include "app/pickers/accounts.h"
#include "app/pickers/codes.h"
#include "books/posting/line_split.h"
#include "company/business_year.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "documents/posting/line_fields.h"
#include "schema/ledger.h"
#include "ui/grid.h"

namespace kolt {

namespace {

const Table& linesOf(const frmhlav& editor, bool archive)
{
    // A blank record of the header's table is passed, so the journal follows from the kind of
    // document and the archive flag, not from the document that is loaded.
    return journalOf(editor.company, Record(editor.header.table()), archive).lines;
}

Fields columnsOf(Company& company, Rows& lines)
{
    Fields columns;
    // Tax records post a line to one column of the cash journal, full books to two accounts; the
    // presence of `sloupec` tells them apart.
    if (lines.table().has(field::sloupec))
        columns = {lookup(field(Uct8r::sloupec), journalColumns()).mask("9.99.")};
    else
        columns = {lineAccountField(company, lines, Uct2r::md).tooltip("Účet Má dáti."),
                   lineAccountField(company, lines, Uct2r::d).tooltip("Účet Dal.")};
    columns.push_back(field(Uct2r::kcs));
    if (lines.table().has(Uct9r::real_kcs))
        columns.push_back(field(Uct9r::real_kcs).readOnly());
    columns.insert(columns.end(),
                   {field(Uct2r::text).width(40), lineCentreField(company, lines),
                    lookup(field(Uct2r::zakazka), jobs()).tooltip("Číslo zakázky."),
                    lookup(field(Uct2r::aktivita), activities()), field(Uct2r::sklad), field(Uct2r::variabil)});
    return columns;
}

/// The lines of the cash journal that pay a receivable or payable, as its register's pairing names them.
Records cashLinesPaying(Database& db, const Record& document)
{
    // A document outside the registers of receivables and payables, or one not saved yet, has no
    // id that a cash line could refer to.
    const PayableRegister* own = payableRegisterOf(document.table());
    if (!own || document.id() == 0)
        return {};
    // `id_evid` is an id within the register that `pv` and `sparevid` name, so the three have to
    // match together.
    return db.select(
        Query(Uct8r::table())
            .where(Uct8r::id_evid == document.id() && Uct8r::pv == codeOf(own->pv) && Uct8r::sparevid == own->sparevid)
            .orderBy(idColumn));
}

/// An expected entry that its payments have realised in full.
bool isRealised(const Record& line)
{
    // A line of 1000 with 1000 realised counts, one with 400 does not. A line of zero with nothing
    // realised does not count either, so an entry without an amount stays in view.
    const Decimal realised = line[Uct9r::real_kcs];
    return !realised.isZero() && realised == line[Uct9r::kcs];
}

} // namespace

PostedLines::PostedLines(frmhlav& editor, bool archive)
    : rows(editor.shownRows(linesOf(editor, archive),
                            [&editor] {
                                return journalLinesOf(editor.company, editor.header,
                                                      postedInArchive(editor.company, editor.db, editor.header));
                            })),
      m_editor(editor), m_archive(archive)
{
    // areExpected() looks at `rows`, which must be set by then. Payments of expected entries stand
    // in the cash journal, so they are loaded as a second set of rows.
    if (areExpected())
        payingLines =
            &editor.shownRows(Uct8r::table(), [&editor] { return cashLinesPaying(editor.db, editor.header); });
}

bool PostedLines::areOpen() const
{
    const Company& company = m_editor.company;
    const auto& automatic = postingSourceOf(m_editor.header.table()).automatic;
    // An expected entry of tax records lives on until it is paid, whichever period it arose in.
    const bool closedPeriod = valueOr(m_editor.header, field::stara) && !m_archive && !areExpected();
    // A source without an `automatic` switch passes the first test, and one that has it needs the
    // company's setting on. The right asked for here is the one to enter; mayChange() asks for the
    // one to edit, so a user may be let in to read.
    return (!automatic || company[*automatic]) && !company[llParKoltObchod] && company.oUPrava.Muzu_tam("Uct") &&
           !closedPeriod && !m_editor.lpridanoh();
}

bool PostedLines::mayChange() const
{
    return m_editor.company.oUPrava.Muzu_tam("Uct", level::edit);
}

bool PostedLines::areExpected() const
{
    // The table of the lines is the sole sign of expected entries, so no separate flag can
    // disagree with it.
    return rows.table() == Uct9r::table();
}

bool PostedLines::isOfClosedPeriod() const
{
    return valueOr(m_editor.header, field::starde);
}

QString PostedLines::title() const
{
    return m_editor.company[lVrkDanEvid] ? "Peněžní deník" : "Účetní deník";
}

void PostedLines::requireRight() const
{
    if (!mayChange())
        throw Refusal("Vaše přístupová práva nepovolují měnit zaúčtování tohoto dokladu!", title());
}

void PostedLines::requirePosted() const
{
    requireRight();
    // A zero `id_denik` means that the document has no journal document. The right is checked
    // before this, so a user without it gets the refusal about rights first.
    if (m_editor.header[field::id_denik] == 0)
        throw Refusal(m_editor.company[lVrkDanEvid] ? "Tento doklad nebyl zaúčtován do Peněžního deníku!"
                                                    : "Tento doklad nebyl zaúčtován do Účetního deníku!",
                      title());
}

void PostedLines::complete(Record& line) const
{
    const Record& document = m_editor.header;
    // `id_hlava` ties the line to the journal document, not to the document being edited. Lines
    // without pairing columns are finished after this.
    line.set(field::id_hlava, document[field::id_denik]);
    if (!line.has(field::sparevid))
        return;
    // A receivable or payable is itself what the line refers to, so its own register and id are
    // written. Other documents pass on the pairing from their header.
    if (const PayableRegister* own = payableRegisterOf(document.table()))
        line.set(field::pv, codeOf(own->pv))
            .set(field::sparevid, codeOf(own->sparevid))
            .set(field::id_evid, document.id());
    else
        line.copy(document, {field::pv, field::sparevid, field::id_evid});
}

void PostedLines::offerHead()
{
    const Table& documents = journalOf(m_editor.company, Record(m_editor.header.table()), m_archive).documents;
    // The rows hold one record or none: a document that is not posted gives an empty head, for
    // which journalHead() disables its form.
    head = &m_editor.shownRows(documents, [this, &documents] {
        const auto found = m_editor.db.find(documents, m_editor.header[field::id_denik]);
        return found && m_editor.header[field::id_denik] != 0 ? Records{*found} : Records();
    });
}

std::optional<JournalCorrections> PostedLines::corrections() const
{
    const bool headChanged = head && !head->isEmpty() && head->isChanged();
    if (!rows.isChanged() && !headChanged)
        return std::nullopt;
    // The lines are handed over whole, even when just the head was changed. The head goes along if
    // it was changed itself.
    return JournalCorrections{rows.records, headChanged ? std::optional(head->records.front()) : std::nullopt};
}

void PostedLines::store(const PostingResult& posting) const
{
    // Without corrections nothing is written and the posting stands as it was made.
    if (const std::optional<JournalCorrections> corrected = corrections())
        keepJournalCorrections(m_editor.company, m_editor.header, posting, *corrected, showingUser(m_editor.oMsg));
}

namespace {

/// The periods of a journal document's head, where the closing period is named by what is posted into it.
Options journalPeriodOptions(const Company& company)
{
    Options options;
    // The user reads the code and the name together, as in "13  Závěrkové operace", while the
    // option's value is the code alone.
    for (const auto& period : journalPeriods(company[nVrkObdobiPosun]))
        options.push_back(
            {period.code, period.code + "  " + (period.code == "13" ? "Závěrkové operace" : period.name)});
    return options;
}

/// The journal document's own fields: those that the posting derives are only shown.
Item journalHead(PostedLines& lines)
{
    // The form is bound to `lines.head`, which must not be null; postingPage() tests it before
    // calling.
    const QString title = lines.company()[lVrkDanEvid] ? "Peněžní deník" : "Účetní deník";
    // clang-format off
    return Form{
        Row{field("Obsah dokladu", Uct2::obsah).tooltip("Obsah dokladu."),
            field("Datum", Uct2::datum).readOnly().tooltip("Datum zápisu."),
            field("Druh", Uct2::druh).readOnly().tooltip("Druh dokladu (dle Dokladové řady)."),
            field("Číslo dokladu", Uct2::doklad).readOnly().tooltip("Číslo dokladu.")},
        Row{field("Úč.období", Uct2::obdobi).options(journalPeriodOptions(lines.company()))
                .required("Účetní období musí být vyplněno!", title).tooltip("Účetní období."),
            field("Dat.úč.případu", Uct2::datpripad).required("Datum účetního případu nemůže být prázdné!", title)
                .tooltip("Datum účetního případu."),
            field("Schváleno", Uct2::schvaleno).tooltip("Příznak \"schváleno\"."),
            field("Zdroj", Uct2::zdroj).readOnly().tooltip("Zdrojová evidence.")},
        Row{field("Poznámka", Uct2::poznamka).tooltip("Poznámka (předmět fakturace, účel platby, ...)."),
            field("Variabilní symbol", Uct2::variabil).tooltip("Variabilní symbol."),
            field("Firma", Uct2::firma).tooltip("Název firmy.")},
    }.of(*lines.head).enabledIf([&lines] { return lines.mayChange() && !lines.head->isEmpty(); });
    // clang-format on
}

} // namespace

/// The new lines are entered as they stand: nothing limits their amounts or checks their accounts, as the user
/// may also change the amount of the line being split.
bool PostedLines::splitCurrent()
{
    // The refusal comes before the edit begins, so a document that cannot be split is not opened
    // for editing.
    requirePosted();
    // Beginning the edit reads the lines again, so the line is taken after it.
    if (!rows.current() || (!m_editor.luloz() && !m_editor.zmena()))
        return false;
    Record* line = rows.current();
    if (!line)
        return false;
    // Tax records split a line by its column, full books by its two accounts.
    const bool byColumn = rows.table().has(field::sloupec);
    // The dialog works on a set of its own, filled with `mostSplitLines` prepared lines. They
    // carry over the centre, job, text and accounts or column, while the amount is not copied, so
    // the whole amount is still to be divided.
    Rows parts(rows.table());
    Record blank(rows.table());
    blank.copy(*line, {field::stred, field::zakazka, Column<QString>{"text"}});
    blank.copy(*line, byColumn ? Columns{field::sloupec} : Columns{field::md, field::d});
    parts.load(Records(mostSplitLines, blank));
    // The amount is a copy that the user may retype in the dialog; cancelling leaves the line with
    // its old one.
    Decimal amount = (*line)[Uct2r::kcs];

    Company& company = m_editor.company;
    Fields columns;
    if (byColumn)
        columns = {lookup(field(Uct8r::sloupec), journalColumns()).mask("9.99.")};
    else
        columns = {lineAccountField(company, parts, Uct2r::md), lineAccountField(company, parts, Uct2r::d)};
    columns.insert(columns.end(), {lineCentreField(company, parts), lookup(field(Uct2r::zakazka), jobs()),
                                   field(Uct2r::kcs), field(Uct2r::text).width(40)});
    const QString sides = byColumn ? QString("sloupec %1").arg((*line)[field::sloupec])
                                   : QString("MD %1, D %2").arg((*line)[field::md], (*line)[field::d]);
    const QString shown = QString("Rozúčtovávaný řádek: %1, středisko %2, zakázka %3")
                              .arg(sides, (*line)[Uct2r::stred], (*line)[Uct2r::zakazka]);
    Dialog dialog(m_editor.oApp, "Rozúčtování řádku");
    dialog.size = {1000, 460};
    // The remainder is worked out from the typed amount and the parts: 1000 with parts of 600 and
    // 250 shows 150. It is information and does not hold up the confirmation.
    const Item content = Stack{
        label(shown),
        Row{field("Částka řádku", amount, types::Money),
            shownValue("Zůstatek", types::Money, [&] { return Value(amount - parts.sum(Uct2r::kcs)); }).bold(), gap()},
        Grid(parts, columns)};
    if (!dialog.run(content))
        return false;

    // The position is remembered before lines are appended and restored afterwards, so the user
    // stays on the line that was split.
    const int at = rows.currentIndex();
    // splitJournalLine() runs once, before the first append. `line` is not used after that, since
    // appending could move the records it points into. Every added line gets a new id of its own.
    for (Record added : splitJournalLine(*line, amount, parts.records))
        rows.append(added.set(idColumn, company.oUniq.Nove_ID(rows.table())));
    rows.moveTo(at);
    return true;
}

Page postingPage(PostedLines& lines, Field total)
{
    const auto posted = [&lines] { return lines.rows.sum(field::kcs); };
    // What is awaited is the sum of the amounts less what has been realised: lines of 1000 and
    // 500, the first realised in full, leave 500.
    const auto awaited = [&lines] { return lines.rows.sum(field::kcs) - lines.rows.sum(Uct9r::real_kcs); };
    Items sums{gap(), shownValue(lines.postedCaption, types::Money, posted), total.readOnly().bold()};
    if (lines.areExpected())
        sums.insert(sums.begin() + 1, shownValue("Čeká na realizaci", types::Money, awaited));
    // A document of an open period shows only what is still to be realised; the save keeps every line all the same.
    if (lines.areExpected())
        lines.rows.shows = [&lines](const Record& line) { return lines.isOfClosedPeriod() || !isRealised(line); };
    // The split starts the edit by itself, so its button has to work while the document is only
    // being read. Inserted at the same place as the awaited amount but later, it ends up in front
    // of it.
    if (lines.offersSplit)
        sums.insert(sums.begin() + 1, Button("", [&lines] { lines.splitCurrent(); })
                                          .icon("split")
                                          .tooltip("Rozúčtování řádku.")
                                          .evenWhenReading()
                                          .enabledIf([&lines] { return lines.mayChange() && lines.rows.current(); }));
    Fields columns = columnsOf(lines.company(), lines.rows);
    // The list of names decides both which columns appear and their order. A name that none of the
    // columns has is passed over, so one list may serve several kinds of journal.
    if (!lines.shownColumns.isEmpty()) {
        Fields shown;
        for (const QString& name : lines.shownColumns)
            for (const Field& column : columns)
                if (column.column && column.column->name() == name)
                    shown.push_back(column);
        columns = shown;
    }
    const Grid grid(lines.rows, columns);
    Items content{grid.enabledIf([&lines] { return lines.mayChange(); }), Row(sums)};
    if (lines.head)
        content.insert(content.begin(), journalHead(lines));
    // These lines belong to the cash journal's documents, so they are shown here without being
    // editable.
    if (lines.payingLines)
        content.push_back(Group{"Úhrady v peněžním deníku",
                                Grid(*lines.payingLines, {field(Uct8r::sloupec), field("Uhrazeno", Uct8r::kcs),
                                                          field(Uct8r::text).width(40), field(Uct8r::variabil)})
                                    .readOnly()});
    // Whether the page is open is asked through a callback and not fixed while building, as the
    // answer depends on the document in the header.
    return {.caption = "&Zaúčtování", .content = Stack(content), .rows = &lines.rows, .enabled = [&lines] {
                return lines.areOpen();
            }};
}

} // namespace kolt
