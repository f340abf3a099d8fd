#include "morphology.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>

namespace nurivox::wordstudy {

namespace {

// Every part-of-speech tag the corpus' morphology uses, on a stem or behind
// the colon of a prefix or suffix; the untagged prefixes bi+, ka+, ta+ (P),
// sa+ (FUT) and ya+ (VOC) take the tag of what they are.
const QHash<QString, QString>& partsOfSpeech()
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("N"), QStringLiteral("noun")},
        {QStringLiteral("PN"), QStringLiteral("proper noun")},
        {QStringLiteral("ADJ"), QStringLiteral("adjective")},
        {QStringLiteral("IMPN"), QStringLiteral("imperative verbal noun")},
        {QStringLiteral("PRON"), QStringLiteral("personal pronoun")},
        {QStringLiteral("DEM"), QStringLiteral("demonstrative pronoun")},
        {QStringLiteral("REL"), QStringLiteral("relative pronoun")},
        {QStringLiteral("T"), QStringLiteral("time adverb")},
        {QStringLiteral("LOC"), QStringLiteral("location adverb")},
        {QStringLiteral("V"), QStringLiteral("verb")},
        {QStringLiteral("P"), QStringLiteral("preposition")},
        {QStringLiteral("EMPH"), QStringLiteral("emphatic particle")},
        {QStringLiteral("IMPV"), QStringLiteral("imperative particle")},
        {QStringLiteral("PRP"), QStringLiteral("particle of purpose")},
        {QStringLiteral("CONJ"), QStringLiteral("conjunction")},
        {QStringLiteral("SUB"), QStringLiteral("subordinating conjunction")},
        {QStringLiteral("ACC"), QStringLiteral("accusative particle")},
        {QStringLiteral("AMD"), QStringLiteral("amendment particle")},
        {QStringLiteral("ANS"), QStringLiteral("answer particle")},
        {QStringLiteral("AVR"), QStringLiteral("aversion particle")},
        {QStringLiteral("CAUS"), QStringLiteral("particle of cause")},
        {QStringLiteral("CERT"), QStringLiteral("particle of certainty")},
        {QStringLiteral("CIRC"), QStringLiteral("circumstantial particle")},
        {QStringLiteral("COM"), QStringLiteral("comitative particle")},
        {QStringLiteral("COND"), QStringLiteral("conditional particle")},
        {QStringLiteral("EQ"), QStringLiteral("equalization particle")},
        {QStringLiteral("EXH"), QStringLiteral("exhortation particle")},
        {QStringLiteral("EXL"), QStringLiteral("explanation particle")},
        {QStringLiteral("EXP"), QStringLiteral("exceptive particle")},
        {QStringLiteral("FUT"), QStringLiteral("future particle")},
        {QStringLiteral("INC"), QStringLiteral("inceptive particle")},
        {QStringLiteral("INT"), QStringLiteral("particle of interpretation")},
        {QStringLiteral("INTG"), QStringLiteral("interrogative particle")},
        {QStringLiteral("NEG"), QStringLiteral("negative particle")},
        {QStringLiteral("PREV"), QStringLiteral("preventive particle")},
        {QStringLiteral("PRO"), QStringLiteral("prohibition particle")},
        {QStringLiteral("REM"), QStringLiteral("resumption particle")},
        {QStringLiteral("RES"), QStringLiteral("restriction particle")},
        {QStringLiteral("RET"), QStringLiteral("retraction particle")},
        {QStringLiteral("RSLT"), QStringLiteral("result particle")},
        {QStringLiteral("SUP"), QStringLiteral("supplemental particle")},
        {QStringLiteral("SUR"), QStringLiteral("surprise particle")},
        {QStringLiteral("VOC"), QStringLiteral("vocative particle")},
        {QStringLiteral("INL"), QStringLiteral("Quranic initials")},
        // The prefixes written without a tag (Al+, ha+) by what they are.
        {QStringLiteral("DET"), QStringLiteral("definite article")},
        {QStringLiteral("ATT"), QStringLiteral("particle of attention")},
    };
    return words;
}

// A prefix or suffix token: its tag, its part of speech and the skeletons it
// is written with (the first also its usual spelling, in Arabic letters).
struct Affix {
    const char* token;
    const char* tag;
    QStringList spellings; // marked forms; their skeletons are compared
};

const QList<Affix>& affixes()
{
    static const QList<Affix> list = {
        {"Al+", "DET", {QStringLiteral("ٱل"), QStringLiteral("ل")}}, // the alif falls after the preposition li
        {"bi+", "P", {QStringLiteral("بِ")}},
        {"ka+", "P", {QStringLiteral("كَ")}},
        {"ta+", "P", {QStringLiteral("تَ")}},
        {"sa+", "FUT", {QStringLiteral("سَ")}},
        {"ya+", "VOC", {QStringLiteral("يَٰ")}},
        {"ha+", "ATT", {QStringLiteral("هَٰ")}},
        {"A:", nullptr, {QStringLiteral("أَ"), QStringLiteral("ءَ")}},
        {"w:", nullptr, {QStringLiteral("وَ")}},
        {"f:", nullptr, {QStringLiteral("فَ")}},
        {"l:", nullptr, {QStringLiteral("لِ")}},
        {"+n:EMPH", "EMPH", {QStringLiteral("نَّ"), QStringLiteral("نْ"), QStringLiteral("ا")}},
        {"+VOC", "VOC", {QStringLiteral("مَّ")}},
        // the nun before the ya stays the stem's: it may be its last radical (baynī)
        {"PRON:1S", "PRON", {QStringLiteral("ى"), QStringLiteral("نِى"), QString()}}, // a ya dropped in writing leaves nothing
        {"PRON:1P", "PRON", {QStringLiteral("نَا")}},
        {"PRON:2MS", "PRON", {QStringLiteral("كَ")}},
        {"PRON:2FS", "PRON", {QStringLiteral("كِ")}},
        {"PRON:2D", "PRON", {QStringLiteral("كُمَا")}},
        {"PRON:2MD", "PRON", {QStringLiteral("كُمَا")}},
        {"PRON:2MP", "PRON", {QStringLiteral("كُمُو"), QStringLiteral("كُم")}},
        {"PRON:2FP", "PRON", {QStringLiteral("كُنَّ")}},
        {"PRON:3MS", "PRON", {QStringLiteral("هُۥ"), QStringLiteral("هُ")}},
        {"PRON:3FS", "PRON", {QStringLiteral("هَا")}},
        {"PRON:3D", "PRON", {QStringLiteral("هُمَا")}},
        {"PRON:3MD", "PRON", {QStringLiteral("هُمَا")}},
        {"PRON:3FD", "PRON", {QStringLiteral("هُمَا")}},
        {"PRON:3MP", "PRON", {QStringLiteral("هُمُو"), QStringLiteral("هُم")}},
        {"PRON:3FP", "PRON", {QStringLiteral("هُنَّ")}},
    };
    return list;
}

// The affix a prefix or suffix token is, with the tag its part of speech is
// named by; nullptr for a token that is none.
const Affix* affixOf(const QString& token, QString* tag)
{
    for (const Affix& a : affixes()) {
        const QLatin1String key(a.token);
        const bool familyPrefix = key.endsWith(u':');
        if (familyPrefix ? (token.startsWith(key) && token.endsWith(u'+')) : token == key) {
            *tag = a.tag ? QString::fromLatin1(a.tag) : token.mid(2).chopped(1); // "w:CONJ+" -> CONJ
            return &a;
        }
    }
    return nullptr;
}

constexpr QChar Shadda(0x0651);

bool isMark(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0610 && u <= 0x061A) || (u >= 0x064B && u <= 0x065F) || u == 0x0670 || (u >= 0x06D6 && u <= 0x06ED) || u == 0x0640
        || c.isSpace();
}

QChar bareLetter(QChar c)
{
    switch (c.unicode()) {
    case 0x0671: // alif wasla
    case 0x0622: // alif madda
    case 0x0623: // alif with hamza above
    case 0x0625: // alif with hamza below
        return QChar(0x0627);
    case 0x0649: // alif maqsura
        return QChar(0x064A);
    default:
        return c;
    }
}

// The written word in units of a letter and the marks that follow it.
QStringList letterUnits(const QString& written)
{
    QStringList units;
    for (QChar c : written) {
        if (isMark(c) && !units.isEmpty())
            units.last() += c;
        else
            units << QString(c);
    }
    return units;
}

QString joined(const QStringList& units, qsizetype from, qsizetype count)
{
    return units.mid(from, count).join(QString());
}

// The person, gender and number of a token such as "3MS", "MP", "F", "2D".
QStringList personGenderNumber(const QString& token)
{
    static const QRegularExpression pgn(QRegularExpression::anchoredPattern(QStringLiteral("([123])?([MF])?([SDP])?")));
    const QRegularExpressionMatch m = pgn.match(token);
    if (token.isEmpty() || !m.hasMatch())
        return {};
    QStringList words;
    static const QHash<QString, QString> names
        = {{QStringLiteral("1"), QStringLiteral("first person")}, {QStringLiteral("2"), QStringLiteral("second person")},
            {QStringLiteral("3"), QStringLiteral("third person")}, {QStringLiteral("M"), QStringLiteral("masculine")},
            {QStringLiteral("F"), QStringLiteral("feminine")}, {QStringLiteral("S"), QStringLiteral("singular")},
            {QStringLiteral("D"), QStringLiteral("dual")}, {QStringLiteral("P"), QStringLiteral("plural")}};
    for (int i = 1; i <= 3; ++i) {
        if (m.capturedLength(i) > 0)
            words << names.value(m.captured(i));
    }
    return words;
}

const QStringList& verbForms()
{
    static const QStringList forms = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
        QStringLiteral("V"), QStringLiteral("VI"), QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX"), QStringLiteral("X"),
        QStringLiteral("XI"), QStringLiteral("XII")};
    return forms;
}

// The stem's part of speech in words: a participle or verbal noun is named
// as such rather than by the noun or adjective it is tagged.
QString stemPartOfSpeech(const QString& tag, const QStringList& tokens)
{
    const bool participle = tokens.contains(QStringLiteral("PCPL"));
    if (participle && tokens.contains(QStringLiteral("ACT")))
        return QStringLiteral("active participle");
    if (participle && tokens.contains(QStringLiteral("PASS")))
        return QStringLiteral("passive participle");
    if (tokens.contains(QStringLiteral("VN")))
        return QStringLiteral("verbal noun");
    return PartOfSpeechWords(tag);
}

} // namespace

QString PartOfSpeechWords(const QString& tag)
{
    return partsOfSpeech().value(tag, tag);
}

QStringList FeatureWords(const QString& token)
{
    static const QHash<QString, QString> words = {{QStringLiteral("PERF"), QStringLiteral("perfect")},
        {QStringLiteral("IMPF"), QStringLiteral("imperfect")}, {QStringLiteral("IMPV"), QStringLiteral("imperative")},
        {QStringLiteral("PASS"), QStringLiteral("passive")}, {QStringLiteral("VN"), QStringLiteral("verbal noun")},
        {QStringLiteral("INDEF"), QStringLiteral("indefinite")}, {QStringLiteral("NOM"), QStringLiteral("nominative")},
        {QStringLiteral("ACC"), QStringLiteral("accusative")}, {QStringLiteral("GEN"), QStringLiteral("genitive")},
        {QStringLiteral("MOOD:JUS"), QStringLiteral("jussive mood")}, {QStringLiteral("MOOD:SUBJ"), QStringLiteral("subjunctive mood")},
        {QStringLiteral("SP:kaAn"), QStringLiteral("kana and her sisters")},
        {QStringLiteral("SP:<in~"), QStringLiteral("inna and her sisters")},
        {QStringLiteral("SP:kaAd"), QStringLiteral("kada and her sisters")}};
    if (token.startsWith(QLatin1String("LEM:")) || token.startsWith(QLatin1String("ROOT:")) || token == QLatin1String("ACT")
        || token == QLatin1String("PCPL"))
        return {}; // a participle is named as the part of speech
    if (const auto w = words.constFind(token); w != words.cend())
        return {*w};
    if (token.size() > 2 && token.startsWith(u'(') && token.endsWith(u')') && verbForms().contains(token.mid(1, token.size() - 2)))
        return {QStringLiteral("form ") + token.mid(1, token.size() - 2)};
    if (const QStringList pgn = personGenderNumber(token); !pgn.isEmpty())
        return pgn;
    return {token};
}

QList<Segment> ParseMorphology(const QString& line)
{
    // A few words fuse two stems ("POS:P LEM:min POS:REL LEM:maA", mimma):
    // each POS: opens a stem of its own, the first being the word's.
    QList<Segment> prefixes;
    QList<Segment> stems;
    QList<QStringList> stemTokens;
    QList<Segment> suffixes;
    for (const QString& token : line.split(u' ', Qt::SkipEmptyParts)) {
        QString tag;
        const Affix* affix = affixOf(token, &tag);
        const bool isAffix = affix && (token.endsWith(u'+') ? stems.isEmpty() : !stems.isEmpty());
        if (isAffix) {
            Segment s;
            s.kind = stems.isEmpty() ? Segment::Kind::Prefix : Segment::Kind::Suffix;
            s.tag = token;
            s.form = affix->spellings.value(0);
            s.partOfSpeech = PartOfSpeechWords(tag);
            if (token.startsWith(QLatin1String("PRON:")))
                s.features = personGenderNumber(token.mid(5));
            (s.kind == Segment::Kind::Prefix ? prefixes : suffixes) << s;
            continue;
        }
        if (token.startsWith(QLatin1String("POS:")) && suffixes.isEmpty()) {
            Segment stem;
            stem.tag = token.mid(4);
            stems << stem;
            stemTokens << QStringList();
            continue;
        }
        if (stems.isEmpty()) {
            stems << Segment();
            stemTokens << QStringList();
        }
        stemTokens.last() << token;
        stems.last().features << FeatureWords(token);
    }
    if (stems.isEmpty()) {
        stems << Segment();
        stemTokens << QStringList();
    }
    for (qsizetype i = 0; i < stems.size(); ++i)
        stems[i].partOfSpeech = stemPartOfSpeech(stems[i].tag, stemTokens[i]);
    return prefixes + stems + suffixes;
}

QString BareLetters(const QString& arabic)
{
    QString bare;
    for (QChar c : arabic) {
        if (!isMark(c))
            bare += bareLetter(c);
    }
    return bare;
}

bool SplitWritten(const QString& written, QList<Segment>& segments)
{
    const QStringList units = letterUnits(written);
    qsizetype front = 0;
    qsizetype back = units.size();
    bool found = true;
    // Which spelling of an affix the written letters at [from, from + n) show.
    const auto matches = [&](const QString& spelling, qsizetype from) {
        const QString bare = BareLetters(spelling);
        return from >= 0 && from + bare.size() <= units.size() && BareLetters(joined(units, from, bare.size())) == bare;
    };
    qsizetype stemAt = -1;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        Segment& s = segments[i];
        if (s.kind == Segment::Kind::Stem) {
            stemAt = i;
            break;
        }
        QString tag;
        const Affix* affix = affixOf(s.tag, &tag);
        bool hit = false;
        for (const QString& spelling : affix->spellings) {
            const qsizetype n = BareLetters(spelling).size();
            if (matches(spelling, front)) {
                s.form = joined(units, front, n);
                front += n;
                // The article's lam doubled by a shadda is also the stem's first (al-layl).
                if (s.tag == QLatin1String("Al+") && n > 0 && units[front - 1].contains(Shadda))
                    --front;
                hit = true;
                break;
            }
        }
        found = found && hit;
    }
    for (qsizetype i = segments.size() - 1; i > stemAt && segments[i].kind == Segment::Kind::Suffix; --i) {
        Segment& s = segments[i];
        QString tag;
        const Affix* affix = affixOf(s.tag, &tag);
        bool hit = false;
        for (const QString& spelling : affix->spellings) {
            const qsizetype n = BareLetters(spelling).size();
            if (back - n >= front && matches(spelling, back - n)) {
                s.form = joined(units, back - n, n);
                back -= n;
                // A pronoun's first letter doubled by a shadda is also the stem's last (ladunna).
                if (s.tag.startsWith(QLatin1String("PRON:")) && n > 0 && units[back].contains(Shadda))
                    ++back;
                hit = true;
                break;
            }
        }
        found = found && hit;
    }
    if (stemAt >= 0)
        segments[stemAt].form = joined(units, front, back - front);
    return found && stemAt >= 0 && back > front;
}

bool RootInStem(const QString& root, const QString& stem)
{
    const QString bare = BareLetters(stem);
    static const QString hamzaSeats = QStringLiteral("ءاأإآؤئ");
    const auto same = [](QChar radical, QChar letter) {
        radical = bareLetter(radical);
        if (radical == QChar(0x0621) || radical == QChar(0x0627))
            return hamzaSeats.contains(letter) || letter == QChar(0x064A) || letter == QChar(0x0648);
        if (radical == QChar(0x0648))
            return letter == radical || letter == QChar(0x0624) || letter == QChar(0x0627) || letter == QChar(0x064A);
        if (radical == QChar(0x064A))
            return letter == radical || letter == QChar(0x0626) || letter == QChar(0x0627) || letter == QChar(0x0648);
        return letter == radical;
    };
    const auto mayFall = [](QChar radical) { return QStringLiteral("ءاأوي").contains(bareLetter(radical)); };
    const QString radicals = BareLetters(root);
    // Each radical matches a later letter of the stem, or falls where it may:
    // tried every way, as a weak letter may match a long vowel it is not.
    const std::function<bool(qsizetype, qsizetype)> fits = [&](qsizetype r, qsizetype at) {
        if (r == radicals.size())
            return true;
        for (qsizetype i = at; i < bare.size(); ++i) {
            if (same(radicals[r], bare[i]) && fits(r + 1, i + 1))
                return true;
        }
        return (mayFall(radicals[r]) || (r > 0 && radicals[r] == radicals[r - 1])) && fits(r + 1, at);
    };
    return fits(0, 0);
}

} // namespace nurivox::wordstudy
