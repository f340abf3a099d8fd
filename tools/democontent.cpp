#include "democontent.h"

#include "arabictext.h"
#include "voices.h"

#include "platform/db/connection.h"
#include "platform/db/insertstatement.h"
#include "platform/db/value.h"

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
#include <stdexcept>

namespace nurivox::tools {

using db::Value;

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    return f.readAll();
}

constexpr int AyahCount = 6236;
constexpr int SurahCount = 114;

// ---- the npm packages ------------------------------------------------------

struct Surah {
    int number = 0;
    QString name;
    QString transliteration;
    int ayahs = 0;
};

struct Ayah {
    int ref = 0;
    int surah = 0;
    int number = 0;
    int para = 0;
};

QString packageFolder(const QString& npmDir, const QString& package)
{
    for (const QString& candidate : {QDir(npmDir).filePath(QStringLiteral("node_modules/") + package), QDir(npmDir).filePath(package)}) {
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    fail(QStringLiteral("the npm package %1 is not installed under %2 (run npm ci in data/)").arg(package, QDir::toNativeSeparators(npmDir)));
}

QJsonArray readChapters(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readAll(path), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != SurahCount)
        fail(QStringLiteral("%1 is not the list of 114 surahs: %2").arg(QDir::toNativeSeparators(path), error.errorString()));
    return doc.array();
}

// One field of every verse, in reading order.
QStringList verseField(const QJsonArray& chapters, const QString& field, const QString& path)
{
    QStringList texts;
    texts.reserve(AyahCount);
    for (const QJsonValue& chapter : chapters) {
        for (const QJsonValue& verse : chapter.toObject().value(QLatin1String("verses")).toArray())
            texts << verse.toObject().value(field).toString();
    }
    if (texts.size() != AyahCount)
        fail(QStringLiteral("%1 holds %2 verses, not 6236").arg(QDir::toNativeSeparators(path)).arg(texts.size()));
    return texts;
}

// A list of numbers from the package's Hafs lists, e.g. JuzList = [0, 1, 149, ...].
QList<int> hafsList(const QString& source, const QString& name)
{
    const QRegularExpression re(QStringLiteral("const %1 = \\[([^\\]]*)\\]").arg(name));
    const QRegularExpressionMatch m = re.match(source);
    if (!m.hasMatch())
        fail(QStringLiteral("quran-meta has no %1").arg(name));
    QList<int> numbers;
    for (const QString& part : m.captured(1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            fail(QStringLiteral("quran-meta's %1 holds %2, not a number").arg(name, part.trimmed()));
        numbers << n;
    }
    return numbers;
}

// ---- the corpus ------------------------------------------------------------

struct CorpusWord {
    int ayahRef = 0;
    QString uthmani;  // as it stands in the Uthmani text
    QString lemma;    // Buckwalter, may be empty
    QString root;     // Buckwalter, may be empty
    QString gloss;
};

struct Corpus {
    QStringList uthmani; // per ayah
    QList<CorpusWord> words;
};

QStringList readTanzilText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(path)));
    QXmlStreamReader xml(&f);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("aya"))
            texts << xml.attributes().value(QLatin1String("text")).toString();
    }
    if (xml.hasError() || texts.size() != AyahCount)
        fail(QStringLiteral("%1 is not the Uthmani text of 6236 ayahs").arg(QDir::toNativeSeparators(path)));
    return texts;
}

QStringList readLines(const QString& path)
{
    QStringList lines = QString::fromUtf8(readAll(path)).split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (QString& l : lines) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    return lines;
}

Corpus readCorpus(const QString& dir, const QList<Ayah>& ayahs)
{
    Corpus corpus;
    corpus.uthmani = readTanzilText(QDir(dir).filePath(QStringLiteral("quran-uthmani.xml")));
    const QStringList morphology = readLines(QDir(dir).filePath(QStringLiteral("morphology.txt")));
    const QStringList glosses = readLines(QDir(dir).filePath(QStringLiteral("word-by-word.txt")));
    if (morphology.size() != glosses.size())
        fail(QStringLiteral("the corpus' morphology (%1 words) and glosses (%2) differ").arg(morphology.size()).arg(glosses.size()));

    static const QRegularExpression lemmaRe(QStringLiteral("LEM:(\\S+)"));
    static const QRegularExpression rootRe(QStringLiteral("ROOT:(\\S+)"));
    qsizetype line = 0;
    for (const Ayah& a : ayahs) {
        QStringList tokens = corpus.uthmani[a.ref - 1].split(u' ', Qt::SkipEmptyParts);
        // The corpus counts 37:130 "إِلْ يَاسِينَ" as one word.
        if (a.surah == 37 && a.number == 130) {
            const qsizetype i = tokens.indexOf(QStringLiteral("إِلْ"));
            if (i >= 0 && i + 1 < tokens.size()) {
                tokens[i] += u' ' + tokens[i + 1];
                tokens.removeAt(i + 1);
            }
        }
        for (const QString& token : tokens) {
            if (line >= morphology.size())
                fail(QStringLiteral("the corpus' morphology ends before %1:%2").arg(a.surah).arg(a.number));
            CorpusWord w;
            w.ayahRef = a.ref;
            w.uthmani = token;
            const QString& m = morphology[line];
            w.lemma = lemmaRe.match(m).captured(1);
            w.root = rootRe.match(m).captured(1);
            w.gloss = glosses[line].trimmed();
            corpus.words << w;
            ++line;
        }
    }
    if (line != morphology.size())
        fail(QStringLiteral("the Uthmani text has %1 words, the corpus' morphology %2").arg(line).arg(morphology.size()));
    return corpus;
}

// ---- subjects ----------------------------------------------------------------

struct Subject {
    QString name;
    QStringList roots;  // Buckwalter
    QStringList lemmas; // Buckwalter
};

// One subject a line: its name, a TAB, then blank-separated terms "root:X" or
// "lemma:X". Lines starting with # are comments.
QList<Subject> readSubjects(const QString& path)
{
    QList<Subject> subjects;
    int number = 0;
    for (const QString& raw : QString::fromUtf8(readAll(path)).split(u'\n')) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'\t', Qt::SkipEmptyParts);
        if (parts.size() != 2)
            fail(QStringLiteral("subjects line %1: expected a name, a TAB and the terms").arg(number));
        Subject s;
        s.name = parts[0].trimmed();
        for (const QString& term : parts[1].split(u' ', Qt::SkipEmptyParts)) {
            if (term.startsWith(QLatin1String("root:")))
                s.roots << term.mid(5);
            else if (term.startsWith(QLatin1String("lemma:")))
                s.lemmas << term.mid(6);
            else
                fail(QStringLiteral("subjects line %1: %2 is neither root: nor lemma:").arg(number).arg(term));
        }
        subjects << s;
    }
    return subjects;
}

// ---- masters -----------------------------------------------------------------

enum MasterType { Matan = 1, Translation = 2, Tafseer = 3, Voice = 4 };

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
    // A Nastaliq style that browser engines can shape (Awami Nastaliq needs Graphite, which they lack).
    {"quran_ur.json", "translation", "Urdu (Maududi)", "PakType Naqsh, Amiri, serif", "22px", "rtl"},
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

constexpr int UthmaniId = 1;
constexpr int SimpleId = 2;
constexpr int FirstTranslationId = 3;
constexpr int TransliterationId = FirstTranslationId + 10;
constexpr int WordByWordId = 14;
constexpr int AyahVoiceId = 15;
constexpr int SurahVoiceId = 16;
constexpr int OwnVoiceId = 17;

QList<int> VoicedSurahs() { return {1, 112, 113, 114}; }

class Loader {
public:
    Loader(db::Connection& c, const DemoSources& s) : m_db(c), m_sources(s) {}

    QStringList run()
    {
        const QString quranJson = packageFolder(m_sources.npmDir, QStringLiteral("quran-json"));
        const QString quranMeta = packageFolder(m_sources.npmDir, QStringLiteral("quran-meta"));
        const QString dist = QDir(quranJson).filePath(QStringLiteral("dist"));
        const QString metaSource = QString::fromUtf8(readAll(QDir(quranMeta).filePath(QStringLiteral("lib_cjs/lists/HafsLists.cjs"))));

        const QString arabicFile = QDir(dist).filePath(QStringLiteral("quran.json"));
        const QJsonArray arabicChapters = readChapters(arabicFile);
        loadCatalogue(arabicChapters, hafsList(metaSource, QStringLiteral("JuzList")));

        QStringList notices;
        std::optional<Corpus> corpus;
        if (!m_sources.corpusDir.isEmpty())
            corpus = readCorpus(m_sources.corpusDir, m_ayahs);
        else
            notices << QStringLiteral("no --corpus: the word index holds the words as written, without roots or dictionary forms; "
                                      "there is no word-by-word commentary (the transliteration stands in row 3) and no subjects "
                                      "but the verses of prostration, since these come from the corpus");

        const QStringList uthmani = corpus ? corpus->uthmani : verseField(arabicChapters, QStringLiteral("text"), arabicFile);
        loadTypes();
        loadTextMasters(dist, uthmani, corpus ? &*corpus : nullptr);
        loadWordIndex(uthmani, corpus ? &*corpus : nullptr);
        loadSubjects(corpus ? &*corpus : nullptr, hafsList(metaSource, QStringLiteral("SajdaList")));
        loadVoices(uthmani);
        return notices;
    }

private:
    void loadCatalogue(const QJsonArray& chapters, const QList<int>& juzStarts)
    {
        if (juzStarts.size() < 31)
            fail(QStringLiteral("quran-meta's JuzList does not hold 30 paras"));
        db::InsertStatement surahs(m_db, QStringLiteral("INSERT INTO MD_Surah_TAB (SurahNo, Surah, TotalAyahs) VALUES (?, ?, ?)"));
        db::InsertStatement ayahs(m_db, QStringLiteral("INSERT INTO MD_Ayah_TAB (AyahRef, SurahNo, AyahNo, ParahNo) VALUES (?, ?, ?, ?)"));
        int ref = 0;
        int para = 1;
        for (const QJsonValue& c : chapters) {
            const QJsonObject chapter = c.toObject();
            Surah s;
            s.number = chapter.value(QLatin1String("id")).toInt();
            s.name = chapter.value(QLatin1String("name")).toString();
            s.transliteration = chapter.value(QLatin1String("transliteration")).toString();
            s.ayahs = chapter.value(QLatin1String("verses")).toArray().size();
            surahs.Run({Value::integer(s.number), Value::text(s.name + QStringLiteral(" - ") + s.transliteration), Value::integer(s.ayahs)});
            for (int n = 1; n <= s.ayahs; ++n) {
                ++ref;
                while (para < 30 && ref >= juzStarts[para + 1])
                    ++para;
                m_ayahs << Ayah{ref, s.number, n, para};
                ayahs.Run({Value::integer(ref), Value::integer(s.number), Value::integer(n), Value::integer(para)});
            }
        }
        if (ref != AyahCount)
            fail(QStringLiteral("quran-json holds %1 ayahs, not 6236").arg(ref));
    }

    void loadTypes()
    {
        m_db.Execute(QStringLiteral(
            "INSERT INTO AP_TypesMaster_TAB (MasterTypeID, MasterType, SysTerm) VALUES "
            "(1, 'Quran text', 'MATAN'), (2, 'Translation', 'TRANSLATION'), (3, 'Commentary', 'TAFSEER'), (4, 'Recitation', 'VOICE')"));
    }

    void addMaster(const MasterRow& m, const QString& description = QString(), const Value& data = Value())
    {
        db::InsertStatement insert(m_db, QStringLiteral(
            "INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, Description, SysTerm, Data, UserSelection, DefaultSelection, "
            "SortOrderUser, SortOrderDef, FontName, FontSize, FontBold, TextDirection) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const auto textOrNull = [](const QString& s) { return s.isEmpty() ? Value() : Value::text(s); };
        insert.Run({Value::integer(m.id), Value::integer(m.type), Value::text(m.name), textOrNull(description), textOrNull(m.sysTerm),
                    data, Value::boolean(m.on), Value::boolean(m.on), Value::integer(m.slot), Value::integer(m.slot),
                    textOrNull(m.font), textOrNull(m.size), textOrNull(m.weight), textOrNull(m.direction)});
    }

    void addTexts(int masterId, const QStringList& texts)
    {
        db::InsertStatement insert(m_db, QStringLiteral(
            "INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) VALUES (?, ?, ?, ?, NULL, NULL, ?)"));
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
            const QStringList texts = verseField(readChapters(file), QLatin1String(t.field), file);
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

    void loadWordIndex(const QStringList& uthmani, const Corpus* corpus)
    {
        db::InsertStatement insert(m_db, QStringLiteral("INSERT INTO RF_Word_TAB (AyahRef, Word, Word_RU, Word_IP, RootWord) VALUES (?, ?, ?, ?, ?)"));
        if (corpus) {
            for (const CorpusWord& w : corpus->words) {
                const QString simple = simpleArabic(w.uthmani);
                const QString lemma = w.lemma.isEmpty() ? simple : simpleArabic(fromBuckwalter(w.lemma));
                insert.Run({Value::integer(w.ayahRef), Value::text(lemma), Value::text(w.uthmani), Value::text(simple),
                            w.root.isEmpty() ? Value() : Value::text(fromBuckwalter(w.root))});
            }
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

    void loadSubjects(const Corpus* corpus, const QList<int>& sajdas)
    {
        db::InsertStatement name(m_db, QStringLiteral("INSERT INTO RF_SubjectName_TAB (SubjectID, Subject) VALUES (?, ?)"));
        db::InsertStatement member(m_db, QStringLiteral("INSERT INTO RF_Subject_TAB (SubjectID, AyahRef) VALUES (?, ?)"));
        int id = 0;
        const auto add = [&](const QString& subject, const QSet<int>& ayahs) {
            ++id;
            name.Run({Value::integer(id), Value::text(subject)});
            QList<int> sorted(ayahs.begin(), ayahs.end());
            std::sort(sorted.begin(), sorted.end());
            for (int ref : sorted)
                member.Run({Value::integer(id), Value::integer(ref)});
        };
        if (corpus) {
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
            if (ref < 1 || ref > AyahCount)
                fail(QStringLiteral("quran-meta's SajdaList names ayah %1").arg(ref));
            prostration.insert(ref);
        }
        add(QStringLiteral("Verses of prostration"), prostration);
    }

    void loadVoices(const QStringList& uthmani)
    {
        const QDir program(m_sources.programDir);
        const QString ayahFolder = QDir::cleanPath(program.absoluteFilePath(QStringLiteral("media/ayah")));
        const QString surahFolder = QDir::cleanPath(program.absoluteFilePath(QStringLiteral("media/surah")));
        addMaster({AyahVoiceId, Voice, QStringLiteral("Sample reciter (one file per ayah)"), QString(), true, 0, {}, {}, {}, {}},
                  QStringLiteral("Sample reciter (one file per ayah)"), Value::text(ayahFolder));
        addMaster({SurahVoiceId, Voice, QStringLiteral("Sample reciter (one file per surah)"), QString(), false, 1, {}, {}, {}, {}},
                  QStringLiteral("Sample reciter (one file per surah)"), Value::text(surahFolder));
        addMaster({OwnVoiceId, Voice, QStringLiteral("Your recitation folder (one file per ayah)"), QString(), false, 2, {}, {}, {}, {}},
                  QStringLiteral("Your recitation folder (one file per ayah)"), Value::text(QString()));

        // Where each ayah starts in its surah file; known only for the surahs recited here.
        QHash<int, double> surahOffsets;
        if (m_sources.voices) {
            for (int surah : VoicedSurahs()) {
                QList<SpokenAyah> spoken;
                QList<int> refs;
                for (const Ayah& a : m_ayahs) {
                    if (a.surah == surah) {
                        spoken << SpokenAyah{a.surah, a.number, simpleArabic(uthmani[a.ref - 1])};
                        refs << a.ref;
                    }
                }
                const QList<double> starts = makeSurahRecitation(spoken, ayahFolder, surahFolder);
                for (int i = 0; i < refs.size(); ++i)
                    surahOffsets.insert(refs[i], starts[i]);
            }
        }

        db::InsertStatement insert(m_db, QStringLiteral(
            "INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) VALUES (?, ?, ?, ?, ?, NULL, NULL)"));
        for (const Ayah& a : m_ayahs) {
            const QString ayahFile = ayahFileName(a.surah, a.number);
            insert.Run({Value::integer(++m_detailId), Value::integer(a.ref), Value::integer(AyahVoiceId), Value::text(ayahFile),
                        Value::text(QStringLiteral("0"))});
            const auto offset = surahOffsets.constFind(a.ref);
            insert.Run({Value::integer(++m_detailId), Value::integer(a.ref), Value::integer(SurahVoiceId), Value::text(surahFileName(a.surah)),
                        Value::text(offset == surahOffsets.cend() ? QString() : db::formatNumber(std::round(*offset * 100) / 100))});
            insert.Run({Value::integer(++m_detailId), Value::integer(a.ref), Value::integer(OwnVoiceId), Value::text(ayahFile),
                        Value::text(QStringLiteral("0"))});
        }
    }

    db::Connection& m_db;
    const DemoSources& m_sources;
    QList<Ayah> m_ayahs;
    int m_detailId = 0;
};

} // namespace

QStringList loadDemoContent(db::Connection& connection, const DemoSources& sources)
{
    return Loader(connection, sources).run();
}

} // namespace nurivox::tools
