#pragma once

#include "app/register/frmhlav.h"
#include "books/jobs/job_recalculation.h"
#include "books/jobs/job_sources.h"
#include "schema/jobs.h"

namespace kolt {

/// A job's source row as its detail pages list it.
#define ZAKVIEW(F)                                                                                                     \
    F(doklad, Code(10), "Doklad")         /* document number */                                                        \
    F(datum, Day, "Datum")                /* day of its period */                                                      \
    F(kdo, Name(50), "Firma")             /* partner */                                                                \
    F(nazev, Name(100), "Text")           /* item name or text */                                                      \
    F(pocet, Quantity, "Množství")        /* quantity */                                                               \
    F(kcs, Money, "Částka Kč")            /* as the job counts it */                                                   \
    F(typ, Integer(2), "Typ")             /* kind of the row's item */                                                 \
    F(oznaceni, Code(30), "Označení")     /* item code */                                                              \
    F(dan, Code(4), "DPH")                /* VAT code */                                                               \
    F(uct, Code(3), "Pokladna")           /* cash register */                                                          \
    F(pv, Code(1), "PV")                  /* direction of a general document */                                        \
    F(variabil, Code(10), "Variab.s.")    /* variable symbol */                                                        \
    F(vyfak, Quantity, "Vyfak.")          /* quantity invoiced */                                                      \
    F(faktura, Code(10), "Faktura")       /* the invoice that invoiced it */                                           \
    F(prijemka, Code(20), "Příjemka")     /* goods receipt */                                                          \
    F(objednavka, Code(20), "Objednávka") /* order */                                                                  \
    F(vydejka, Code(20), "Výdejka")       /* issue note */                                                             \
    F(oscislo, Code(8), "Pracovník")      /* employee */                                                               \
    F(datzaver, Day, "Závěrka")           /* date of a payroll closing */                                              \
    F(mesic, Code(4), "Měsíc")            /* its month */                                                              \
    F(rok, Code(4), "Rok")                /* its year */                                                               \
    F(zrusen, Flag)                       /* a cancelled stock row */                                                  \
    F(zaplaceno, Flag)                    /* a paid received invoice */                                                \
    F(dobropis, Flag)                     /* a received credit note */                                                 \
    F(id_doklad, Link)                    /* the document */                                                           \
    F(id_radek, Link)                     /* the row */                                                                \
    F(stara, Flag)                        /* of a closed period */
KOLT_MEMORY_TABLE(Zakview, zakview, ZAKVIEW)

/// The register of jobs: who a job is for, its dates and state, what it cost so far from every register that names it,
/// the markup, travel and other costs, what of it was invoiced, and what came in.
class frmZak1 : public frmhlav {
public:
    static inline const QString caption = "Evidence zakázek";
    /// Of the questions of the recalculation.
    static inline const QString calculationTitle = "Kalkulace zakázky";

    explicit frmZak1(Aplikace& oApp);

    /// The first day of the processed business year: rows from it on are of the current period.
    Date dHrOd;
    /// The rate of the second material and services columns, as the settings give it now.
    Decimal nspecdan() const;
    /// The cost and income calculation pages show what has been invoiced and what remains.
    bool detailnaklady = true;
    bool detailprijmy = true;
    bool withoutKinds() const;

    // The job sheet

    bool numberLeft();
    void kindChosen();
    void customerNumberLeft(const Value& before);
    void customerNameLeft(const Value& before);
    void employeeLeft(const Value& before);
    void surnameLeft(const Value& before);
    void startLeft();
    void completionLeft(const Value& before);
    void stateChosen();

    // The calculation

    /// Markup, total, rounding, wage share and balance, while a job is being edited.
    void vypcelkem();
    /// Whether the user may recalculate the current job; says why not.
    bool testprava();
    /// The jobs that the user's rights let them change, by their dates of entry.
    Filter changeableJobs() const;
    /// Rewrites one group of the job's fields, or all of them, after asking.
    void recalculateJob(std::optional<JobCategory> category, bool earlier, const QString& question);
    /// Recalculation of the jobs shown, or of the current one outside the overview.
    void buton1();
    void buton5();
    /// Completes the chosen jobs.
    void buton2();
    /// Creates and updates jobs from the files of their exchange.
    void buton3();
    /// The evaluation of the jobs shown for a period.
    void buton4();
    bool mayRecalculate() const;

    // The detail pages

    Rows& detailRows(JobSource source);
    void showDetail(JobSource source);
    /// The detail page of costs, or of income, shown last.
    void showCostDetail() { showDetail(m_costDetail); }
    void showIncomeDetail() { showDetail(m_incomeDetail); }
    /// All rows, those of the current period, and the earlier ones.
    PeriodAmounts detailTotals(JobSource source, bool ofQuantities = false) const;
    /// Opens the document of the current row of a detail page in its register.
    void synch();
    bool hasSourceWindow() const;
    /// What the job holds for what the detail page lists; none where it is not compared.
    std::optional<Decimal> storedForDetail(JobSource source) const;

    // The realisation of cost rows over months

    bool tracksRealisation() const;
    /// Opens the month's realisation of the current row of the cost detail page.
    void cmdRozuct();
    /// Shows the realisation of the current row.
    void cmdDetailRad();

protected:
    void Init() override;
    void pridef() override;
    void editBegan() override;
    bool validace() override;
    void writeAll() override;
    void deleteRecord() override;
    void faze6_inet(const Record& before) override;
    void suma() override;
    void tisk() override;
    void tiskr() override;
    void exdat() override;
    bool loadPackage() override;

private:
    /// Fills the employee's empty fields from the one found, or from the one that the user picks.
    void takeEmployee(std::optional<Record> employee);
    QStringList jobFiles();
    void moveImported(const QString& path);
    std::optional<struct RealisedRow> currentCostRow() const;
    void showRealisation(const Records& history, bool editable);
    void recalculate(const Query& jobs, std::optional<JobCategory> category, bool earlier, bool oneJob);
    Records readDetail(JobSource source);

    QString cposlzakazka;
    QString cposldruh;
    std::map<JobSource, Rows*> m_details;
    std::optional<JobSource> m_shownDetail;
    JobSource m_costDetail = JobSource::MaterialIssue;
    JobSource m_incomeDetail = JobSource::IssuedInvoice;
    std::map<JobSource, std::vector<JobSourceRow>> m_detailRows;
};

} // namespace kolt
