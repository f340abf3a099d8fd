#pragma once

#include <QObject>
#include <QString>

namespace nurivox::web {

// What a page's injected script reports to the program over the web channel:
// the DOM values the reader's mouse handlers need, taken at the moment of the event.
class WebBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // A right-click: the id of the focused element's offsetParent (the ayah
    // table of a focused cell), or "" when there is none.
    void contextMenu(const QString& offsetParentId) { emit contextMenuRequested(offsetParentId); }
    // A double-click: the text of the selection.
    void doubleClick(const QString& selectedText) { emit doubleClicked(selectedText); }
    // A result page has every ayah in place (its generation, as in its address).
    void pageReady(int generation) { emit resultPageReady(generation); }
    // The person scrolled the result page and it came to rest with this ayah
    // table (its id) at the top of the view.
    void topAyah(const QString& tableId) { emit topAyahReported(tableId); }
    // The result view came to rest, whoever moved it, with this ayah table
    // (its id; "" for none) at the top of the view.
    void viewTop(const QString& tableId) { emit viewTopReported(tableId); }
    // Enter or Space on the ayah table with this id, which has the focus.
    void reciteAyah(const QString& tableId) { emit reciteRequested(tableId); }
    // Space where it types and presses nothing and no ayah has the focus.
    void playPause(const QString& /*unused*/) { emit playPauseRequested(); }
    // The recall of a passage (reader.js): "grade ID G W,W" (the ayah table's
    // id, the grade 1 to 4 and the words marked mistaken), "revealed ID" (the
    // ayah shown whole) or "leave ID" (Esc).
    void recall(const QString& event) { emit recallReported(event); }
    // Word study (reader.js): "open ID N" (a click, or Enter, on the Nth word
    // of the Arabic row of the ayah table ID) or "move ID N" (the keyboard
    // moved to it).
    void word(const QString& event) { emit wordReported(event); }
    // The pointer rests on a word: "ID N", or "" once it left the words.
    void hoverWord(const QString& place) { emit hoverWordReported(place); }

signals:
    void resultPageReady(int generation);
    void contextMenuRequested(const QString& offsetParentId);
    void doubleClicked(const QString& selectedText);
    void topAyahReported(const QString& tableId);
    void viewTopReported(const QString& tableId);
    void reciteRequested(const QString& tableId);
    void playPauseRequested();
    void recallReported(const QString& event);
    void wordReported(const QString& event);
    void hoverWordReported(const QString& place);
};

} // namespace nurivox::web
