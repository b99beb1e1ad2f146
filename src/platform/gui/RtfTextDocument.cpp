/*
 * Converts the RTF model to a QTextDocument for editing and back again. Text runs become character
 * formats, while a picture becomes an image resource plus an image format that carries the
 * original bytes and any object's RTF group as user properties. Reading back takes those
 * properties first, so a picture that was only displayed is not encoded anew. The two directions
 * must therefore agree on the property numbers, the twips scale and the colour layout.
 */
#include "platform/gui/RtfTextDocument.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <QUuid>

namespace kd7 {

namespace {

// Properties of an image in the document that the RTF needs back.
constexpr int kRawObject = QTextFormat::UserProperty + 71;
// Kind and bytes are set together in InsertImage(); the way back tests only for the bytes and then
// reads both.
constexpr int kPictureKind = QTextFormat::UserProperty + 72;
constexpr int kPictureBytes = QTextFormat::UserProperty + 73;

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch, 96 pixels

// Both helpers pass the length, as picture data may hold zero bytes.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string Str(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

// Stands in on screen for an item whose picture is missing or cannot be decoded.
QImage Placeholder() {
    QImage img(160, 48, QImage::Format_ARGB32);
    img.fill(QColor(230, 230, 230));
    QPainter p(&img);
    p.setPen(Qt::darkGray);
    // An outline drawn by QPainter reaches one pixel beyond the given size, so the full 160 by 48
    // would lose its right and lower edge.
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    p.drawText(img.rect(), Qt::AlignCenter, "[OLE object]");
    return img;
}

// Inserts the image at the cursor and hangs on its format what the RTF needs later. The document
// finds the pixels only by name, so the resource is added before the format that refers to it. raw
// is null for a plain picture; its presence is what marks an object on the way back.
void InsertImage(QTextCursor& c, const QImage& img, const RtfPicture& pic, const std::string* raw) {
    QTextDocument* doc = c.document();
    // A fresh name for each insertion: a repeated one would replace the pixels of an earlier
    // picture.
    const QUrl name("kd7notes://picture/" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    doc->addResource(QTextDocument::ImageResource, name, img);
    QTextImageFormat f;
    f.setName(name.toString());
    // A size of zero is left unset, and Qt then shows the image at its natural size.
    if (pic.widthTwips > 0) f.setWidth(pic.widthTwips / kTwipsPerPixel);
    if (pic.heightTwips > 0) f.setHeight(pic.heightTwips / kTwipsPerPixel);
    if (!pic.data.empty()) {
        f.setProperty(kPictureKind, QString::fromStdString(pic.kind));
        f.setProperty(kPictureBytes, Bytes(pic.data));
    }
    if (raw) f.setProperty(kRawObject, Bytes(*raw));
    c.insertImage(f);
}

}  // namespace

// Decodes before it touches the document, so bytes that are no picture leave it unchanged.
bool InsertPicture(QTextCursor& cursor, const QByteArray& bytes) {
    QImage img;
    if (!img.loadFromData(bytes)) return false;
    RtfPicture pic;
    // Only PNG and JPEG bytes are kept as they are. For another format, such as BMP, kind and data
    // stay empty, and RtfFromTextDocument() makes a PNG from the decoded image.
    if (bytes.startsWith("\x89PNG")) pic.kind = "png";
    else if (bytes.startsWith("\xFF\xD8")) pic.kind = "jpeg";
    if (!pic.kind.empty()) pic.data = Str(bytes);
    InsertImage(cursor, img, pic, nullptr);
    return true;
}

void RtfToTextDocument(const RtfDocument& rtf, QTextDocument& doc) {
    doc.clear();
    QTextCursor c(&doc);
    // The list that the previous paragraph belonged to, or null. Neighbouring bullets share one
    // list, and a plain paragraph ends it: bullet, bullet, plain, bullet makes two lists.
    QTextList* list = nullptr;
    for (std::size_t i = 0; i < rtf.paragraphs.size(); ++i) {
        const RtfParagraph& p = rtf.paragraphs[i];
        QTextBlockFormat bf;
        switch (p.align) {
            case RtfParagraph::Align::Right: bf.setAlignment(Qt::AlignRight); break;
            case RtfParagraph::Align::Centre: bf.setAlignment(Qt::AlignHCenter); break;
            case RtfParagraph::Align::Justify: bf.setAlignment(Qt::AlignJustify); break;
            case RtfParagraph::Align::Left: bf.setAlignment(Qt::AlignLeft); break;
        }
        // A cleared document still has one empty block, which the first paragraph takes over;
        // inserting a block for it too would leave a blank line on top. Later blocks start with an
        // empty character format so that they do not inherit the last run's look.
        if (i == 0) c.setBlockFormat(bf);
        else c.insertBlock(bf, QTextCharFormat());
        if (p.bullet) {
            if (list) list->add(c.block());
            else list = c.createList(QTextListFormat::ListDisc);
        } else {
            list = nullptr;
        }
        for (const RtfItem& it : p.items) {
            if (it.kind == RtfItem::Kind::Text) {
                QTextCharFormat f;
                // Without a font name or a colour the property stays unset, and the document's
                // default shows.
                if (!it.format.font.empty()) f.setFontFamilies(QStringList{QString::fromStdString(it.format.font)});
                f.setFontPointSize(it.format.points);
                f.setFontWeight(it.format.bold ? QFont::Bold : QFont::Normal);
                f.setFontItalic(it.format.italic);
                f.setFontUnderline(it.format.underline);
                f.setFontStrikeOut(it.format.strike);
                if (it.format.colour) f.setForeground(QColor(QRgb(*it.format.colour)));
                c.insertText(QString::fromStdString(it.text), f);
                continue;
            }
            QImage img;
            // Missing or undecodable data leaves img null. The placeholder then serves the
            // display, while any bytes the item has still go into the format and are written back.
            if (!it.picture.data.empty()) img.loadFromData(Bytes(it.picture.data));
            if (img.isNull()) img = Placeholder();
            InsertImage(c, img, it.picture, it.kind == RtfItem::Kind::Object ? &it.raw : nullptr);
        }
    }
}

RtfDocument RtfFromTextDocument(const QTextDocument& doc) {
    RtfDocument out;
    // A default font set in pixels reports a point size of -1, hence the fallback.
    const double defaultPoints = doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12.0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        RtfParagraph p;
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight) p.align = RtfParagraph::Align::Right;
        else if (a & Qt::AlignHCenter) p.align = RtfParagraph::Align::Centre;
        else if (a & Qt::AlignJustify) p.align = RtfParagraph::Align::Justify;
        // Membership of any list counts, whatever its style.
        p.bullet = b.textList() != nullptr;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat cf = frag.charFormat();
            if (cf.isImageFormat()) {
                const QTextImageFormat f = cf.toImageFormat();
                // Qt joins neighbouring characters of equal format into one fragment. The same
                // picture pasted twice side by side can be one fragment of length 2, which must
                // give two items.
                for (int k = 0; k < frag.length(); ++k) {
                    RtfItem item;
                    item.kind = f.hasProperty(kRawObject) ? RtfItem::Kind::Object : RtfItem::Kind::Picture;
                    if (item.kind == RtfItem::Kind::Object) item.raw = Str(f.property(kRawObject).toByteArray());
                    if (f.hasProperty(kPictureBytes)) {
                        item.picture.kind = f.property(kPictureKind).toString().toStdString();
                        item.picture.data = Str(f.property(kPictureBytes).toByteArray());
                    } else if (item.kind == RtfItem::Kind::Picture) {
                        // Only pictures without stored bytes come here. An object without them is
                        // left with its raw group alone, so its placeholder is not saved as if it
                        // were its picture.
                        const QImage img = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
                        if (img.isNull()) continue;
                        QByteArray png;
                        QBuffer buf(&png);
                        buf.open(QIODevice::WriteOnly);
                        img.save(&buf, "PNG");
                        item.picture = {"png", Str(png), 0, 0};
                    }
                    // The half rounds to the nearest twip and undoes the division in
                    // InsertImage(): 1000 twips become 66.67 pixels and come back as 1000, where
                    // plain truncation could give 999.
                    if (f.width() > 0) item.picture.widthTwips = static_cast<int>(f.width() * kTwipsPerPixel + 0.5);
                    if (f.height() > 0) item.picture.heightTwips = static_cast<int>(f.height() * kTwipsPerPixel + 0.5);
                    p.items.push_back(std::move(item));
                }
                continue;
            }
            RtfItem item;
            item.text = frag.text().toStdString();
            RtfCharFormat& f = item.format;
            const QStringList families = cf.fontFamilies().toStringList();
            if (!families.isEmpty()) f.font = families.front().toStdString();
            // A run without a size of its own takes the document's default, so the model gets a
            // definite size.
            f.points = cf.hasProperty(QTextFormat::FontPointSize) ? cf.fontPointSize() : defaultPoints;
            // Heavier weights than bold count as bold too; demi-bold does not.
            f.bold = cf.fontWeight() >= QFont::Bold;
            f.italic = cf.fontItalic();
            f.underline = cf.fontUnderline();
            f.strike = cf.fontStrikeOut();
            // Masks off the alpha byte, so opaque red 0xFFFF0000 is stored as 0xFF0000. A run
            // without a foreground stays without a colour, which differs from explicit black,
            // stored as 0.
            if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
                f.colour = static_cast<std::uint32_t>(cf.foreground().color().rgb() & 0xFFFFFFu);
            // Fragments can differ in properties that the RTF model does not hold. Where the
            // model's formats are equal the texts are joined into one run; a picture in between
            // keeps them apart.
            if (!p.items.empty() && p.items.back().kind == RtfItem::Kind::Text && p.items.back().format == f)
                p.items.back().text += item.text;
            else
                p.items.push_back(std::move(item));
        }
        // A block without fragments is added as well, so blank lines between paragraphs survive.
        out.paragraphs.push_back(std::move(p));
    }
    // An empty document is no paragraph at all, as the reader gives it.
    if (out.paragraphs.size() == 1 && out.paragraphs[0].items.empty() && !out.paragraphs[0].bullet)
        out.paragraphs.clear();
    return out;
}

}  // namespace kd7
