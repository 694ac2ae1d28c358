// SPDX-License-Identifier: GPL-3.0-or-later
// Text fitting: a text is drawn whole in its box, at its own font where it fits, else narrower
// before smaller, and smaller than legible only where nothing else fits.
#include "testing.h"

#include "ui/form.h"
#include "ui/textfit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QtMath>

class TextFit : public QObject
{
    Q_OBJECT
private slots:
    void fitsWholeInItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width"); // of the room, times the text's own width
        QTest::addColumn<int>("height");   // of the room, pixels
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expect"); // as given, narrower, smaller, smallest
        const int left = Qt::AlignLeft | Qt::AlignTop, right = Qt::AlignRight | Qt::AlignTop,
                  centre = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("fits: as given") << "1234" << 1.5 << 30 << left << "as given";
        QTest::newRow("fits right-aligned: as given") << "1234" << 1.5 << 30 << right << "as given";
        QTest::newRow("a little wide: narrower")
            << "1234567890" << 0.85 << 30 << left << "narrower";
        QTest::newRow("a little wide, centred: narrower")
            << "ビンゴ" << 0.85 << 30 << centre << "narrower";
        QTest::newRow("far too wide: smaller") << "1234567890" << 0.45 << 30 << right << "smaller";
        QTest::newRow("too low: smaller") << "12" << 2.0 << 10 << left << "smaller";
        QTest::newRow("nothing fits: smallest") << "1234567890" << 0.05 << 30 << left << "smallest";
    }
    void fitsWholeInItsBox()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(int, height);
        QFETCH(int, flags);
        QFETCH(QString, expect);
        const QFont given = ui::font(12);
        const int own = QFontInfo(given).pixelSize();
        const QRect room(10, 10, qCeil(QFontMetricsF(given).horizontalAdvance(text) * width),
                         height);
        const ui::TextFit fit = ui::fitText(given, text, room, flags);
        const int pixels = fit.font.pixelSize(), stretch = fit.font.stretch();
        if (expect == "as given") {
            QCOMPARE(fit.font, given);
        } else if (expect == "narrower") {
            QCOMPARE(pixels, own);
            QVERIFY2(stretch >= 70 && stretch < 100, qPrintable(QString::number(stretch)));
        } else if (expect == "smaller") {
            QVERIFY2(pixels < own, qPrintable(QString::number(pixels)));
        } else {
            QCOMPARE(pixels, 6);
            QCOMPARE(stretch, 60);
            return; // drawn as small as it goes, whole or not
        }
        // Whatever the font, the ink as drawn lies inside the room.
        QWidget canvas;
        canvas.resize(room.right() + 20, room.bottom() + 20);
        const QRectF ink =
            ui::drawnInk(&canvas, fit.font, QRectF(room).translated(fit.shift), flags, text);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(QRectF(room).contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(room.x())
                                .arg(room.y())
                                .arg(room.width())
                                .arg(room.height())));
    }

    // A text too wide for its box is drawn narrower, down to 70 % of its face's width, and only
    // past that smaller: in a box of any width, a text drawn smaller would not fit one pixel
    // larger at 70 %.
    void narrowerBeforeSmaller()
    {
        const QFont given = ui::font(12);
        const QString text = "1234567890";
        const int flags = Qt::AlignLeft | Qt::AlignTop;
        const int own = QFontInfo(given).pixelSize();
        const int natural = qCeil(QFontMetricsF(given).horizontalAdvance(text));
        int smaller = 0;
        for (int width = natural + 2; width > natural / 2; --width) {
            const QRect room(0, 0, width, 40);
            const QFont drawn = ui::fitText(given, text, room, flags).font;
            if (drawn.pixelSize() <= 0 || drawn.pixelSize() >= own) continue;
            ++smaller;
            QFont larger = drawn;
            larger.setPixelSize(drawn.pixelSize() + 1);
            larger.setStretch(70);
            QVERIFY2(
                ui::fitText(larger, text, room, flags).font != larger,
                qPrintable(QStringLiteral("%1 px in a box %2 px wide, where %3 px at 70 % fits")
                               .arg(drawn.pixelSize())
                               .arg(width)
                               .arg(larger.pixelSize())));
        }
        QVERIFY(smaller > 0);
    }

    // Digits drawn at the least legible size of a face are at least LeastDigitPixels tall.
    void leastLegibleDigitsAreTallEnough()
    {
        for (const QFont &f : {ui::font(9), ui::font(12, ui::Bold)}) {
            QFont least = f;
            least.setPixelSize(ui::leastLegiblePixels(f));
            QWidget canvas;
            canvas.resize(200, 60);
            const QRectF ink = ui::drawnInk(&canvas, least, QRectF(10, 10, 180, 40),
                                            Qt::AlignLeft | Qt::AlignTop, "0123456789");
            QVERIFY2(ink.height() >= ui::LeastDigitPixels,
                     qPrintable(QString::number(ink.height())));
        }
    }
};

ARCADE_TEST_MAIN(TextFit)
#include "tst_textfit.moc"
