/*
 * Builds the SQL that creates the base tables of DIC.DAT and their indexes, returned as one string
 * of semicolon-separated statements for the caller to run together.
 */
#include "schema.h"

namespace nurivox::schema {

// None of the statements says IF NOT EXISTS, so running them on a database that already has one of
// these tables or indexes fails. The full-text, word-study and master-language tables are made by
// their own statements in schema.h.
QString createStatements()
{
    // YESNO is no SQLite type name, so those columns take NUMERIC affinity and keep 1 and 0 as
    // integers. RF_Word_TAB and RF_Subject_TAB have no key, so repeated rows are allowed; most
    // indexes add AyahRef after the looked-up column.
    return QStringLiteral(R"SQL(
CREATE TABLE AP_TypesMaster_TAB (MasterTypeID INTEGER PRIMARY KEY, MasterType TEXT, SysTerm TEXT);
CREATE TABLE AP_Master_TAB (MasterID INTEGER PRIMARY KEY, MasterTypeID INTEGER NOT NULL REFERENCES AP_TypesMaster_TAB(MasterTypeID), Master TEXT, Description TEXT, SysTerm TEXT, Data TEXT, UserSelection YESNO NOT NULL DEFAULT 0, DefaultSelection YESNO NOT NULL DEFAULT 0, SortOrderUser INTEGER, SortOrderDef INTEGER, FontName TEXT, FontSize TEXT, FontBold TEXT, TextDirection TEXT);
CREATE TABLE MD_Ayah_TAB (AyahRef INTEGER PRIMARY KEY, SurahNo INTEGER NOT NULL, AyahNo INTEGER NOT NULL, ParahNo INTEGER NOT NULL);
CREATE TABLE MD_AyahPlace_TAB (AyahRef INTEGER PRIMARY KEY, PageNo INTEGER NOT NULL, HizbQuarterNo INTEGER NOT NULL, RukuNo INTEGER NOT NULL);
CREATE TABLE MD_Surah_TAB (SurahNo INTEGER PRIMARY KEY, Surah TEXT, TotalAyahs INTEGER);
CREATE TABLE AP_Detail_TAB (DetailID INTEGER PRIMARY KEY, AyahRef INTEGER NOT NULL, MasterID INTEGER NOT NULL, Data TEXT, DataPos TEXT, DataRef TEXT, DataSearchable TEXT);
CREATE TABLE RF_Word_TAB (AyahRef INTEGER NOT NULL, Word TEXT, Word_RU TEXT, Word_IP TEXT, RootWord TEXT);
CREATE TABLE RF_Subject_TAB (SubjectID INTEGER NOT NULL, AyahRef INTEGER NOT NULL);
CREATE TABLE RF_SubjectName_TAB (SubjectID INTEGER PRIMARY KEY, Subject TEXT);
CREATE TABLE SY_Security_TAB (DatabasePasswordHash TEXT NOT NULL);
CREATE INDEX AP_Detail_MasterID_IDX ON AP_Detail_TAB (MasterID, AyahRef);
CREATE INDEX AP_Detail_AyahRef_IDX ON AP_Detail_TAB (AyahRef, MasterID);
CREATE INDEX RF_Word_Word_IDX ON RF_Word_TAB (Word, AyahRef);
CREATE INDEX RF_Word_RootWord_IDX ON RF_Word_TAB (RootWord, AyahRef);
CREATE INDEX RF_Word_AyahRef_IDX ON RF_Word_TAB (AyahRef);
CREATE INDEX RF_Subject_SubjectID_IDX ON RF_Subject_TAB (SubjectID, AyahRef);
CREATE INDEX MD_Ayah_Surah_IDX ON MD_Ayah_TAB (SurahNo, AyahNo);
CREATE INDEX MD_Ayah_Parah_IDX ON MD_Ayah_TAB (ParahNo);
CREATE INDEX MD_AyahPlace_Page_IDX ON MD_AyahPlace_TAB (PageNo);
CREATE INDEX MD_AyahPlace_HizbQuarter_IDX ON MD_AyahPlace_TAB (HizbQuarterNo);
CREATE INDEX MD_AyahPlace_Ruku_IDX ON MD_AyahPlace_TAB (RukuNo);
)SQL");
}

} // namespace nurivox::schema
