// kd7_manual: the user manual as a PDF, from its Markdown chapters.
//
//   kd7_manual OUT.pdf TITLE CHAPTER.md...
//
// The chapters are read in the order given, one after the other; a
// picture is named relative to its chapter's folder. The text is set in the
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
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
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
// QTextDocument::print lays an unpaginated document out with margins of
// 2 cm inside the writer's page; the writer itself has none.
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

bool Build(const QString& out, const QString& title, const QStringList& chapters) {
    QString text;
    for (const QString& name : chapters) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read %1").arg(name));
        QString chapter = QString::fromUtf8(f.readAll());
        if (!AbsolutePictures(chapter, QFileInfo(name).absolutePath())) return false;
        text += chapter + QStringLiteral("\n\n");
    }

    QTextDocument doc;
    doc.setDefaultFont(kd7::PageFont("", kBodyPoints));
    doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);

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
        // A picture's size is in pixels of the screen's logical resolution,
        // scaled to the page when printed: at most the text's width there.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        Typeset(doc, (210.0 - 2 * kMarginMm) / 25.4 * dpi);
        doc.print(&pdf);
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
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: kd7_manual OUT.pdf TITLE CHAPTER.md...\n");
        return 2;
    }
    if (!kd7::ProgramFontLoaded()) {
        Fail(QStringLiteral("the program's font was not found"));
        return 1;
    }
    return Build(args[1], args[2], args.mid(3)) ? 0 : 1;
}
