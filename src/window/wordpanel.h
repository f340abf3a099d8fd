#pragma once

#include "wordstudy/wordstudy.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace nurivox::window {

// The study of one word beside the page: the word as written, its place, its
// gloss, its segments with their parts of speech and features in plain words,
// its lemma and root with how often they occur, and the doors to their
// concordances. It knows nothing of the reader: the window gives it a word
// and hears what the buttons ask for.
class WordPanel : public QWidget {
    Q_OBJECT
public:
    explicit WordPanel(QWidget* parent = nullptr);

    void showWord(const wordstudy::StudiedWord& word);
    const wordstudy::StudiedWord& word() const { return m_word; }
    // The fields in the order they are read: what a screen reader says of the word.
    QString spoken() const;

    QPushButton* rootButton() const { return m_rootButton; }
    QPushButton* lemmaButton() const { return m_lemmaButton; }

signals:
    void rootRequested(const QString& root);
    void lemmaRequested(const QString& lemma);
    // The next word of the ayah (1) or the one before (-1).
    void moveRequested(int step);
    // The word's fields are drawn (after showWord, once the panel has painted them).
    void drawn();

protected:
    bool event(QEvent* event) override;

private:
    QLabel* field(const QString& caption, const char* name);

    wordstudy::StudiedWord m_word;
    QLabel* m_written = nullptr;
    QLabel* m_place = nullptr;
    QLabel* m_gloss = nullptr;
    QLabel* m_partOfSpeech = nullptr;
    QLabel* m_segments = nullptr;
    QLabel* m_lemma = nullptr;
    QLabel* m_lemmaCount = nullptr;
    QLabel* m_root = nullptr;
    QLabel* m_rootCount = nullptr;
    QPushButton* m_rootButton = nullptr;
    QPushButton* m_lemmaButton = nullptr;
    bool m_drawPending = false;
};

} // namespace nurivox::window
