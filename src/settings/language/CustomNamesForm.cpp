#include "settings/language/CustomNamesForm.h"

namespace kd7 {

CustomNamesForm CustomNamesForm::Of(const BenämningarClass& b) {
    CustomNamesForm f;
    const int n = kNamed;
    for (int i = 0; i < n; ++i) {
        f.names[static_cast<std::size_t>(i)] = b.Benämning_Mitt_Nr(i);
        f.changeAll[static_cast<std::size_t>(i)] = b.Benämning_ChangeAll(i) != 0;
    }
    for (int j = 0; j < kFree; ++j) {
        f.replaced[static_cast<std::size_t>(j)] = b.Benämning_Org_Nr(n + j);
        f.replacement[static_cast<std::size_t>(j)] = b.Benämning_Mitt_Nr(n + j);
    }
    return f;
}

void CustomNamesForm::Apply(BenämningarClass& b) const {
    b.UseThis = true;
    const int n = kNamed;
    for (int i = 0; i < n; ++i) {
        b.SetBenämning_Mitt_Nr(i, names[static_cast<std::size_t>(i)]);
        b.SetBenämning_ChangeAll(i, changeAll[static_cast<std::size_t>(i)] ? 1 : 0);
    }
    for (int j = 0; j < kFree; ++j) {
        b.SetBenämning_Org_Nr(n + j, replaced[static_cast<std::size_t>(j)]);
        b.SetBenämning_Mitt_Nr(n + j, replacement[static_cast<std::size_t>(j)]);
    }
    b.SaveTextFile();
}

void UseStandardNames(BenämningarClass& b) {
    b.UseThis = false;
    b.SaveTextFile();
}

}  // namespace kd7
