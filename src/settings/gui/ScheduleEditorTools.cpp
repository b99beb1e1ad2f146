// The schedule editor's remove panel and edit-mode buttons.
#include "settings/gui/ScheduleEditorWindow.h"

#include "ui_ScheduleEditorWindow.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace kd7 {

namespace {

constexpr int kTextRemoveChange = 20952;
constexpr int kTextChangesHeading = 20953;
constexpr int kTextChooseOne = 20954;
constexpr int kTextModeNormal = 20955;
constexpr int kTextModeAdd = 20956;
constexpr int kTextModeRemove = 20957;
// What the mode label says: dragging, adding, removing break points.
constexpr std::array<int, 3> kTextModeLabel = {468, 2320, 2319};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Creates the button and its hidden panel. The widgets are kept only as named children, so the
// methods below and Fill find them by the names Rem_po, RPo, RPo_List and RPo_Ok; a name changed
// here must be changed there too.
void ScheduleEditorWindow::buildRemovePanel() {
    auto* open = new QPushButton(Q(textOr(kTextRemoveChange, "Ta bort en förändring")), this);
    open->setObjectName("Rem_po");
    open->setGeometry(10, 385, 250, 26);
    connect(open, &QPushButton::clicked, this, [this] { OpenRemovePanel(); });

    // Over the list and the fields, as the side frames lie.
    auto* panel = new QFrame(this);
    panel->setObjectName("RPo");
    panel->setGeometry(0, 0, 460, 410);
    panel->setAutoFillBackground(true);
    panel->setFrameShape(QFrame::Box);
    const auto caption = [&](const char* name, int n, const char* builtIn, int y) {
        auto* l = new QLabel(Q(textOr(n, builtIn)), panel);
        l->setObjectName(name);
        l->setGeometry(10, y, 440, 20);
    };
    caption("RPo_c_0", kTextChangesHeading, "Schemat består av följande förändringar", 8);
    caption("RPo_c_1", kTextChooseOne, "Välj den som skall tas bort", 30);
    auto* list = new QListWidget(panel);
    list->setObjectName("RPo_List");
    list->setGeometry(10, 55, 440, 300);
    auto* ok = new QPushButton(Q(textOr(596, "&Ok")), panel);
    ok->setObjectName("RPo_Ok");
    ok->setGeometry(270, 370, 85, 28);
    auto* cancel = new QPushButton(Q(textOr(9227, "&Avbryt")), panel);
    cancel->setObjectName("RPo_Cancel");
    cancel->setGeometry(365, 370, 85, 28);
    // Line 0 is the value after midnight, which cannot be removed.
    connect(list, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row > 0); });
    // A double click chooses and confirms in one go. It does not pass through the Ok button, so it
    // needs its own test to keep row 0 from being removed.
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] {
        if (list->currentRow() > 0) RemovePanelOk();
    });
    connect(ok, &QPushButton::clicked, this, [this] { RemovePanelOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CloseRemovePanel(); });
    panel->hide();
}

void ScheduleEditorWindow::OpenRemovePanel() {
    auto* panel = findChild<QFrame*>("RPo");
    auto* list = findChild<QListWidget*>("RPo_List");
    hideFrames();
    list->clear();
    // The lines must stay in step with the model's changes, because RemovePanelOk hands the list
    // row straight to RemoveChange as the change number.
    for (const std::string& line : model_.ChangeListLines(text_)) list->addItem(Q(line));
    // Adding lines chooses none of them, so the row handler cannot be relied on to turn the button
    // off when the panel opens.
    findChild<QPushButton*>("RPo_Ok")->setEnabled(false);
    panel->show();
    panel->raise();
}

// Row 0 and a missing choice, which is row -1, remove nothing. The panel closes in either case,
// and CloseRemovePanel refills the window from the model.
void ScheduleEditorWindow::RemovePanelOk() {
    const int row = findChild<QListWidget*>("RPo_List")->currentRow();
    if (row > 0) model_.RemoveChange(row);
    findChild<QPushButton*>("RPo_Ok")->setEnabled(false);
    CloseRemovePanel();
}

void ScheduleEditorWindow::CloseRemovePanel() {
    findChild<QFrame*>("RPo")->hide();
    Fill();
}

void ScheduleEditorWindow::buildModeButtons() {
    auto* label = new QLabel(this);
    label->setObjectName("Graph_mode");
    label->setGeometry(470, 360, 520, 20);
    const std::array<std::pair<int, const char*>, 3> captions = {
        std::pair{kTextModeNormal, "&Normal"}, {kTextModeAdd, "&Lägg till"}, {kTextModeRemove, "&Ta bort"}};
    // The mode number is part of the button's name, Mode_0 to Mode_2, and is captured by value
    // since k is gone when the click comes.
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(Q(textOr(captions[static_cast<std::size_t>(k)].first,
                                           captions[static_cast<std::size_t>(k)].second)),
                                  this);
        b->setObjectName(QString("Mode_%1").arg(k));
        b->setGeometry(470 + k * 90, 382, 85, 26);
        connect(b, &QPushButton::clicked, this, [this, k] { ModeClicked(k); });
    }
    // ModeClicked uses the label without a null test, so this call must come after the label is
    // made.
    ModeClicked(0);
}

// The mode must be 0, 1 or 2, as it indexes kTextModeLabel unchecked. With mode 1 the loop paints
// Mode_1 red and clears the style of Mode_0 and Mode_2.
void ScheduleEditorWindow::ModeClicked(int mode) {
    mode_ = mode;
    for (int k = 0; k < 3; ++k)
        if (auto* b = findChild<QPushButton*>(QString("Mode_%1").arg(k)))
            b->setStyleSheet(k == mode ? "background-color: rgb(255, 0, 0);" : "");
    auto* label = findChild<QLabel*>("Graph_mode");
    label->setText(Q(textOr(kTextModeLabel[static_cast<std::size_t>(mode)], "")));
    // The same rule as in ShowList: the normal mode's label shows beside the list only, the other
    // two in both views.
    label->setVisible(mode != 0 || listView_);
    form_->GrafFolder->unsetCursor();
    Fill();
}

}  // namespace kd7
