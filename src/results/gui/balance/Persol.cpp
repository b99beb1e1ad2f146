/*
 * Fills a fixed column of labels once, in the constructor: the six lines that PersonSolarLines has
 * already formatted get their leading word swapped for one in the program's language and stand
 * under two headings.
 */
#include "results/gui/balance/Persol.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

Persol::Persol(const PersonSolarGains& gains, bool split, char decimalSign, QWidget* parent, const kd7::Texts& text)
    : QDialog(parent) {
    // The fallback is used when there is no text source, when text n is empty and when it starts
    // with '<'.
    const auto T = [&text](int n, const char* fallback) {
        const std::string t = text ? text(n) : std::string();
        return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : QString::fromStdString(t);
    };
    setObjectName("Persol");
    setWindowTitle(T(13640, "Person och Sollaster"));
    auto* top = new QVBoxLayout(this);
    for (int i = 0; i < 8; ++i) {
        tr_[static_cast<std::size_t>(i)] = new QLabel(this);
        tr_[static_cast<std::size_t>(i)]->setObjectName(QString("Tr_%1").arg(i));
    }
    tr_[6]->setText(T(13641, "Solinstrålning"));
    tr_[7]->setText(T(13642, "Person genererad värme"));
    // Each line is "<part of the day>: <figure> kWh/m2"; the part is shown in the language.
    const auto lines = PersonSolarLines(gains, split, decimalSign);
    const QString parts[3] = {T(8447, "Dagtid"), T(8448, "Nattid"), T(479, "Totalt")};
    for (int i = 0; i < 6; ++i) {
        QString line = QString::fromStdString(lines[static_cast<std::size_t>(i)]);
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (colon >= 0) line = parts[i % 3] + line.mid(colon);
        tr_[static_cast<std::size_t>(i)]->setText(line);
    }
    // Headings 6 and 7 go before their groups, so label numbers do not follow the order on screen.
    for (int i : {6, 0, 1, 2, 7, 3, 4, 5}) top->addWidget(tr_[static_cast<std::size_t>(i)]);
    auto* cancel = new QPushButton(T(13510, "Avbryt"), this);
    cancel->setObjectName("Command1");
    top->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

}  // namespace kd7
