/*
 * Sets the titles on the left and the firm on the right in two flows of their own, then pastes
 * both at the same height.
 */
#include "reports/paper/letterhead.h"

#include "base/text.h"
#include "company/company.h"
#include "company/keys/identity.h"

namespace kolt::paper {

void printLetterhead(Flow& flow, Span span, const Company& company, const QString& title, const QString& subtitle)
{
    const QString ico = company[cVrkIco].trimmed();
    // The blocks take 64 % and 34 % of the width, which leaves a gap of 2 % between them.
    const Span left{span.left, span.width * 0.64};
    const Span right{span.right() - span.width * 0.34, span.width * 0.34};

    Flow titles;
    titles.paragraph(left, title, {14, true});
    if (!subtitle.isEmpty())
        titles.paragraph(left, subtitle, {8.5, false, grey});
    Flow firm;
    firm.advance(0.6 * mm);
    firm.paragraph(right, company[cVrkFirma], {9, true, black, Qt::AlignRight});
    firm.paragraph(right, ico.isEmpty() ? "" : "IČO " + ico, smallPrint.aligned(Qt::AlignRight));

    flow.paste(titles);
    flow.paste(firm);
    // The taller block decides where the next content starts, so a wrapped title cannot run into
    // it.
    flow.advance(std::max(titles.y(), firm.y()) + 2.5 * mm);
}

QString printedBy(const Company& company)
{
    const QString moment = company.now().toQDateTime().toString("dd.MM.yyyy HH:mm");
    return joinFilled({"Vytištěno " + moment, company.cUzivatel()}, ", ");
}

} // namespace kolt::paper
