#include "books/invoice/from_job.h"
#include "app/lookup.h"
#include "app/pickers/codes.h"
#include "invoices/issued/editor.h"
#include "schema/jobs.h"

namespace kolt {

/// The job stays locked from its choice until the invoice is saved or undone, and the save marks invoiced what it
/// held when the invoice was built.
bool frmPoh1::invoiceJob()
{
    const std::optional<Record> picked = pickRecord(oApp, jobs(), {});
    if (!picked)
        return false;
    Record job = pickedJob(db, picked->id(), (*picked)[Zak1::zakazka]);
    auto unlock = qScopeGuard([this] { editLock().release(); });
    editLock().record(Zak1::table(), job.id(), "Zakázka " + job[Zak1::zakazka]);
    job = pickedJob(db, job.id(), job[Zak1::zakazka]);
    if (!frmhlav::pridejh())
        return false;
    unlock.dismiss();
    // What the job has invoiced so far decides what this invoice bills.
    relied().keep(job, jobInvoicedColumns(),
                  QString("Zakázku %1 mezitím změnila jiná pracovní stanice (mohla ji vyfakturovat). Faktura proto "
                          "nebyla uložena, aby zakázka nebyla vyfakturována dvakrát, a zůstává na obrazovce. Zrušte ji "
                          "a vystavte fakturu znovu podle toho, jak zakázka stojí nyní.")
                      .arg(job[Zak1::zakazka].trimmed()));
    m_jobAsBuilt = readJobAsBuilt(company, job);
    buildFromJob(invoice.document(), job);
    m_newInvoices.prefer(invoice.type());
    invoice.VypFaktur(DiscountSource::Stored);
    return true;
}

} // namespace kolt
