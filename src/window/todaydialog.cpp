/*
 * Lists what the memorisation reports as due, grouped by kind, beside the trouble spots, and lets
 * the user open a passage or add a range. The constructor builds the widgets and ends with
 * refresh, which rebuilds both trees from the reader's memorisation; addRange calls it again after
 * a successful Add. Each passage item keeps its surah, first ayah, last ayah and kind as a
 * four-element list under PassageRole. openChosen reads that list back into m_chosen and accepts,
 * while group rows carry no list and open nothing.
 */
#include "todaydialog.h"

#include "navigation/reader.h"
#include "platform/error/edge.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nurivox::window {

namespace {

using memorisation::DueKind;
using memorisation::Passage;

// The role the passage's items keep their surah, first and last ayah under.
constexpr int PassageRole = Qt::UserRole;

} // namespace

TodayDialog::TodayDialog(Reader& reader, const QString& language, QWidget* parent)
    : QDialog(parent), m_reader(reader), m_language(language), m_passages(new QTreeWidget(this)), m_trouble(new QTreeWidget(this)),
      m_nothing(new QLabel(this)), m_troubleTitle(new QLabel(tr("Trouble spots (the words you mistook, the latest first):"), this)),
      m_recite(new QCheckBox(tr("&Recite each ayah once it is revealed"), this))
{
    setObjectName(QStringLiteral("FrmMemoriseToday"));
    setWindowTitle(tr("Memorise: Today"));
    resize(520, 520);
    m_passages->setObjectName(QStringLiteral("TreeDue"));
    m_passages->setHeaderHidden(true);
    m_passages->setAccessibleName(tr("Due today"));
    m_trouble->setObjectName(QStringLiteral("TreeTrouble"));
    m_trouble->setColumnCount(2);
    m_trouble->setHeaderLabels({tr("Ayah"), tr("Words mistaken (times)")});
    m_trouble->setRootIsDecorated(false);
    m_trouble->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_trouble->setAccessibleName(tr("Trouble spots"));
    m_nothing->setObjectName(QStringLiteral("LblNothingDue"));
    m_nothing->setWordWrap(true);
    m_recite->setObjectName(QStringLiteral("ChkReciteOnReveal"));
    // The box starts checked only when the stored value is "1"; no value or any other value leaves
    // it unchecked.
    m_recite->setChecked(m_reader.preferences().KeptValue(QLatin1String(ReciteOnReveal)).value_or(QString()) == QLatin1String("1"));
    // Each toggle writes "1" or "0"; a failure to keep it shows a warning instead of escaping the
    // slot.
    connect(m_recite, &QCheckBox::toggled, this, [this](bool on) {
        catchAtEdge(
            "recite on reveal",
            [&] { m_reader.preferences().KeepValue(QLatin1String(ReciteOnReveal), on ? QStringLiteral("1") : QStringLiteral("0")); },
            [this](const QString& message) { QMessageBox::warning(this, windowTitle(), message); });
    });

    auto* buttons = new QDialogButtonBox(this);
    // Kept as a member so that refresh can disable it when nothing is due.
    m_open = buttons->addButton(tr("&Open"), QDialogButtonBox::ActionRole);
    m_open->setObjectName(QStringLiteral("CmdOpen"));
    QPushButton* add = buttons->addButton(tr("&Add Ayahs..."), QDialogButtonBox::ActionRole);
    add->setObjectName(QStringLiteral("CmdAddAyahs"));
    // Close has the reject role, so it ends the dialog rejected, with no passage chosen.
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_open, &QPushButton::clicked, this, &TodayDialog::openChosen);
    connect(add, &QPushButton::clicked, this, &TodayDialog::addRange);
    connect(m_passages, &QTreeWidget::itemActivated, this, [this] { openChosen(); });
    // The shortcut is scoped to the passages tree, so Return pressed in another control does not
    // open a passage.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), m_passages, nullptr, nullptr, Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, &TodayDialog::openChosen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_nothing);
    layout->addWidget(m_passages, 2);
    layout->addWidget(m_troubleTitle);
    layout->addWidget(m_trouble, 1);
    layout->addWidget(m_recite);
    layout->addWidget(buttons);
    // Called last, once every widget it shows, hides or enables exists.
    refresh();
}

QString TodayDialog::PassageText(Reader& reader, const QString& language, int surah, int first, int last)
{
    // The catalogue names a surah "البقرة - Al-Baqarah": its Arabic for a reader of Arabic or Urdu, its Latin name for the others.
    const QString name = reader.content().NameOfSurah(surah);
    // For "Name - Al-Baqarah", a reader of English gets mid(dash + 3), that is "Al-Baqarah", and
    // an Arabic or Urdu reader gets the part before " - ". A name without a dash is used whole,
    // and an empty name leaves only the place.
    const qsizetype dash = name.indexOf(QLatin1String(" - "));
    const bool arabic = language == QLatin1String("ar") || language == QLatin1String("ur");
    const QString said = dash < 0 ? name : arabic ? name.left(dash) : name.mid(dash + 3);
    // Surah 2, ayahs 1 to 5 gives "2:1–5"; ayah 255 alone gives "2:255".
    const QString place
        = first == last ? QStringLiteral("%1:%2").arg(surah).arg(first) : QStringLiteral("%1:%2\u2013%3").arg(surah).arg(first).arg(last);
    return said.isEmpty() ? place : QStringLiteral("%1 %2").arg(said, place);
}

void TodayDialog::refresh()
{
    m_passages->clear();
    m_trouble->clear();
    const QList<Passage> due = m_reader.memorisation().Due();
    // The groups always appear in this order, whatever order Due returns; within a group the
    // passages keep Due's order.
    const std::pair<DueKind, QString> groups[]
        = {{DueKind::Overdue, tr("Overdue (%1)")}, {DueKind::Review, tr("Review (%1)")}, {DueKind::New, tr("New (%1)")}};
    for (const auto& [kind, title] : groups) {
        QList<QTreeWidgetItem*> items;
        for (const Passage& p : due) {
            if (p.kind != kind)
                continue;
            auto* item = new QTreeWidgetItem({PassageText(m_reader, m_language, p.surah, p.firstAyah, p.lastAyah)});
            // The kind is stored as an int to fit the variant list; openChosen casts it back.
            item->setData(0, PassageRole, QVariantList {p.surah, p.firstAyah, p.lastAyah, int(p.kind)});
            items.append(item);
        }
        // A kind with no passages adds no group; three Review passages give "Review (3)".
        if (items.isEmpty())
            continue;
        auto* group = new QTreeWidgetItem(m_passages, {title.arg(items.size())});
        group->addChildren(items);
        group->setExpanded(true);
    }
    for (const memorisation::TroubleSpot& spot : m_reader.memorisation().TroubleSpots()) {
        QStringList words;
        for (const auto& [word, times] : spot.words)
            words << (times > 1 ? tr("word %1 (%2)").arg(word).arg(times) : tr("word %1").arg(word));
        new QTreeWidgetItem(m_trouble,
            {PassageText(m_reader, m_language, spot.ayah.surah, spot.ayah.ayah, spot.ayah.ayah),
                tr("%1; last on %2").arg(words.join(tr(", ")), QLocale().toString(spot.last, QLocale::ShortFormat))});
    }
    // With nothing due, the tree is hidden, Open is disabled and the label explains how to add
    // ayahs. The trouble list shows whenever it has rows, whether or not anything is due.
    const bool none = due.isEmpty();
    m_nothing->setText(none ? tr("Nothing is due today. To learn new ayahs, press Add Ayahs and name a range "
                                 "(2:1-5, a surah s:67 or a mushaf page p:50); they are listed here under New.")
                            : tr("Open a passage (a double-click, Enter or Open) to recall it ayah by ayah."));
    m_passages->setVisible(!none);
    m_open->setEnabled(!none);
    const bool trouble = m_trouble->topLevelItemCount() > 0;
    m_trouble->setVisible(trouble);
    m_troubleTitle->setVisible(trouble);
    if (!none) {
        // The first passage of the first group listed becomes current, so Enter or Open works at
        // once.
        QTreeWidgetItem* first = m_passages->topLevelItem(0)->child(0);
        m_passages->setCurrentItem(first);
    }
}

void TodayDialog::openChosen()
{
    const QTreeWidgetItem* item = m_passages->currentItem();
    // No current item, or a group row, gives an empty list that fails the size check: nothing is
    // chosen and the dialog stays open.
    const QVariantList p = item ? item->data(0, PassageRole).toList() : QVariantList();
    if (p.size() != 4)
        return;
    m_chosen = {p[0].toInt(), p[1].toInt(), p[2].toInt(), static_cast<DueKind>(p[3].toInt())};
    accept();
}

void TodayDialog::addRange()
{
    bool ok = false;
    const QString range = QInputDialog::getText(this, tr("Add Ayahs"),
        tr("The ayahs to memorise (2:1-5, 2:255, a surah s:67 or a mushaf page p:50):"), QLineEdit::Normal, QString(), &ok);
    // Cancel or blank input does nothing; the text is trimmed before it reaches Add.
    if (!ok || range.trimmed().isEmpty())
        return;
    // If Add throws, refresh is never reached, so the lists stay as they were and the message
    // appears in a warning.
    catchAtEdge(
        "add ayahs",
        [&] {
            m_reader.memorisation().Add(range.trimmed());
            refresh();
        },
        [this](const QString& message) { QMessageBox::warning(this, tr("Add Ayahs"), message); });
}

} // namespace nurivox::window
