#pragma once

#include "memorisation/passages.h"

#include <QIcon>
#include <QStyle>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

namespace nurivox::media {
class MediaPlayer;
}

namespace nurivox::window {

// The player's controls: play/pause, stop, a seek slider with elapsed and
// total time, volume with mute; and the reciting options: continue with the
// next ayah, repeat each ayah, the speed, pause between ayahs; a way to
// memorise a range by a method (repeat, linking, cumulative, stepping) and
// where such a recitation is. Space toggles play/pause while the bar has the
// focus.
class TransportBar : public QWidget {
    Q_OBJECT
public:
    // The speeds a recitation is played at, slowest first.
    static constexpr std::array<double, 5> Speeds {0.5, 0.75, 1.0, 1.25, 1.5};

    TransportBar(media::MediaPlayer& player, QWidget* parent = nullptr);

    bool continuous() const;
    // How often each ayah plays before the next: 1, 2, 3, 5, or 0 for endless.
    int repeatCount() const;
    // A pause as long as the ayah after each ayah, to repeat after the reciter.
    bool pauseBetween() const;

    QToolButton* playButton() const { return m_play; }
    // Says that nothing can be heard, while a recitation plays without a sound device.
    QLabel* soundNotice() const { return m_noSound; }
    QCheckBox* continueBox() const { return m_continue; }
    QComboBox* repeatBox() const { return m_repeat; }
    QComboBox* pauseBox() const { return m_pause; }
    QComboBox* speedBox() const { return m_speed; }
    QToolButton* memoriseButton() const { return m_memorise; }
    // Where a memorising order is ("Linking: 1:3 (7 of 15)"), hidden when text is "".
    QLabel* progressLabel() const { return m_progress; }
    void showProgress(const QString& text);
    // A method as the window names it ("Linking").
    static QString methodCaption(memorisation::Method method);
    // The progress of an order made by method: at (from 1) of count, on surah:ayah.
    static QString progressText(memorisation::Method method, int surah, int ayah, qsizetype at, qsizetype count);
    // Shows the speed in force (chosen here, in the menu or by a step); says nothing.
    void showSpeed(double rate);

    void togglePlay();
    // The bar's own colours for a dark or a light window.
    void setDark(bool dark);
    // The least width at which none of the bar's controls is cut, its sound
    // notice included.
    int leastWidth() const;

signals:
    // The person chose a speed in the bar.
    void speedChosen(double rate);
    // The Stop button: the recitation ends, a pause between ayahs included.
    void stopClicked();
    // The person asks to memorise a range by a method.
    void memoriseClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createPlayerControls();
    void createRecitingOptions();
    void layOut();
    // The controls to the player, and the player's news to the controls.
    void connectControls();
    void showPosition(qint64 ms);
    void showState();
    void showSoundNotice();
    QLabel* captionFor(QWidget* box, const QString& caption, const QString& objectName);
    // The style's icon, drawn in the bar's ink on a dark ground.
    QIcon icon(QStyle::StandardPixmap which) const;

    media::MediaPlayer& m_player;
    QToolButton* m_play = nullptr;
    QToolButton* m_stop = nullptr;
    QSlider* m_seek = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_noSound = nullptr;
    QToolButton* m_mute = nullptr;
    QSlider* m_volume = nullptr;
    QCheckBox* m_continue = nullptr;
    QLabel* m_repeatLabel = nullptr;
    QComboBox* m_repeat = nullptr;
    QLabel* m_speedLabel = nullptr;
    QComboBox* m_speed = nullptr;
    QComboBox* m_pause = nullptr;
    QToolButton* m_memorise = nullptr;
    QLabel* m_progress = nullptr;
    bool m_dragging = false;
    bool m_dark = false;
};

} // namespace nurivox::window
