#pragma once

#include "books/document/field_refusals.h"

#include <set>

namespace kolt {

class Company;

/// What the job register refuses at the save of a job, in the order and the words of its window: an empty or
/// unknown kind where jobs are numbered by kinds, an empty number, a new job's number that another job has where
/// they are not, and a customer, cost centre or employee that the company does not list. `broughtPartners` holds the
/// registration numbers of partners that come along with the job and count as listed.
FieldRefusals refusedJob(Company& company, const Record& job, bool isNew,
                         const std::set<QString>& broughtPartners = {});

/// Only what a record of the register must be, as a job kept elsewhere is checked: its number, and the customer,
/// cost centre and employee that it names listed. Its kind, which only a new job must have, is left out.
FieldRefusals refusedJobRecord(Company& company, const Record& job, const std::set<QString>& broughtPartners = {});

} // namespace kolt
