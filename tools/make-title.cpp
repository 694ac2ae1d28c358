// SPDX-License-Identifier: GPL-3.0-or-later
// Writes About's title picture for a language that has none drawn by hand: the red "Zelk" of the
// English picture, and the words of the arcade's title in that language around it, as outlines of
// the language's font (blue over a white shadow, as the English words), so that the picture needs
// no font where it is shown:
//   make-title <code> [assets folder]   (writes <assets>/about/title_<code>.svg)
#include "desktop/language.h"
#include "ui/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr double Width = 118, Height = 30; // the picture's size, as the English one
constexpr double LogoWidth = 42;           // "Zelk" in the English picture, shadow included
constexpr double WordsPixels = 10, Baseline = 21;

// An outline as SVG path data.
QString pathData(const QPainterPath &path)
{
    QString d;
    QTextStream out(&d);
    out.setRealNumberPrecision(4);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out << 'M' << e.x << ' ' << e.y;
        } else if (e.isLineTo()) {
            out << 'L' << e.x << ' ' << e.y;
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            out << 'C' << e.x << ' ' << e.y << ' ' << c2.x << ' ' << c2.y << ' ' << end.x << ' '
                << end.y;
            i += 2;
        }
    }
    return d;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: make-title <language code> [assets folder]\n", stderr);
        return 2;
    }
    ui::installFonts();
    const QString code = QString::fromLocal8Bit(argv[1]);
    const ui::Language language = ui::languageOfCode(code);
    if (language == ui::Language::Original || !ui::installTranslation(language)) return 1;
    const QString assets = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("assets");

    // The logo: the red paths of the English picture.
    QFile english(assets + QStringLiteral("/about/title_en.svg"));
    if (!english.open(QIODevice::ReadOnly)) return 1;
    const QString source = QString::fromUtf8(english.readAll());
    QString logo;
    static const QRegularExpression red(
        QStringLiteral(R"re(<path fill="#(5a0000|e00000)"[^>]*/>)re"));
    for (auto m = red.globalMatch(source); m.hasNext();)
        logo += QStringLiteral("    ") + m.next().captured(0) + u'\n';

    // The title around "Zelk", in the font the language's windows use.
    const QString title = QCoreApplication::translate("about", "Zelkのゲーム屋さん");
    const qsizetype at = title.indexOf(QLatin1String("Zelk"));
    const QString before = at < 0 ? QString() : title.left(at);
    const QString after = at < 0 ? title : title.mid(at + 4);
    QFont font = ui::font(9);
    font.setPixelSize(int(WordsPixels));
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath words;
    const QFontMetricsF metrics(font);
    const double beforeWidth = metrics.horizontalAdvance(before);
    words.addText(0, Baseline, font, before);
    words.addText(beforeWidth + LogoWidth, Baseline, font, after);
    const double width = beforeWidth + LogoWidth + metrics.horizontalAdvance(after);
    // Narrowed, never widened, to the picture's width; left-aligned as the English one.
    const double scale = std::min(1.0, (Width - 2) / width);
    const double top = (Height - Height * scale) / 2;

    QFile out(assets + QStringLiteral("/about/title_%1.svg").arg(code));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream svg(&out);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
           "width=\"118\" height=\"30\" viewBox=\"0 0 118 30\">\n"
        << "  <g transform=\"translate(0 " << top << ") scale(" << scale << ")\">\n"
        << "    <g transform=\"translate(" << beforeWidth << " 0)\">\n"
        << logo << "    </g>\n"
        << "    <path fill=\"#ffffff\" transform=\"translate(1 1)\" d=\"" << pathData(words)
        << "\"/>\n"
        << "    <path fill=\"#0028e8\" d=\"" << pathData(words) << "\"/>\n"
        << "  </g>\n</svg>\n";
    return 0;
}
