// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "happening.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <array>
#include <chrono>
#include <vector>

namespace ui {

// A status line of no size at the top-left corner of a window, holding the notices through
// which the window speaks to a screen reader. Orca 43 speaks a notification as it is shown
// (inside a status bar without saying "notification"); it passes over name and text changes of
// objects that do not have the focus, and Qt 6.4 sends a name change in a form Orca cannot
// speak. So a notice is hidden, given its new words and shown again. Orca reads the words when
// it comes to the event, which may be a while later: the line takes its notices in turn, so
// that the words of the last few stay there to be read.
class Notice : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class StatusLine : public QWidget
{
    Q_OBJECT
public:
    // The line of a window, made on first use.
    static StatusLine *of(QWidget *window);
    static constexpr int Notices = 4;

    // How long until the window may speak: a window just shown sends a screen reader a flood of
    // events, and Orca drops all but focus changes from a flood it has not worked through; -1
    // while the window is not shown.
    int msUntilHeard(int quietAfterShow) const;

    void speak(const QString &words);
    // The words spoken last, and those of the last settled play.
    QString spoken() const;
    // The last result: the last outcome shown in the play and its settlement, whichever came
    // first (a banner stays up before the play settles; Premium settles as it is paid and then
    // shows the piece); while a new play has not settled yet, the one before.
    QString lastResult() const;
    void newPlay();                          // a stake or a start: a new play begins
    void shown(const QString &outcome);      // the outcome the window now shows
    void settled(const QString &settlement); // the play's settlement

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    explicit StatusLine(QWidget *window);
    std::array<Notice *, Notices> notices_{};
    int last_ = 0; // the notice that spoke last
    QElapsedTimer shown_;
    QString outcome_, settlement_, previous_;
};

// The presentation of what happens for a screen reader. What a window tells in one turn of the
// event loop is joined and spoken once, after the window has shown it and after the focus has
// moved to where the player acts next (desktop/focus.h): a reel's stop and the settlement that
// follows in the same moment are heard as one sentence, and after the focus's own words.
// Animation steps are not spoken; a stake is spoken with the box that shows it and the new
// balance ("stake 3, CREDIT 97"); a settlement as "WIN 10, CREDIT 108" (where the window has a
// WIN box; "CREDIT 50" where it has none). The last settled play can be heard again (Repeat).
class Announcer : public QObject, public Presenter
{
    Q_OBJECT
public:
    // quietAfterShow: how long a window just shown keeps what it tells until it speaks.
    explicit Announcer(std::chrono::milliseconds quietAfterShow = std::chrono::milliseconds(300))
        : quietAfterShow_(quietAfterShow)
    {
    }
    void present(QWidget *window, const Happening &happening) override;

    // The words for a happening on its own ("" for one that is not spoken).
    static QString words(const Happening &happening);

private:
    struct Pending
    {
        QPointer<QWidget> window;
        std::vector<Happening> told;
    };
    void flush();
    void flushIn(int ms);
    std::chrono::milliseconds quietAfterShow_;
    std::vector<Pending> pending_;
    bool flushQueued_ = false;
};

} // namespace ui
