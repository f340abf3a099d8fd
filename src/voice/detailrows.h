#pragma once

#include "recitationstate.h"

#include "platform/db/connection.h"

#include <QString>

namespace nurivox {

// Opens DetailRecordset on one master's detail rows (AyahRef, Data, DataPos,
// DataRef) in ayah order: the rows that playback reads, read when first used.
// masterId must be a whole number (Error(BadValue)).
void LoadDetailRecordset(db::Connection& connection, RecitationState& recitation, const QString& masterId);

} // namespace nurivox
