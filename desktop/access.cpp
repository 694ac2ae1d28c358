// SPDX-License-Identifier: GPL-3.0-or-later
#include "access.h"

#include "ui/widgets.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {

const char *const SecretWhileHidden = "secretWhileHidden";
const char *const QuietName = "quietName";

bool withheld(const QWidget *w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->property(SecretWhileHidden).toBool() && w->isHidden()) return true;
    return false;
}

class Accessible : public QAccessibleWidget
{
public:
    explicit Accessible(QWidget *w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override
    {
        if (isClickable(widget())) return QAccessible::Button;
        if (qobject_cast<const Label *>(widget()) || isWords(widget()))
            return QAccessible::StaticText;
        // Qt hands a client area on as a filler, which Orca neither names nor reads through.
        if (isPassThrough(widget())) return QAccessible::Client;
        // A picture box holding other widgets is a pane, one that holds only its picture a graphic.
        return widget()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                   ? QAccessible::Pane
                   : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isSelectable(widget())) {
            s.selectable = s.checkable = true;
            s.selected = s.checked = isSelected(widget());
        }
        // A decoration is not there for a reader.
        if (decoration()) s.invisible = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (withheld(widget())) return {};
        if (t == QAccessible::Name) {
            const QVariant quiet = widget()->property(QuietName);
            if (quiet.isValid()) return quiet.toString();
        }
        const auto *label = qobject_cast<const Label *>(widget());
        if (t != QAccessible::Name || !label || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        if (const QString stake = stakeRead(label, label->text()); !stake.isEmpty()) return stake;
        const QString caption = heading(label);
        return caption.isEmpty() ? label->text() : caption + QLatin1Char(' ') + label->text();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isClickable(widget()) && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && isClickable(widget()) && widget()->isEnabled())
            click(widget());
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && isClickable(widget())) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // Marked so, or a shape or line that no one named.
    bool decoration() const
    {
        const QWidget *w = widget();
        return isDecoration(w) ||
               ((qobject_cast<const Shape *>(w) || qobject_cast<const Line *>(w)) &&
                w->accessibleName().isEmpty());
    }
};

QAccessibleInterface *factory(const QString &className, QObject *o)
{
    if (!o || !o->isWidgetType()) return nullptr;
    // The status line through which a window speaks, and its notice (present/announce.h).
    if (className == QLatin1String("ui::StatusLine"))
        return new QAccessibleWidget(static_cast<QWidget *>(o), QAccessible::StatusBar);
    if (className == QLatin1String("ui::Notice"))
        return new QAccessibleWidget(static_cast<QWidget *>(o), QAccessible::Notification);
    // A group frame passed through (a table of bets) is read by its controls, not as a panel.
    if (className == QLatin1String("ui::Label") || className == QLatin1String("ui::Picture") ||
        className == QLatin1String("ui::Shape") || className == QLatin1String("ui::Line") ||
        (className == QLatin1String("ui::GroupFrame") && isPassThrough(o)))
        return new Accessible(static_cast<QWidget *>(o));
    return nullptr;
}

void tell(QAccessibleEvent *e);

// Hands an event on to the platform's bridge, which Qt calls only when no handler is installed.
void forward(QAccessibleEvent *e)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(tell);
}

// The control whose focus a screen reader was last told.
QPointer<QWidget> toldFocus;

// What a screen reader is told. The focus is told only where the player can act and where it
// stands:
// - While nothing can act, a window rests its focus on a box Tab does not reach (desktop/focus.h);
//   that move is not told. The reader stays on the control the player last used and says
//   nothing when the focus comes back to it after the play, so that a play is heard as what it
//   tells, not as the resting box's name and the control's name again before every settlement.
// - Where Qt hands the focus on from a control that can no longer act, the window may move it
//   again at once (a row of bets disabled one by one at START): it is told a turn of the event
//   loop later, if it is still there, after what the window tells at that moment.
void tell(QAccessibleEvent *e)
{
    if (e->type() == QAccessible::Focus && e->object() && e->object()->isWidgetType()) {
        auto *w = static_cast<QWidget *>(e->object());
        if (!(w->focusPolicy() & Qt::TabFocus)) return;
        const QWidget *last = toldFocus;
        if (last && last != w && last->window() == w->window() &&
            (!last->isEnabled() || !last->isVisible())) {
            QTimer::singleShot(0, w, [w] {
                if (!w->hasFocus()) return;
                toldFocus = w;
                QAccessibleEvent again(w, QAccessible::Focus);
                forward(&again);
            });
            return;
        }
        toldFocus = w;
    }
    forward(e);
}

} // namespace

void rename(QWidget *w, const QString &name)
{
    w->setProperty(QuietName, name);
    // A name of its own also keeps Qt from telling a change of a label's text as a new name.
    if (w->accessibleName().isEmpty()) w->setAccessibleName(name);
}

void secretWhileHidden(QWidget *w)
{
    w->setProperty(SecretWhileHidden, true);
}

void installAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
    QAccessible::installUpdateHandler(tell);
}

} // namespace ui
