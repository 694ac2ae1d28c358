// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

#include "desktop/placement.h"
#include "shell/gametable.h"
#include "ui/form.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// The columns of the table, in twips from the panel's left edge, in this order.
enum ColumnIndex {
    GameColumn,
    PlaysColumn,
    StakedColumn,
    PaidColumn,
    NetColumn,
    ReturnColumn,
    OddsColumn,
    BestColumn
};
struct Column
{
    int left, width;
};
constexpr Column Columns[] = {
    {90, 1380},   {1470, 780}, {2310, 1020}, {3390, 1020},
    {4470, 1020}, {5550, 840}, {6450, 1140}, {7650, 1020},
};
constexpr int RowTop = 420, RowHeight = 300, HeaderTop = 90, LineTop = RowTop - 60;
// The window, no wider than fits a screen 1280 pixels wide at twice the density, frame included;
// the panel of the table in it, with 120 twips to spare all round. It is as tall as the table's
// rows need, the buttons 165 twips above its bottom edge.
constexpr int WindowWidth = 9000, PanelWidth = WindowWidth - 240, BottomMargin = 165;

QString signedNumber(std::int64_t n)
{
    return n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n);
}

QString ratio(const Records::Game &g)
{
    if (g.staked <= 0) return QStringLiteral("–");
    return QString::number(double(g.paid) / double(g.staked), 'f', 2);
}

// Where a figure stands on the panel, in twips: row r of rows (the last one the total, set off
// below the games), column c.
ui::Rect cellRect(int r, int c, int rows)
{
    const bool total = r == rows - 1;
    return {Columns[c].left, RowTop + r * RowHeight + (total ? 90 : 0), Columns[c].width, 255};
}
ui::Rect headingRect(int c)
{
    return {Columns[c].left, HeaderTop, Columns[c].width, 255};
}

// Draws a text in its box as the window's labels draw theirs: whole, narrower where it must be.
void drawInBox(QPainter &p, const QRect &box, const QString &text, const QFont &font, int flags,
               const QColor &colour)
{
    const ui::TextFit fit = ui::fitText(font, text, box, flags, box);
    p.save();
    p.setClipRect(box);
    p.setFont(fit.font);
    p.setPen(QPen(colour, 1));
    ui::drawText(p, QRectF(box).translated(fit.shift), flags | Qt::TextDontClip, text);
    p.restore();
}

// The records as a table: a screen reader reads each figure with its game (the row's heading)
// and its column's heading, and the arrow keys move from figure to figure. It is drawn as the
// window draws labels, each text in its own box on the panel, in twips like the rest of the
// window; the figure that has the focus is framed.
class RecordsTable : public QTableWidget
{
public:
    RecordsTable(QWidget *panel, const QStringList &games, const QStringList &headings)
        : QTableWidget(int(games.size()), int(headings.size()), panel)
    {
        setObjectName(QStringLiteral("Table"));
        setGeometry(static_cast<QFrame *>(panel)->contentsRect());
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setShowGrid(false);
        setEditTriggers(NoEditTriggers);
        setSelectionMode(NoSelection);
        setTabKeyNavigation(false); // Tab goes on to the buttons
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        setItemDelegate(new Cells(this));
        setHorizontalHeader(new Headings(this));
        setHorizontalHeaderLabels(headings);
        setVerticalHeaderLabels(games); // the rows' headings, the games' names, are read only
        verticalHeader()->hide();
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) {
                auto *item = new QTableWidgetItem;
                item->setFont(ui::font(9, r == rowCount() - 1 ? ui::Bold : ui::Regular));
                item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
                setItem(r, c, item);
            }
        // Sections from each column's and row's box to the next, the last ones to the table's
        // edge: they only take the clicks.
        const QPoint at = viewport()->mapTo(panel, QPoint(0, 0));
        for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
            h->setMinimumSectionSize(1);
            h->setStretchLastSection(true);
        }
        for (int c = 0; c + 1 < columnCount(); ++c)
            horizontalHeader()->resizeSection(c, ui::px(Columns[c + 1].left) -
                                                     (c == 0 ? at.x() : ui::px(Columns[c].left)));
        for (int r = 0; r + 1 < rowCount(); ++r) {
            const auto top = [&](int row) { return ui::px(cellRect(row, 0, rowCount()).top); };
            verticalHeader()->resizeSection(r, top(r + 1) - (r == 0 ? ui::px(LineTop) : top(r)));
        }
    }

    // A box on the panel, given in twips, in w's pixels.
    QRect box(const ui::Rect &r, const QWidget *w) const
    {
        return ui::px(r).translated(-w->mapTo(parentWidget(), QPoint(0, 0)));
    }

protected:
    // The frame of the focused figure may reach past its row and column.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QTableWidget::currentChanged(current, previous);
        viewport()->update();
    }
    void focusInEvent(QFocusEvent *e) override
    {
        QTableWidget::focusInEvent(e);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        QTableWidget::focusOutEvent(e);
        viewport()->update();
    }

private:
    class Cells : public QStyledItemDelegate
    {
    public:
        explicit Cells(RecordsTable *table) : QStyledItemDelegate(table), table_(table) {}
        void paint(QPainter *p, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const override
        {
            const QRect box = table_->box(cellRect(index.row(), index.column(), table_->rowCount()),
                                          table_->viewport());
            drawInBox(*p, box, index.data().toString(), index.data(Qt::FontRole).value<QFont>(),
                      index.data(Qt::TextAlignmentRole).toInt(),
                      table_->palette().color(QPalette::WindowText));
            if (option.state & QStyle::State_HasFocus)
                ui::paintFocusRing(*p, box.adjusted(-3, -3, 3, 3)); // round the box
        }

    private:
        RecordsTable *table_;
    };

    class Headings : public QHeaderView
    {
    public:
        explicit Headings(RecordsTable *table) : QHeaderView(Qt::Horizontal, table), table_(table)
        {
            setSectionResizeMode(Fixed);
            setSectionsClickable(false);
            setHighlightSections(false);
            setAutoFillBackground(false);
            viewport()->setAutoFillBackground(false);
        }
        // Down to the line under the headings: the first row's focus frame has room above it.
        QSize sizeHint() const override
        {
            return {QHeaderView::sizeHint().width(),
                    ui::px(LineTop) - table_->mapTo(table_->parentWidget(), QPoint(0, 0)).y()};
        }

    protected:
        void paintSection(QPainter *p, const QRect &, int c) const override
        {
            drawInBox(*p, table_->box(headingRect(c), viewport()),
                      model()->headerData(c, Qt::Horizontal).toString(), ui::font(9, ui::Bold),
                      (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop,
                      table_->palette().color(QPalette::WindowText));
        }

    private:
        RecordsTable *table_;
    };
};

} // namespace

RecordsWindow::RecordsWindow(Context &context, QWidget *menu, std::function<bool()> idle)
    : QWidget(menu, Qt::Window), context_(context), idle_(std::move(idle))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Records");
    setWindowTitle(tr("成績"));
    setWindowIcon(ui::icon("icons/GameMain"));
    setWindowModality(Qt::ApplicationModal);
    // A fixed window: a title bar with its menu and close button, neither minimise nor maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui::setBackground(this, ui::rgb(192, 192, 192));
    ui::Builder form(this);

    const auto &games = gameTable();
    const int rows = int(games.size()) + 1; // the games and the total
    auto panel =
        form.pictureBox("Picture1", {120, 120, PanelWidth, RowTop + rows * RowHeight + 150})
            .back(Qt::white)
            .border();
    ui::Builder in = form.in(panel);

    const QStringList headings = {tr("ゲーム"), tr("回数"),   tr("賭け"),   tr("払い戻し"),
                                  tr("損益"),   tr("還元率"), tr("公表値"), tr("最高配当")};
    in.line("Line1", 60, LineTop, PanelWidth - 60, LineTop, ui::rgb(128, 128, 128));
    // The game's name as the menu shows it; the published return beside the player's own.
    QStringList names;
    for (const GameEntry &g : games)
        names << QCoreApplication::translate("GameMain", g.menu.text);
    names << tr("合計");
    table_ = new RecordsTable(panel, names, headings);
    table_->setAccessibleName(tr("records"));
    for (int r = 0; r < rows; ++r) {
        table_->item(r, GameColumn)->setText(names[r]);
        if (r < int(games.size()))
            table_->item(r, OddsColumn)->setText(QString::fromUtf8(games[r].publishedOdds));
    }
    const int totalTop = RowTop + (rows - 1) * RowHeight;
    in.line("Line2", 60, totalTop + 30, PanelWidth - 60, totalTop + 30, ui::rgb(128, 128, 128));

    const int below = 120 + RowTop + rows * RowHeight + 150 + 150;
    since_ = form.label("Since", {240, below, 2760, 255}).font(9);
    restarts_ = form.label("Restarts", {3120, below, 2880, 255}).font(9);
    unrecorded_ = form.label("Unrecorded", {6120, below, 2760, 255}).font(9);
    const int buttons = below + 420;
    QPushButton *reset =
        form.button("Reset", {120, buttons, 2160, 495}, tr("成績をリセット")).font(9);
    freshStart_ = form.button("FreshStart", {3300, buttons, 3240, 495}, tr("100クレジットで再開"))
                      .font(9, ui::Bold);
    QPushButton *close =
        form.button("Close", {WindowWidth - 1560, buttons, 1440, 495}, tr("閉じる")).font(9);
    setFixedSize(ui::pxSize(WindowWidth, buttons + 495 + BottomMargin));
    ui::onClick(reset, [this] { askReset(); });
    ui::onClick(freshStart_, [this] { freshStart(); });
    ui::onClick(close, [this] { this->close(); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    refresh();
    // It opens on the figures, with the first one's focus frame.
    table_->setCurrentCell(0, GameColumn);
    table_->setFocus();
    ui::centreWithFrame(this);
}

bool RecordsWindow::freshStartOffered() const
{
    return context_.game.Credit <= 0 && (!idle_ || idle_());
}

void RecordsWindow::refresh()
{
    const Records &records = context_.game.Record;
    const auto &games = gameTable();
    const auto show = [this](int r, const Records::Game &g) {
        const QString figures[] = {QString::number(g.plays),
                                   QString::number(g.staked),
                                   QString::number(g.paid),
                                   signedNumber(g.net()),
                                   ratio(g),
                                   QString::number(g.best)};
        const int columns[] = {PlaysColumn, StakedColumn, PaidColumn,
                               NetColumn,   ReturnColumn, BestColumn};
        for (int i = 0; i < int(std::size(columns)); ++i)
            table_->item(r, columns[i])->setText(figures[i]);
    };
    for (int r = 0; r < int(games.size()); ++r) {
        const Records::Game *g = records.game(games[r].form);
        show(r, g ? *g : Records::Game{games[r].form});
    }
    show(int(games.size()), records.total());
    since_->setText(tr("記録の開始日: %1").arg(records.since().toString(Qt::ISODate)));
    restarts_->setText(tr("100クレジットで再開した回数: %1").arg(records.restarts()));
    // Shown only when there is one: a change of the balance that no game made.
    unrecorded_->setText(tr("記録外の増減: %1").arg(signedNumber(records.unrecorded())));
    unrecorded_->setVisible(records.unrecorded() != 0);
    freshStart_->setVisible(freshStartOffered());
}

void RecordsWindow::askReset()
{
    if (confirm_) return;
    confirm_ = new QMessageBox(QMessageBox::Question, tr("成績"),
                               tr("成績をすべて消して、今日から記録し直しますか？\n"
                                  "クレジットはそのままです。"),
                               QMessageBox::NoButton, this);
    confirm_->setObjectName("ResetConfirm");
    confirm_->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = confirm_->addButton(tr("リセット"), QMessageBox::AcceptRole);
    yes->setObjectName("ResetYes");
    QPushButton *no = confirm_->addButton(tr("やめる"), QMessageBox::RejectRole);
    no->setObjectName("ResetNo");
    confirm_->setDefaultButton(no);
    connect(confirm_, &QMessageBox::finished, this, [this, yes] {
        const bool accepted = confirm_ && confirm_->clickedButton() == yes;
        confirm_ = nullptr;
        if (accepted) resetConfirmed();
    });
    confirm_->open();
}

void RecordsWindow::resetConfirmed()
{
    context_.game.Record.reset(QDate::currentDate());
    context_.game.SaveCredit(); // the records are saved with the balance they account for
    refresh();
}

void RecordsWindow::freshStart()
{
    if (!freshStartOffered() || !context_.game.freshStart()) return;
    refresh();
    emit balanceChanged();
}

void RecordsWindow::showEvent(QShowEvent *e)
{
    refresh();
    QWidget::showEvent(e);
}
