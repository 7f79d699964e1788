#pragma once

#include "frame/TF_Global_Form.h"

#include <QChar>
#include <QString>

namespace tulva::platform {
class Dataset;
}

namespace tulva::frame {

// Small record window on the current record of a dataset its caller hands it, in one of three
// modes: 'N' appends records one after the other (the window stays open after each "&OK"), 'A'
// edits the current one, 'C' only shows it with every control disabled. "&OK" posts (and reads
// the dataset again); "&Cancela", Esc and the close box discard what was typed. A descendant
// puts its data-aware controls on the dataset's data source and names the control that takes
// the focus (FirstTabField).
//
// Shown without a dataset (not through the three operations), it refuses with
// "Procedimento inválido de ativação do formulário.", closes and leaves the application
// running: the error reaches the error form instead of ending the host.
class TF_Detail_Grid : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Detail_Grid(QWidget* parent = nullptr);

    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;

    platform::Dataset* MainTable = nullptr;
    QWidget* ObjectField = nullptr;   // the control visited last in consult mode
    QString ObjectFieldClass;         // its class name
    bool press_ok = false;            // "&OK" was pressed during this showing
    QChar operation;                  // 'N', 'A' or 'C'
    QWidget* FirstTabField = nullptr;

    // Each shows the window modally on the dataset's current record; the result of the modal run.
    int NovoRegistro(platform::Dataset& dataset);
    int AlteraRegistro(platform::Dataset& dataset);
    int ConsultaRegistro(platform::Dataset& dataset);

protected:
    void FormShow() override;
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // Every way of closing passes here: a record still being typed is discarded.
    void done(int result) override;

private:
    int mostra(platform::Dataset& dataset, QChar modo);
};

} // namespace tulva::frame
