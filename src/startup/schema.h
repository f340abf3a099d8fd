#pragma once

#include <QString>

#include <initializer_list>

namespace nurivox::schema {

// Files of the program folder.
inline constexpr auto DatabaseFileName = "DIC.DAT";
inline constexpr auto SettingsFileName = "Nurivox.ini";

// The system terms of the master types (SysTerm of AP_TypesMaster_TAB): the
// Arabic text, translations, commentaries and recitation voices.
inline const QString Matan = QStringLiteral("MATAN");
inline const QString Translation = QStringLiteral("TRANSLATION");
inline const QString Tafseer = QStringLiteral("TAFSEER");
inline const QString Voice = QStringLiteral("VOICE");

// Terms quoted for a statement's IN list: 'MATAN', 'TAFSEER'.
inline QString TermList(std::initializer_list<QString> terms)
{
    QString list;
    for (const QString& term : terms)
        list += (list.isEmpty() ? QStringLiteral("'") : QStringLiteral(", '")) + term + QStringLiteral("'");
    return list;
}

// The full-text index of every detail row's Data and DataSearchable: trigrams,
// folded for letter case, over AP_Detail_TAB (external content, rowid =
// DetailID). A whole-Quran search uses it to find the rows worth testing;
// its LIKE conditions still decide. Databases without it are searched plainly.
inline constexpr auto SearchIndexTable = "AP_DetailSearch_FTS";

// The language of each text master that has one recorded (the builder's own and
// imported ones); a table a folder made before it may lack.
inline constexpr auto MasterLanguageTable = "AP_MasterLanguage_TAB";
inline const QString MasterLanguageStatement
    = QStringLiteral("CREATE TABLE IF NOT EXISTS AP_MasterLanguage_TAB (MasterID INTEGER PRIMARY KEY, Language TEXT NOT NULL)");
// The system term of the masters a user imported (translations and commentaries of their own).
inline const QString Imported = QStringLiteral("IMPORTED");
// The system term of the sample recitations built with the demo content: they
// recite a few surahs only, so a missing file there is no fault of the folder.
inline const QString SampleVoice = QStringLiteral("SAMPLEVOICE");
inline const QString SearchIndexStatements = QStringLiteral(
    "CREATE VIRTUAL TABLE AP_DetailSearch_FTS USING fts5(Data, DataSearchable, content='AP_Detail_TAB', content_rowid='DetailID', "
    "tokenize='trigram'); INSERT INTO AP_DetailSearch_FTS(AP_DetailSearch_FTS) VALUES('rebuild');");

// The study of each word of the Quran (its gloss, segments, lemma and root),
// in a table of its own: a content made without the corpus has none, and the
// word index keeps its columns. WordNo counts the corpus' words of the ayah
// from 1; Written is the word as the Uthmani row writes it; Morphology is the
// corpus' line as it stands; Lemma and Root are in Arabic letters, Root NULL
// where the corpus gives none.
inline constexpr auto WordStudyTable = "MD_WordStudy_TAB";
inline const QString WordStudyStatements
    = QStringLiteral("CREATE TABLE MD_WordStudy_TAB (AyahRef INTEGER NOT NULL, WordNo INTEGER NOT NULL, Written TEXT NOT NULL, Gloss TEXT, "
                     "Morphology TEXT NOT NULL, Lemma TEXT, Root TEXT, PRIMARY KEY (AyahRef, WordNo)); "
                     "CREATE INDEX MD_WordStudy_Lemma_IDX ON MD_WordStudy_TAB (Lemma, AyahRef); "
                     "CREATE INDEX MD_WordStudy_Root_IDX ON MD_WordStudy_TAB (Root, AyahRef);");

// The table that holds the hash of the database password.
inline constexpr auto PasswordTable = "SY_Security_TAB";

// The tables of DIC.DAT and the indexes the reader's statements need.
// Yes/no columns are declared YESNO and stored as 1 and 0, so that the
// statements' True and False compare as written.
QString createStatements();

// The masters catalogue: every master with its type's system term, grouped by
// type and in the user's order inside each type.
inline const QString MastersStatement
    = QStringLiteral("SELECT     AP_Master_TAB.*, AP_TypesMaster_TAB.SysTerm AS SysTerm_MasterTypeID FROM         AP_Master_TAB "
                     "INNER JOIN                      AP_TypesMaster_TAB ON AP_Master_TAB.MasterTypeID = "
                     "AP_TypesMaster_TAB.MasterTypeID ORDER BY AP_Master_TAB.MasterTypeID, AP_Master_TAB.SortOrderUser");

// Every start brings back each master's default switch state and order.
inline const QString ResetSelectionStatement
    = QStringLiteral("UPDATE AP_Master_TAB SET UserSelection = DefaultSelection, SortOrderUser = SortOrderDef");

} // namespace nurivox::schema
