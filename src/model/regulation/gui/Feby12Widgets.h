#pragma once
// What the FEBY12 check windows share: the requirement diagram's picture
// and the printout, which writes the text of every shown control at the
// place it has in the window, inside the page form.
#include "base/Texts.h"
#include "model/regulation/FEBY12_Presenter.h"
#include "print/PageForm.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class Printing;
class ProgramSettings;
class UserDialogs;

// The words the requirement diagram draws, in the program's language (the
// window's owner passes them; the built-in ones are Swedish).
struct Feby12DiagramWords {
    std::string heatLoss = "Värmeförlusttal";
    std::string energy = "Energiförbrukning";
    std::string noRequirement = "krav saknas";
    std::string max = "Max";
};

class Feby12DiagramBox : public QWidget {
    Q_OBJECT
public:
    explicit Feby12DiagramBox(QWidget* parent = nullptr);
    void SetDiagram(const Feby12Diagram& d);
    const Feby12Diagram& diagram() const { return d_; }
    void SetWords(Feby12DiagramWords words);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Feby12Diagram d_;
    Feby12DiagramWords words_;
};

// One text of the printout, at a window position in twips.
struct Feby12PrintItem {
    int x = 0, y = 0;
    std::string text;
};
// The texts of the passive-house and mini-energy-house window (`pam`) or of
// the zero-energy window, by the controls' kinds and names; the printout's
// own words in the language of `texts`.
std::vector<Feby12PrintItem> Feby12PrintItems(const QWidget& window, bool pam, const Texts& texts = {});
// Draws the page form and the items; `divisor` is the window's horizontal scale.
void DrawFeby12Printout(Printing& e, const std::string& title, const std::vector<Feby12PrintItem>& items, int divisor,
                        const PageFormSources& form);

// How a FEBY12 window prints: the print settings, the user's dialogs and the page form's facts.
struct Feby12PrintServices {
    ProgramSettings* settings = nullptr;
    UserDialogs* ui = nullptr;
    std::function<PageFormSources()> form;
};
// "Skriv ut": asks for the file; a cancelled dialog prints nothing.
void PrintFeby12Window(const Feby12PrintServices& s, const QWidget& window, bool pam, const std::string& title,
                       const std::string& file, int divisor, const Texts& texts = {});

}  // namespace kd7
