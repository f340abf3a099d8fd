#include "transportbar.h"

#include "platform/error/log.h"
#include "platform/media/mediaplayer.h"

#include <QAbstractItemView>
#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace nurivox::window {

namespace {

QString clock(qint64 ms)
{
    const qint64 s = ms / 1000;
    return s >= 3600
        ? QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'))
        : QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The bar's ink on a light and on a dark ground.
const QColor LightInk(0x2f, 0x4f, 0x4f);
const QColor DarkInk(0xcf, 0xe8, 0xcf);

QToolButton* button(QWidget* parent, const char* name, const QIcon& icon, const QString& spoken, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(icon);
    b->setToolTip(hint);
    // A button drawn as a picture is named for a screen reader in words.
    b->setAccessibleName(spoken);
    b->setAccessibleDescription(hint);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TransportBar::TransportBar(media::MediaPlayer& player, QWidget* parent) : QWidget(parent), m_player(player)
{
    setObjectName(QStringLiteral("WinMediaPlayer"));
    setToolTip(tr(" Nurivox - Control Toolbar..."));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);

    setAccessibleName(tr("Recitation"));
    createPlayerControls();
    createRecitingOptions();
    // Every control is reached with Tab and shows that it has the focus; a
    // click leaves the focus where it was. The bar hands its own focus to the
    // play button, so that focus on the bar is never focus nobody sees.
    for (QWidget* w :
        std::initializer_list<QWidget*> {m_play, m_stop, m_seek, m_mute, m_volume, m_continue, m_repeat, m_speed, m_pause, m_memorise})
        w->setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_play);
    layOut();
    connectControls();
    // A list opened from a box is named as the box is, for a screen reader that lands in it.
    for (QComboBox* box : findChildren<QComboBox*>())
        box->view()->setAccessibleName(box->accessibleName());
}

void TransportBar::createPlayerControls()
{
    m_play = button(this, "Play", icon(QStyle::SP_MediaPlay), tr("Play or pause"), tr("Play / pause (Space)"));
    m_stop = button(this, "Stop", icon(QStyle::SP_MediaStop), tr("Stop"), tr("Stop (Esc)"));
    m_seek = new QSlider(Qt::Horizontal, this);
    m_seek->setObjectName(QStringLiteral("Seek"));
    m_seek->setToolTip(tr("Position"));
    m_seek->setAccessibleName(tr("Position in the recitation"));
    m_seek->setMinimumWidth(80);
    m_time = new QLabel(QStringLiteral("0:00 / 0:00"), this);
    m_time->setObjectName(QStringLiteral("Time"));
    m_time->setAccessibleDescription(tr("Time played of the recitation's length"));
    m_noSound = new QLabel(tr("⚠ No sound device"), this);
    m_noSound->setObjectName(QStringLiteral("NoSound"));
    m_noSound->setToolTip(tr("The recitation plays, but this computer has no sound device to play it on. Connect speakers or "
                             "headphones: the reader uses them as soon as the system has them."));
    m_noSound->hide();
    setDark(false);
    m_mute = button(this, "Mute", icon(QStyle::SP_MediaVolume), tr("Mute"), tr("Mute"));
    m_mute->setCheckable(true);
    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("Volume"));
    m_volume->setToolTip(tr("Volume"));
    m_volume->setAccessibleName(tr("Volume"));
    m_volume->setRange(0, 100);
    m_volume->setValue(qRound(m_player.output()->volume() * 100));
    m_volume->setFixedWidth(80);
}

void TransportBar::createRecitingOptions()
{
    m_continue = new QCheckBox(tr("Continue"), this);
    m_continue->setObjectName(QStringLiteral("Continue"));
    m_continue->setToolTip(tr("After an ayah, recite the next ayah of the page"));
    m_continue->setAccessibleDescription(m_continue->toolTip());
    // "1×" alone reads as a speed: the box says it counts the recitations of each ayah,
    // and the speed has a box of its own beside it.
    m_repeat = new QComboBox(this);
    m_repeat->setObjectName(QStringLiteral("Repeat"));
    m_repeat->setToolTip(tr("How often each ayah is recited"));
    m_repeat->setAccessibleName(tr("Times each ayah is recited"));
    for (const auto& [text, count] :
        {std::pair {"1×", 1}, std::pair {"2×", 2}, std::pair {"3×", 3}, std::pair {"5×", 5}, std::pair {"∞", 0}})
        m_repeat->addItem(QString::fromUtf8(text), count);
    m_repeatLabel = captionFor(m_repeat, tr("Repeat:"), QStringLiteral("RepeatLabel"));
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("Speed"));
    m_speed->setToolTip(tr("The speed the recitation is played at"));
    m_speed->setAccessibleName(tr("Recitation speed"));
    for (const double rate : Speeds)
        m_speed->addItem(QStringLiteral("%1×").arg(rate), rate);
    showSpeed(1.0);
    m_speedLabel = captionFor(m_speed, tr("Speed:"), QStringLiteral("SpeedLabel"));
    m_pause = new QComboBox(this);
    m_pause->setObjectName(QStringLiteral("Pause"));
    m_pause->setToolTip(tr("A pause after each ayah, to recite it after the reciter"));
    m_pause->setAccessibleName(tr("Pause after each ayah"));
    m_pause->setAccessibleDescription(m_pause->toolTip());
    m_pause->addItem(tr("No pause"), false);
    m_pause->addItem(tr("Pause to repeat"), true);
    m_memorise = new QToolButton(this);
    m_memorise->setObjectName(QStringLiteral("Memorise"));
    m_memorise->setText(tr("Memorise..."));
    m_memorise->setToolTip(tr("Recite a range to learn it: each ayah repeated, linking, cumulative or stepping"));
    m_memorise->setAccessibleDescription(m_memorise->toolTip());
    m_memorise->setAutoRaise(true);
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setToolTip(tr("The ayah being recited to memorise, and how far the recitation is"));
    m_progress->hide();
}

QString TransportBar::methodCaption(memorisation::Method method)
{
    switch (method) {
    case memorisation::Method::Repeat:
        return tr("Repeat");
    case memorisation::Method::Linking:
        return tr("Linking");
    case memorisation::Method::Cumulative:
        return tr("Cumulative");
    case memorisation::Method::Stepping:
        break;
    }
    return tr("Stepping");
}

QString TransportBar::progressText(memorisation::Method method, int surah, int ayah, qsizetype at, qsizetype count)
{
    return tr("%1: %2:%3 (%4 of %5)").arg(methodCaption(method)).arg(surah).arg(ayah).arg(at).arg(count);
}

void TransportBar::showProgress(const QString& text)
{
    m_progress->setText(text);
    m_progress->setVisible(!text.isEmpty());
}

void TransportBar::layOut()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(m_play);
    layout->addWidget(m_stop);
    layout->addWidget(m_seek, 1);
    layout->addWidget(m_time);
    layout->addWidget(m_noSound);
    layout->addWidget(m_mute);
    layout->addWidget(m_volume);
    layout->addSpacing(8);
    layout->addWidget(m_continue);
    layout->addWidget(m_repeatLabel);
    layout->addWidget(m_repeat);
    layout->addWidget(m_speedLabel);
    layout->addWidget(m_speed);
    layout->addWidget(m_pause);
    layout->addWidget(m_memorise);
    layout->addWidget(m_progress);
}

void TransportBar::connectControls()
{
    QMediaPlayer* engine = m_player.engine();
    connect(m_play, &QToolButton::clicked, this, &TransportBar::togglePlay);
    connect(m_stop, &QToolButton::clicked, this, &TransportBar::stopClicked);
    connect(m_memorise, &QToolButton::clicked, this, &TransportBar::memoriseClicked);
    connect(m_speed, &QComboBox::activated, this, [this](int index) { emit speedChosen(m_speed->itemData(index).toDouble()); });
    connect(m_seek, &QSlider::sliderPressed, this, [this] { m_dragging = true; });
    connect(m_seek, &QSlider::sliderReleased, this, [this] {
        m_dragging = false;
        m_player.engine()->setPosition(m_seek->value());
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int v) { m_player.output()->setVolume(v / 100.0); });
    connect(m_mute, &QToolButton::toggled, this, [this](bool muted) {
        m_player.output()->setMuted(muted);
        m_mute->setIcon(icon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
    });
    connect(engine, &QMediaPlayer::positionChanged, this, &TransportBar::showPosition);
    connect(engine, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        m_seek->setRange(0, static_cast<int>(ms));
        showPosition(m_player.engine()->position());
    });
    connect(engine, &QMediaPlayer::playbackStateChanged, this, &TransportBar::showState);
    // Told when a recitation starts rather than in advance: a reader who
    // never listens is not bothered, one who does learns why it is silent.
    connect(&m_player, &media::MediaPlayer::started, this, &TransportBar::showSoundNotice);
    connect(&m_player, &media::MediaPlayer::devicesChanged, this, [this] {
        if (m_player.canBeHeard())
            m_noSound->hide();
    });
}

int TransportBar::leastWidth() const
{
    const int notice = m_noSound->isVisibleTo(this) ? 0 : m_noSound->sizeHint().width() + layout()->spacing();
    // Room for the progress of a long order before it shows: the window does not widen while it recites.
    const int progress = m_progress->isVisibleTo(this)
        ? 0
        : m_progress->fontMetrics().horizontalAdvance(progressText(memorisation::Method::Cumulative, 114, 286, 9999, 9999))
            + layout()->spacing();
    return minimumSizeHint().width() + notice + progress;
}

void TransportBar::showSoundNotice()
{
    if (m_player.canBeHeard() || m_noSound->isVisibleTo(this))
        return;
    qCWarning(lcWindow) << "a recitation plays, but there is no sound device to hear it on";
    m_noSound->show();
}

bool TransportBar::continuous() const
{
    return m_continue->isChecked();
}

int TransportBar::repeatCount() const
{
    return m_repeat->currentData().toInt();
}

bool TransportBar::pauseBetween() const
{
    return m_pause->currentData().toBool();
}

QLabel* TransportBar::captionFor(QWidget* box, const QString& caption, const QString& objectName)
{
    // The caption names its box to a screen reader (its buddy) and says what the box says when pointed at.
    auto* label = new QLabel(caption, this);
    label->setObjectName(objectName);
    label->setBuddy(box);
    label->setToolTip(box->toolTip());
    return label;
}

QIcon TransportBar::icon(QStyle::StandardPixmap which) const
{
    const QIcon standard = style()->standardIcon(which);
    if (!m_dark)
        return standard;
    // The style draws its media icons dark for a light ground: on the dark one
    // they are drawn again in the bar's ink, their shapes kept by their alpha.
    QIcon inked;
    for (const int side : {16, 24, 32, 48}) {
        QPixmap pixmap = standard.pixmap(side, side);
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), DarkInk);
        painter.end();
        inked.addPixmap(pixmap);
    }
    return inked;
}

void TransportBar::setDark(bool dark)
{
    m_dark = dark;
    // The time and the options have colours of their own; the light window's dark green would all
    // but vanish on a dark ground.
    setStyleSheet(QStringLiteral("#WinMediaPlayer { background: %1; border-top: 1px solid %2; } QLabel, QCheckBox { color: %3; }"
                                 "QToolButton:focus, QSlider:focus, QCheckBox:focus { border: 2px solid #437db0; border-radius: 3px; }")
                      .arg(dark ? QStringLiteral("#2a3b2a") : QStringLiteral("#dcf3dc"),
                          dark ? QStringLiteral("#4f6f4f") : QStringLiteral("#9fbf9f"), (dark ? DarkInk : LightInk).name()));
    // The buttons made before the bar knew its ground are drawn again.
    if (m_mute) {
        showState();
        m_stop->setIcon(icon(QStyle::SP_MediaStop));
        m_mute->setIcon(icon(m_mute->isChecked() ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
    }
    m_noSound->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(dark ? QStringLiteral("#ff8a80") : QStringLiteral("#8b0000")));
}

void TransportBar::togglePlay()
{
    QMediaPlayer* engine = m_player.engine();
    if (engine->playbackState() == QMediaPlayer::PlayingState)
        engine->pause();
    else if (!engine->source().isEmpty())
        engine->play();
}

void TransportBar::showSpeed(double rate)
{
    for (int i = 0; i < m_speed->count(); ++i) {
        if (qFuzzyCompare(m_speed->itemData(i).toDouble(), rate))
            m_speed->setCurrentIndex(i);
    }
}

void TransportBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        togglePlay();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TransportBar::showPosition(qint64 ms)
{
    if (!m_dragging)
        m_seek->setValue(static_cast<int>(ms));
    m_time->setText(clock(ms) + QStringLiteral(" / ") + clock(m_player.engine()->duration()));
}

void TransportBar::showState()
{
    const bool playing = m_player.engine()->playbackState() == QMediaPlayer::PlayingState;
    m_play->setIcon(icon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

} // namespace nurivox::window
