#pragma once

#include "frame/TF_DetailGrid5.h"

#include <QPointer>

class QDateEdit;
class QLabel;

namespace tulva::platform {
class DataSource;
class DBGrid;
class DBLookupComboBox;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes::list {

class TF_Nota_Entrada_Novo;

// "Exportar XML" (on TF_DetailGrid5, global F_Nota_Entrada_ExportarXml): the entry notes of one
// company and entry period whose key has a stored XML, with a mark each; "&Exportar" writes the
// marked notes' documents under the company's base folder (ExportacaoXml.h), one folder per CNPJ
// and entry month, and every mark is cleared. The marks live in the dialog's list alone, which
// carries no document: each one is read when its file is written. Made and shown for one use by
// the console's "Exportar XML em pasta local" (Abre, then a modal run); a period change reloads
// the notes of the console's company, the company box alone shows another.
class TF_Nota_Entrada_ExportarXml : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Nota_Entrada_ExportarXml(TF_Nota_Entrada_Novo& lista, QWidget* parent = nullptr);

    platform::Query* Q_Empresa = nullptr;
    platform::DataSource* DSEmpresa = nullptr;
    platform::Query* Q_Nota_Entrada = nullptr;
    platform::DataSource* DS_Nota_Entrada = nullptr;

    platform::DBLookupComboBox* Combo_Empresa = nullptr;
    QLabel* lbCaminho = nullptr;
    QDateEdit* DataInicialEd = nullptr;
    QDateEdit* DataFinalEd = nullptr;
    platform::DBGrid* view_NotasEntrada = nullptr;
    QLabel* lbLegendaAbertas = nullptr;
    QLabel* lbLegendaAdvertencias = nullptr;
    QLabel* lbLegendaDivergentes = nullptr;
    QLabel* lbLegendaCanceladas = nullptr;
    QLabel* lbLegendaDenegadas = nullptr;
    QLabel* lbLegendaFechadas = nullptr;
    QPushButton* b_SelecionarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QPushButton* b_InverterSelecao = nullptr;

    // The opening: both periods the server's day, the console's company and its notes, the
    // legend in the console's colours, the display formats.
    void Abre();
    // The companies again, positioned on the console's company, and its notes of the period.
    void AtualizaDados();
    // "&Exportar".
    void B_GravaClick() override;

    // The base folder and CGC of the company the box shows (empty for "<Todas>").
    QString CaminhoBase() const;
    QString CgcEmpresa() const;

private:
    void Combo_EmpresaCloseUp();
    void AbreNotas(double empresa);
    QVariant ValorDaEmpresa(const char* campo) const;

    TF_Nota_Entrada_Novo& lista_;
    bool abrindo_ = false;
};

extern QPointer<TF_Nota_Entrada_ExportarXml> F_Nota_Entrada_ExportarXml;

} // namespace tulva::entry_notes::list
