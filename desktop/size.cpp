// SPDX-License-Identifier: GPL-3.0-or-later
#include "size.h"

#include "keymap.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ui::size {

namespace {

constexpr const char *SizeKey = "view/size";
// The desktop's own factor, kept for a restart (which sets QT_SCALE_FACTOR itself), and the size
// a start found too large, told by the start that follows.
constexpr const char *DesktopScale = "ARCADE_DESKTOP_SCALE";
constexpr const char *Refused = "ARCADE_SIZE_REFUSED";
constexpr const char *Changed = "ARCADE_SIZE_CHANGED"; // started again into a new size

int inUse = 100;
std::vector<std::string> commandLine;

// The player's preferences: the application's own once it has its names, else the arcade's.
std::unique_ptr<QSettings> preferences()
{
    if (QCoreApplication::instance()) return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(QStringLiteral("Zelk"), QStringLiteral("ZelkGame"));
}

double desktopFactor()
{
    bool ok = false;
    const double f = qEnvironmentVariable(DesktopScale).toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

// QT_SCALE_FACTOR for a size: the desktop's factor times the size (unset where both are 1).
void setScaleFactor(int percent)
{
    const double factor = desktopFactor() * percent / 100.0;
    if (factor == 1.0)
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

int valid(int percent)
{
    return std::find(Choices.begin(), Choices.end(), percent) != Choices.end() ? percent : 100;
}

QString percentText(int percent)
{
    return Switch::tr("%1 %").arg(percent);
}

// The size the player chose last (100 at the first start).
int remembered()
{
    return valid(preferences()->value(QLatin1String(SizeKey), 100).toInt());
}

void remember(int percent)
{
    preferences()->setValue(QLatin1String(SizeKey), valid(percent));
}

// Whether the windows at `percent` fit the work area of `screen`.
bool fits(int percent, const QScreen *screen)
{
    if (!screen) return percent == 100;
    // In the screen's own pixels: the largest window at that size, framed, in the work area.
    const double ratio = screen->devicePixelRatio();
    const double base = ratio * 100.0 / inUse; // the pixels of a window pixel at 100 %
    const QSize area = screen->availableGeometry().size() * ratio;
    const double scale = base * percent / 100.0;
    return LargestWindow.width() * scale + LargestFrame.width() <= area.width() &&
           LargestWindow.height() * scale + LargestFrame.height() <= area.height();
}

} // namespace

void applyBeforeStart(int argc, char **argv)
{
    commandLine.assign(argv, argv + argc);
    if (!qEnvironmentVariableIsSet(DesktopScale)) {
        bool ok = false;
        const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        qputenv(DesktopScale, QByteArray::number(ok && f > 0 ? f : 1.0, 'g', 6));
    }
    inUse = remembered();
    setScaleFactor(inUse);
}

bool restartProgram()
{
    setScaleFactor(remembered());
    qputenv(Changed, "1");
    std::vector<char *> argv;
    for (std::string &a : commandLine)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    if (argv.size() < 2) return false;
    ::execv("/proc/self/exe", argv.data());
    setScaleFactor(inUse); // it did not start: this process goes on at its size
    qunsetenv(Changed);
    return false;
}

void fallBackIfTooLarge()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (inUse == 100 || fits(inUse, screen)) return;
    int largest = 100;
    for (const int p : Choices)
        if (p < inUse && fits(p, screen)) largest = p;
    remember(largest);
    qputenv(Refused, QByteArray::number(inUse));
    if (!restartProgram()) {
        qunsetenv(Refused);
        remember(inUse);
    }
}

Switch::Switch(Tell tell, QWidget *menu, std::function<void()> restart)
    : tell_(std::move(tell)), menu_(menu), restart_(std::move(restart))
{
    qApp->installEventFilter(this); // every window's keys, and the menu's showing
}

void Switch::addMenu(QMenu *menu, QWidget *window)
{
    QMenu *sizes = menu->addMenu(tr("サイズ"));
    sizes->setObjectName(QStringLiteral("Size"));
    auto *group = new QActionGroup(sizes);
    const int chosen = remembered();
    for (const int p : Choices) {
        QAction *a = sizes->addAction(percentText(p));
        a->setObjectName(QStringLiteral("Size%1").arg(p));
        a->setCheckable(true);
        a->setChecked(p == chosen);
        // Shown but not offered where the windows would not fit the screen.
        a->setEnabled(fits(p, window->screen()));
        group->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, p, window = QPointer<QWidget>(window)] { choose(p, window); });
    }
}

void Switch::choose(int percent, QWidget *window)
{
    QWidget *where = window ? window : menu_.data();
    const auto tell = [&](const QString &words) {
        if (where) tell_(where, words);
    };
    if (!fits(percent, where ? where->screen() : nullptr)) {
        tell(tr("サイズ %1 % はこの画面に入りません").arg(percent));
        return;
    }
    remember(percent);
    pending_ = percent != inUse;
    if (!pending_) {
        tell(tr("サイズ %1 %").arg(percent));
        return;
    }
    if (menu_ && menu_->isVisible()) {
        restart_(); // the new start says its size
    } else {
        tell(tr("サイズ %1 %（メニューに戻ったとき）").arg(percent));
    }
}

void Switch::tellStart()
{
    const int from = qEnvironmentVariableIntValue(Refused);
    const bool changed = qEnvironmentVariableIsSet(Changed);
    qunsetenv(Refused);
    qunsetenv(Changed);
    if (!menu_) return;
    if (changed) tell_(menu_, tr("サイズ %1 %").arg(inUse));
    if (from <= 0) return;
    const QString words =
        tr("サイズ %1 % はこの画面に入らないため、%2 % にしました。").arg(from).arg(inUse);
    auto *box = new QMessageBox(QMessageBox::Information, menu_->windowTitle(), words,
                                QMessageBox::Ok, menu_);
    box->setObjectName(QStringLiteral("SizeFallBack"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool Switch::eventFilter(QObject *o, QEvent *e)
{
    if (o == menu_ && e->type() == QEvent::Show && pending_) {
        pending_ = false;
        restart_();
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || qobject_cast<QMenu *>(w->window())) return false;
    auto *key = static_cast<QKeyEvent *>(e);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::ControlModifier) return false;
    const int chosen = pending_ ? remembered() : inUse;
    const auto at = std::find(Choices.begin(), Choices.end(), chosen);
    int percent;
    switch (key->key()) {
    case keymap::Larger:
    case Qt::Key_Equal: // Ctrl+= where "+" needs Shift
        percent = at + 1 < Choices.end() ? *(at + 1) : chosen;
        break;
    case keymap::Smaller:
        percent = at > Choices.begin() ? *(at - 1) : chosen;
        break;
    case keymap::Designed:
        percent = 100;
        break;
    default:
        return false;
    }
    if (!key->isAutoRepeat()) choose(percent, w->window());
    return true;
}

} // namespace ui::size
