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

QToolButton* button(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& spoken, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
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
    for (QWidget* w : std::initializer_list<QWidget*> {m_play, m_stop, m_seek, m_mute, m_volume, m_continue, m_repeat, m_pause})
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
    m_play = button(this, "Play", QStyle::SP_MediaPlay, tr("Play or pause"), tr("Play / pause (Space)"));
    m_stop = button(this, "Stop", QStyle::SP_MediaStop, tr("Stop"), tr("Stop"));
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
    m_mute = button(this, "Mute", QStyle::SP_MediaVolume, tr("Mute"), tr("Mute"));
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
    m_repeat = new QComboBox(this);
    m_repeat->setObjectName(QStringLiteral("Repeat"));
    m_repeat->setToolTip(tr("How often each ayah is recited"));
    m_repeat->setAccessibleName(tr("Times each ayah is recited"));
    for (const auto& [text, count] :
        {std::pair {"1×", 1}, std::pair {"2×", 2}, std::pair {"3×", 3}, std::pair {"5×", 5}, std::pair {"∞", 0}})
        m_repeat->addItem(QString::fromUtf8(text), count);
    m_pause = new QComboBox(this);
    m_pause->setObjectName(QStringLiteral("Pause"));
    m_pause->setToolTip(tr("A pause after each ayah, to recite it after the reciter"));
    m_pause->setAccessibleName(tr("Pause after each ayah"));
    m_pause->setAccessibleDescription(m_pause->toolTip());
    m_pause->addItem(tr("No pause"), false);
    m_pause->addItem(tr("Pause to repeat"), true);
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
    layout->addWidget(m_repeat);
    layout->addWidget(m_pause);
}

void TransportBar::connectControls()
{
    QMediaPlayer* engine = m_player.engine();
    connect(m_play, &QToolButton::clicked, this, &TransportBar::togglePlay);
    connect(m_stop, &QToolButton::clicked, this, [this] { m_player.stop(); });
    connect(m_seek, &QSlider::sliderPressed, this, [this] { m_dragging = true; });
    connect(m_seek, &QSlider::sliderReleased, this, [this] {
        m_dragging = false;
        m_player.engine()->setPosition(m_seek->value());
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int v) { m_player.output()->setVolume(v / 100.0); });
    connect(m_mute, &QToolButton::toggled, this, [this](bool muted) {
        m_player.output()->setMuted(muted);
        m_mute->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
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
    return minimumSizeHint().width() + notice;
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

void TransportBar::setDark(bool dark)
{
    // The time and the options have colours of their own; the light window's dark green would all
    // but vanish on a dark ground.
    setStyleSheet(
        QStringLiteral("#WinMediaPlayer { background: %1; border-top: 1px solid %2; } QLabel, QCheckBox { color: %3; }"
                       "QToolButton:focus, QSlider:focus, QCheckBox:focus { border: 2px solid #437db0; border-radius: 3px; }")
            .arg(dark ? QStringLiteral("#2a3b2a") : QStringLiteral("#dcf3dc"), dark ? QStringLiteral("#4f6f4f") : QStringLiteral("#9fbf9f"),
                dark ? QStringLiteral("#cfe8cf") : QStringLiteral("#2f4f4f")));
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
    m_play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

} // namespace nurivox::window
