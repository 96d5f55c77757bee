#pragma once

#include "books/payments/matching.h"
#include "company/setting.h"

#include <functional>

// The matching runs: the customers' pairs the money that came in with the receivables, the suppliers' the money that
// went out with the payables. Each is a list of steps, one source of money against one register, run in order; a
// record paired by one step is no longer seen by the later ones, nor is a document that became paid.

namespace kolt {

/// One step of a run: the money of one register against the open documents of one register.
struct MatchingStep {
    const MoneyRegister& source;
    MoneyDirection pv; ///< of the documents that it pays, and of the money but where its rule pays either way
    MatchingRule rule;
    QString label;        ///< what the step does, on the second bar
    bool foreign = false; ///< it pays documents of foreign partners: the main bar says so
};

/// Once for each company, after the step before it: the headers of every document of one register and direction that
/// has rows sum their rows up, as a save sums them up, for the documents stored before the saves did so.
struct HeaderPass {
    std::size_t after; ///< the steps before it
    const MoneyRegister& book;
    const Setting<bool>& done; ///< the company's note that the pass has been made
    QString label;
};

struct MatchingRun {
    QString caption; ///< of its window
    QString action;  ///< the operation, as the window names it before its bars tell more
    QString running; ///< the main bar's text while it runs, and that of its steps for foreign partners
    QString runningForeign;
    QString finished; ///< the second bar's text at the end
    /// Of the main bar: more than its steps and passes, so that it stands short of its end until the closing texts.
    int parts;
    std::vector<MatchingStep> steps;
    std::vector<HeaderPass> passes = {};
};

/// The two bars of a run of parts: the main bar has a number of parts of its own, and each part that ends fills one.
class RunBars {
public:
    RunBars(const StepBars& bars, int parts) : m_bars(bars), m_parts(parts) {}

    /// The progress of the part that works: its share of its own work fills its part of the main bar, which shows
    /// `running`, and the second bar, which shows `label`.
    Progress part(const QString& running, const QString& label) const;
    void partDone() { ++m_done; }
    /// Both bars full with the run's closing texts: the step's bar first, and the whole run's after it.
    void close(const QString& finished) const;

private:
    StepBars m_bars;
    int m_parts;
    int m_done = 0;
};

const MatchingRun& customerMatching();
const MatchingRun& supplierMatching();

/// How a run answers what the rules ask: a row's pairing gives the header the kind that pays the paired document, and
/// any other question leaves the document out.
Answerer matchingPolicy();

/// Adds what a part of a run did to the whole; what the parts told, and the same document refused for the same reason,
/// are told once.
void addToSummary(BatchSummary& whole, const BatchSummary& part);

/// Runs the steps in their order, each document in its own transaction, and sums up what they did. The watch's
/// request to stop ends the run between two documents; the progress is told at most once in the watch's interval.
/// The passes that it made are noted in the company's settings once it has reached its end.
BatchSummary runMatching(Company& company, const MatchingRun& run, const BatchWatch& watch = {},
                         const StepBars& progress = {});

} // namespace kolt
