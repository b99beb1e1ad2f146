/*
 * Draw fills the list in the order of model_.Rows(), so a list row number doubles as an index into
 * the model for showing and removing. Removals change the working copy at once, while edits arrive
 * later through the editor's `accepted` callback. Both routes record a change in changed_, and
 * OK_Click passes the working copy to commit_ only when that flag is set.
 */
#include "settings/gui/ScheduleListWindow.h"

#include "settings/gui/ScheduleEditorWindow.h"
#include "ui_ScheduleListWindow.h"

#include <QListWidget>
#include <QPushButton>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// `text` is moved into text_ by the initialiser list, so the body must read words through text_ or
// said(). A zero decimalSign falls back to '.'. Draw runs last, once the form is set up and the
// model has its texts, and also gives the buttons their first visibility.
ScheduleListWindow::ScheduleListWindow(ScheduleListModel model, UserDialogs& ui,
                                       kd7::Texts text,
                                       std::function<void(const ShemaGrupp&)> commit, QWidget* parent,
                                       char decimalSign)
    : QDialog(parent),
      form_(std::make_unique<Ui::ScheduleListWindow>()),
      model_(std::move(model)),
      ui_(ui),
      text_(std::move(text)),
      commit_(std::move(commit)),
      sign_(decimalSign ? decimalSign : '.') {
    form_->setupUi(this);
    // The window's words and its rows in the chosen language.
    setWindowTitle(Q(said(9253, "Schema")));
    form_->Label1->setText(Q(said(15505, "Aktuella schema")));
    form_->Show->setText(Q(said(16703, "Visa")));
    form_->Remove->setText(Q(said(10238, "Ta bort")));
    form_->RemoveAll->setText(Q(said(13723, "Ta bort alla")));
    form_->OK->setText(Q(said(16, "OK")));
    form_->Cancel->setText(Q(said(10092, "Avbryt")));
    model_.SetTexts(text_);
    connect(form_->List1, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(form_->Show, &QPushButton::clicked, this, [this] { Show_Click(); });
    connect(form_->Remove, &QPushButton::clicked, this, [this] { Remove_Click(); });
    connect(form_->RemoveAll, &QPushButton::clicked, this, [this] { RemoveAll_Click(); });
    connect(form_->OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    Draw();
}

ScheduleListWindow::~ScheduleListWindow() {
    // The editor's `accepted` callback captures this window, so an editor still open is closed
    // before the members it uses go away.
    if (editor_) editor_->close();
}

QListWidget* ScheduleListWindow::list() const { return form_->List1; }
// Looks the button up by its object name; null when no button has that name.
QPushButton* ScheduleListWindow::button(const char* name) const { return findChild<QPushButton*>(name); }

std::string ScheduleListWindow::said(int n, const char* builtIn) const { return TextOrDefault(text_, n, builtIn); }

void ScheduleListWindow::Draw() {
    form_->List1->clear();
    for (const ScheduleListRow& r : model_.Rows()) form_->List1->addItem(QString::fromStdString(r.text));
    // Clearing the list dropped the selection, so the row buttons stay hidden until a row is
    // chosen again.
    selectionChanged();
}

void ScheduleListWindow::selectionChanged() {
    // Qt can keep a current row that is not selected, so both conditions are tested.
    const bool any = form_->List1->currentRow() >= 0 && !form_->List1->selectedItems().isEmpty();
    form_->Show->setVisible(any);
    form_->Remove->setVisible(any);
}

void ScheduleListWindow::Show_Click() {
    const int i = form_->List1->currentRow();
    if (i < 0 || i >= static_cast<int>(model_.Rows().size())) return;
    const ScheduleListRow row = model_.Rows()[static_cast<std::size_t>(i)];
    // One editor at a time: opening another closes the earlier one, and editor_ then follows the
    // new window.
    if (editor_) editor_->close();
    auto txt = text_;
    ScheduleKey key{row.userDay, row.kind, row.season, row.room, 0, 0};
    const FanLevels levels = fanLevels ? fanLevels(row.userDay) : FanLevels{1, 0.5f, 0, 0, false};
    // Kind 0 is a fan schedule and is built with the flow levels; other kinds are opened through
    // the key.
    ScheduleEditModel m = row.kind == 0 ? ScheduleEditModel::ForFan(model_.Working(), row.userDay, levels, txt)
                                        : ScheduleEditModel(model_.Working(), key, txt);
    auto* e = new ScheduleEditorWindow(std::move(m), ui_, txt, this, sign_);
    // The editor deletes itself after closing, and the QPointer editor_ then becomes null by
    // itself.
    e->setAttribute(Qt::WA_DeleteOnClose);
    if (scheduleFolders) UseScheduleFolder(*e, *scheduleFolders);
    e->accepted = [this](const ScheduleEditModel& edited) {
        ShemaGruppMessages msg{ui_, text_};
        edited.StoreInto(model_.Working(), msg);
        changed_ = true;
    };
    editor_ = e;
    e->show();
}

void ScheduleListWindow::Remove_Click() {
    const int i = form_->List1->currentRow();
    if (i < 0 || i >= static_cast<int>(model_.Rows().size())) return;
    std::string q = said(TextRemoveOne, "Vill du ta bort schemat?");
    q += "\n" + model_.Rows()[static_cast<std::size_t>(i)].text;
    if (ui_.ask(q, said(9253, "Schema"), Buttons::YesNo, AnswerNo) != AnswerYes) return;
    ShemaGruppMessages msg{ui_, text_};
    // changed_ is set only if the model reports a removal; the list is redrawn either way.
    if (model_.Remove(i, msg)) changed_ = true;
    Draw();
}

void ScheduleListWindow::RemoveAll_Click() {
    const std::string q = said(TextRemoveAll, "Vill du ta bort alla schema?");
    if (ui_.ask(q, said(9253, "Schema"), Buttons::YesNo, AnswerNo) != AnswerYes) return;
    model_.RemoveAll();
    changed_ = true;
    Draw();
}

void ScheduleListWindow::OK_Click() {
    // Closing a dialog rejects it, so edits not yet confirmed in the editor stay out of the
    // commit.
    if (editor_) editor_->close();
    // Nothing changed: the project keeps its own group untouched.
    if (changed_ && commit_) commit_(model_.Working());
    accept();
}

}  // namespace kd7
