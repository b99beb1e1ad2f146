/*
 * Shows a list of report lines as labels on a white, scrollable sheet and prints the same lines to
 * a PDF. FillData asks the source function for the lines, keeps them in sheet_ and rebuilds the
 * labels; DrawSheet prints from sheet_, so the paper carries what was last filled. The owner wires
 * printing, options, requirements and details through setters, and until then those buttons stay
 * disabled, hidden or without effect. One details function feeds both the picture opened from the
 * heating line and the calculation basis window, and is asked again at each opening.
 */
#include "model/regulation/gui/BBRText13.h"

#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "platform/WebBrowser.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "settings/ProgramSettings.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

// The captions are read from texts_ once, here, so a later change of texts_ does not reword the
// buttons. The click handlers look at the members when they run, so the setters may be called
// after construction. FillData comes last because it needs picBox_ and lines_.
BBRText13::BBRText13(std::function<BBRText13Sheet()> sheet, UserDialogs& ui, QWidget* parent, Texts texts)
    : QDialog(parent), source_(std::move(sheet)), texts_(std::move(texts)), ui_(ui) {
    auto T = [this](int n, const char* builtIn) { return Q(TextOrDefault(texts_, n, builtIn)); };
    title_ = TextOrDefault(texts_, 7450, "Specifik energianvändning");
    setObjectName("BBRText13");
    setWindowTitle(Q(title_));
    auto* top = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    picBox_ = new QWidget;
    picBox_->setObjectName("PicBox");
    picBox_->setAutoFillBackground(true);
    picBox_->setStyleSheet("#PicBox { background: white; }");
    lines_ = new QVBoxLayout(picBox_);
    picBox_->installEventFilter(this);
    scroll->setWidget(picBox_);
    top->addWidget(scroll);
    auto* buttons = new QHBoxLayout;
    web_ = new QPushButton(T(20964, "Gå till Boverkets webbplats om BBR"), this);
    web_->setObjectName("ViewInfo_BBR");
    print_ = new QPushButton(T(10281, "Skriv ut"), this);
    print_->setObjectName("CmdPrint");
    print_->setEnabled(false);  // until the owner gives the print settings
    setting_ = new QPushButton(T(10047, "Inställningar"), this);
    setting_->setObjectName("ShowSetting");
    ok_ = new QPushButton(T(12631, "Ok"), this);
    ok_->setObjectName("ok");
    krav_ = new QPushButton(T(15823, "BBR Krav"), this);
    krav_->setObjectName("BBRKrav");
    krav_->setVisible(false);
    basis_ = new QPushButton(T(15824, "Beräkn.underlag"), this);
    basis_->setObjectName("Command1");
    basis_->setVisible(false);
    for (QPushButton* b : {web_, print_, setting_, krav_, basis_, ok_}) buttons->addWidget(b);
    top->addLayout(buttons);
    resize(760, 720);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(basis_, &QPushButton::clicked, this, &BBRText13::ShowBasis);
    connect(krav_, &QPushButton::clicked, this, [this] {
        if (requirements_) requirements_();
    });
    connect(setting_, &QPushButton::clicked, this, [this] {
        if (options_) options_();
    });
    connect(web_, &QPushButton::clicked, this, [this] {
        // The checks run from left to right, so OpenPage is reached only with an accepted address
        // and a browser. A failure at any step gives one message: with an empty page_ that no
        // address is set, else the address that could not be opened.
        if (!IsWebPageAddress(page_) || !browser_ || !browser_->OpenPage(page_))
            ui_.message(page_.empty() ? TextOrDefault(texts_, 10181, "Adressen till Boverkets sida om BBR är inte inställd.")
                                      : TextOrDefault(texts_, 10182, "Sidan kunde inte öppnas: ") + page_,
                        "KD7", MessageIcon::Information);
    });
    connect(print_, &QPushButton::clicked, this, [this] {
        if (!settings_) return;
        // primary_ is read at the click, so SetKind may come later. With the built-in texts the
        // file is Specifik_energianvandning.pdf, or Primarenergital.pdf for the primary-energy
        // report.
        const std::string file = (primary_ ? TextOrDefault(texts_, 16856, "Primarenergital")
                                           : TextOrDefault(texts_, 16857, "Specifik_energianvandning")) + ".pdf";
        ChoosePdfAndPrint(*settings_, ui_, file, "KD7 " + title_, [this](Printing& e) { DrawSheet(e); });
    });
    FillData();
}

// Only the address of the settings is kept, so they must live as long as the window can print.
void BBRText13::SetPrintout(ProgramSettings& settings, std::function<PageFormSources()> form) {
    settings_ = &settings;
    form_ = std::move(form);
    print_->setEnabled(true);
}

void BBRText13::SetKind(const std::string& objectName, const std::string& title) {
    setObjectName(Q(objectName));
    primary_ = objectName == "BBRText29";
    title_ = title;
    setWindowTitle(Q(title));
}

void BBRText13::SetRequirementTable(std::function<void()> open) {
    requirements_ = std::move(open);
    krav_->setVisible(static_cast<bool>(requirements_));
}

void BBRText13::SetRegulationPage(WebBrowser* browser, std::string address, Texts texts) {
    browser_ = browser;
    page_ = std::move(address);
    // An empty Texts leaves the present one in place. A given one also words whatever is built
    // later, such as the details picture.
    if (texts) texts_ = std::move(texts);
}

void BBRText13::FillData() {
    sheet_ = source_ ? source_() : BBRText13Sheet{};
    // Deleting a layout item does not delete its label, so both are deleted. The stretch at the
    // end has no widget, and deleting a null pointer does nothing.
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const BBRSheetLine& l : sheet_.Lines) {
        auto* label = new QLabel(Q(l.Text), picBox_);
        if (!l.Name.empty()) label->setObjectName(Q(l.Name));
        // The labels are new at each fill, so the filter must be installed again; without it a
        // press on this line would only reach the sheet and hide the picture.
        if (l.Name == "Värmeenergi") label->installEventFilter(this);
        label->setWordWrap(true);
        QString style;
        if (l.Heading) style += "font-weight: bold; text-decoration: underline;";
        if (l.Bold) style += "font-weight: bold;";
        // A limit not met in red (255), a requirement row on grey (F0F0F0).
        if (l.Red) style += "color: rgb(255, 0, 0);";
        if (l.Grey) style += "background: #F0F0F0;";
        label->setStyleSheet(style);
        lines_->addWidget(label);
    }
    lines_->addStretch();
    // The details picture is no line: it keeps what it showed until it is closed.
    if (details_) details_->raise();
}

bool BBRText13::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // A plain label ignores a press and Qt passes it on to the parent, so a press on another
        // line also arrives here as one on picBox_.
        if (watched == picBox_ && details_) details_->hide();
        if (watched->objectName() == "Värmeenergi" && detailsSource_) {
            Show_Detalij_1();
            return true;  // not on to the sheet, which would hide it again
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BBRText13::Show_Detalij_1() {
    if (!detailsSource_) return;
    // The picture is built anew at each call to show the figures of that moment. The first time
    // details_ is null and the delete does nothing.
    delete details_;
    auto* frame = new QFrame(picBox_);
    details_ = frame;
    frame->setObjectName("Detalij_1");
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    frame->setStyleSheet("#Detalij_1 { background: #F0F0F0; }");
    auto* g = new QGridLayout(frame);
    auto T = [this](int n, const char* builtIn) { return Q(TextOrDefault(texts_, n, builtIn)); };
    const QString heads[] = {"[kWh/m²]", T(2538, "Solceller"), T(15825, "Geofaktor"),
                             "[kWh/m²]", T(15826, "Vikt faktor"), "[kWh/m²]"};
    int line = 0;
    const std::vector<BBRDetailsBlock> blocks = detailsSource_();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        auto* name = new QLabel(Q(blocks[b].SpecH), frame);
        name->setObjectName(QString("SpecH_%1").arg((b + 1) * 10));
        name->setStyleSheet("font-weight: bold;");
        g->addWidget(name, line, 0);
        for (int h = 0; h < 6; ++h) g->addWidget(new QLabel(heads[h], frame), line, 1 + 2 * h);
        ++line;
        for (std::size_t r = 0; r < 4; ++r) {
            const BBRDetailsRow& v = blocks[b].rows[r];
            // Rows are numbered on through all blocks, four to a block: b = 1 and r = 2 give 4 + 2
            // + 1 = 7, so the third value of that row is named Pri3_7.
            const int index = static_cast<int>(4 * b + r + 1);
            g->addWidget(new QLabel(Q(BBRDetailsPart(r, texts_)), frame), line, 0);
            const std::string* cells[] = {&v.Pri1, &v.Pri2, &v.Pri3, &v.Pri4, &v.Pri5, &v.Pri6, &v.Pri7};
            // Row 0 reads Pri1 - Pri2 = Pri3 / Pri4 = Pri5 * Pri6 = Pri7. The other rows lack the
            // "-" and the first "=", and "/" falls away in a row where Pri4 is empty.
            const char* ops[] = {r == 0 ? "-" : "", r == 0 ? "=" : "", v.Pri4.empty() ? "" : "/", "=", "*", "="};
            for (int c = 0; c < 7; ++c) {
                if (c == 1 && r != 0) continue;  // solar cells stand in the first row only
                auto* cell = new QLabel(Q(*cells[c]), frame);
                cell->setObjectName(QString("Pri%1_%2").arg(c + 1).arg(index));
                // Values take the odd columns 1 to 13 and the signs the even ones between: c = 2
                // puts the value in column 5 and its sign in column 6.
                g->addWidget(cell, line, 1 + 2 * c);
                if (c < 6 && ops[c][0]) g->addWidget(new QLabel(ops[c], frame), line, 2 + 2 * c);
            }
            ++line;
        }
    }
    auto* cancel = new QPushButton(T(5020, "Avbryt"), frame);
    cancel->setObjectName("Cancel");
    g->addWidget(cancel, line, 0);
    connect(cancel, &QPushButton::clicked, frame, &QWidget::hide);
    // No layout holds the frame, so it is placed by hand at 8, 176 pixels and sized to its
    // content. Added to a sheet already on screen, it would stay hidden without show().
    frame->move(120 / 15, 2640 / 15);
    frame->adjustSize();
    frame->show();
    frame->raise();
}

void BBRText13::SetDetails(std::function<std::vector<BBRDetailsBlock>()> details) {
    detailsSource_ = std::move(details);
    basis_->setVisible(static_cast<bool>(detailsSource_));
}

void BBRText13::ShowBasis() {
    if (!detailsSource_) return;
    // Made once and then reused, since closing only hides it; its caption and button keep the
    // language of that first opening.
    if (!basisWindow_) {
        basisWindow_ = new QDialog(this);
        basisWindow_->setObjectName("BerUnderlagForm");
        basisWindow_->setWindowTitle(Q(TextOrDefault(texts_, 15827, "Beräkningsunderlag")));
        auto* v = new QVBoxLayout(basisWindow_);
        auto* list = new QListWidget(basisWindow_);
        list->setObjectName("List1");
        v->addWidget(list);
        auto* cancel = new QPushButton(Q(TextOrDefault(texts_, 5020, "Avbryt")), basisWindow_);
        cancel->setObjectName("Cancel");
        v->addWidget(cancel, 0, Qt::AlignRight);
        connect(cancel, &QPushButton::clicked, basisWindow_, &QDialog::hide);
        basisWindow_->resize(560, 320);
    }
    auto* list = basisWindow_->findChild<QListWidget*>("List1");
    list->clear();
    for (const std::string& l : BBRDetailsLines(detailsSource_(), texts_)) list->addItem(Q(l));
    basisWindow_->setModal(false);
    basisWindow_->show();
    basisWindow_->raise();
}

// Null when no label has that name. FillData deletes the sheet's labels, so a pointer from here
// must not be kept across a refill.
QLabel* BBRText13::Line(std::string_view name) const { return picBox_->findChild<QLabel*>(Q(name)); }

void BBRText13::DrawSheet(Printing& e) const {
    if (form_) Blankett(e, title_, 1, std::string(), 0, form_());
    float y = 5.0f;
    for (const BBRSheetLine& l : sheet_.Lines) {
        // An empty line takes no room on paper. A heading at 5.0 puts the next line at 5.75, and
        // an ordinary line there puts the one after at 6.3.
        if (l.Text.empty()) continue;
        PrintCell c;
        c.Label = l.Text;
        c.X = 1.6f;
        c.Y = y;
        c.Width = 17.5f;
        c.Height = 0.5f;
        c.FontSize = l.Heading ? 10 : 8;
        c.Bold = l.Bold || l.Heading;
        e.PrintTextAt(c);
        y += l.Heading ? 0.75f : 0.55f;
    }
}

}  // namespace kd7
