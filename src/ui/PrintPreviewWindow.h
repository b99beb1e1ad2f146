#pragma once
// The print preview "Förhandsgranska": one page kind of the print run on a
// white picture in the proportions of a sheet (211:294), page by page. No
// page is kept: every page change and every resize has the caller draw the
// printout anew and shows the page asked for. Its caption and buttons are in
// the language of the printout's texts.
#include "base/Texts.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QLabel;
class QPushButton;

namespace kd7 {

// What the window asks of the print run.
struct PreviewPrintout {
    struct Page {
        QImage image;   // page `sub` of the printout, empty when it printed none
        int pages = 0;  // the pages the printout prints
    };
    std::function<Page(int pageNr, int sub)> draw;
    // "Skriv sidan": the page shown; "Skriv alla sidor": every page of the kind.
    std::function<void(int pageNr, int sub)> printPage;
    std::function<void(int pageNr)> printAll;
    // The language's texts; the Swedish captions without them.
    Texts texts;
};

// The button widths and the page picture of a window W x H (pixels) in a
// page mode (0 several pages, 1 one page); a width of 0 hides a button.
struct PreviewLayout {
    int previous = 0, next = 0, printPage = 0, printAll = 0, cancel = 0;
    int pageLeft = 0, pageTop = 0, pageWidth = 0, pageHeight = 0;
    bool badMode = false;
};
PreviewLayout LayoutPreview(int width, int height, int pageMode);

class PrePrintForm : public QDialog {
    Q_OBJECT
public:
    // `pageNr`: a diagram box 0..25 (one page each) or 100 + a page kind.
    PrePrintForm(PreviewPrintout printout, int pageNr, QWidget* parent = nullptr);

    int PageNr = 0;
    int ActSubPageNr = 0;
    int NrOfSubPages = 0;
    int PageMode = 0;

    // Lays the buttons and the page out and draws page 1 (every resize).
    void Form_Resize();
    void NextPage_Click();
    void PreviusPage_Click();
    // The page on the picture now, at the printout's own resolution.
    const QImage& Shown() const { return shown_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void drawPage();
    void enableButtons();

    PreviewPrintout printout_;
    QPushButton *previus_ = nullptr, *next_ = nullptr, *ok0_ = nullptr, *ok1_ = nullptr, *cancel_ = nullptr;
    QLabel* page_ = nullptr;
    QImage shown_;
    bool laying_ = false;
};

}  // namespace kd7
