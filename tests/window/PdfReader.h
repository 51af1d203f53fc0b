// Reads printed PDF files back with poppler's command-line tools: page count, title, text, word
// boxes, fonts.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

struct PdfWord {
    QString text;
    QRectF box;  // points, from the top left corner of the sheet
};

// The number of pages, or -1 when the file is no PDF.
int PdfPageCount(const QString& file);
// The document's title as its information dictionary gives it.
QString PdfTitle(const QString& file);
// The size of the first page's sheet, in points.
QSizeF PdfPageSize(const QString& file);
// The text lines of one page (counted from 1), top to bottom, words joined by one blank;
// blank lines left out.
QStringList PdfPageLines(const QString& file, int page);
// The words of one page with their boxes.
QList<PdfWord> PdfPageWords(const QString& file, int page);
// The font family of the first run of text on one page that begins with text; empty when no
// run does.
QString PdfFontOf(const QString& file, int page, const QString& text);
