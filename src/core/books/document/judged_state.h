#pragma once

#include "store/record.h"

#include <vector>

namespace kolt {

/// The records of a document as its register's checks judged them: its header and each of its row tables. An
/// acceptance keeps one, so that the save can tell whether it writes that very state.
class JudgedState {
public:
    JudgedState(const Record& header, std::vector<Records> rows) : m_header(header), m_rows(std::move(rows)) {}

    bool operator==(const JudgedState& other) const = default;

private:
    Record m_header;
    std::vector<Records> m_rows;
};

} // namespace kolt
