/*
 * Reads the IDs of the switched-on masters of the Matan, Translation and Tafseer types into the
 * catalogue's SelectedMasterIds, then reopens the masters catalogue on the same main connection.
 */
#include "selectedmasters.h"

#include "keylist.h"

#include "startup/schema.h"

namespace nurivox {

void LoadSelectedMasters(Catalogue& catalogue)
{
    db::Recordset selected;
    selected.Open(QStringLiteral("SELECT  AP_Master_TAB.MasterID  FROM    AP_Master_TAB INNER JOIN    AP_TypesMaster_TAB ON "
                                 "AP_Master_TAB.MasterTypeID = AP_TypesMaster_TAB.MasterTypeID  WHERE   "
                                 "(AP_TypesMaster_TAB.SysTerm IN (")
            + schema::TermList({schema::Matan, schema::Translation, schema::Tafseer})
            + QStringLiteral(")) AND (AP_Master_TAB.UserSelection = ") + QStringLiteral("True") + QStringLiteral(")"),
        *catalogue.MainConnection);
    // With both arguments _DEF the list is column 0 of every row; with no master switched on it is
    // "0", so later IN (...) tests stay valid.
    catalogue.SelectedMasterIds = BuildKeyList(selected, NoValue, NoValue);
    db::Recordset masters;
    masters.Open(schema::MastersStatement, *catalogue.MainConnection);
    catalogue.MastersRecordset = std::move(masters);
}

} // namespace nurivox
