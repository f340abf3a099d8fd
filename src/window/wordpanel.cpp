/*
 * Shows one studied word in a column: the written word in a large Arabic font, a form of read-only
 * labelled fields, buttons that emit the word's root or lemma, and previous/next buttons plus
 * Ctrl+arrow keys that emit a step. showWord keeps a copy of the word, fills every field, enables
 * only the buttons that have something to search, and marks a draw as pending; event() then emits
 * drawn after the next paint. The segments are built twice from the same list: as a rich-text
 * table for the eye and as plain lines for screen readers.
 */
#include "wordpanel.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace nurivox::window {

using wordstudy::Segment;
using wordstudy::StudiedWord;

namespace {

// The first of these families that is installed is used, at the given size in points.
QFont arabicFont(int pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Amiri"), QStringLiteral("Amiri Quran"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(pointSize);
    return font;
}

// Any kind other than prefix or suffix is called a stem.
QString kindWords(Segment::Kind kind)
{
    switch (kind) {
    case Segment::Kind::Prefix:
        return WordPanel::tr("prefix");
    case Segment::Kind::Suffix:
        return WordPanel::tr("suffix");
    default:
        return WordPanel::tr("stem");
    }
}

// One row a segment, in reading order: its Arabic form, what it is (prefix,
// stem, suffix) and its part of speech and features in the corpus' plain
// English words, which keep their own direction in either interface.
QString segmentRows(const QList<Segment>& segments)
{
    QString rows;
    for (const Segment& s : segments) {
        // When there is no part of speech in words, the raw tag is shown instead.
        QString what = s.partOfSpeech.isEmpty() ? s.tag : s.partOfSpeech;
        if (!s.features.isEmpty())
            what += QStringLiteral(" (") + s.features.join(QStringLiteral(", ")) + u')';
        // Every cell is HTML-escaped, so a < or & in a form or tag is shown as written rather than
        // read as markup. For example, a suffix with part of speech "personal pronoun" and
        // features third person, masculine, singular gives the row: form | suffix | personal
        // pronoun (third person, masculine, singular). An empty list gives an empty table.
        rows += QStringLiteral("<tr><td dir=\"rtl\" style=\"font-family: Amiri; font-size: large; padding: 0 6px\">%1</td>"
                               "<td style=\"padding: 0 6px\">%2</td><td dir=\"ltr\">%3</td></tr>")
                    .arg(s.form.toHtmlEscaped(), kindWords(s.kind).toHtmlEscaped(), what.toHtmlEscaped());
    }
    return QStringLiteral("<table cellspacing=\"2\">") + rows + QStringLiteral("</table>");
}

QString segmentsSpoken(const QList<Segment>& segments)
{
    QStringList lines;
    // The same content as the table, in plain text: "form, suffix personal pronoun, third person,
    // masculine, singular", with segments joined by "; ".
    for (const Segment& s : segments)
        lines << s.form + QStringLiteral(", ") + kindWords(s.kind) + u' ' + (s.partOfSpeech.isEmpty() ? s.tag : s.partOfSpeech)
                + (s.features.isEmpty() ? QString() : QStringLiteral(", ") + s.features.join(QStringLiteral(", ")));
    return lines.join(QStringLiteral("; "));
}

// Returns empty text when the word has no lemma or root, so no count is shown next to "none".
// Numbers use the current locale's grouping, e.g. 1234 becomes "1,234" in an English locale.
QString occurrences(const QString& letters, int words, int ayahs)
{
    if (letters.isEmpty())
        return QString();
    const QLocale locale;
    return WordPanel::tr("%1 words in %2 ayahs").arg(locale.toString(words), locale.toString(ayahs));
}

} // namespace

WordPanel::WordPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WordPanel"));
    setAccessibleName(tr("Word study"));
    auto* column = new QVBoxLayout(this);
    m_written = new QLabel(this);
    m_written->setObjectName(QStringLiteral("LblWordWritten"));
    m_written->setFont(arabicFont(28));
    m_written->setAlignment(Qt::AlignCenter);
    m_written->setAccessibleName(tr("Word"));
    m_written->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(m_written);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Each caption is made the buddy of its field, which ties the two together for the form and
    // for assistive tools.
    const auto add = [&](const QString& caption, const char* name) {
        QLabel* value = field(caption, name);
        auto* label = new QLabel(caption, this);
        label->setBuddy(value);
        form->addRow(label, value);
        return value;
    };
    m_place = add(tr("Place:"), "LblWordPlace");
    m_gloss = add(tr("Meaning:"), "LblWordGloss");
    m_partOfSpeech = add(tr("Part of speech:"), "LblWordPartOfSpeech");
    m_segments = add(tr("Segments:"), "LblWordSegments");
    m_lemma = add(tr("Lemma:"), "LblWordLemma");
    m_lemmaCount = add(tr("Lemma occurs:"), "LblWordLemmaCount");
    m_root = add(tr("Root:"), "LblWordRoot");
    m_rootCount = add(tr("Root occurs:"), "LblWordRootCount");
    // Lemma and root are Arabic, so they get an Arabic font six points larger than the panel's
    // own.
    m_lemma->setFont(arabicFont(font().pointSize() + 6));
    m_root->setFont(arabicFont(font().pointSize() + 6));
    // Rich text is needed for the table that segmentRows builds.
    m_segments->setTextFormat(Qt::RichText);
    column->addLayout(form);

    m_rootButton = new QPushButton(tr("All ayahs with this &root"), this);
    m_rootButton->setObjectName(QStringLiteral("BtnWordRoot"));
    m_lemmaButton = new QPushButton(tr("All ayahs with this &lemma"), this);
    m_lemmaButton->setObjectName(QStringLiteral("BtnWordLemma"));
    column->addWidget(m_rootButton);
    column->addWidget(m_lemmaButton);
    // Both buttons emit from m_word, so they act on the word shown last; showWord disables a
    // button when its text is empty.
    connect(m_rootButton, &QPushButton::clicked, this, [this] { emit rootRequested(m_word.root); });
    connect(m_lemmaButton, &QPushButton::clicked, this, [this] { emit lemmaRequested(m_word.lemma); });

    auto* moves = new QHBoxLayout;
    auto* next = new QPushButton(tr("&Next word"), this);
    next->setObjectName(QStringLiteral("BtnNextWord"));
    auto* previous = new QPushButton(tr("&Previous word"), this);
    previous->setObjectName(QStringLiteral("BtnPreviousWord"));
    // In reading order: the next word of Arabic lies to the left, in either interface.
    next->setLayoutDirection(Qt::LeftToRight);
    moves->addWidget(previous);
    moves->addWidget(next);
    column->addLayout(moves);
    column->addStretch(1);
    connect(next, &QPushButton::clicked, this, [this] { emit moveRequested(1); });
    connect(previous, &QPushButton::clicked, this, [this] { emit moveRequested(-1); });
    // The page's keys for moving word by word work here too.
    auto* left = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    auto* right = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(left, &QShortcut::activated, this, [this] { emit moveRequested(1); });
    connect(right, &QShortcut::activated, this, [this] { emit moveRequested(-1); });
}

// The screen reader's name is the caption without its colons, e.g. "Meaning:" becomes "Meaning".
QLabel* WordPanel::field(const QString& caption, const char* name)
{
    auto* value = new QLabel(this);
    value->setObjectName(QLatin1String(name));
    value->setWordWrap(true);
    // Each field takes the keyboard's focus in turn, so that a screen reader reads them in order.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setFocusPolicy(Qt::StrongFocus);
    QString spoken = caption;
    spoken.remove(u':');
    value->setAccessibleName(spoken);
    return value;
}

void WordPanel::showWord(const StudiedWord& word)
{
    // m_word has to be stored first, because spoken() reads its segments; the accessible
    // description is set only after every field holds its new text.
    m_word = word;
    m_written->setText(word.written);
    m_place->setText(tr("%1:%2, word %3").arg(word.surah).arg(word.ayah).arg(word.number));
    m_gloss->setText(word.gloss);
    m_partOfSpeech->setText(word.PartOfSpeech());
    m_segments->setText(segmentRows(word.segments));
    m_segments->setAccessibleDescription(segmentsSpoken(word.segments));
    // An empty lemma or root shows "none", while its count field stays empty.
    m_lemma->setText(word.lemma.isEmpty() ? tr("none") : word.lemma);
    m_lemmaCount->setText(occurrences(word.lemma, word.lemmaWords, word.lemmaAyahs));
    m_root->setText(word.root.isEmpty() ? tr("none") : word.root);
    m_rootCount->setText(occurrences(word.root, word.rootWords, word.rootAyahs));
    m_rootButton->setEnabled(!word.root.isEmpty());
    m_lemmaButton->setEnabled(!word.lemma.isEmpty());
    setAccessibleDescription(spoken());
    // The pending flag makes the next paint emit drawn once for this word.
    m_drawPending = true;
    update();
}

QString WordPanel::spoken() const
{
    QStringList said;
    // The fields are read in display order, and empty ones are skipped, giving for example "Word:
    // <form>. Place: 2:5, word 3. Meaning: …".
    for (const QLabel* l : {m_written, m_place, m_gloss, m_partOfSpeech, m_segments, m_lemma, m_lemmaCount, m_root, m_rootCount}) {
        // The segments' table read as lines: "form, what it is; ..."
        const QString text = l == m_segments ? segmentsSpoken(m_word.segments) : l->text();
        if (!text.isEmpty())
            said << l->accessibleName() + QStringLiteral(": ") + text;
    }
    return said.join(QStringLiteral(". "));
}

bool WordPanel::event(QEvent* event)
{
    // The base class paints first, so drawn is emitted only once the fields are on screen. Only
    // the first paint after showWord emits it; later paints stay silent until the next word is
    // shown.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && m_drawPending) {
        m_drawPending = false;
        emit drawn();
    }
    return handled;
}

} // namespace nurivox::window
