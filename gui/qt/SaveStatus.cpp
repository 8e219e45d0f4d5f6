#include "gui/qt/SaveStatus.h"

#include "gui/qt/Text.h"

namespace zr9::gui {

SaveStatus::SaveStatus(TForm1& form) : form_(form) {}

void SaveStatus::Started() {
    saved_ = Marks();
    savedText_.clear();
    Update();
}

void SaveStatus::Saved(const TLocalDateTime& at, const std::vector<std::string>& written) {
    saved_ = Marks();
    savedText_ = QStringLiteral("Saved at %1:%2:%3")
                     .arg(at.Hour, 2, 10, QLatin1Char('0'))
                     .arg(at.Minute, 2, 10, QLatin1Char('0'))
                     .arg(at.Second, 2, 10, QLatin1Char('0'));
    QStringList files;
    for (const std::string& file : written) {
        files.push_back(ToScreen(file));
    }
    form_.SaveStatusLine->setToolTip(QStringLiteral("Files written:\n") +
                                     files.join(QLatin1Char('\n')));
    Update();
}

void SaveStatus::Update() {
    form_.SaveStatusLine->setText(Marks() == saved_ ? savedText_
                                                    : QStringLiteral("Changes not saved yet"));
}

QList<int> SaveStatus::Marks() const {
    QList<int> marks;
    for (const QListWidget* list : {form_.CLBProfiles, form_.CLBSceneries, form_.CLBMissions}) {
        for (int row = 0; row < list->count(); ++row) {
            marks.push_back(list->item(row)->checkState());
        }
    }
    for (const QCheckBox* box :
         {form_.R_SceneryBG, form_.R_WriteKM, form_.r_Stats, form_.Cheat_AllCarsTracks}) {
        marks.push_back(box->isChecked());
    }
    return marks;
}

}  // namespace zr9::gui
