/*
 * Builds a column of controls beside a dialog's form and turns clicks into calls on the presenter
 * and the template object it owns. Saving and loading take the schedule group from a callback at
 * the moment of the click, then the file list is refilled, and a successful read is announced with
 * templateRead so that the owner can redraw. The changed-kind warning runs on its own timer and is
 * started from outside through KindChosen.
 */
#include "model/ventilation/gui/system/SystemTypeSidePanel.h"

#include "model/ventilation/gui/HvacWindowTexts.h"
#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace kd7 {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// How long the warning about a changed kind stays.
constexpr int kWarningMs = 2000;

}  // namespace

SystemTypeSidePanel::SystemTypeSidePanel(ClimateSystemPresenter& model, const VentilationState& project,
                                         SystemTypeTemplates::Services services,
                                         std::function<ShemaGrupp&()> schedules, const TextTable* texts,
                                         QWidget* parent)
    : QWidget(parent),
      model_(model),
      templates_(std::make_unique<SystemTypeTemplates>(model, project, std::move(services))),
      schedules_(std::move(schedules)) {
    setObjectName("SystemTypeSide");
    auto said = [texts](int n, const char* builtIn) { return Q(TextIn(texts, n, builtIn)); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    solar_ = new QCheckBox(said(17737, "Solbelastning"), this);
    solar_->setObjectName("Sollast");
    solar_->setVisible(model_.solarLoadOffered());
    column->addWidget(solar_);
    // The clicked signal comes from the user only, so the setChecked call in Fill does not write
    // back to the model.
    connect(solar_, &QCheckBox::clicked, this, [this](bool on) { model_.SetSolarLoad(on); });

    // A limited heating system belongs to the heating system: the box
    // says so and stays clear.
    auto* heatLimit = new QCheckBox(said(15713, "Begränsat Uppvärmningssystem"), this);
    heatLimit->setObjectName("HeatLimit");
    column->addWidget(heatLimit);
    // The table pointer is copied into the handler and read at each click, so the text table must
    // outlive this panel.
    connect(heatLimit, &QCheckBox::clicked, this, [this, heatLimit, texts] {
        heatLimit->setChecked(false);
        if (UserDialogs* ui = model_.services().ui)
            ui->message(TextIn(texts, 3373, "Begränsat värmesystem ställs in i värmesystemet."),
                        TextIn(texts, 8701, "Klimathållningssystem"));
    });

    warning_ = new QFrame(this);
    warning_->setObjectName("FrameOfWarning");
    warning_->setFrameShape(QFrame::Box);
    auto* warningRow = new QVBoxLayout(warning_);
    auto* warningText = new QLabel(said(15714, "Parametrar för systemet är ändrade!") + "\n" +
                                       said(15715, "Om du vill återgå till tidigare system måste du gå ur denna "
                                                   "meny med avbryt!"),
                                   warning_);
    warningText->setObjectName("FrameOfWarning_Label");
    warningText->setWordWrap(true);
    warningRow->addWidget(warningText);
    warning_->hide();
    column->addWidget(warning_);
    warningTimer_ = new QTimer(this);
    warningTimer_->setObjectName("Timer1");
    // Single shot, and starting it again restarts the full wait: kinds chosen at 0 and 1500 ms
    // keep the warning up until 3500 ms.
    warningTimer_->setSingleShot(true);
    warningTimer_->setInterval(kWarningMs);
    connect(warningTimer_, &QTimer::timeout, warning_, &QWidget::hide);

    auto* box = new QGroupBox(said(17702, "System från fil"), this);
    box->setObjectName("SystemFiles");
    auto* boxLayout = new QVBoxLayout(box);
    files_ = new QListWidget(box);
    files_->setObjectName("SystemFromFile_0");
    boxLayout->addWidget(files_);
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        int text;
        const char* builtIn;
        bool save;
    } commands[] = {{"Adm_0", 17705, "Spara", true}, {"Adm_1", 17706, "Hämta", false}};
    for (const auto& c : commands) {
        auto* b = new QPushButton(said(c.text, c.builtIn), box);
        b->setObjectName(c.name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        // The save flag is copied because the handler outlives the loop variable c.
        connect(b, &QPushButton::clicked, this, [this, save = c.save] {
            const bool done = save ? templates_->SaveChosen(schedules_()) : templates_->LoadChosen(schedules_());
            // The template object lists the folder again whether or not the command succeeded, so
            // the widget is refilled in both cases.
            fillFiles();
            if (done && !save) emit templateRead();
        });
    }
    boxLayout->addLayout(buttons);
    column->addWidget(box, 1);
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row number is valid as an index because fillFiles adds the names in the order of
        // files(). The item must not be used after the refill below, which deletes it.
        const bool read = templates_->LoadListed(files_->row(item), schedules_());
        fillFiles();
        if (read) emit templateRead();
    });
    fillFiles();
    Fill();
}

SystemTypeSidePanel::~SystemTypeSidePanel() {
    // The members, templates_ among them, are destroyed before the base class deletes the child
    // widgets. Cutting the connections first keeps a late signal from running a handler on members
    // that are gone.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void SystemTypeSidePanel::KindChosen() {
    // Does not look at which kind was chosen; the caller decides when a choice deserves the
    // warning.
    warning_->show();
    warningTimer_->start();
}

void SystemTypeSidePanel::Fill() { solar_->setChecked(model_.solarLoad()); }

void SystemTypeSidePanel::fillFiles() {
    // Keeps the list from sending selection signals while its rows are cleared and added again.
    const QSignalBlocker block(files_);
    files_->clear();
    for (const std::string& f : templates_->files()) files_->addItem(Q(f));
}

}  // namespace kd7
