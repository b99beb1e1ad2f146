#include "ui/SmallDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QLabel* Text(const QString& t, QWidget* parent) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    return l;
}
}  // namespace

OkForm::OkForm(const QString& question, const QString& info, bool offerNoMoreChecks, QWidget* parent)
    : QDialog(parent) {
    setObjectName("Ok_Form");
    auto* v = new QVBoxLayout(this);
    v->addWidget(Text(question, this));
    if (!info.isEmpty()) v->addWidget(Text(info, this));
    auto* row = new QHBoxLayout;
    Command3D1 = new QPushButton(QStringLiteral("&JA "), this);
    Command3D2 = new QPushButton(QStringLiteral("&NEJ (Återgå)"), this);
    no_check = new QPushButton(QStringLiteral("&Ingen mer kontroll !"), this);
    no_check->setVisible(offerNoMoreChecks);
    row->addWidget(Command3D1);
    row->addWidget(Command3D2);
    row->addWidget(no_check);
    v->addLayout(row);
    auto answer = [this](std::int16_t a) {
        DialogAnswer = a;
        a == kDialogYes ? accept() : reject();
    };
    connect(Command3D1, &QPushButton::clicked, this, [answer] { answer(kDialogYes); });
    connect(Command3D2, &QPushButton::clicked, this, [answer] { answer(kDialogNo); });
    connect(no_check, &QPushButton::clicked, this, [answer] { answer(kDialogNoMoreChecks); });
}

MesForm::MesForm(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName("Mes_form");
    auto* v = new QVBoxLayout(this);
    v->addWidget(Text(text, this));
    Command3D2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    v->addWidget(Command3D2);
    connect(Command3D2, &QPushButton::clicked, this, [this] {
        DialogAnswer = kDialogNo;
        reject();
    });
}

MessageWindow::MessageWindow(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName("Message");
    auto* v = new QVBoxLayout(this);
    QLabel* l = Text(text, this);
    QFont f = l->font();
    f.setPointSize(12);
    l->setFont(f);
    v->addWidget(l);
    Stopme.setInterval(1200);
    Stopme.setSingleShot(true);
    connect(&Stopme, &QTimer::timeout, this, [this] { close(); });
}

Fixit::Fixit(const QString& text, const QStringList& options, std::function<void(int)> indata, QWidget* parent)
    : QDialog(parent), indata_(std::move(indata)) {
    setObjectName("Fixit");
    auto* v = new QVBoxLayout(this);
    v->addWidget(Text(text, this));
    for (int i = 0; i < 5 && i < options.size(); ++i) {
        auto* b = new QPushButton(options[i], this);
        b->setObjectName(QStringLiteral("Select_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { Select_Click(i); });
        v->addWidget(b);
    }
}

void Fixit::Select_Click(int i) {
    if (indata_) indata_(i);
    accept();
}

}  // namespace kd7
