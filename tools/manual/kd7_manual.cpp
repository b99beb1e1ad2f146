// kd7_manual: the user manual as a PDF, from its Markdown chapters.
//
//   kd7_manual OUT.pdf TITLE CONTENTS CHAPTER.md...
//
// The chapters are read in the order given, one after the other, each on a
// page of its own; the first is followed by the list of the others with
// their pages, under the heading CONTENTS. A picture is named relative to
// its chapter's folder. Pages are numbered at their foot. The text is set in the
// program's own font, which the PDF embeds, so the manual reads the same on
// every machine. A missing or unreadable chapter or picture fails the build
// rather than giving a manual with holes.
#include "platform/gui/ProgramFont.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QAbstractTextDocumentLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
#include <QTextTable>
#include <QTextFrame>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kBodyPoints = 10;
constexpr double kMarginMm = 20;

bool Fail(const QString& why) {
    std::fprintf(stderr, "kd7_manual: %s\n", qPrintable(why));
    return false;
}

// Pictures are named relative to their chapter; the document reads them from
// absolute paths so that chapters of several folders can share one document.
bool AbsolutePictures(QString& text, const QString& folder) {
    static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]*)\]\(([^)\s]+)\))"));
    QString out;
    qsizetype from = 0;
    for (auto it = picture.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString file = QFileInfo(folder + '/' + m.captured(2)).absoluteFilePath();
        if (!QFileInfo(file).isFile()) return Fail(QStringLiteral("picture %1 is missing").arg(file));
        out += text.mid(from, m.capturedStart() - from);
        out += QStringLiteral("![%1](%2)").arg(m.captured(1), QUrl::fromLocalFile(file).toString());
        from = m.capturedEnd();
    }
    out += text.mid(from);
    text = out;
    return true;
}

// Every fragment in the program's faces (fixed pitch for code), every
// picture no wider than the text, every chapter on a new page.
void Typeset(QTextDocument& doc, double textWidth) {
    // Tables across the text with one thin rule between cells; a header
    // row without text (the contents') goes.
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat tf = table->format();
            tf.setBorderCollapse(true);
            tf.setBorder(0.5);
            tf.setCellPadding(3);
            tf.setCellSpacing(0);
            tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(tf);
            bool emptyHeader = table->rows() > 1;
            for (int c = 0; c < table->columns() && emptyHeader; ++c) {
                const QTextTableCell cell = table->cellAt(0, c);
                QTextCursor first = cell.firstCursorPosition();
                first.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                emptyHeader = first.selectedText().trimmed().isEmpty();
            }
            if (emptyHeader) table->removeRows(0, 1);
        }
    const QString sans = kd7::PageFontFamily("");
    const QString mono = kd7::PageFontFamily("Courier New");
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Each chapter starts on a page of its own.
        if (b.blockFormat().headingLevel() == 1 && b != doc.begin()) {
            QTextBlockFormat chapter;
            chapter.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).mergeBlockFormat(chapter);
        }
        const bool codeBlock = b.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
                               b.blockFormat().nonBreakableLines();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            QTextCharFormat cf = f.charFormat();
            if (cf.isImageFormat()) {
                QTextImageFormat img = cf.toImageFormat();
                const QImage picture(QUrl(img.name()).toLocalFile());
                if (!picture.isNull()) {
                    const double w = std::min<double>(textWidth, picture.width());
                    img.setWidth(w);
                    img.setHeight(w * picture.height() / picture.width());
                    c.setCharFormat(img);
                }
                continue;
            }
            QTextCharFormat face;
            face.setFontFamilies({codeBlock || cf.fontFixedPitch() ? mono : sans});
            c.mergeCharFormat(face);
        }
    }
}

// The pages of a chapter heading (level 1) of a laid-out document, after the first.
std::vector<int> ChapterPages(QTextDocument& doc) {
    std::vector<int> pages;
    const double height = doc.pageSize().height();
    for (QTextBlock b = doc.begin().next(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1)
            pages.push_back(static_cast<int>(doc.documentLayout()->blockBoundingRect(b).top() / height) + 1);
    return pages;
}

// The list of chapters with their pages, placed after the first chapter.
QString Contents(const QString& heading, const QStringList& titles, const std::vector<int>& pages) {
    QString md = QStringLiteral("\n\n## %1\n\n| | |\n|---|--:|\n").arg(heading);
    for (int i = 0; i < titles.size(); ++i)
        md += QStringLiteral("| %1 | %2 |\n")
                  .arg(titles[i], i < static_cast<int>(pages.size()) ? QString::number(pages[i]) : QStringLiteral("00"));
    return md + QStringLiteral("\n\n");
}

bool Build(const QString& out, const QString& title, const QString& contents, const QStringList& chapters) {
    QStringList texts, titles;
    for (const QString& name : chapters) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read %1").arg(name));
        QString chapter = QString::fromUtf8(f.readAll());
        if (!AbsolutePictures(chapter, QFileInfo(name).absolutePath())) return false;
        static const QRegularExpression heading(QStringLiteral("^# (.+)$"), QRegularExpression::MultilineOption);
        if (!texts.isEmpty())
            if (const auto m = heading.match(chapter); m.hasMatch()) titles << m.captured(1).trimmed();
        texts << chapter;
    }

    // Laid out on A4 in pixels of the screen's logical resolution (the
    // pictures' unit), and scaled to the writer's resolution when painted.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double mm = dpi / 25.4;
    QTextDocument doc;
    auto lay = [&](const std::vector<int>& pages) {
        doc.setDefaultFont(kd7::PageFont("", kBodyPoints));
        doc.setMarkdown(texts.value(0) + Contents(contents, titles, pages) + texts.mid(1).join(QStringLiteral("\n\n")),
                        QTextDocument::MarkdownDialectGitHub);
        // Typeset in one edit, before the page size asks for a layout: each
        // change to a laid-out document would lay it out again.
        QTextCursor all(&doc);
        all.beginEditBlock();
        Typeset(doc, (210.0 - 2 * kMarginMm) * mm);
        all.endEditBlock();
        doc.setDocumentMargin(kMarginMm * mm);
        doc.setPageSize(QSizeF(210 * mm, 297 * mm));
        return ChapterPages(doc);
    };
    // The contents take the same lines with the pages in them, so the second
    // layout pages as the first.
    lay(lay({}));

    // Written beside the target and renamed: an interrupted build leaves no
    // half manual for the program to open.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("cannot write %1").arg(out));
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("KD7"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter(&pdf);
        if (!painter.isActive()) return Fail(QStringLiteral("cannot write %1").arg(out));
        painter.scale(pdf.logicalDpiX() / dpi, pdf.logicalDpiY() / dpi);
        const QSizeF page = doc.pageSize();
        // In the layout's pixels: the painter scales them as it does the text.
        QFont numberFont = kd7::PageFont("", kBodyPoints - 1);
        numberFont.setPixelSize(qRound((kBodyPoints - 1) / 72.0 * dpi));
        for (int i = 0; i < doc.pageCount(); ++i) {
            if (i > 0) pdf.newPage();
            painter.save();
            const QRectF view(0, i * page.height(), page.width(), page.height());
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            doc.documentLayout()->draw(&painter, context);
            painter.restore();
            painter.setFont(numberFont);
            painter.drawText(QRectF(0, page.height() - kMarginMm * mm, page.width() - kMarginMm * mm, kMarginMm * mm / 2),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        }
        painter.end();
    }
    if (!file.commit()) return Fail(QStringLiteral("cannot write %1").arg(out));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: kd7_manual OUT.pdf TITLE CONTENTS CHAPTER.md...\n");
        return 2;
    }
    if (!kd7::ProgramFontLoaded()) {
        Fail(QStringLiteral("the program's font was not found"));
        return 1;
    }
    return Build(args[1], args[2], args[3], args.mid(4)) ? 0 : 1;
}
