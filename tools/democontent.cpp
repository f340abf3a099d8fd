/*
 * Fills a fresh database with the demo content. From the quran-json and quran-meta npm packages it
 * takes the surah and ayah catalogue, the page, hizb-quarter and ruku of each ayah, and the Arabic
 * and translated texts, each written as a master with one detail row per ayah. It also writes the
 * word index, the optional word study from the corpus, the subjects and the sample recitation
 * rows. Loader::run fixes the order: loadCatalogue fills m_ayahs, which the corpus, word index and
 * voice steps read, and m_detailId numbers every detail row across the text and voice steps.
 * Without a corpus folder the word study and the word-by-word master are skipped, and a notice
 * says so.
 */
#include "democontent.h"

#include "arabictext.h"
#include "corpus.h"
#include "errata.h"
#include "fail.h"

#include "import/textimport.h"
#include "npmtext.h"
#include "subjects.h"
#include "voices.h"

#include "platform/db/connection.h"
#include "platform/db/insertstatement.h"
#include "platform/db/value.h"
#include "startup/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace nurivox::tools {

using db::Value;

namespace {

// ---- masters -----------------------------------------------------------------

enum MasterType { Matan = 1, Translation = 2, Tafseer = 3, Voice = 4 };

// One AP_Master_TAB row as addMaster writes it: empty strings become NULL there, and on and slot
// each fill both the user column and the default column.
struct MasterRow {
    int id;
    MasterType type;
    QString name;
    QString sysTerm;
    bool on;
    int slot;
    QString font;
    QString size;
    QString weight;
    QString direction;
};

// One quran-json translation file. field is the verse key whose text is read, and the other
// strings go into the master row as they stand.
struct TranslationSource {
    const char* file;
    const char* field;
    const char* name;
    const char* font;
    const char* size;
    const char* direction;
};

// The translations of quran-json, in the order of their MasterIDs.
const TranslationSource Translations[] = {
    {"quran_en.json", "translation", "English (Saheeh International)", "DejaVu Serif, serif", "17px", "ltr"},
    // Urdu in Nastaliq, through the page font name the reader maps to a Nastaliq face it can shape
    // (Awami Nastaliq needs Graphite, which browser engines lack).
    {"quran_ur.json", "translation", "Urdu (Maududi)", "Jameel Noori Nastaleeq, Noto Nastaliq Urdu, serif", "22px", "rtl"},
    {"quran_bn.json", "translation", "Bengali (Muhiuddin Khan)", "sans-serif", "17px", "ltr"},
    {"quran_zh.json", "translation", "Chinese (Muhammad Makin)", "sans-serif", "17px", "ltr"},
    {"quran_fr.json", "translation", "French (Muhammad Hamidullah)", "DejaVu Serif, serif", "17px", "ltr"},
    {"quran_id.json", "translation", "Indonesian (Ministry of Religious Affairs)", "DejaVu Serif, serif", "17px", "ltr"},
    {"quran_ru.json", "translation", "Russian (Elmir Kuliev)", "DejaVu Serif, serif", "17px", "ltr"},
    {"quran_es.json", "translation", "Spanish (Muhammad Isa García)", "DejaVu Serif, serif", "17px", "ltr"},
    {"quran_sv.json", "translation", "Swedish (Knut Bernström)", "DejaVu Serif, serif", "17px", "ltr"},
    {"quran_tr.json", "translation", "Turkish (Diyanet İşleri)", "DejaVu Serif, serif", "17px", "ltr"},
    {"quran_transliteration.json", "transliteration", "Transliteration (Latin letters)", "DejaVu Sans, sans-serif", "16px", "ltr"},
};

// The MasterIDs: the two Arabic texts, then the eleven Translations entries at 3 to 13, so
// TransliterationId, the last of them, is 13. Word by word follows at 14 and the three voice
// masters at 15 to 17.
constexpr int UthmaniId = 1;
constexpr int SimpleId = 2;
constexpr int FirstTranslationId = 3;
constexpr int TransliterationId = FirstTranslationId + 10;
constexpr int WordByWordId = 14;
constexpr int AyahVoiceId = 15;
constexpr int SurahVoiceId = 16;
constexpr int OwnVoiceId = 17;

// The surahs whose sample audio is made when voices are requested; ayahs of other surahs still get
// voice rows, naming files this run does not make.
QList<int> VoicedSurahs()
{
    return {1, 112, 113, 114};
}

// Holds the connection and the sources by reference, so it must not outlive them. loadDemoContent
// builds it as a temporary for a single run.
class Loader {
public:
    Loader(db::Connection& c, const DemoSources& s) : m_db(c), m_sources(s) { }

    // The catalogue comes first because readCorpus and loadVoices read m_ayahs. The corpus is read
    // before the text masters because it supplies the Uthmani text and decides whether slot 3
    // holds the transliteration or the word-by-word master.
    QStringList run()
    {
        const QString quranJson = packageFolder(m_sources.npmDir, QStringLiteral("quran-json"));
        const QString quranMeta = packageFolder(m_sources.npmDir, QStringLiteral("quran-meta"));
        const QString dist = QDir(quranJson).filePath(QStringLiteral("dist"));
        const QString metaSource = QString::fromUtf8(readAll(QDir(quranMeta).filePath(QStringLiteral("lib_cjs/lists/HafsLists.cjs"))));

        const QString arabicFile = QDir(dist).filePath(QStringLiteral("quran.json"));
        const QJsonArray arabicChapters = readChapters(arabicFile);
        loadCatalogue(arabicChapters, hafsList(metaSource, QStringLiteral("JuzList")));
        loadPlaces(hafsList(metaSource, QStringLiteral("PageList")), hafsList(metaSource, QStringLiteral("HizbQuarterList")),
            hafsList(metaSource, QStringLiteral("RukuList")));

        QStringList notices;
        std::optional<Corpus> corpus;
        if (!m_sources.corpusDir.isEmpty())
            corpus = readCorpus(m_sources.corpusDir, m_ayahs);
        else
            notices << QStringLiteral("no --corpus: the word index holds the words as written, without roots or dictionary forms; "
                                      "there is no word-by-word commentary (the transliteration stands in row 3) and no subjects "
                                      "but the verses of prostration, since these come from the corpus");

        // With a corpus, its Tanzil text is used everywhere, so word tokens and ayah texts agree;
        // otherwise quran-json's Arabic text field is used.
        const QStringList uthmani = corpus ? corpus->uthmani : verseField(arabicChapters, QStringLiteral("text"), arabicFile);
        loadTypes();
        loadTextMasters(dist, uthmani, corpus ? &*corpus : nullptr);
        // The language of each text, for what a screen reader says of its rows.
        SetMasterLanguages(m_db,
            {{UthmaniId, QStringLiteral("ar")}, {SimpleId, QStringLiteral("ar")}, {FirstTranslationId, QStringLiteral("en")},
                {FirstTranslationId + 1, QStringLiteral("ur")}, {FirstTranslationId + 2, QStringLiteral("bn")},
                {FirstTranslationId + 3, QStringLiteral("zh")}, {FirstTranslationId + 4, QStringLiteral("fr")},
                {FirstTranslationId + 5, QStringLiteral("id")}, {FirstTranslationId + 6, QStringLiteral("ru")},
                {FirstTranslationId + 7, QStringLiteral("es")}, {FirstTranslationId + 8, QStringLiteral("sv")},
                {FirstTranslationId + 9, QStringLiteral("tr")}, {TransliterationId, QStringLiteral("ar-Latn")},
                {WordByWordId, QStringLiteral("en")}});
        loadWordIndex(uthmani, corpus ? &*corpus : nullptr);
        if (corpus)
            loadWordStudy(*corpus);
        loadSubjects(corpus ? &*corpus : nullptr, hafsList(metaSource, QStringLiteral("SajdaList")));
        loadVoices(uthmani);
        return notices;
    }

private:
    void loadCatalogue(const QJsonArray& chapters, const QList<int>& juzStarts)
    {
        // The loop below reads juzStarts up to index 30, so at least 31 entries are needed: a
        // leading entry, then the first AyahRef of each para.
        if (juzStarts.size() < 31)
            fail(QStringLiteral("quran-meta's JuzList does not hold 30 paras"));
        db::InsertStatement surahs(m_db, QStringLiteral("INSERT INTO MD_Surah_TAB (SurahNo, Surah, TotalAyahs) VALUES (?, ?, ?)"));
        db::InsertStatement ayahs(m_db, QStringLiteral("INSERT INTO MD_Ayah_TAB (AyahRef, SurahNo, AyahNo, ParahNo) VALUES (?, ?, ?, ?)"));
        // Counts ayahs across all surahs, so it becomes each ayah's AyahRef, starting at 1.
        int ref = 0;
        int para = 1;
        for (const auto& c : chapters) {
            const QJsonObject chapter = c.toObject();
            Surah s;
            s.number = chapter.value(QLatin1String("id")).toInt();
            s.name = chapter.value(QLatin1String("name")).toString();
            s.transliteration = chapter.value(QLatin1String("transliteration")).toString();
            s.ayahs = chapter.value(QLatin1String("verses")).toArray().size();
            surahs.Run(
                {Value::integer(s.number), Value::text(s.name + QStringLiteral(" - ") + s.transliteration), Value::integer(s.ayahs)});
            for (int n = 1; n <= s.ayahs; ++n) {
                ++ref;
                // Moves on to the next para once ref reaches that para's start, and stops at 30 so
                // juzStarts[31] is never read. If juzStarts[2] holds ref r, the ayahs before r
                // stay in para 1 and r itself opens para 2.
                while (para < 30 && ref >= juzStarts[para + 1])
                    ++para;
                m_ayahs << Ayah {ref, s.number, n, para};
                ayahs.Run({Value::integer(ref), Value::integer(s.number), Value::integer(n), Value::integer(para)});
            }
        }
        // Rejects a quran-json that lacks or adds verses before anything reads m_ayahs by AyahRef.
        if (ref != AyahCount)
            fail(QStringLiteral("quran-json holds %1 ayahs, not 6236").arg(ref));
    }

    // The page of the common Madani mushaf, the hizb quarter and the ruku of
    // every ayah. Each list holds a leading 0, the first AyahRef of each
    // division in order, and 6237 behind the last.
    void loadPlaces(const QList<int>& pageStarts, const QList<int>& quarterStarts, const QList<int>& rukuStarts)
    {
        // The size counts the leading 0 and the trailing AyahCount + 1, so 604 pages need 606
        // entries. value(1) must be 1 so the first division starts at the first ayah, and sorted
        // order lets the cursors below only move forward.
        const auto check = [](const QList<int>& starts, const char* name, int divisions) {
            if (starts.size() != divisions + 2 || starts.value(1) != 1 || starts.last() != AyahCount + 1
                || !std::is_sorted(starts.begin(), starts.end()))
                fail(QStringLiteral("quran-meta's %1 does not hold the %2 divisions in order").arg(QLatin1String(name)).arg(divisions));
        };
        check(pageStarts, "PageList", 604);
        check(quarterStarts, "HizbQuarterList", 240);
        check(rukuStarts, "RukuList", 556);
        db::InsertStatement places(
            m_db, QStringLiteral("INSERT INTO MD_AyahPlace_TAB (AyahRef, PageNo, HizbQuarterNo, RukuNo) VALUES (?, ?, ?, ?)"));
        int page = 1;
        int quarter = 1;
        int ruku = 1;
        for (int ref = 1; ref <= AyahCount; ++ref) {
            // The trailing AyahCount + 1 bounds each loop: for the last division the next entry is
            // above every ref, so the index never runs past the list.
            while (ref >= pageStarts[page + 1])
                ++page;
            while (ref >= quarterStarts[quarter + 1])
                ++quarter;
            while (ref >= rukuStarts[ruku + 1])
                ++ruku;
            places.Run({Value::integer(ref), Value::integer(page), Value::integer(quarter), Value::integer(ruku)});
        }
    }

    // These type IDs are the MasterType values that addMaster writes into each master row.
    void loadTypes()
    {
        m_db.Execute(QStringLiteral(
            "INSERT INTO AP_TypesMaster_TAB (MasterTypeID, MasterType, SysTerm) VALUES "
            "(1, 'Quran text', 'MATAN'), (2, 'Translation', 'TRANSLATION'), (3, 'Commentary', 'TAFSEER'), (4, 'Recitation', 'VOICE')"));
    }

    // Prepares a new statement on each call. Description and data default to NULL; the text
    // masters leave them so, and the voice masters fill in a label and a folder.
    void addMaster(const MasterRow& m, const QString& description = QString(), const Value& data = Value())
    {
        db::InsertStatement insert(m_db,
            QStringLiteral(
                "INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, Description, SysTerm, Data, UserSelection, DefaultSelection, "
                "SortOrderUser, SortOrderDef, FontName, FontSize, FontBold, TextDirection) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?)"));
        const auto textOrNull = [](const QString& s) { return s.isEmpty() ? Value() : Value::text(s); };
        insert.Run({Value::integer(m.id), Value::integer(m.type), Value::text(m.name), textOrNull(description), textOrNull(m.sysTerm), data,
            Value::boolean(m.on), Value::boolean(m.on), Value::integer(m.slot), Value::integer(m.slot), textOrNull(m.font),
            textOrNull(m.size), textOrNull(m.weight), textOrNull(m.direction)});
    }

    // texts[i] belongs to AyahRef i + 1, so the list must be in AyahRef order. DetailID comes from
    // the counter shared with loadVoices, and DataSearchable holds the search form of each text.
    void addTexts(int masterId, const QStringList& texts)
    {
        db::InsertStatement insert(m_db,
            QStringLiteral("INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) VALUES (?, ?, "
                           "?, ?, NULL, NULL, ?)"));
        for (int i = 0; i < texts.size(); ++i)
            insert.Run({Value::integer(++m_detailId), Value::integer(i + 1), Value::integer(masterId), Value::text(texts[i]),
                Value::text(searchForm(texts[i]))});
    }

    void loadTextMasters(const QString& dist, const QStringList& uthmani, const Corpus* corpus)
    {
        const QString arabicFont = QStringLiteral("Amiri Quran, Amiri, serif");
        addMaster({UthmaniId, Matan, QStringLiteral("Arabic (Uthmani)"), QStringLiteral("TESSARVOLIN"), true, 0, arabicFont,
            QStringLiteral("28px"), QStringLiteral("normal"), QStringLiteral("rtl")});
        addTexts(UthmaniId, uthmani);

        // Derived from the same Uthmani list, so both Arabic masters hold the same ayahs in the
        // same order.
        QStringList simple;
        simple.reserve(AyahCount);
        for (const QString& t : uthmani)
            simple << simpleArabic(t);
        addMaster({SimpleId, Matan, QStringLiteral("Arabic (simple, without diacritics)"), QStringLiteral("TESSARVENDA"), false, 0,
            QStringLiteral("Amiri, serif"), QStringLiteral("26px"), QStringLiteral("normal"), QStringLiteral("rtl")});
        addTexts(SimpleId, simple);

        int id = FirstTranslationId;
        for (const TranslationSource& t : Translations) {
            const QString file = QDir(dist).filePath(QLatin1String(t.file));
            const QJsonArray chapters = readChapters(file);
            QStringList texts = verseField(chapters, QLatin1String(t.field), file);
            // Errata are mended in the texts list before anything is inserted, with the parsed
            // chapters passed alongside.
            MendErrata(QLatin1String(t.file), chapters, texts);
            // Only English in slot 1, Urdu in slot 2 and, without a corpus, the transliteration in
            // slot 3 start switched on; slot 0 means off. With a corpus, slot 3 goes to the
            // word-by-word master instead.
            int slot = 0;
            if (id == FirstTranslationId)
                slot = 1;
            else if (id == FirstTranslationId + 1)
                slot = 2;
            else if (id == TransliterationId && !corpus)
                slot = 3;
            addMaster({id, Translation, QString::fromUtf8(t.name), QString(), slot != 0, slot, QString::fromUtf8(t.font),
                QLatin1String(t.size), QStringLiteral("normal"), QLatin1String(t.direction)});
            addTexts(id, texts);
            ++id;
        }

        if (corpus) {
            // One empty string per ayah. Each word's gloss is appended to its ayah's string with
            // one space between, so an ayah without corpus words keeps an empty text.
            QStringList glosses(AyahCount);
            for (const CorpusWord& w : corpus->words) {
                QString& g = glosses[w.ayahRef - 1];
                if (!g.isEmpty())
                    g += u' ';
                g += w.gloss;
            }
            addMaster({WordByWordId, Tafseer, QStringLiteral("Word by word (English)"), QString(), true, 3,
                QStringLiteral("DejaVu Sans, sans-serif"), QStringLiteral("15px"), QStringLiteral("normal"), QStringLiteral("ltr")});
            addTexts(WordByWordId, glosses);
        }
    }

    // With a corpus, one row per corpus word. Word is the plain form of the lemma, or of the
    // written word when there is no lemma. Word_RU is the Uthmani spelling, Word_IP its plain
    // form, and RootWord the root in Arabic, or NULL. Without a corpus, tokens split on spaces
    // fill both Word and Word_IP, and the root is NULL.
    void loadWordIndex(const QStringList& uthmani, const Corpus* corpus)
    {
        db::InsertStatement insert(
            m_db, QStringLiteral("INSERT INTO RF_Word_TAB (AyahRef, Word, Word_RU, Word_IP, RootWord) VALUES (?, ?, ?, ?, ?)"));
        if (corpus) {
            for (const CorpusWord& w : corpus->words) {
                const QString simple = simpleArabic(w.uthmani);
                const QString lemma = w.lemma.isEmpty() ? simple : simpleArabic(fromBuckwalter(w.lemma));
                insert.Run({Value::integer(w.ayahRef), Value::text(lemma), Value::text(w.uthmani), Value::text(simple),
                    w.root.isEmpty() ? Value() : Value::text(fromBuckwalter(w.root))});
            }
            // Returns here so the fallback below never adds a second set of rows.
            return;
        }
        for (int i = 0; i < uthmani.size(); ++i) {
            for (const QString& token : uthmani[i].split(u' ', Qt::SkipEmptyParts)) {
                const QString simple = simpleArabic(token);
                if (simple.isEmpty())
                    continue; // a pause or section sign standing alone
                insert.Run({Value::integer(i + 1), Value::text(simple), Value::text(token), Value::text(simple), Value()});
            }
        }
    }

    void loadWordStudy(const Corpus& corpus)
    {
        // Runs the schema's word study statements before inserting into MD_WordStudy_TAB; only
        // builds with a corpus reach this step.
        m_db.Execute(schema::WordStudyStatements);
        db::InsertStatement insert(m_db,
            QStringLiteral(
                "INSERT INTO MD_WordStudy_TAB (AyahRef, WordNo, Written, Gloss, Morphology, Lemma, Root) VALUES (?, ?, ?, ?, ?, ?, "
                "?)"));
        // Lemma and root stay in Buckwalter inside CorpusWord and are converted only here; empty
        // ones become NULL.
        const auto arabicOrNull = [](const QString& b) { return b.isEmpty() ? Value() : Value::text(fromBuckwalter(b)); };
        for (const CorpusWord& w : corpus.words)
            insert.Run({Value::integer(w.ayahRef), Value::integer(w.number), Value::text(w.uthmani), Value::text(w.gloss),
                Value::text(w.morphology), arabicOrNull(w.lemma), arabicOrNull(w.root)});
    }

    void loadSubjects(const Corpus* corpus, const QList<int>& sajdas)
    {
        db::InsertStatement name(m_db, QStringLiteral("INSERT INTO RF_SubjectName_TAB (SubjectID, Subject) VALUES (?, ?)"));
        db::InsertStatement member(m_db, QStringLiteral("INSERT INTO RF_Subject_TAB (SubjectID, AyahRef) VALUES (?, ?)"));
        // Subject IDs follow the order of the add calls, starting at 1. The corpus subjects come
        // first and the verses of prostration last, so prostration takes ID 1 when there is no
        // corpus.
        int id = 0;
        const auto add = [&](const QString& subject, const QSet<int>& ayahs) {
            ++id;
            name.Run({Value::integer(id), Value::text(subject)});
            // Members are written in ascending AyahRef. The set has already merged an ayah reached
            // through several roots or lemmas.
            QList<int> sorted(ayahs.begin(), ayahs.end());
            std::sort(sorted.begin(), sorted.end());
            for (int ref : sorted)
                member.Run({Value::integer(id), Value::integer(ref)});
        };
        if (corpus) {
            // Keyed by the corpus' Buckwalter spellings, so the subjects file must name roots and
            // lemmas in that same spelling.
            QHash<QString, QSet<int>> byRoot;
            QHash<QString, QSet<int>> byLemma;
            for (const CorpusWord& w : corpus->words) {
                if (!w.root.isEmpty())
                    byRoot[w.root].insert(w.ayahRef);
                if (!w.lemma.isEmpty())
                    byLemma[w.lemma].insert(w.ayahRef);
            }
            for (const Subject& s : readSubjects(m_sources.subjectsFile)) {
                QSet<int> ayahs;
                for (const QString& r : s.roots) {
                    // An unknown root or lemma stops the whole build rather than leaving a subject
                    // short or empty.
                    if (!byRoot.contains(r))
                        fail(QStringLiteral("the subject %1 names the root %2, which no word of the corpus has").arg(s.name, r));
                    ayahs.unite(byRoot[r]);
                }
                for (const QString& l : s.lemmas) {
                    if (!byLemma.contains(l))
                        fail(QStringLiteral("the subject %1 names the lemma %2, which no word of the corpus has").arg(s.name, l));
                    ayahs.unite(byLemma[l]);
                }
                add(s.name, ayahs);
            }
        }
        QSet<int> prostration;
        for (int ref : sajdas) {
            // Each SajdaList entry must be a real AyahRef; repeated entries merge in the set.
            if (ref < 1 || ref > AyahCount)
                fail(QStringLiteral("quran-meta's SajdaList names ayah %1").arg(ref));
            prostration.insert(ref);
        }
        add(QStringLiteral("Verses of prostration"), prostration);
    }

    void loadVoices(const QStringList& uthmani)
    {
        const QDir program(m_sources.programDir);
        // Absolute, cleaned paths where makeSurahRecitation writes its files, while the masters
        // store only the relative media/ayah and media/surah.
        const QString ayahFolder = QDir::cleanPath(program.absoluteFilePath(QStringLiteral("media/ayah")));
        const QString surahFolder = QDir::cleanPath(program.absoluteFilePath(QStringLiteral("media/surah")));
        // Stored relative to the program folder, so that a copy of the folder plays its own files.
        addMaster({AyahVoiceId, Voice, QStringLiteral("Sample reciter (one file per ayah)"), schema::SampleVoice, true, 0, {}, {}, {}, {}},
            QStringLiteral("Sample reciter (one file per ayah)"), Value::text(QStringLiteral("media/ayah")));
        addMaster(
            {SurahVoiceId, Voice, QStringLiteral("Sample reciter (one file per surah)"), schema::SampleVoice, false, 1, {}, {}, {}, {}},
            QStringLiteral("Sample reciter (one file per surah)"), Value::text(QStringLiteral("media/surah")));
        // This master's Data is an empty text, yet its rows below still name each per-ayah file.
        addMaster({OwnVoiceId, Voice, QStringLiteral("Your recitation folder (one file per ayah)"), QString(), false, 2, {}, {}, {}, {}},
            QStringLiteral("Your recitation folder (one file per ayah)"), Value::text(QString()));

        // Where each ayah starts in its surah file; known only for the surahs recited here.
        QHash<int, double> surahOffsets;
        // Audio is made only when voices is set; the detail rows further down are written for
        // every ayah either way.
        if (m_sources.voices) {
            for (int surah : VoicedSurahs()) {
                QList<SpokenAyah> spoken;
                QList<int> refs;
                for (const Ayah& a : m_ayahs) {
                    if (a.surah == surah) {
                        spoken << SpokenAyah {a.surah, a.number, simpleArabic(uthmani[a.ref - 1])};
                        refs << a.ref;
                    }
                }
                // starts holds one start per spoken ayah, in the same order that refs records, so
                // index i pairs the two lists.
                const QList<double> starts = makeSurahRecitation(spoken, ayahFolder, surahFolder);
                for (int i = 0; i < refs.size(); ++i)
                    surahOffsets.insert(refs[i], starts[i]);
            }
        }

        db::InsertStatement insert(m_db,
            QStringLiteral("INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) VALUES (?, ?, "
                           "?, ?, ?, NULL, NULL)"));
        for (const Ayah& a : m_ayahs) {
            const QString ayahFile = ayahFileName(a.surah, a.number);
            // Each ayah gets three rows, one per voice master, each with the next DetailID;
            // per-ayah files start at offset 0.
            insert.Run({Value::integer(++m_detailId), Value::integer(a.ref), Value::integer(AyahVoiceId), Value::text(ayahFile),
                Value::text(QStringLiteral("0"))});
            // An ayah outside the voiced surahs gets an empty offset text. A found offset is
            // rounded to two decimals: 12.3456 gives round(1234.56) = 1235, written as 12.35.
            const auto offset = surahOffsets.constFind(a.ref);
            insert.Run(
                {Value::integer(++m_detailId), Value::integer(a.ref), Value::integer(SurahVoiceId), Value::text(surahFileName(a.surah)),
                    Value::text(offset == surahOffsets.cend() ? QString() : db::formatNumber(std::round(*offset * 100) / 100))});
            insert.Run({Value::integer(++m_detailId), Value::integer(a.ref), Value::integer(OwnVoiceId), Value::text(ayahFile),
                Value::text(QStringLiteral("0"))});
        }
    }

    db::Connection& m_db;
    const DemoSources& m_sources;
    // Filled by loadCatalogue in AyahRef order, so m_ayahs[ref - 1] is the ayah with that ref.
    QList<Ayah> m_ayahs;
    // The last DetailID used. addTexts and loadVoices both pre-increment it, so the IDs run from 1
    // without gaps across every detail row.
    int m_detailId = 0;
};

} // namespace

// Returns run's notices for the caller to report.
QStringList loadDemoContent(db::Connection& connection, const DemoSources& sources)
{
    return Loader(connection, sources).run();
}

} // namespace nurivox::tools
