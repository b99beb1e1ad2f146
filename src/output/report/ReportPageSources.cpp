#include "output/report/ReportPageSources.h"

#include "output/report/ReportCatalogue.h"

namespace kd7 {

bool HeaderVariableHasDirection(const DataContainer& catalogue, int n) {
    const int kind = catalogue.RelType1(n);
    return kind >= 6 && kind <= 9;
}

std::string HeaderVariableValue(const DataContainer& catalogue, int n, int /*direction*/, const ReportSources& src) {
    if (n < 1 || n > 91) return "–";
    // The catalogue keeps no value per direction: every variable has one value.
    return catalogue.FormatedValue(n, ReportCode{}, src);
}

PageFormSources ReportPageSourcesOf(const KD7module& project, const FileState& files, const Clock& clock,
                                    int userDay) {
    PageFormSources s = PageFormSourcesOf(project, files, userDay);
    s.now = LocalTimeFields(clock.now());
    s.reportValue = [&project](Printing& e, int n, int direction) {
        static const DataContainer catalogue;  // constant data, built once
        ReportSources r;
        r.project = &project;
        r.texts = [&e](int k) { return e.Text(k); };
        r.yearWord = e.Text(736);
        r.decimalSign = e.DecimalSign();
        // The heaviness words of the construction variables in the page's language.
        const int heavy[] = {371, 370, 369};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string t = e.Text(heavy[i]);
            if (!t.empty()) r.heaviness[i] = t;
        }
        return HeaderVariableValue(catalogue, n, direction, r);
    };
    return s;
}

}  // namespace kd7
