// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamewindow.h"

#include "desktop/focus.h"
#include "desktop/keymap.h"
#include "desktop/keys.h"
#include "desktop/placement.h"
#include "present/announce.h"
#include "ui/pictures.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

#include <utility>

GameWindow::GameWindow(Context &context, const Form &form, QWidget *opener)
    : QWidget(nullptr), ui::Builder(this), context_(context), timeline_(context.clock),
      opener_(opener)
{
    setObjectName(form.name);
    setWindowTitle(form.caption);
    setWindowIcon(ui::icon(form.icon));
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QSize client = ui::pxSize(form.width, form.height);
    if (form.sizable) {
        resize(client); // a sizable border with both buttons, as Qt gives a window by default
    } else {
        // A fixed size, a title bar with its menu and close button, and neither minimise nor
        // maximise.
        ui::noMaximise(this, ui::Minimise::No);
        ui::fixSize(this, client);
    }
    ui::centreWithFrame(this);
    ui::keepFocus(this, [this] { return nextControl(); });
    // The line a screen reader hears the window through, there from the start: its moment of
    // quiet after the window is shown counts from the showing, not from the first thing told.
    ui::StatusLine::of(this);
    // The last result again, for a player who did not catch it before the table was cleared.
    auto *again = new QShortcut(QKeySequence(ui::keymap::Repeat), this);
    connect(again, &QShortcut::activated, this, [this] { tell(ui::Happening::Kind::Repeat); });
    auto *stakes = new QShortcut(QKeySequence(ui::keymap::Stakes), this);
    connect(stakes, &QShortcut::activated, this, [this] { tellStakes(); });
    auto *leaveKey = new QShortcut(QKeySequence(ui::keymap::Leave), this);
    connect(leaveKey, &QShortcut::activated, this, [this] { leaveByKey(); });
    auto *startKey = new QShortcut(QKeySequence(ui::keymap::Start), this);
    connect(startKey, &QShortcut::activated, this, [this] { startByKey(); });
    // An arrow that finds no neighbour on a board says so, rather than nothing.
    ui::onEdge([](QWidget *from) {
        if (auto *window = qobject_cast<GameWindow *>(from->window()))
            window->tell(ui::Happening::Kind::Notice, tr("edge"));
    });
}

GameWindow::~GameWindow() = default;

void GameWindow::setFrameWidgets(QLabel *creditBox, QLabel *winBox, QAbstractButton *leaveButton,
                                 QAbstractButton *startButton)
{
    creditBox_ = creditBox;
    winBox_ = winBox;
    leaveButton_ = leaveButton;
    startButton_ = startButton;
    if (leaveButton) connect(leaveButton, &QAbstractButton::clicked, this, [this] { leave(); });
    showCredit();
}

QLabel *GameWindow::creditBox(const QString &heading, ui::Rect headingRect, const QString &box,
                              ui::Rect boxRect, double points)
{
    return headedBox(QStringLiteral("CREDIT"), ui::rgb(255, 0, 0), heading, headingRect, box,
                     boxRect, points);
}

QLabel *GameWindow::winBox(const QString &heading, ui::Rect headingRect, const QString &box,
                           ui::Rect boxRect, double points)
{
    return headedBox(QStringLiteral("WIN"), ui::rgb(0, 0, 255), heading, headingRect, box, boxRect,
                     points);
}

QLabel *GameWindow::headedBox(const QString &caption, const QColor &colour, const QString &heading,
                              ui::Rect headingRect, const QString &box, ui::Rect boxRect,
                              double points)
{
    label(heading, headingRect).text(caption).fore(colour).font(points - 0.75, ui::Bold);
    return label(box, boxRect)
        .text(QStringLiteral("0"))
        .border()
        .alignRight()
        .font(points, ui::Bold)
        .heading(caption);
}

void GameWindow::setNextControls(std::vector<QWidget *> controls, QWidget *rest)
{
    nextControls_ = std::move(controls);
    rest_ = rest;
}

QWidget *GameWindow::nextControl() const
{
    for (QWidget *w : nextControls_)
        if (w->isEnabled() && w->isVisible()) return w;
    return rest_ ? rest_ : winBox_;
}

double GameWindow::displayRate() const
{
    // A screen that does not tell (or tells nonsense) is taken as a common 60 Hz one.
    const double hz = screen() ? screen()->refreshRate() : 0;
    return hz >= 20 && hz <= 500 ? hz : 60;
}

bool GameWindow::stake(int amount, const QWidget *stakeBox)
{
    if (!game().stake(objectName(), amount)) return false;
    staked_ += amount;
    ++stakesTaken_;
    lastStake_ = amount;
    showCredit();
    ui::Happening h{ui::Happening::Kind::Stake, {}, stakeBox, amount};
    h.credit = game().Credit;
    tell(h);
    return true;
}

void GameWindow::pay(std::int64_t payout, Showing showing)
{
    settle(payout, showing.purchase);
    if (showing.credit) showCredit();
    if (showing.win != Showing::Win::AsIs)
        showWin(showing.win == Showing::Win::Payout ? payout : 0);
    if (showing.save) saveCredit();
}

void GameWindow::settle(std::int64_t payout, bool purchase)
{
    const std::int64_t paid = game().settle(objectName(), payout);
    ui::Happening h{ui::Happening::Kind::Settle, {}, winBox_};
    h.amount = paid;
    h.staked = std::exchange(staked_, 0);
    h.credit = game().Credit;
    h.purchase = purchase;
    tell(h);
}

void GameWindow::tell(ui::Happening happening)
{
    context_.stage.tell(this, happening);
}

void GameWindow::showCredit()
{
    if (creditBox_) creditBox_->setText(QString::number(game().Credit));
}

void GameWindow::showWin(std::int64_t amount)
{
    if (winBox_) winBox_->setText(QString::number(amount));
}

bool GameWindow::play(ui::Play p)
{
    if (play_.running() || left_) return false;
    play_ = std::move(p);
    play_.start();
    return true;
}

void GameWindow::leave(ShowOpener showOpener)
{
    if (left_) return;
    left_ = true;
    if (timeline_.busy()) {
        finishing();
        timeline_.finishNow();
    }
    leaving();
    hide();
    if (opener_ && showOpener == ShowOpener::Yes) {
        opener_->show();
        opener_->raise();
        opener_->activateWindow();
    }
    deleteLater();
}

void GameWindow::closeEvent(QCloseEvent *e)
{
    e->accept();
    leave();
}

void GameWindow::keyPressEvent(QKeyEvent *e)
{
    const bool plain = !(e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier));
    if (const int count = ui::keymap::digitOf(e->key()); count > 0 && plain) {
        if (!e->isAutoRepeat()) stakeOnFocused(count);
        return;
    }
    QWidget::keyPressEvent(e);
}

void GameWindow::stakeOnFocused(int count)
{
    QWidget *bet = focusWidget();
    if (!bet || !ui::isBet(bet) || digitSelects(bet)) return;
    // The bet acts as a click would, once for each credit, until it takes no more (the balance
    // or the bet's limit reached, the bet disabled); the stakes of the moment are told as one.
    for (int i = 0; i < count && bet->isEnabled() && bet->isVisible(); ++i) {
        const int taken = stakesTaken_;
        ui::click(bet);
        if (stakesTaken_ == taken || lastStake_ != 1) break;
    }
}

void GameWindow::tellStakes()
{
    QStringList stakes;
    for (const QLabel *box : findChildren<QLabel *>())
        if (box->text() != QLatin1String("0"))
            if (const QString stake = ui::stakeRead(box, box->text()); !stake.isEmpty())
                stakes << stake;
    const QString credit = ui::Announcer::tr("CREDIT %1").arg(game().Credit);
    tell(ui::Happening::Kind::Notice, stakes.isEmpty()
                                          ? tr("No stakes. %1").arg(credit)
                                          : tr("%1. %2").arg(stakes.join(tr("; ")), credit));
}

void GameWindow::leaveByKey()
{
    if (leaveButton_ && leaveButton_->isEnabled() && leaveButton_->isVisible()) {
        leaveButton_->click();
        return;
    }
    if (!leaveButton_) {
        close();
        return;
    }
    tell(ui::Happening::Kind::Notice,
         playing() ? tr("%1 once the play is over").arg(leaveButton_->text())
                   : tr("%1 once the stakes are played").arg(leaveButton_->text()));
}

void GameWindow::startByKey()
{
    if (startButton_ && startButton_->isEnabled() && startButton_->isVisible())
        startButton_->click();
    else if (startButton_)
        tell(ui::Happening::Kind::Notice,
             playing() ? tr("%1 once the play is over").arg(startButton_->text())
                       : tr("%1 once a stake is made").arg(startButton_->text()));
}

bool GameWindow::focusNextPrevChild(bool next)
{
    // Qt hands the focus on from a control that is being disabled or hidden along the focus
    // chain, to controls that are often about to be disabled too (the 25 chests, one after the
    // other): a flood of focus changes in which a screen reader drops what the play tells. The
    // focus goes straight to where the player acts next instead.
    const QWidget *from = focusWidget();
    if (from && (!from->isEnabled() || !from->isVisible())) {
        QWidget *to = nextControl();
        if (to && to != from && to->isEnabled() && to->isVisible()) {
            to->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

bool GameWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) showCredit();
    return QWidget::event(e);
}
