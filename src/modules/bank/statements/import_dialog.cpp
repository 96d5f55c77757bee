// The two steps of the import of an electronic statement: the file, then its entries with their pairing.

#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "app/dialogs/frmteplo.h"
#include "app/pickers/kinds.h"
#include "bank/statements/editor.h"
#include "books/money/statement_import.h"
#include "company/keys/edition.h"
#include "company/keys/posting.h"
#include "documents/money/paid_choice.h"
#include "platform/files.h"
#include "schema/bank.h"
#include "schema/kinds.h"
#include "ui/grid.h"

#include <QSet>

namespace kolt {

namespace {

// clang-format off
/// An entry of the statement as the second step shows it.
#define IMPORT_LINE(F)                                  \
    F(zaplaceno,  Day,      "Zaplaceno")                \
    F(pv,         Code(1),  "P/V")                      \
    F(castka,     Money,    "Částka")                   \
    F(variabil,   Code(10), "Variab.s.")                \
    F(organ,      Name(30), "Firma")                    \
    F(ico,        Code(10), "IČO")                      \
    F(ucet,       Code(35), "Protiúčet")                \
    F(sparevid,   Code(3),  "Evidence")                 \
    F(spardoklad, Code(10), "Doklad")                   \
    F(nalezeno,   Integer(3), "Nalezeno dokladů")       \
    F(druh,       Code(3),  "Druh")                     \
    F(zauctovat,  Flag,     "Zaúčtovat")                \
    F(md,         Code(6),  "MD")                       \
    F(d,          Code(6),  "D")                        \
    F(sloupec,    Code(6),  "Sloupec")
// One row of the second step's grid, held in memory for display. What gets saved are the entries
// of the StatementImport: PairingStep::show fills a row from its entry, and the handlers of the
// symbol, the kind and the tick carry an edit back. A new column therefore also needs a line in
// show.
KOLT_MEMORY_TABLE(ImportLine, import_line, IMPORT_LINE)
// clang-format on

/// Step 1: the file, kept when the user comes back from step 2. OK reads it; a malformed one keeps the dialog open
/// with the line at fault.
std::optional<std::vector<GpcStatement>> chooseStatementFile(Aplikace& oApp, QString& path)
{
    // Filled by onOk while the dialog runs and returned afterwards, so it lives outside the
    // handler. Each successful reading replaces the whole list.
    std::vector<GpcStatement> statements;
    Dialog dialog(oApp, "Import elektronického výpisu");
    dialog.okCaption = "&Další >";
    dialog.onOk = [&] {
        if (path.trimmed().isEmpty())
            throw Refusal("Vyberte soubor s výpisem.", dialog.caption);
        try {
            // Reading and parsing share one try, so an Error from either is refused under the
            // dialog's caption.
            statements = readGpc(readFile(path.trimmed(), 64 * megabyte));
        } catch (const Error& error) {
            throw Refusal(error.text(), dialog.caption);
        }
        // The result is not used: the call is made for its refusal, so that a statement without an
        // account to go to is stopped in step 1. It stands outside the try, and what it throws
        // passes on unchanged.
        for (const GpcStatement& statement : statements)
            accountToImportInto(oApp.company().db, statement);
        return true;
    };
    const Item content = Stack{
        label("Výpis ve formátu ABO (GPC), jak jej vydávají české banky.", TextStyle::Quiet),
        fileField(field("&Soubor výpisu", path, types::Name(250)).width(60),
                  "Výpisy (*.gpc *.abo);;Všechny soubory (*)"),
    };
    // Cancelling gives nullopt, on which importStatement ends; a file that was read gives a list
    // even if it holds no statement.
    if (!dialog.run(content))
        return std::nullopt;
    return statements;
}

/// Step 2: the entries, paired where exactly one open document has the symbol; the user corrects the symbols.
class PairingStep : public Dialog {
public:
    // Makes one row for each entry in the same order, so that row 5 shows entries[5]. entry and
    // show find their way between the two by this index alone, so no row may be sorted, added or
    // removed while the step is open.
    PairingStep(Aplikace& oApp, StatementImport& import)
        : Dialog(oApp, "Import elektronického výpisu - párování"), m_import(import)
    {
        okCaption = "&Uložit";
        size = {1340, 600};
        moreButtons = {Button("< &Zpět", [this] { goBack(); }),
                       Button("&Vybrat doklad…", [this] { chooseDocument(); }).enabledIf([this] {
                           // A paired entry with 1 candidate has nothing to choose from, so the
                           // button is off. With 3 candidates it stays on and the pairing can be
                           // changed, and an unpaired entry may choose even with 0.
                           return !m_lines.isEmpty() && (!isPaired() || entry().candidates.size() > 1);
                       }),
                       Button("&Odpárovat", [this] { unpairCurrent(); }).enabledIf([this] { return isPaired(); })};
        m_lines.records.reserve(m_import.entries.size());
        for (std::size_t index = 0; index < m_import.entries.size(); ++index)
            m_lines.append(Record(ImportLine::table()));
        // The rows are filled only once all of them exist, because show writes into the row at the
        // given index.
        for (std::size_t index = 0; index < m_import.entries.size(); ++index)
            show(index);
        m_lines.moveTo(0);
    }

    // Going back and cancelling both make run return false; this tells importOne which of them it
    // was.
    bool wentBack = false;

    Item content()
    {
        const GpcStatement& statement = m_import.statement;
        const QString heading = QString("Účet %1 (%2), výpis č. %3 ze dne %4, počet položek: %5")
                                    .arg(m_import.account[Banucty::uct], statement.account,
                                         statementNumber(m_import.account, statement), statement.date.toCzech())
                                    .arg(m_import.entries.size());
        const QString balances = QString("Počáteční zůstatek %1, příjmy %2, výdaje %3, konečný zůstatek %4")
                                     .arg(statement.previousBalance.toCzech(), statement.credits.toCzech(),
                                          statement.debits.toCzech(), statement.closingBalance.toCzech());
        Items lines{label(heading, TextStyle::Heading), label(balances)};
        // The same two lists are asked about in ok; here the user sees them before correcting
        // anything.
        for (const QString& fault : m_import.outsideYear + m_import.discrepancies)
            lines.push_back(label(fault, TextStyle::Warning));
        // Three columns can be edited. The symbol is open at all times, while the kind and the
        // tick are closed for a paired entry, which has to be unpaired before they can be changed.
        Fields columns{
            field(ImportLine::zaplaceno).readOnly(), field(ImportLine::pv).readOnly(),
            field(ImportLine::castka).readOnly(),
            field(ImportLine::variabil).onChange([this](const Value&) { return symbolChanged(); }),
            field(ImportLine::organ).readOnly().width(20), field(ImportLine::ico).readOnly(),
            field(ImportLine::ucet).readOnly().width(20), field(ImportLine::sparevid).readOnly(),
            field(ImportLine::spardoklad).readOnly(), field(ImportLine::nalezeno).readOnly(),
            // F4 opens the kinds; a kind typed that they lack is refused as the statements refuse it.
            field(ImportLine::druh)
                .pickValue(documentKinds(oApp.company(), {}).tooltip,
                           [this](const Value& typed) { return pickKindOfEntry(typed); })
                .enabledIf([this] { return !isPaired(); })
                .onChange([this](const Value&) { return kindChanged(); }),
            field(ImportLine::zauctovat).enabledIf([this] { return !isPaired(); }).onChange([this](const Value&) {
                return postingTicked();
            })};
        // An entry that is not posted goes nowhere yet.
        const auto unposted = [](const Record& line) { return !line[ImportLine::zauctovat]; };
        // The setting decides between the single column and the pair MD and D. show fills all
        // three, so only the choice of columns depends on it.
        if (oApp.company()[lVrkDanEvid])
            columns.push_back(field(ImportLine::sloupec).readOnly().blankIf(unposted));
        else
            columns.insert(columns.end(), {field(ImportLine::md).readOnly().blankIf(unposted),
                                           field(ImportLine::d).readOnly().blankIf(unposted)});
        lines.push_back(Grid(m_lines, columns));
        lines.push_back(label("Položka, která neplatí žádný doklad, se uloží nezaúčtovaná, dokud jí neurčíte druh "
                              "nebo nezaškrtnete Zaúčtovat.",
                              TextStyle::Quiet));
        return Stack(lines);
    }

protected:
    /// Entries of another year, like a statement that does not add up, are stored only when the user says so.
    bool ok() override
    {
        // The second question comes only after a yes to the first, and an empty list asks nothing.
        // A single no makes the result false.
        return confirmed(m_import.outsideYear, bankTitle) &&
               confirmed(m_import.discrepancies, "Zůstatky výpisu nesouhlasí");
    }

private:
    bool confirmed(const QStringList& faults, const QString& title)
    {
        return faults.isEmpty() || oApp.oMsg.lAnoNe(faults.join('\n') + "\nPřesto výpis uložit?", false, title);
    }

    // Returns a reference into m_import, so whatever is changed through it is what will be saved.
    // There must be a current row.
    ImportedEntry& entry() { return m_import.entries[static_cast<std::size_t>(m_lines.currentIndex())]; }
    // The test for an empty list has to stand first, since entry would otherwise index without a
    // current row.
    bool isPaired() { return !m_lines.isEmpty() && entry().header()[field::sparovano]; }

    // Writes the entry over every column of its row. It is called after each change, because a new
    // symbol, document or kind may alter other columns too. It works one way: an edit must be in
    // the entry before show runs, or the row returns to the old value.
    void show(std::size_t index)
    {
        const Record header = m_import.entries[index].header();
        Record& line = m_lines.records[index];
        line.set(ImportLine::zaplaceno, header[Banka::zaplaceno]).set(ImportLine::pv, header[field::pv]);
        line.set(ImportLine::castka, header[Banka::castka]).set(ImportLine::variabil, header[field::variabil]);
        // The list shows the start of a partner's name longer than its column.
        line.setCut(ImportLine::organ, header[Banka::organ]).set(ImportLine::sparevid, header[field::sparevid]);
        line.set(ImportLine::spardoklad, header[field::spardoklad]);
        line.set(ImportLine::nalezeno, static_cast<int>(m_import.entries[index].candidates.size()));
        line.set(ImportLine::ucet, header[Banka::ucet]).set(ImportLine::druh, header[field::druh]);
        line.set(ImportLine::ico, header[Banka::ico]);
        line.set(ImportLine::zauctovat, isToBePosted(m_import.entries[index]));
        const PostingPreview posting = previewPosting(oApp.company(), m_import.entries[index]);
        // kept returns the equal string already in m_texts, if there is one. QString shares its
        // data between copies, so a thousand rows with the same account hold its text once.
        line.set(ImportLine::md, kept(posting.md)).set(ImportLine::d, kept(posting.d));
        line.set(ImportLine::sloupec, kept(posting.sloupec));
    }

    /// A kind for the current entry, among those of its direction that the user may use in the statements.
    std::optional<Value> pickKindOfEntry(const Value& typed)
    {
        Company& company = oApp.company();
        const Record header = entry().header();
        // Two limits apply together: the kind group of the entry's direction and the kinds that
        // the user is allowed in Banka for that direction. Closing the picker gives no value.
        const CodeSource kinds = documentKinds(company, {.cDejSkupina = bankStatements().kindGroup(directionOf(header)),
                                                         .allowed = allowedKinds(company, "Banka", header[field::pv])});
        const auto picked = pickRecord(oApp, kinds, typed.text());
        return picked ? std::optional(picked->value(Cisdokl::druh)) : std::nullopt;
    }

    // The kind goes into the entry first; show then renews the tick and the accounts that follow
    // from it.
    bool kindChanged()
    {
        const auto index = static_cast<std::size_t>(m_lines.currentIndex());
        chooseKind(oApp.company(), entry(), (*m_lines.current())[ImportLine::druh]);
        show(index);
        return true;
    }

    // Ticking confirms the kind that the entry already has, as if the user had just chosen it.
    // Unticking takes back only that confirmation and leaves the kind itself, so it can be ticked
    // again. show then sets the tick from isToBePosted, so the row shows the state of the entry
    // and not merely the click.
    bool postingTicked()
    {
        const auto index = static_cast<std::size_t>(m_lines.currentIndex());
        if ((*m_lines.current())[ImportLine::zauctovat])
            chooseKind(oApp.company(), entry(), entry().header()[field::druh]);
        else
            entry().kindChosen = false;
        show(index);
        return true;
    }

    bool symbolChanged()
    {
        const auto index = static_cast<std::size_t>(m_lines.currentIndex());
        // The symbol must be in the entry before pairBySymbol, which is given nothing but the
        // company and the entry.
        entry().setHeader(entry().header().set(field::variabil, (*m_lines.current())[ImportLine::variabil]));
        pairBySymbol(oApp.company(), entry());
        show(index);
        return true;
    }

    /// One of several documents with the entry's symbol, or of all the unpaid ones when none has it.
    void chooseDocument()
    {
        const auto index = static_cast<std::size_t>(m_lines.currentIndex());
        const std::vector<Nalezy> documents = documentsToChooseFrom(oApp.company(), entry());
        // The title is set only when the entry has no candidates, to show that the list is of all
        // unpaid documents and not of those with its symbol. Closing the choice leaves the entry
        // unchanged.
        const QString title = entry().candidates.empty() ? QString("Neuhrazené doklady") : QString();
        if (const std::optional<Nalezy> paid = chooseAmong(oApp, documents, title)) {
            pairWith(oApp.company(), entry(), *paid);
            show(index);
        }
    }

    // Undoes the pairing together with what led to it. With the symbol and the candidates gone,
    // Nalezeno shows 0 and a new choice offers all unpaid documents instead of the former
    // candidates.
    void unpairCurrent()
    {
        const auto index = static_cast<std::size_t>(m_lines.currentIndex());
        unpair(entry());
        entry().setHeader(entry().header().clear({field::variabil}));
        entry().candidates.clear();
        show(index);
    }

    void goBack()
    {
        wentBack = true;
        finish(false);
    }

    /// The accounts that the lines show, once each: a statement of many thousand lines has few of them.
    QString kept(const QString& text) { return *m_texts.insert(text); }

    // Owned by importOne, which outlives the step and passes the same object, with the user's
    // corrections in it, to saveImport.
    StatementImport& m_import;
    Rows m_lines{ImportLine::table()};
    QSet<QString> m_texts;
};

/// False when the user went back to the file.
bool importOne(frmBanka& editor, GpcStatement statement)
{
    // Being optional, it can be filled inside the block and used after it; the end of the block
    // closes the progress window before the pairing step opens.
    std::optional<StatementImport> import;
    {
        frmteplo progress(editor.oApp, "Načítání výpisu");
        import = prepareImport(editor.company, std::move(statement), progress.progress());
    }
    {
        // Its list goes before the save begins.
        PairingStep step(editor.oApp, *import);
        // A cancelled step returns true: this statement is not saved and importStatement goes on
        // to the next one. Going back returns false, which ends the round.
        if (!step.run(step.content()))
            return !step.wentBack;
    }
    qsizetype posted = 0;
    {
        frmteplo progress(editor.oApp, "Ukládání výpisu");
        posted = saveImport(editor.company, *import, showingUser(editor.oMsg), progress.progress());
    }
    const auto saved = std::ssize(import->entries);
    QString text = QString("Počet uložených položek výpisu: %1").arg(saved);
    // Suppose 10 entries are saved with automatic posting on. If 7 are posted and 3 are not to be
    // posted, those 3 explain the whole difference and the user is told to give them a kind. If 6
    // are posted and 3 are not to be posted, the 4 left over are reported without a reason. If all
    // 10 are posted, nothing is added. With automatic posting off, the number posted is given in
    // every case.
    if (!editor.company[lVrkAutoBanka])
        text += QString("\nZaúčtovaných položek: %1, automatické účtování je vypnuto.").arg(posted);
    else if (const auto kindless =
                 std::ranges::count_if(import->entries, [](const auto& entry) { return !isToBePosted(entry); });
             posted < saved && kindless == saved - posted)
        text += QString("\nNezaúčtovaných položek: %1. Zaúčtují se, až jim v Bankovních výpisech určíte druh "
                        "a uložíte je.")
                    .arg(kindless);
    else if (posted < saved)
        text += QString("\nNezaúčtovaných položek: %1.").arg(saved - posted);
    editor.oMsg.Info(text, bankTitle);
    return true;
}

} // namespace

// Leads from the file to the saved entries in rounds. A round reads the file, takes its statements
// through importOne one after another and reloads the register. Cancelling step 1 ends the import,
// while going back from step 2 begins another round.
void frmBanka::importStatement()
{
    requireEditRight();
    // Lives outside the loop so that step 1 still shows the chosen file after the user comes back
    // to it.
    QString path;
    for (;;) {
        auto statements = chooseStatementFile(oApp, path);
        if (!statements)
            return;
        // Stays true for a file without statements, so the loop ends after that round too.
        bool finished = true;
        // Each is handed on whole, and its entries take the place of its movements; going back reads the file again.
        for (GpcStatement& statement : *statements)
            if (!(finished = importOne(*this, std::exchange(statement, {}))))
                break;
        // Runs after a round that was broken off as well, because statements saved earlier in it
        // have to appear in the register.
        reload();
        if (finished)
            break;
    }
    // Reached only after a finished round; cancelling step 1 returns earlier and does not move to
    // the last entry.
    navigate([](Browser& browser) { browser.last(); });
}

} // namespace kolt
