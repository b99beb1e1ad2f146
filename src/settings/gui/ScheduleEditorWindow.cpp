#include "settings/gui/ScheduleEditorWindow.h"

#include "ui_ScheduleEditorWindow.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <cmath>

namespace kd7 {

namespace {

QString ValueText(float v) { return QString::fromStdString(ScheduleEditModel::ShownValue(v)); }

}  // namespace

ScheduleEditorWindow::ScheduleEditorWindow(ScheduleEditModel model, UserDialogs& ui,
                                           std::function<std::string(int)> text, QWidget* parent)
    : QDialog(parent), model_(std::move(model)), ui_(ui), text_(std::move(text)),
      form_(std::make_unique<Ui::ScheduleEditorWindow>()) {
    form_->setupUi(this);
    if (text_) {
        const auto set = [this](auto* w, int n) {
            const std::string t = text_(n);
            if (!t.empty()) w->setText(QString::fromStdString(t));
        };
        set(form_->LaggTill, 9254);
        set(form_->TaBort, 9255);
        set(form_->Sortera, 9256);
        const std::string caption = text_(9253);
        if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
    }
    form_->Lista->horizontalHeader()->setStretchLastSection(true);
    connect(form_->LaggTill, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(form_->TaBort, &QPushButton::clicked, this, [this] { Remove_Click(); });
    connect(form_->Sortera, &QPushButton::clicked, this, [this] { Sort_Click(); });
    connect(form_->OK_knapp, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(form_->cancel_knapp, &QPushButton::clicked, this, [this] { reject(); });
    // The raw fields follow the selected row.
    connect(form_->Lista, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row < 0 || row > model_.Ntal() + 1) return;
        form_->Tid->setText(QString::fromStdString(ScheduleEditModel::Klockslag(static_cast<int>(model_.Time(row)))));
        form_->Varde->setText(ValueText(model_.Value(row)));
    });
    Fill();
}

ScheduleEditorWindow::~ScheduleEditorWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void ScheduleEditorWindow::Fill() {
    QTableWidget* list = form_->Lista;
    const QSignalBlocker block(list);
    const int n = model_.Ntal();
    list->setRowCount(n + 2);
    for (int i = 0; i <= n + 1; ++i) {
        const int minutes = i == n + 1 ? 1440 : static_cast<int>(model_.Time(i));
        auto* t = new QTableWidgetItem(QString::fromStdString(ScheduleEditModel::Klockslag(minutes)));
        // Midnight and the end of day are fixed.
        if (i == 0 || i == n + 1) t->setBackground(QColor(255, 255, 0));
        list->setItem(i, 0, t);
        list->setItem(i, 1, new QTableWidgetItem(ValueText(model_.Value(i))));
    }
    QPalette p = form_->SortMark->palette();
    p.setColor(QPalette::Window, model_.InOrder() ? palette().color(QPalette::Window) : QColor(255, 0, 0));
    form_->SortMark->setPalette(p);
}

void ScheduleEditorWindow::error(int textNumber) {
    ui_.message(text(textNumber), "", MessageIcon::Warning);
}

void ScheduleEditorWindow::Add_Click() {
    float value = 0;
    if (!ScheduleEditModel::ParseValue(form_->Varde->text().toStdString(), value)) return error(9257);
    if (const int refused = model_.AddChange(form_->Tid->text().toStdString(), value)) return error(refused);
    Fill();
}

void ScheduleEditorWindow::Remove_Click() {
    if (model_.RemoveChange(form_->Lista->currentRow())) Fill();
}

void ScheduleEditorWindow::Sort_Click() {
    model_.Sort();
    Fill();
}

void ScheduleEditorWindow::OK_Click() {
    const auto result = model_.Accept([this] { return ui_.yes(text(ScheduleEditModel::TextOutOfOrder), "", true); });
    if (result == ScheduleEditModel::AcceptResult::Refused) error(ScheduleEditModel::TextCannotCorrect);
    if (result != ScheduleEditModel::AcceptResult::Accepted) {
        Fill();
        return;
    }
    if (accepted) accepted(model_);
    accept();
}

}  // namespace kd7
