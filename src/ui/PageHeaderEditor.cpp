/*
 * Lets the user edit the boxes of a page header in a grid of frames and stores the result when OK
 * is pressed. load() fills the widgets from the settings, Draft() reads them back, and the draft
 * is committed only by OK. Captions, choices and ticks live in the widgets until then, while the
 * variable and direction picked in the chooser go straight into draft_. currentBox_ names the box
 * that the caption editor and the chooser write to. The caption, chooser and visibility panels are
 * parts of the same dialog, shown and hidden as needed.
 */
#include "ui/PageHeaderEditor.h"

#include "output/report/ReportCatalogue.h"
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "output/report/ReportPageSources.h"
#include "printouts/PageHeaderPreview.h"
#include "ui/PageHeaderPreviewPanel.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// A word of the window in the program's language.
QString WindowWord(ProgramSettings& settings, int n, const char* builtIn) {
    return Q(TextOrDefault([&settings](int k) { return settings.Language().Strings(k); }, n, builtIn));
}
}  // namespace

// Builds the frames first, then the three panels and the foot row, and calls load() last. The
// order matters because load() writes to widgets from all of these.
OptionalBlankett::OptionalBlankett(ProgramSettings& settings, UserDialogs& ui, QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(ui) {
    setObjectName("OptionalBlankett");
    // The window's words in the program's language.
    const auto w = [&settings](int n, const char* builtIn) { return WindowWord(settings, n, builtIn); };
    const std::string title = settings.Language().Strings(18738);
    // An empty text or one beginning with '<' gives the title "Blankett". The empty test must come
    // first, as front() may not be called on an empty string.
    setWindowTitle(QString::fromStdString(title.empty() || title.front() == '<' ? std::string("Blankett") : title));
    auto* top = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setSpacing(2);
    top->addLayout(grid_);
    for (int i = 0; i < kHeaderBoxes; ++i) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QString("FrameBox%1").arg(i));
        // Right clicks on a frame reach eventFilter(), which opens the caption editor for that
        // box.
        f->installEventFilter(this);
        auto* row = new QHBoxLayout(f);
        row->setContentsMargins(4, 2, 4, 2);
        content_[i] = new QComboBox;
        content_[i]->setObjectName(QString("FrameIndata%1").arg(i));
        multi_[i] = new QCheckBox(w(15554, "Multiline"));
        multi_[i]->setObjectName(QString("Multiline%1").arg(i));
        visible_[i] = new QCheckBox(w(15555, "Visible"));
        visible_[i]->setObjectName(QString("FrameBoxVisible%1").arg(i));
        row->addWidget(content_[i]);
        row->addWidget(multi_[i]);
        row->addWidget(visible_[i]);
        frame_[i] = f;
        // activated comes only from the user's choice, not from setCurrentIndex(), so load() can
        // fill the lists without opening the chooser. It also comes when the same entry is picked
        // again, so a box already at position 15 can reopen its chooser.
        connect(content_[i], qOverload<int>(&QComboBox::activated), this, [this, i](int position) {
            currentBox_ = i;
            if (position == 15) openChooser(i);
        });
        connect(visible_[i], &QCheckBox::toggled, this, [this] {
            // The box widths follow the boxes shown.
            layoutBoxes();
        });
    }

    buildCaptionEditor(top);
    buildChooser(top);
    buildVisibilityPanel(top);

    auto* foot = new QHBoxLayout;
    auto* setVis = new QPushButton(w(15558, "set visibility"));
    setVis->setObjectName("SetVisiblity");
    auto* reset = new QPushButton(w(15559, "Restore orginal"));
    reset->setObjectName("reset");
    auto* ok = new QPushButton("&OK");
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(w(10077, "&Avbryt"));
    cancel->setObjectName("Cancel");
    previewButton_ = new QPushButton(w(15763, "Preview"));
    previewButton_->setObjectName("PrewievL");
    // The left button previews the header being edited, any other the stored one.
    previewButton_->installEventFilter(this);
    foot->addWidget(setVis);
    foot->addWidget(previewButton_);
    foot->addWidget(reset);
    foot->addStretch();
    foot->addWidget(ok);
    foot->addWidget(cancel);
    top->addLayout(foot);
    connect(setVis, &QPushButton::clicked, this, [this] { openVisibility(true); });
    // clicked comes from the left button or the keyboard; presses of other buttons are taken
    // earlier, in eventFilter().
    connect(previewButton_, &QPushButton::clicked, this, [this] { ShowPreview(true); });
    preview_ = new PageHeaderPreviewPanel(w(16, "OK"), this);
    connect(reset, &QPushButton::clicked, this, [this] {
        const Texts language = [this](int k) { return settings_.Language().Strings(k); };
        if (!ui_.yes(TextOrDefault(language, 15552, "All header will be reset is this right?"),
                     TextOrDefault(language, 15553, "RESET"), false))
            return;
        // Stored at once, whatever the user does afterwards.
        settings_.ResetBlanket();
        // Reads the stored header back over draft_ and the widgets, so edits not yet stored are
        // dropped. Cancel afterwards doesn't bring the old header back.
        load();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // Draft() must be taken here, since draft_ alone lacks the captions, choices and ticks
        // changed since load().
        Draft().Commit(settings_);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    load();
}

// The frame's title is where an edited caption is kept; Draft() reads it from there. Text typed in
// the field counts only once Return has copied it to the title.
void OptionalBlankett::buildCaptionEditor(QVBoxLayout* top) {
    const auto w = [this](int n, const char* builtIn) { return WindowWord(settings_, n, builtIn); };
    // The caption editor.
    captionPanel_ = new QWidget;
    captionPanel_->setObjectName("IndataFrame");
    auto* cl = new QGridLayout(captionPanel_);
    captionLabel_ = new QLabel;
    captionLabel_->setObjectName("IndataLabel");
    captionText_ = new QLineEdit;
    captionText_->setObjectName("IndataText");
    standard_ = new QComboBox;
    standard_->setObjectName("InsetStadard");
    cl->addWidget(captionLabel_, 0, 0);
    cl->addWidget(captionText_, 0, 1);
    cl->addWidget(standard_, 0, 2);
    cl->addWidget(new QLabel(w(15556, "Write your own header above or select a standard")), 1, 1, 1, 2);
    connect(captionText_, &QLineEdit::returnPressed, this, [this] {
        frame_[currentBox_]->setTitle(captionText_->text());
        captionPanel_->hide();
    });
    // A standard caption goes to the title at once, without Return, and the panel stays open for
    // further changes.
    connect(standard_, qOverload<int>(&QComboBox::activated), this, [this](int n) {
        captionText_->setText(standard_->itemText(n));
        frame_[currentBox_]->setTitle(standard_->itemText(n));
    });
    top->addWidget(captionPanel_);
}

// List, index field and direction buttons all end in refreshChooser(), which shows the value of
// the variable picked. Nothing reaches the draft until the chooser's own OK.
void OptionalBlankett::buildChooser(QVBoxLayout* top) {
    const auto w = [this](int n, const char* builtIn) { return WindowWord(settings_, n, builtIn); };
    // The report-variable chooser of the "INDATA" content.
    chooser_ = new QWidget;
    chooser_->setObjectName("INDATASELECTFRAME");
    auto* ch = new QGridLayout(chooser_);
    variables_ = new QListWidget;
    variables_->setObjectName("SelecedIndata");
    ch->addWidget(variables_, 0, 0, 1, 5);
    ch->addWidget(new QLabel(w(15764, "index")), 1, 0);
    variableIndex_ = new QLineEdit;
    variableIndex_->setObjectName("SelecedIndataIndex");
    ch->addWidget(variableIndex_, 1, 1);
    variableValue_ = new QLabel;
    variableValue_->setObjectName("Label6");
    ch->addWidget(variableValue_, 1, 2, 1, 3);
    // The directions, offered for a variable that has a value per direction.
    directions_ = new QWidget;
    directions_->setObjectName("DirsFrame");
    auto* dl = new QHBoxLayout(directions_);
    dl->setContentsMargins(0, 0, 0, 0);
    // The position in this array is the direction number kept in the draft: 0 South, 1 East, 2
    // West, 3 North. Reordering the pairs would change the meaning of stored directions.
    const std::pair<int, const char*> dirs[4] = {{620, "South"}, {618, "East"}, {619, "West"}, {617, "North"}};
    for (int d = 0; d < 4; ++d) {
        direction_[d] = new QRadioButton(w(dirs[d].first, dirs[d].second));
        direction_[d]->setObjectName(QString("Direction%1").arg(d));
        dl->addWidget(direction_[d]);
        connect(direction_[d], &QRadioButton::clicked, this, [this] { refreshChooser(); });
    }
    ch->addWidget(directions_, 2, 0, 1, 4);
    auto* ok1 = new QPushButton(w(16, "OK"));
    ok1->setObjectName("ok1");
    ch->addWidget(ok1, 2, 4);
    // Row 0 writes "1" into the index field, and that change of text refreshes the value. Row -1,
    // no current row, leaves the field as it is, so openChooser() clears it itself.
    connect(variables_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) variableIndex_->setText(QString::number(row + 1));
    });
    connect(variableIndex_, &QLineEdit::textChanged, this, [this] { refreshChooser(); });
    connect(ok1, &QPushButton::clicked, this, [this] {
        HeaderBoxDraft& b = draft_.box[static_cast<std::size_t>(currentBox_)];
        // The catalogue number of the variable, at list position number - 1.
        const int row = variables_->currentRow();
        // Row 4 selected gives variable 5; no selected row gives -1. The row test comes first
        // because currentItem() is null when there is no current row. The selection is tested too,
        // as a row can be current without being selected.
        b.variable = static_cast<std::int16_t>(row >= 0 && variables_->currentItem()->isSelected() ? row + 1 : -1);
        for (int d = 0; d < 4; ++d)
            if (direction_[d]->isChecked()) b.direction = static_cast<std::int16_t>(d);
        chooser_->hide();
    });
    top->addWidget(chooser_);
}

// The ticks themselves sit in the frames; this panel holds only the prompt and the button that
// ends the mode.
void OptionalBlankett::buildVisibilityPanel(QVBoxLayout* top) {
    const auto w = [this](int n, const char* builtIn) { return WindowWord(settings_, n, builtIn); };
    // The visibility panel.
    visibilityPanel_ = new QWidget;
    visibilityPanel_->setObjectName("SetVisiblityFrame");
    auto* vl = new QHBoxLayout(visibilityPanel_);
    vl->addWidget(new QLabel(w(15557, "Tick the boxes to show")));
    auto* setvisok = new QPushButton(w(16, "OK"));
    setvisok->setObjectName("setvisok");
    vl->addWidget(setvisok);
    connect(setvisok, &QPushButton::clicked, this, [this] { openVisibility(false); });
    top->addWidget(visibilityPanel_);
}

// Used both at the start and after a reset, so every list is cleared before it is filled.
void OptionalBlankett::load() {
    draft_ = PageHeaderDraft::From(settings_);
    const std::vector<std::string> list = HeaderContentList(settings_);
    standard_->clear();
    // The last entry of the content list is not offered as a caption: 16 entries would give 0 to
    // 14. Written as n + 1 < size() because size() - 1 would wrap round for an empty list.
    for (std::size_t n = 0; n + 1 < list.size(); ++n) standard_->addItem(Q(list[n]));
    variables_->clear();
    // Catalogue numbers start at 1 and rows at 0, so rows 0 to 90 hold variables 1 to 91. The
    // chooser relies on this offset of one in both directions.
    for (int k = 1; k <= 91; ++k) variables_->addItem(Q(catalogue_.Name(k)));
    for (int i = 0; i < kHeaderBoxes; ++i) {
        const HeaderBoxDraft& b = draft_.box[static_cast<std::size_t>(i)];
        frame_[i]->setTitle(Q(b.caption));
        content_[i]->clear();
        for (const std::string& t : list) content_[i]->addItem(Q(t));
        // A stored choice outside the list shows as no choice, and Draft() then reads it back as
        // -1.
        content_[i]->setCurrentIndex(b.choice >= 0 && b.choice < content_[i]->count() ? b.choice : -1);
        multi_[i]->setChecked(b.multiLine == 1);
        // Without the block each changed tick would lay out the whole grid while later boxes still
        // hold old values. openVisibility() below lays it out once, when all are set.
        QSignalBlocker block(visible_[i]);
        visible_[i]->setChecked(b.visible == 1);
    }
    currentBox_ = 0;
    // Must come before the hide() of the caption panel, because closing the visibility mode shows
    // that panel.
    openVisibility(false);
    captionPanel_->hide();
    chooser_->hide();
}

// Places the boxes column by column, ten to a column: box 13 goes to row 3, column 1.
void OptionalBlankett::layoutBoxes() {
    std::array<bool, kHeaderBoxes> shown{};
    for (int i = 0; i < kHeaderBoxes; ++i) shown[static_cast<std::size_t>(i)] = visible_[i]->isChecked();
    for (int i = 0; i < kHeaderBoxes; ++i) {
        // Taken out before being placed again, since its span may have changed; a box that is off
        // stays out of the grid.
        grid_->removeWidget(frame_[i]);
        // While the visibility panel is open every box is there to be ticked.
        const bool on = visibilityOpen_ || shown[static_cast<std::size_t>(i)];
        frame_[i]->setVisible(on);
        // With every box shown each keeps to its own column; otherwise the width depends on which
        // boxes are ticked.
        const int span = visibilityOpen_ ? 1 : HeaderBoxColumns(shown, i);
        if (on) grid_->addWidget(frame_[i], i % 10, i / 10, 1, span);
    }
}

// Switches the frames between two modes: ticks alone when open, content and multiline when closed.
// The flag is set first because layoutBoxes() and EditCaption() read it.
void OptionalBlankett::openVisibility(bool open) {
    visibilityOpen_ = open;
    for (int i = 0; i < kHeaderBoxes; ++i) {
        visible_[i]->setVisible(open);
        content_[i]->setVisible(!open);
        // The last row has no room for a second line.
        multi_[i]->setVisible(!open && i % 10 != 9);
    }
    visibilityPanel_->setVisible(open);
    // Closing the panel brings back the caption being edited, as it was left.
    captionPanel_->setVisible(!open);
    layoutBoxes();
}

// Does nothing for a number outside the boxes or while the visibility panel is open.
void OptionalBlankett::EditCaption(int i) {
    if (i < 0 || i >= kHeaderBoxes || visibilityOpen_) return;
    currentBox_ = i;
    captionLabel_->setText(QString("Header text for frame %1").arg(i));
    captionText_->setText(frame_[i]->title());
    captionPanel_->show();
    captionText_->setFocus();
}

// Shows the box's stored variable and direction; i must be a valid box number, as it isn't checked
// here.
void OptionalBlankett::openChooser(int i) {
    const HeaderBoxDraft& b = draft_.box[static_cast<std::size_t>(i)];
    variables_->clearSelection();
    // Clearing the current row makes the next setCurrentRow() a real change, whose signal fills
    // the index field. Variable 7 selects row 6, which writes "7".
    variables_->setCurrentRow(-1);
    variableIndex_->clear();
    if (b.variable > 0 && b.variable <= variables_->count()) variables_->setCurrentRow(b.variable - 1);
    if (b.direction >= 0 && b.direction < 4) direction_[static_cast<std::size_t>(b.direction)]->setChecked(true);
    // Needed because setChecked() on a direction button sends no clicked signal.
    refreshChooser();
    chooser_->show();
}

void OptionalBlankett::refreshChooser() {
    bool number = false;
    // Empty text or letters leave number false, and the value is then looked up for variable 0.
    const int v = variableIndex_->text().trimmed().toInt(&number);
    const bool perDirection = number && HeaderVariableHasDirection(catalogue_, v);
    directions_->setVisible(perDirection);
    int direction = 0;
    if (perDirection)
        for (int d = 0; d < 4; ++d)
            if (direction_[d]->isChecked()) direction = d;
    // The source callbacks may be unset; an empty set of sources is used then.
    const ReportSources src = sources_.report ? sources_.report() : ReportSources{};
    variableValue_->setText(Q(HeaderVariableValue(catalogue_, number ? v : 0, direction, src)));
}

// The draft is previewed without being committed, so the settings stay as they were.
void OptionalBlankett::ShowPreview(bool unsaved) {
    Printing engine(settings_, &ui_);
    const PageFormSources src = sources_.page ? sources_.page() : PageFormSources{};
    preview_->ShowBoxes(HeaderPreview(engine, unsaved ? Draft() : PageHeaderDraft::From(settings_), src));
}

bool OptionalBlankett::eventFilter(QObject* watched, QEvent* event) {
    // The cast to a mouse event is valid only after the type test, so the order of the conditions
    // must stay.
    if (watched == previewButton_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        ShowPreview(false);
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        for (int i = 0; i < kHeaderBoxes; ++i)
            if (watched == frame_[i]) {
                EditCaption(i);
                return true;
            }
    // Events not handled above go on to the dialog's normal handling, left clicks included.
    return QDialog::eventFilter(watched, event);
}

// Starts from draft_ to keep each box's variable and direction, which no frame widget holds, then
// overwrites the rest from the widgets. draft_ itself is unchanged, so a preview can call this at
// any time.
PageHeaderDraft OptionalBlankett::Draft() const {
    PageHeaderDraft d = draft_;
    for (int i = 0; i < kHeaderBoxes; ++i) {
        HeaderBoxDraft& b = d.box[static_cast<std::size_t>(i)];
        b.caption = frame_[i]->title().toStdString();
        b.visible = static_cast<std::int16_t>(visible_[i]->isChecked() ? 1 : 0);
        b.choice = static_cast<std::int16_t>(content_[i]->currentIndex());
        b.multiLine = static_cast<std::int16_t>(multi_[i]->isChecked() ? 1 : 0);
    }
    return d;
}

}  // namespace kd7
