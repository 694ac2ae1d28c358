// SPDX-License-Identifier: GPL-3.0-or-later
// The returns the records window publishes against the games' own rules: every game that can be
// measured, played from one fixed seed as the odds bench plays it, returns per credit what its
// published figure says, and its measurement agrees with the exact value where one is known.
#include "core/odds.h"
#include "core/random.h"
#include "shell/gametable.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Plays per game: enough for a standard error of a few hundredths on the widest bet.
constexpr long Plays = 40000;
constexpr std::uint64_t Seed = 20240601;

// How far a measurement may lie from a figure: four standard errors, and the figure's rounding.
double tolerance(const odds::Row &r)
{
    return 4 * r.measured.error() + 0.006;
}

// The returns a published figure names: "1.19" one, "0.53–2.88" the lowest and the highest.
std::pair<double, double> published(const char *figure)
{
    const QStringList parts = QString::fromUtf8(figure).split(QChar(u'–'));
    return {parts.first().toDouble(), parts.last().toDouble()};
}

} // namespace

class Odds : public QObject
{
    Q_OBJECT

private slots:
    void measuredAsPublished_data()
    {
        QTest::addColumn<QString>("form");
        for (const odds::Game *g : odds::games())
            QTest::newRow(g->form) << QString(g->form);
    }
    void measuredAsPublished()
    {
        QFETCH(QString, form);
        const odds::Game &measured =
            **std::find_if(odds::games().begin(), odds::games().end(),
                           [&](const odds::Game *g) { return g->form == form; });
        const GameEntry *game = findGame(form);
        QVERIFY2(game, "a measurement of a game that is not in the table");
        core::SeededRandom random(Seed);
        std::vector<odds::Row> rows;
        measured.measure(rows, random, Plays);
        QVERIFY(!rows.empty());

        // Each bet within reach of its exact return ("0.8571", "12/14 = 0.8571").
        static const QRegularExpression decimal(QStringLiteral("\\d+\\.\\d+"));
        for (const odds::Row &r : rows) {
            const QRegularExpressionMatch exact = decimal.match(QString::fromStdString(r.exact));
            if (!exact.hasMatch()) continue;
            QVERIFY2(std::abs(r.measured.mean() - exact.captured().toDouble()) <= tolerance(r),
                     qPrintable(QStringLiteral("%1: measured %2, exact %3")
                                    .arg(QString::fromStdString(r.bet))
                                    .arg(r.measured.mean())
                                    .arg(exact.captured())));
        }

        // The published figure spans the bets: its lowest and highest returns are the lowest
        // and the highest measured.
        const auto [low, high] = published(game->publishedOdds);
        const auto byMean = [](const odds::Row &a, const odds::Row &b) {
            return a.measured.mean() < b.measured.mean();
        };
        const odds::Row &lowest = *std::min_element(rows.begin(), rows.end(), byMean);
        const odds::Row &highest = *std::max_element(rows.begin(), rows.end(), byMean);
        const auto report = [&](const odds::Row &r, double figure) {
            return qPrintable(QStringLiteral("published %1, %2 returns %3 ± %4")
                                  .arg(figure)
                                  .arg(QString::fromStdString(r.bet))
                                  .arg(r.measured.mean())
                                  .arg(r.measured.error()));
        };
        QVERIFY2(std::abs(lowest.measured.mean() - low) <= tolerance(lowest), report(lowest, low));
        QVERIFY2(std::abs(highest.measured.mean() - high) <= tolerance(highest),
                 report(highest, high));
    }
};

QTEST_GUILESS_MAIN(Odds)
#include "tst_odds.moc"
