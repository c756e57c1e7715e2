#pragma once
// The save reader of one record: any text reads or fails without a fault, and what it reads is
// written as a file that reads back to the same record (the written text is a fixed point).

#include "FuzzSupport.h"
#include "game/persistence/SaveFormat.h"

#include <memory>

namespace fuzz {

template <class Record, class ReadFn> void FuzzSaveRecord(std::string_view text, ReadFn read) {
    Quiet();
    std::shared_ptr<Record> record;
    if (!read(text, record)) return;
    Require(record != nullptr, "a read that succeeded gave no record");
    const std::string written = game::SaveFormat::Write(*record);
    std::shared_ptr<Record> again;
    Require(bool(read(written, again)), "a written save file does not read back");
    Require(game::SaveFormat::Write(*again) == written, "a written save file reads back to another record");
}

} // namespace fuzz
