// The preview of an import: every brew the file holds with the number it
// will get, its name, date down, gravities and what could not be read, and a
// check box each. Brews the list has already start unchecked and marked.
// Nothing changes until the user presses Import.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include "base/formatsettings.h"
#include "interchange/importplan.h"

class QLabel;
class QPushButton;
class QTableView;

// The plan as a table: column 0 holds the check boxes.
class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { colnumber, colname, coldown, colog, colfg, colproblems, columncount };

    ImportPreviewModel(ImportPlan& plan, const RecordList& list, const FormatSettings& fs, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Checks or unchecks every brew; the numbers follow.
    void checkall(bool on);
    int checkedcount() const;

signals:
    void checkschanged();

private:
    void renumber();

    ImportPlan& plan_;
    const RecordList& list_;
    const FormatSettings& fs_;
};

class TImportPreview : public QDialog {
    Q_OBJECT
public:
    // `file` names the file in the heading, after it come the notes on the
    // file as a whole; `plan` is changed by the check boxes and read by the
    // caller once the dialog is accepted.
    TImportPreview(const QString& file, ImportPlan& plan, const RecordList& list, const FormatSettings& fs,
        const std::vector<std::string>& filenotes = {}, QWidget* parent = nullptr);

    QLabel* headinglabel = nullptr;
    QTableView* previewgrid = nullptr;
    QPushButton* checkallbutton = nullptr;
    QPushButton* uncheckallbutton = nullptr;
    QPushButton* importbutton = nullptr;
    QPushButton* cancelbutton = nullptr;

private:
    void checkschanged();

    ImportPreviewModel* model_ = nullptr;
};
