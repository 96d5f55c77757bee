#pragma once

namespace kolt {

class Aplikace;
class Record;

/// Shows the record's identity and every field that the user has a name for.
void showRecordInfo(Aplikace& oApp, const Record& record);

} // namespace kolt
