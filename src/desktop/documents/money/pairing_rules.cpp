/*
 * Pairs a money document, on its header or on a row, with the document that it pays. The user
 * either picks that document from its register or types a symbol that is looked up among the
 * unpaid ones; both ways end in take(), which fills in the header or the row and has the save
 * watch the paid document for changes. mayPair() has to agree before a pairing is made. What
 * differs from one book of money to another is read from `book.pairingRules`. Ticking the marks by
 * hand and opening the paid document are handled here too.
 */
#include "app/aplikace.h"
#include "app/pickers/payments.h"
#include "app/shell/main_window.h"
#include "books/currency.h"
#include "books/money/rows.h"
#include "company/keys/currency.h"
#include "company/keys/edition.h"
#include "documents/money/money_editor.h"
#include "documents/money/paid_choice.h"

namespace kolt {

namespace {

QString alreadyPaid(PairingCode sparevid)
{
    if (sparevid == PairingCode::Invoice)
        return "Tato faktura již byla zaplacena.";
    if (sparevid == PairingCode::Advance)
        return "Tato zálohová faktura již byla zaplacena.";
    return sparevid == PairingCode::Recurring ? "Tyto platby již byly ukončeny." : "Tento doklad již byl zaplacen.";
}

/// The paid document named as the object of a sentence: "Fakturu 26100001".
QString paidObject(PairingCode sparevid, const QString& number)
{
    const char* const kind = sparevid == PairingCode::Invoice   ? "Fakturu"
                             : sparevid == PairingCode::Advance ? "Zálohovou fakturu"
                                                                : "Doklad";
    return QString("%1 %2").arg(kind, number.trimmed());
}

} // namespace

bool MoneyEditor::mayPair(On on)
{
    // A header over no rows or one row may be paired. A row may be paired if there is one,
    // otherwise the answer is a silent no; a header over two or more rows gets the message below.
    if (on == On::Row || items.size() <= 1)
        return on == On::Header || !items.isEmpty();
    // The header only summarises several rows, so the save would drop a pairing made here.
    oMsg.Info("Doklad má více položek. Párujte je na záložce Položky.", "Párování");
    return false;
}

void MoneyEditor::pickPaidDocument(On on, PairingCode sparevid, bool unpaidOnly)
{
    // The replaced direction serves this search alone; the document keeps its empty one.
    MoneyDirection pv = direction();
    if (pv == MoneyDirection::None && book.pairingRules.emptyDirectionReceives)
        pv = MoneyDirection::In;
    if (pv != MoneyDirection::In && pv != MoneyDirection::Out)
        return oMsg.Info("Vyberte příjem/výdej.", caption);
    if (sparevid == PairingCode::Customs && pv == MoneyDirection::In)
        return oMsg.Info("Hledání v evidenci JSD nemá u přijatých plateb smysl.", book.title);
    if (!mayPair(on) || !mayPayDocuments())
        return;

    // Invoices and advance invoices that are already paid are offered unless the caller asks for
    // unpaid ones. In the other registers a row or a reported book narrows the list by itself.
    const bool isInvoice = sparevid == PairingCode::Invoice || sparevid == PairingCode::Advance;
    // Money that has moved pays what is still open; a row offers no more than that in any register.
    const PaidDocuments wanted{
        .variabil = recordOn(on)[field::variabil],
        .ico = on == On::Row ? header[field::ico] : QString(),
        .unpaidOnly = unpaidOnly || (!isInvoice && (on == On::Row || book.isReported())),
        .mena = book.pairingRules.inOwnCurrency ? header[field::mena] : QString(),
        .homeMena = book.pairingRules.inForeignCurrency ? company[UcetniMena] : QString(),
        .cancelledToo = book.pairingRules.offersCancelled,
    };
    const auto picked = oSession.SpustForm(paidDocumentPicker(*AppKody::dejSparAlias(sparevid, pv), wanted));
    if (!picked || !acceptsPaidDocument(on, picked->record))
        return;
    // The pairing comes first and the notice of an earlier payment after it, so the notice informs
    // and undoes nothing. It is left out for an invoice paired on the header of a book whose rule
    // is Settling.
    take(on, describeForPayment(company, picked->record), Found::ByPicker);
    if (picked->record[field::zaplaceno] &&
        (on == On::Row || sparevid != PairingCode::Invoice || book.pairingRules.taking != TakingRule::Settling))
        oMsg.Info(alreadyPaid(sparevid), "Předpárování dle variabilního symbolu");
}

bool MoneyEditor::symbolChanged(On on)
{
    if (!looksUpSymbol())
        return true;
    if (!mayPair(on))
        return false;
    const bool goesOn = on == On::Header || confirmsRepeatedSymbol();
    if (!goesOn && book.pairingRules.taking == TakingRule::WholePayment)
        return false; // the cashier's row stays as it was; elsewhere it pays nothing now
    // Nothing found, a cancelled choice and a refused question end alike: the older pairing is
    // dropped, so the record does not stay tied to the document of its previous symbol, and the
    // new symbol is accepted.
    if (const auto paid = goesOn ? findBySymbol(on) : std::nullopt)
        take(on, *paid, Found::BySymbol);
    else
        dropPairing(document(), recordOn(on));
    return true;
}

bool MoneyEditor::confirmsRepeatedSymbol()
{
    const QString symbol = recordOn(On::Row)[field::variabil];
    // One match is the current row itself. The same symbol typed into a second row makes the count
    // 2 and brings up the question.
    const auto hasIt = [&](const Record& row) { return row[field::variabil] == symbol; };
    return symbol.isEmpty() || std::ranges::count_if(items.records, hasIt) == 1 ||
           oMsg.lAnoNe("Položky již variabil " + symbol + " obsahují. Chcete pokračovat? ", false, caption);
}

bool MoneyEditor::confirmsOtherPartner(const Nalezy& paid)
{
    const QString ico = header[field::ico];
    // The user is asked when the book checks the partner of each payment, the header has an `ico`
    // and the paid document has a different one; the first test that settles the matter skips the
    // question.
    return book.pairingRules.partners != PartnerRule::EachPayment || ico.isEmpty() || ico == paid.ico ||
           oMsg.lAnoNe("Ičo na dokladu s variabilním symbolem " + paid.variabil +
                           " se neshoduje s Ičem na hlavičce tohoto dokladu. Chcete pokračovat? ",
                       false, caption);
}

std::optional<Nalezy> MoneyEditor::findBySymbol(On on)
{
    // The filters run before the count decides whether the user must choose. Of three documents
    // found, two in EUR and one in CZK, a CZK document bound to its own currency keeps one, which
    // is taken without a dialog.
    std::vector<Nalezy> found = findUnpaidBySymbol(company, recordOn(on)[field::variabil], direction());
    if (book.pairingRules.inOwnCurrency)
        std::erase_if(found, [&](const Nalezy& paid) { return paid.mena != header[field::mena]; });
    if (book.pairingRules.inForeignCurrency)
        std::erase_if(found, [&](const Nalezy& paid) { return isHomeCurrency(company, paid.mena); });
    std::erase_if(found, [&](const Nalezy& paid) { return !book.pairingRules.pays(paid.sparevid); });
    if (found.empty())
        return std::nullopt;
    const std::optional<Nalezy> paid = found.size() == 1 ? found.front() : chooseAmong(oApp, found);
    if (!paid || (on == On::Row && !confirmsOtherPartner(*paid)))
        return std::nullopt;
    // acceptsPaidDocument() judges a full record, as it does for one that comes from the picker,
    // so the document is read from its register by id.
    const Record record = db.get(AppKody::dejSparAlias(paid->sparevid, paid->pv)->documents, paid->id);
    return acceptsPaidDocument(on, record) ? paid : std::nullopt;
}

/// The document is paid as it was read now: where another workstation pays it before this one is saved, the save
/// tells the user so, and pairs it when he saves again.
void MoneyEditor::relyOnPaid(const Nalezy& paid)
{
    const PairingCode sparevid = paid.sparevid;
    const std::optional<Record> read = db.find(AppKody::dejSparAlias(sparevid, paid.pv)->documents, paid.id);
    if (!read)
        return;
    const QString object = paidObject(sparevid, paid.doklad);
    const QString notSaved = "Doklad nebyl uložen a zůstává na obrazovce.";
    // These columns hold what has been paid so far, so a payment made elsewhere shows up in them.
    // The callback runs later than this method, when `paid` may be gone, and therefore owns copies
    // of the code and the texts.
    relied().keep(
        *read, {field::zaplkcs, field::zaplcastka, field::zaplaceno},
        QString("%1 mezitím změnila nebo vymazala jiná pracovní stanice. %2 Spárujte jej znovu.").arg(object, notSaved),
        [this, sparevid, object, notSaved](const Record& now) {
            // A register whose pairing pays nothing, as a set-off's, keeps it as a note of the document.
            const bool pays = writesPayments(company, document().book);
            if (describeForPayment(company, now).zaplaceno)
                return QString("%1 mezitím zaplatil doklad uložený na jiné pracovní stanici. %2\n%3 %4")
                    .arg(object, alreadyPaid(sparevid), notSaved,
                         pays ? "Uložíte-li jej znovu, bude s ním přesto spárován a bude přeplacen."
                              : "Uložíte-li jej znovu, párování v něm zůstane jen poznámkou a doklad podruhé "
                                "zaplacen nebude.");
            return QString("%1 mezitím zčásti zaplatil doklad uložený na jiné pracovní stanici; zkontrolujte "
                           "částku.\n%2 %3")
                .arg(object, notSaved,
                     pays ? "Uložíte-li jej znovu, bude s ním spárován na zadanou částku."
                          : "Uložíte-li jej znovu, párování v něm zůstane jen poznámkou a doklad jím zaplacen nebude.");
        });
}

void MoneyEditor::take(On on, const Nalezy& paid, Found found)
{
    relyOnPaid(paid);
    // This has to be a copy: the record is overwritten just below, while the restoring of the
    // pairing columns and tookPaidDocument() need its old values.
    const Record before = recordOn(on);
    if (on == On::Row) {
        takeIntoRow(document(), recordOn(on), paid, found);
    } else {
        takeIntoHeader(document(), paid, found);
        // A document found by its symbol clears the text that an earlier pick left here.
        cUcelPlatby = found == Found::ByPicker ? dejpoznamku(paid) : QString();
    }
    // Where a pick does not pair, the other values taken from the document stay and the pairing
    // columns return to what they were. Columns that the record's table lacks are passed over.
    if (!pairsByPick()) {
        const Columns pairing{field::sparovano, field::sparevid, field::spardoklad, field::id_evid, field::danzal};
        Record& paying = recordOn(on);
        for (const AnyColumn& column : pairing)
            if (paying.has(column))
                paying.setValue(column, before.value(column));
    }
    showProvisionalNumber();
    tookPaidDocument(on, before, found);
    tellAmountToType(recordOn(on));
}

/// A document in another currency than the money's leaves the amount to the user, who is told so.
void MoneyEditor::tellAmountToType(const Record& paying)
{
    const QString currency = document().currency().trimmed();
    const QString paired = paying[field::pmena].trimmed();
    // With a paid document in EUR, money in CZK and `castka` still zero, the notice asks for the
    // amount in CZK. An amount already present or a blank currency of the paid document keeps it
    // silent.
    if (paying.has(field::castka) && !paired.isEmpty() && paired != currency && paying[field::castka].isZero())
        oApp.mainWindow().notify(
            QString("Placený doklad je v %1 a zápis v %2: částku v %2 zapište.").arg(paired, currency));
}

bool MoneyEditor::pairedTicked(On on)
{
    if (!mayPair(on))
        return false;
    Record& record = recordOn(on);
    // Without a symbol, full books leave the mark to the user.
    if (pairsByPick() && (company[lVrkDanEvid] || !record[field::variabil].isEmpty())) {
        // Ticking by hand is refused, as the mark needs a document behind it. Unticking goes
        // through and clears the reference to the document, so that no tie outlives the mark.
        if (record[field::sparovano]) {
            oMsg.Info("Spárování proveďte přes výběr dokladu.", "Párování");
            return false;
        }
        record.clear({field::sparevid, field::spardoklad, field::id_evid});
    }
    if (on == On::Row)
        rowChanged();
    return true;
}

void MoneyEditor::taxAdvanceTicked(On on)
{
    // The number belongs to the tick, so unticking removes it; ticking leaves the record as it is.
    if (Record& record = recordOn(on); !record[field::danzal])
        record.clear({field::dokladdz});
    if (on == On::Row)
        rowChanged();
}

void MoneyEditor::showPaidDocument(On on)
{
    const Record* record = sourceOn(on).current();
    // Without a current record, or when its codes lead to no register, `payable` is null and
    // nothing opens.
    if (const auto* payable = record
                                  ? AppKody::dejSparAlias(parsePairingCode((*record)[field::sparevid]),
                                                          parseDirection(paidDirectionOf(*record, codeOf(direction()))))
                                  : nullptr)
        oSession.SynchForm(payable->window, idColumn == (*record)[field::id_evid]);
}

} // namespace kolt
