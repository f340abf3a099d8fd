/*
 * Gives pages a private copy of the master rows, so later catalogue changes never reach them.
 */
#include "catalogue.h"

namespace nurivox {

std::shared_ptr<const db::ResultData> Catalogue::Snapshot() const
{
    const std::shared_ptr<const db::ResultData> rows = MastersRecordset.Rows();
    return std::make_shared<const db::ResultData>(rows ? rows->copy() : db::ResultData());
}

} // namespace nurivox
