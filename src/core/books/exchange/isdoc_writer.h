#pragma once

#include "books/exchange/document.h"
#include "books/exchange/xml_builder.h"

namespace kolt {

/// What sets one version of ISDOC apart.
struct IsdocProfile {
    QString version;
    QString namespaceUri;
    /// Since 5.3: it says whether VAT applies, knows reverse charge, and always lists the second reduced rate.
    bool hasVatRegimes = false;
    /// Since 5.3: `Note` is the note, not the subject, and the lines repeat the header's customer order.
    bool takesHeaderTexts = false;
    /// Since 6.0: all references stand in one list after the parties, and the lines point into it.
    bool listsReferences = false;
    /// Since 6.0: the recapitulation has the tax before the amount that includes it.
    bool taxComesFirst = false;
    /// The recapitulation has the second reduced rate even without amounts in it; else only with them.
    bool listsSecondReducedRate = false;
    /// A line's order names the line's order as the customer's too; else the customer's order of the line.
    bool lineOrderIsTheCustomers = false;
    /// The recipient of the goods as a party of its own; the earlier file of an advance invoice has none.
    bool writesDelivery = true;
};

/// The distinct orders or issue notes of a document's lines, in ascending order, with the ids that the lines use.
class ReferenceList {
public:
    ReferenceList(const QString& prefix, const TradeDocument& document,
                  TradeDocument::Reference TradeDocument::Line::*reference);

    struct Entry {
        QString id;
        TradeDocument::Reference reference;
    };

    const std::map<QString, Entry>& entries() const { return m_entries; }
    const QString& idOf(const TradeDocument::Reference& reference) const { return m_entries.at(reference.number).id; }

private:
    std::map<QString, Entry> m_entries;
};

/// Writes one document. Its parts are in isdoc.cpp (head and parties), isdoc_lines.cpp and isdoc_totals.cpp.
class IsdocWriter {
public:
    IsdocWriter(const TradeDocument& document, IsdocProfile profile);

    QByteArray write();

private:
    using Line = TradeDocument::Line;
    using Reference = TradeDocument::Reference;
    /// An amount that is worked out from the totals of either currency.
    using Amount = std::function<Decimal(const TradeDocument::Totals&)>;
    struct Taxed;

    void writeHead();
    void writeCurrencies();
    void writeParties();
    void writeParty(const QString& role, const TradeDocument::Party& party, bool paysVat);
    void writeAddress(const TradeDocument::Party& party);
    void writeOrders();
    void writeDeliveryNotes();
    void writeOrderFields(const Reference& order, const QString& customersOrder);
    void writeDeliveryNoteFields(const Reference& note);

    void writeLines();
    void writeLineReferences(const Line& line);
    void writeLineAmounts(const Line& line);
    void writeLineTaxCategory(const Line& line);
    void writeItem(const Line& line);
    void writeBatch(const Line& line, const QString& name, const Decimal& quantity, const QString& kind);
    Taxed taxed(const Line& line, const Decimal& entered, int scale) const;

    void writeTaxTotal();
    void writeTaxSubTotal(Slot slot);
    void writeMonetaryTotal();
    void writePayment();
    /// In a foreign document the amount in its currency goes before the home amount.
    void writeForeignAndHome(const QString& name, const Decimal& foreign, const Decimal& home);
    void writeRecapitulated(const QString& name, const Amount& amount);
    void writeTotal(const QString& name, const Amount& amount);

    const TradeDocument& m_document;
    const IsdocProfile m_profile;
    const ReferenceList m_orders{"Obj", m_document, &Line::order};
    const ReferenceList m_issueNotes{"Dod", m_document, &Line::issueNote};
    XmlBuilder m_xml;
};

} // namespace kolt
