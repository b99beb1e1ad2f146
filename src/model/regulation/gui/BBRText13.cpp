#include "model/regulation/gui/BBRText13.h"

#include "platform/UserDialogs.h"
#include "platform/WebBrowser.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "settings/ProgramSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

BBRText13::BBRText13(std::function<BBRText13Sheet()> sheet, UserDialogs& ui, QWidget* parent)
    : QDialog(parent), source_(std::move(sheet)), ui_(ui) {
    setObjectName("BBRText13");
    setWindowTitle("Specifik energianvändning");
    auto* top = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    picBox_ = new QWidget;
    picBox_->setObjectName("PicBox");
    picBox_->setAutoFillBackground(true);
    picBox_->setStyleSheet("#PicBox { background: white; }");
    lines_ = new QVBoxLayout(picBox_);
    scroll->setWidget(picBox_);
    top->addWidget(scroll);
    auto* buttons = new QHBoxLayout;
    web_ = new QPushButton("Gå till boverkets hemsida om BBR", this);
    web_->setObjectName("ViewInfo_BBR");
    print_ = new QPushButton("Skriv ut", this);
    print_->setObjectName("CmdPrint");
    print_->setEnabled(false);  // until the owner gives the print settings
    setting_ = new QPushButton("Settings", this);
    setting_->setObjectName("ShowSetting");
    ok_ = new QPushButton("Ok", this);
    ok_->setObjectName("ok");
    krav_ = new QPushButton("BBR Krav", this);
    krav_->setObjectName("BBRKrav");
    krav_->setVisible(false);
    for (QPushButton* b : {web_, print_, setting_, krav_, ok_}) buttons->addWidget(b);
    top->addLayout(buttons);
    resize(760, 720);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(krav_, &QPushButton::clicked, this, [this] {
        if (requirements_) requirements_();
    });
    connect(setting_, &QPushButton::clicked, this, [this] {
        if (options_) options_();
    });
    connect(web_, &QPushButton::clicked, this, [this] {
        if (!IsWebPageAddress(page_) || !browser_ || !browser_->OpenPage(page_))
            ui_.message(page_.empty() ? "Adressen till Boverkets sida om BBR är inte inställd."
                                      : "Sidan kunde inte öppnas: " + page_,
                        "KD7", MessageIcon::Information);
    });
    connect(print_, &QPushButton::clicked, this, [this] {
        if (!settings_) return;
        std::string file = title_ == "Primärenergital" ? "Primarenergital.pdf" : "Specifik_energianvandning.pdf";
        ChoosePdfAndPrint(*settings_, ui_, file, "KD7 " + title_, [this](Printing& e) { DrawSheet(e); });
    });
    FillData();
}

void BBRText13::SetPrintout(ProgramSettings& settings, std::function<PageFormSources()> form) {
    settings_ = &settings;
    form_ = std::move(form);
    print_->setEnabled(true);
}

void BBRText13::SetKind(const std::string& objectName, const std::string& title) {
    setObjectName(Q(objectName));
    title_ = title;
    setWindowTitle(Q(title));
}

void BBRText13::SetRequirementTable(std::function<void()> open) {
    requirements_ = std::move(open);
    krav_->setVisible(static_cast<bool>(requirements_));
}

void BBRText13::SetRegulationPage(WebBrowser* browser, std::string address) {
    browser_ = browser;
    page_ = std::move(address);
}

void BBRText13::FillData() {
    sheet_ = source_ ? source_() : BBRText13Sheet{};
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const BBRSheetLine& l : sheet_.Lines) {
        auto* label = new QLabel(Q(l.Text), picBox_);
        if (!l.Name.empty()) label->setObjectName(Q(l.Name));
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
}

QLabel* BBRText13::Line(std::string_view name) const { return picBox_->findChild<QLabel*>(Q(name)); }

void BBRText13::DrawSheet(Printing& e) const {
    if (form_) Blankett(e, title_, 1, std::string(), 0, form_());
    float y = 5.0f;
    for (const BBRSheetLine& l : sheet_.Lines) {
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
