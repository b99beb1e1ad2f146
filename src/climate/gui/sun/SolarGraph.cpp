/*
 * Shows the solar graph in a dialog and prints the ticked graphs to PDF. load fills the three
 * lists and ends in rita, which reads the data from the project and draws it; a changed list draws
 * again, and a resize goes back through load. The flag loaded_ holds drawing back while the lists
 * are being filled. The print panel and printTo both end in printPages, which takes its pages from
 * the six check boxes.
 */
#include "climate/gui/sun/SolarGraph.h"
#include "output/report/ReportPageSources.h"

#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "session/ProjectSession.h"
#include "ui_SolarGraph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <span>

namespace kd7 {

SolarGraph::SolarGraph(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session), ui_(std::make_unique<Ui::SolarGraph>()) {
    ui_->setupUi(this);
    setObjectName("SolarGraph");
    // The position is the page number: printPages hands the same index to PlaceSolarGraphPage, and
    // the texts from 14072 follow this order too.
    printVal_ = {ui_->PrintVal_0, ui_->PrintVal_1, ui_->PrintVal_2,
                 ui_->PrintVal_3, ui_->PrintVal_4, ui_->PrintVal_5};
    // The print choices lie over the window's top left as a sheet of their
    // own: in the layout, showing them squeezed the picture under them (its
    // axes showing through the choices) and grew the window past the screen.
    ui_->outer->removeWidget(ui_->PrintPanel);
    // A child widget does not fill its background by default, and the picture underneath would
    // show through.
    ui_->PrintPanel->setAutoFillBackground(true);
    ui_->PrintPanel->hide();
    const auto& text = session_.services().text;
    auto tr = [&text](int n, const char* fallback) { return QString::fromStdString(TextOrDefault(text, n, fallback)); };
    setWindowTitle(tr(10459, "Solinstrålning vid olika utetemperaturer"));
    ui_->Label1->setText(tr(14068, "Väderstreck"));
    ui_->SortLabel->setText(tr(13602, "Sort"));
    const char* prints[6] = {"Alla väderstreck direkt och diffus strålning",
                             "Direkt och diffus strålning mot horisontalplanet",
                             "Direkt och diffus strålning mot söder fasad",
                             "Direkt och diffus strålning mot  öster fasad",
                             "Direkt och diffus strålning mot väster fasad",
                             "Direkt och diffus strålning mot norr fasad"};
    for (int i = 0; i < 6; ++i) printVal_[static_cast<std::size_t>(i)]->setText(tr(14072 + i, prints[i]));
    ui_->PrintDo->setText(tr(7730, "Skriv ut"));
    ui_->Print->setText(tr(7730, "Skriv ut"));
    ui_->PrintCancel->setText(tr(5020, "Avbryt"));
    ui_->Cancel->setText(tr(5020, "Avbryt"));
    // The signal also comes while load clears and fills the list, when the other lists may still
    // be empty; loaded_ stops the drawing then.
    connect(ui_->Vstr, &QComboBox::currentIndexChanged, this, [this] {
        if (loaded_) rita();
    });
    connect(ui_->Sort, &QComboBox::currentIndexChanged, this, [this] {
        if (loaded_) rita();
    });
    connect(ui_->TypSolar, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Sort matters only for the first type. This runs during load as well, so the visibility
        // is right before the first drawing.
        ui_->Sort->setVisible(i == 0);
        ui_->SortLabel->setVisible(i == 0);
        if (loaded_) rita();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(ui_->Print, &QPushButton::clicked, this, [this] {
        // Sets the button for the present ticks, since toggled reports only later changes.
        enablePrintDo();
        // Taken out of the layout, the panel gets its size, place and stacking order here by hand.
        ui_->PrintPanel->adjustSize();
        ui_->PrintPanel->move(0, 0);
        ui_->PrintPanel->raise();
        ui_->PrintPanel->show();
    });
    for (QCheckBox* b : printVal_) connect(b, &QCheckBox::toggled, this, [this] { enablePrintDo(); });
    connect(ui_->PrintCancel, &QPushButton::clicked, this, [this] { ui_->PrintPanel->hide(); });
    connect(ui_->PrintDo, &QPushButton::clicked, this, [this] {
        // With nothing ticked printPages would neither draw a page nor end the document, so it
        // must not be started.
        if (ticked() == 0) {
            session_.services().ui.message(TextOrDefault(session_.services().text, 13906, "no data are selected"), "",
                                           MessageIcon::None);
            return;
        }
        // The panel stays open on a false result, and the ticks are still there for another try.
        if (ChoosePdfAndPrint(session_.services().settings, session_.services().ui, "Solinstralning.pdf",
                              TextOrDefault(session_.services().text, 15414, "KD7 Solinstrålning"), [this](Printing& engine) { printPages(engine); }))
            ui_->PrintPanel->hide();
    });
    // Comes last because load draws at once and relies on the connections and texts above.
    load();
}

SolarGraph::~SolarGraph() = default;

void SolarGraph::load() {
    loaded_ = false;
    ui_->Vstr->clear();
    for (int d = 0; d <= 5; ++d) ui_->Vstr->addItem(QString::fromStdString(SolarGraphDirectionName(d, session_.services().text)));
    // Starts on the last of the six directions; a choice made earlier is lost at every load.
    ui_->Vstr->setCurrentIndex(5);
    ui_->TypSolar->clear();
    const auto& text = session_.services().text;
    auto tr = [&text](int n, const char* fallback) { return QString::fromStdString(TextOrDefault(text, n, fallback)); };
    ui_->TypSolar->addItems({tr(10461, "Värme i huset"), tr(14069, "Total instrålning"), tr(14070, "Direkt instrålning"),
                             tr(14071, "Diffus instrålning")});
    ui_->TypSolar->setCurrentIndex(0);
    ui_->Sort->clear();
    ui_->Sort->addItems({tr(10462, "Medeleffekt på dygnbasis [W]"), tr(10463, "Medeleffekt på dygnbasis per A-Temp [W/m²]")});
    ui_->Sort->setCurrentIndex(0);
    // Set only when all three lists have their starting choice, so filling them costs one drawing
    // instead of several.
    loaded_ = true;
    rita();
}

void SolarGraph::rita() {
    // Read afresh for each drawing, so a project changed since the last one shows its present
    // values.
    data_ = SolarGraphDataOf(session_.project());
    DrawSolarGraph(ui_->Graf->surface(), data_, ui_->Vstr->currentIndex(), ui_->TypSolar->currentIndex(),
                   ui_->Sort->currentIndex() == 1, {false, 0, session_.services().text});
    ui_->Graf->refresh();
}

void SolarGraph::resizeEvent(QResizeEvent* e) {
    // The first resize event carries no valid old size, and there is then no earlier picture size
    // to compare with.
    QDialog::resizeEvent(e);
    // The picture takes what the window gains or loses; the lists start over.
    if (!e->oldSize().isValid() || !isVisible()) return;
    // Measured once, while the picture still has the size that belongs to the old window: a window
    // of 900 x 700 around a picture of 800 x 560 gives 100 x 140. At 1000 x 800 the picture then
    // becomes 900 x 660.
    if (chrome_.isEmpty())
        chrome_ = QSize(e->oldSize().width() - ui_->Graf->pictureSize().width(),
                        e->oldSize().height() - ui_->Graf->pictureSize().height());
    // At least 60 each way, so a very small window never asks for a zero or negative picture size.
    const int w = std::max(60, e->size().width() - chrome_.width());
    const int h = std::max(60, e->size().height() - chrome_.height());
    ui_->Graf->resizePicture(w, h);
    load();
}

int SolarGraph::ticked() const {
    return static_cast<int>(std::count_if(printVal_.begin(), printVal_.end(), [](QCheckBox* b) { return b->isChecked(); }));
}

void SolarGraph::enablePrintDo() { ui_->PrintDo->setEnabled(ticked() > 0); }

void SolarGraph::printPages(Printing& engine) {
    data_ = SolarGraphDataOf(session_.project());
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    // Counts the pages still to finish; it decides below between a new page and the end of the
    // document.
    int pages = ticked();
    DrawingSurface& out = engine.Output();
    // Draws one graph into an image of its own and places that on the page, with the position in
    // centimetres and the size in twips.
    const SolarGraphPlace place = [&engine, &out](double xCm, double yCm, double wTwips, double hTwips,
                                                  const std::function<void(DrawingSurface&)>& draw) {
        // About 150 dots an inch on paper.
        const int w = static_cast<int>(std::lround(wTwips / 1440.0 * 150)), h = static_cast<int>(std::lround(hTwips / 1440.0 * 150));
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(Qt::white);
        {
            // The inner scope finishes the surface, after its flush, before the pixels are read.
            QtDrawingSurface s(img);
            draw(s);
            s.flush();
        }
        float x1 = static_cast<float>(xCm), y1 = static_cast<float>(yCm);
        // About 567 twips make a centimetre: a width of 5670 puts the right edge 10 cm from the
        // left one.
        float x2 = static_cast<float>(xCm + wTwips / 567.0), y2 = static_cast<float>(yCm + hTwips / 567.0);
        const float a = engine.PageX(x1), b = engine.PageY(y1), c = engine.PageX(x2), d = engine.PageY(y2);
        // Four bytes a pixel leave no padding at the row ends, so the image reads as one run of w
        // * h values. The span borrows from img and is used while img lives.
        const std::span<const std::uint32_t> pixels(reinterpret_cast<const std::uint32_t*>(img.constBits()),
                                                    static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        out.image(a, b, c, d, w, h, pixels);
    };
    for (int i = 0; i <= 5; ++i) {
        if (!printVal_[static_cast<std::size_t>(i)]->isChecked()) continue;
        // The page form goes on every printed page ahead of its graph, from the sources gathered
        // once above.
        Blankett(engine, TextOrDefault(session_.services().text, 15415, "Solinstrålning"), 1, std::string(), 0, src);
        PlaceSolarGraphPage(i, data_, place, session_.services().text);
        // A new page between the ticked ones; the last ends the document.
        if (--pages > 0) out.newPage();
        else out.endDocument();
    }
}

// Prints the ticked pages to a given file without asking for one. False means nothing was ticked
// or the writing failed, and the user is told in both cases.
bool SolarGraph::printTo(const std::filesystem::path& file) {
    UserDialogs& ui = session_.services().ui;
    if (ticked() == 0) {
        ui.message(TextOrDefault(session_.services().text, 13906, "no data are selected"), "", MessageIcon::None);
        return false;
    }
    // An empty string means success; otherwise it is the reason, shown after the message's
    // lead-in.
    const std::string failure = PrintToPdf(session_.services().settings, ui, file, TextOrDefault(session_.services().text, 15414, "KD7 Solinstrålning"),
                                           [this](Printing& engine) { printPages(engine); });
    if (!failure.empty())
        ui.message(TextOrDefault(session_.services().text, 8606, "The printout could not be written: ") + failure, "KD7",
                   MessageIcon::Warning);
    else ui_->PrintPanel->hide();
    return failure.empty();
}

}  // namespace kd7
