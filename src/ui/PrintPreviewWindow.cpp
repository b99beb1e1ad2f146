/*
 * Splits the window into a button row and a centred sheet, and fills the sheet by asking a
 * callback for the image of one page at a time. A resize runs Form_Resize, which starts again at
 * page 1 and learns the page count from that callback; the count picks the page mode, and the mode
 * picks the buttons shown. Paging moves ActSubPageNr between 1 and NrOfSubPages and replaces
 * shown_, which drawPage scales to the label.
 */
#include "ui/PrintPreviewWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace kd7 {

namespace {

// The design sizes in twips, 15 to a pixel: the button row's height and
// the smallest widths of the five buttons.
constexpr int kButtonHeight = 375 / 15;
constexpr int kDesign[5] = {1335 / 15, 975 / 15, 975 / 15, 1215 / 15, 615 / 15};

}  // namespace

// Works from numbers alone and touches no widget, so Form_Resize can call it twice in one run with
// different modes. A negative width counts as 0.
PreviewLayout LayoutPreview(int width, int height, int pageMode) {
    PreviewLayout l;
    const int w = std::max(0, width);
    int* b[5] = {&l.previous, &l.next, &l.printPage, &l.printAll, &l.cancel};
    if (pageMode == 0) {
        bool narrow = false;
        for (int i = 0; i < 5; ++i) {
            *b[i] = w / 5;
            narrow = narrow || *b[i] < kDesign[i];
        }
        // One share that is too narrow puts all five at their design widths: at 420 pixels a share
        // is 84, below the 89 of the first button, so the row becomes 89, 65, 65, 81 and 41.
        // Shares of 0, from a window under 5 pixels wide, stay 0.
        if (narrow)
            for (int i = 0; i < 5; ++i)
                if (*b[i] > 0) *b[i] = kDesign[i];
    } else if (pageMode == 1) {
        l.printPage = l.cancel = w / 2;
        if (l.printPage < kDesign[2] || l.cancel < kDesign[4]) {
            if (l.printPage > 0) l.printPage = kDesign[2];
            if (l.cancel > 0) l.cancel = kDesign[4];
        }
    } else {
        l.badMode = true;
    }
    // The page keeps the sheet's 211:294 and is centred in the room below
    // the buttons.
    const int room = height > kButtonHeight ? height - kButtonHeight : 1;
    // The room is at least 1, so the division holds. A window of 420 x 625 leaves 420 x 600, a
    // ratio of 0.70 against the sheet's 0.718, so the width decides: the height becomes 585 and
    // the top (600 - 585) / 2 + 25 = 32.
    if (211.0f / 294.0f < static_cast<float>(w) / static_cast<float>(room)) {
        l.pageHeight = room;
        l.pageWidth = static_cast<int>(static_cast<float>(room) / 294.0f * 211.0f);
        l.pageTop = kButtonHeight;
        l.pageLeft = (w - l.pageWidth) / 2;
    } else {
        l.pageWidth = w;
        l.pageHeight = static_cast<int>(static_cast<float>(w) / 211.0f * 294.0f);
        l.pageTop = (room - l.pageHeight) / 2 + kButtonHeight;
        l.pageLeft = 0;
    }
    return l;
}

PrePrintForm::PrePrintForm(PreviewPrintout printout, int pageNr, QWidget* parent)
    : QDialog(parent), PageNr(pageNr), printout_(std::move(printout)) {
    setObjectName("PrePrintForm");
    const Texts& texts = printout_.texts;
    auto say = [&texts](int n, const char* swedish) {
        return QString::fromStdString(TextOrDefault(texts, n, swedish));
    };
    setWindowTitle(say(10060, "Förhandsgranska"));
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // In a dialog, Enter would otherwise press one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    previus_ = button("PreviusPage", say(14140, "Föregående sida"));
    next_ = button("NextPage", say(14141, "Nästa sida"));
    ok0_ = button("ok0", say(14142, "Skriv sidan"));
    ok1_ = button("ok1", say(14143, "Skriv alla sidor"));
    cancel_ = button("Cancel", say(14144, "Avbryt"));
    page_ = new QLabel(this);
    page_->setObjectName("Page");
    // A label fills itself with its palette's window colour only when this is on; it keeps the
    // sheet white when there is no image.
    page_->setAutoFillBackground(true);
    QPalette pal = page_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page_->setPalette(pal);
    page_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(next_, &QPushButton::clicked, this, [this] { NextPage_Click(); });
    connect(previus_, &QPushButton::clicked, this, [this] { PreviusPage_Click(); });
    // ActSubPageNr is 0 until the first layout has run, hence the lower bound of 1.
    connect(ok0_, &QPushButton::clicked, this, [this] {
        // Close first: the run asks for its file and shows its own boxes.
        const int kind = PageNr, sub = std::max(1, ActSubPageNr);
        hide();
        if (printout_.printPage) printout_.printPage(kind, sub);
        accept();
    });
    connect(ok1_, &QPushButton::clicked, this, [this] {
        const int kind = PageNr;
        hide();
        if (printout_.printAll) printout_.printAll(kind);
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The design size: the page picture 6300 x 9000 twips under the buttons.
    resize(6300 / 15, 9000 / 15 + kButtonHeight);
}

void PrePrintForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (!laying_) Form_Resize();
}

void PrePrintForm::Form_Resize() {
    // The resize below can send a resize event straight back here; while the flag is set,
    // resizeEvent does not start a second layout.
    laying_ = true;
    if (height() <= kButtonHeight) resize(width(), kButtonHeight + 1);
    auto place = [this](const PreviewLayout& l) {
        QPushButton* b[5] = {previus_, next_, ok0_, ok1_, cancel_};
        const int w[5] = {l.previous, l.next, l.printPage, l.printAll, l.cancel};
        int left = 0;
        for (int i = 0; i < 5; ++i) {
            b[i]->setGeometry(left, 0, w[i], kButtonHeight);
            b[i]->setVisible(w[i] > 0);
            left += w[i];
        }
    };
    // The first layout uses the mode of the previous run, because the page count is known only
    // once draw has answered. If the mode then changes, the buttons are placed again; the sheet is
    // not, as its rectangle does not depend on the mode.
    const int modeBefore = PageMode;
    PreviewLayout l = LayoutPreview(width(), height(), PageMode);
    if (l.badMode)
        QMessageBox::warning(this, windowTitle(),
                             QString::fromStdString(TextWith(printout_.texts, 14145, "Okänt sidläge (%1).",
                                                             {std::to_string(PageMode)})));
    else
        place(l);
    page_->setGeometry(l.pageLeft, l.pageTop, l.pageWidth, l.pageHeight);

    // Page 1 anew; a kind of several pages is paged.
    if (PageNr < 100) PageMode = 1;
    PreviewPrintout::Page first;
    if (printout_.draw) first = printout_.draw(PageNr, 1);
    if (first.pages > 1) {
        PageMode = 0;
        NrOfSubPages = first.pages;
    } else {
        PageMode = 1;
        NrOfSubPages = 1;
    }
    ActSubPageNr = 1;
    shown_ = first.image;
    // The buttons follow the mode at once, not at the next resize.
    if (PageMode != modeBefore && !l.badMode) place(LayoutPreview(width(), height(), PageMode));
    drawPage();
    enableButtons();
    laying_ = false;
}

// Tests the bound itself, since it is public and can be called while its button is disabled.
// Without a draw callback the page becomes empty.
void PrePrintForm::NextPage_Click() {
    if (ActSubPageNr < NrOfSubPages) {
        ++ActSubPageNr;
        shown_ = printout_.draw ? printout_.draw(PageNr, ActSubPageNr).image : QImage();
        drawPage();
    }
    enableButtons();
}

void PrePrintForm::PreviusPage_Click() {
    if (ActSubPageNr > 1) {
        --ActSubPageNr;
        shown_ = printout_.draw ? printout_.draw(PageNr, ActSubPageNr).image : QImage();
        drawPage();
    }
    enableButtons();
}

void PrePrintForm::enableButtons() {
    next_->setEnabled(ActSubPageNr < NrOfSubPages);
    previus_->setEnabled(ActSubPageNr > 1);
}

// Needs the label's final geometry, so Form_Resize calls it after setGeometry. The image may be
// stretched to the label because that already has the sheet's proportions.
void PrePrintForm::drawPage() {
    if (shown_.isNull()) {
        page_->setPixmap(QPixmap());
        return;
    }
    page_->setPixmap(QPixmap::fromImage(
        shown_.scaled(page_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace kd7
