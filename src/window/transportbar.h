#pragma once

#include <QWidget>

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
// next ayah, repeat each ayah, pause between ayahs. Space toggles play/pause
// while the bar has the focus.
class TransportBar : public QWidget {
    Q_OBJECT
public:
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

    void togglePlay();
    // The bar's own colours for a dark or a light window.
    void setDark(bool dark);
    // The least width at which none of the bar's controls is cut, its sound
    // notice included.
    int leastWidth() const;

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

    media::MediaPlayer& m_player;
    QToolButton* m_play;
    QToolButton* m_stop;
    QSlider* m_seek;
    QLabel* m_time;
    QLabel* m_noSound;
    QToolButton* m_mute;
    QSlider* m_volume;
    QCheckBox* m_continue;
    QComboBox* m_repeat;
    QComboBox* m_pause;
    bool m_dragging = false;
};

} // namespace nurivox::window
