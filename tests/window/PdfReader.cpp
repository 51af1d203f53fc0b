// Runs pdfinfo, pdftotext and pdftohtml on a printed file and parses what they write.
#include "PdfReader.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace {

// Gives the tool's standard output, or an empty string when the tool doesn't start, runs longer
// than 60 seconds or exits with a code other than 0. Callers get no separate error: each parses
// the empty text into its own "nothing found" result.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Info(const QString& file, const QString& key) {
    // The key goes into the pattern unescaped, so it must hold no regex metacharacters. The
    // multiline option lets ^ match at each line of the output, not just at its start.
    const QRegularExpression line("^" + key + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return line.match(Run("pdfinfo", {file})).captured(1).trimmed();
}

}  // namespace

int PdfPageCount(const QString& file) {
    bool ok = false;
    // Without a "Pages" line the captured text is empty, toInt clears ok and the result is -1.
    const int pages = Info(file, "Pages").toInt(&ok);
    return ok ? pages : -1;
}

QString PdfTitle(const QString& file) {
    return Info(file, "Title");
}

QSizeF PdfPageSize(const QString& file) {
    // Picks the two numbers out of a value such as "595.28 x 841.89 pts (A4)", giving 595.28 by
    // 841.89; what follows "pts" is ignored. Without a match the result is an invalid QSizeF.
    const QRegularExpression size("([0-9.]+) x ([0-9.]+) pts");
    const auto match = size.match(Info(file, "Page size"));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

QStringList PdfPageLines(const QString& file, int page) {
    // Words on one baseline make a line; pdftotext's own reading order joins lines that only
    // stand close.
    QList<PdfWord> words = PdfPageWords(file, page);
    // Bottom edges up to 0.5 points apart count as one baseline, and the left edge then decides: a
    // word at bottom 100.4, left 20 comes before one at bottom 100.0, left 50.
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.box.bottom() < b.box.bottom() - 0.5 ||
               (std::abs(a.box.bottom() - b.box.bottom()) <= 0.5 && a.box.left() < b.box.left());
    });
    QStringList lines;
    double baseline = -1;
    for (const PdfWord& word : words) {
        // Compared with the line's first word, not the previous one: a line begun at 100.0 takes a
        // word at 100.4, but one at 100.6 starts a new line. The isEmpty test keeps lines.last()
        // from running on an empty list.
        if (lines.isEmpty() || std::abs(word.box.bottom() - baseline) > 0.5) {
            lines << word.text;
            baseline = word.box.bottom();
        } else {
            lines.last() += " " + word.text;
        }
    }
    return lines;
}

QList<PdfWord> PdfPageWords(const QString& file, int page) {
    // The same number for -f and -l limits the output to one page, and the final "-" sends it to
    // standard output, where Run reads it.
    QXmlStreamReader xml(Run("pdftotext", {"-bbox", "-f", QString::number(page), "-l",
                                           QString::number(page), file, "-"}));
    QList<PdfWord> words;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"word") {
            // Taken before readElementText, which moves the reader on to the closing tag, where
            // the attributes are gone.
            const auto attributes = xml.attributes();
            const QPointF topLeft(attributes.value("xMin").toDouble(),
                                  attributes.value("yMin").toDouble());
            const QPointF bottomRight(attributes.value("xMax").toDouble(),
                                      attributes.value("yMax").toDouble());
            words << PdfWord{xml.readElementText(), QRectF(topLeft, bottomRight)};
        }
    }
    return words;
}

QString PdfFontOf(const QString& file, int page, const QString& text) {
    const QString number = QString::number(page);
    QXmlStreamReader xml(
        Run("pdftohtml", {"-xml", "-stdout", "-i", "-f", number, "-l", number, file}));
    // Filled while reading and looked up at the first matching text, so a fontspec has to come
    // before the text that uses it.
    QHash<QString, QString> families;  // by font id
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attributes = xml.attributes();
        if (xml.name() == u"fontspec") {
            families.insert(attributes.value("id").toString(),
                            attributes.value("family").toString());
        } else if (xml.name() == u"text") {
            const QString font = attributes.value("font").toString();
            // A text element may hold child elements such as b or i; without IncludeChildElements,
            // the reader would raise an error at them.
            if (xml.readElementText(QXmlStreamReader::IncludeChildElements)
                    .trimmed()
                    .startsWith(text)) {
                return families.value(font);
            }
        }
    }
    return {};
}
