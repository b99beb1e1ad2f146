/*
 * Puts windows on the two part models and leaves what happens to the set to the callback each
 * owner passes in. In the load dialog a button changes the model first and the list is then
 * rebuilt from it, so the list only displays. In the save dialog it is the other way round: the
 * selected row feeds the model, and the model decides whether the button is enabled. Either dialog
 * is accepted only when its callback returns true. Captions are set in Swedish first and
 * translated at the end of each constructor, once the widgets exist.
 */
#include "model/supply/gui/HeatSystemPartForms.h"

#include "model/ventilation/gui/HvacWindowCaptions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(QWidget* parent, QLayout* into, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    into->addWidget(b);
    return b;
}

}  // namespace

// The folder is held by reference, so the caller's path must outlive the dialog; that is also how
// a newly chosen folder gets back to the caller. `text` is copied into the model, not moved,
// because the translation at the end still needs it.
LoadHeatSystemParForm::LoadHeatSystemParForm(const Primärenergi& set, UserDialogs& ui, const PrimEnergyData* base,
                                             std::filesystem::path& folder,
                                             std::function<bool(const HeatPartInsert&)> insert, QWidget* parent,
                                             Texts text)
    : QDialog(parent), model_(set, ui, base, text), folder_(folder), insert_(std::move(insert)) {
    setObjectName("LoadHeatSystemParForm");
    setWindowTitle(QStringLiteral("Lägg till del till värmesystemet"));
    auto* root = new QVBoxLayout(this);
    fileName_ = new QLabel(QStringLiteral("Välj fil med data för del av värmesystem lagrad på fil."), this);
    fileName_->setObjectName("FullFileName");
    fileName_->setWordWrap(true);
    root->addWidget(fileName_);
    auto* label = new QLabel(QStringLiteral("Lägg till del av värmesystemet på utvald plats"), this);
    label->setObjectName("Label1");
    root->addWidget(label);
    auto* middle = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("ListOfHeatSystem");
    middle->addWidget(list_, 1);
    auto* arrows = new QVBoxLayout;
    QPushButton* up = Button(this, arrows, "upp", QStringLiteral("▲"));
    QPushButton* down = Button(this, arrows, "Down", QStringLiteral("▼"));
    arrows->addStretch(1);
    middle->addLayout(arrows);
    root->addLayout(middle);
    auto* buttons = new QHBoxLayout;
    QPushButton* select = Button(this, buttons, "SelectFileCommand", QStringLiteral("välj fil"));
    implement_ = Button(this, buttons, "ImplementCommand", QStringLiteral("Lägg till"));
    QPushButton* cancel = Button(this, buttons, "Cancel", QStringLiteral("Avbryt"));
    root->addLayout(buttons);
    // Stays off until a file has been read. A later failed choice does not turn it off again,
    // since the model then still holds the earlier part.
    implement_->setEnabled(false);

    connect(up, &QPushButton::clicked, this, [this] {
        model_.Up();
        listHeatUnits();
    });
    connect(down, &QPushButton::clicked, this, [this] {
        model_.Down();
        listHeatUnits();
    });
    connect(select, &QPushButton::clicked, this, [this] {
        // False covers a cancelled choice as well as a refused file; label, button and list are
        // left alone and go on matching the part the model holds.
        if (!model_.SelectFile(folder_)) return;
        fileName_->setText(Q(model_.FullFileName()));
        implement_->setEnabled(true);
        listHeatUnits();
    });
    connect(implement_, &QPushButton::clicked, this, [this] {
        // A refused insertion has been told; the dialog stays for another try.
        if (insert_ && insert_(model_)) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    listHeatUnits();
    // Whoever opens it, the dialog speaks the language it was given.
    TranslateKnownCaptions(*this, text, HvacWindowCaptions());
    resize(460, 340);
}

// Clearing the list drops the current row, so the part's line is selected again after each
// rebuild: position 3 is row 2.
void LoadHeatSystemParForm::listHeatUnits() {
    list_->clear();
    for (const std::string& line : model_.Lines()) list_->addItem(Q(line));
    list_->setCurrentRow(model_.PartLine());
}

// The set is read only while the model is being built, so later changes to it do not show in an
// open dialog.
SaveHeatSystemParForm::SaveHeatSystemParForm(const Primärenergi& set, std::function<bool(int)> save, QWidget* parent,
                                             const Texts& text)
    : QDialog(parent), model_(set, text), save_(std::move(save)) {
    setObjectName("SaveHeatSystemParForm");
    setWindowTitle(QStringLiteral("Spara del av värmesystemet"));
    auto* root = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Aktuella delar av värmesystemet"), this);
    label->setObjectName("Label1");
    root->addWidget(label);
    list_ = new QListWidget(this);
    list_->setObjectName("ListOfHeatSystem");
    for (const std::string& line : model_.Lines()) list_->addItem(Q(line));
    root->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    save_button_ = Button(this, buttons, "SaveCommand", QStringLiteral("Spara"));
    QPushButton* cancel = Button(this, buttons, "Cancel", QStringLiteral("Avbryt"));
    root->addLayout(buttons);
    save_button_->setEnabled(false);
    // Qt reports row -1 when no item is current; the model takes that as no choice and the button
    // is disabled again.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.Select(row);
        save_button_->setEnabled(model_.SaveEnabled());
    });
    connect(save_button_, &QPushButton::clicked, this, [this] {
        // An empty std::function throws when called, hence the test of `save_` first. Position
        // counts from 1, so row 0 saves unit 1.
        if (model_.SaveEnabled() && save_ && save_(model_.Position())) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    TranslateKnownCaptions(*this, text, HvacWindowCaptions());
    resize(420, 300);
}

}  // namespace kd7
