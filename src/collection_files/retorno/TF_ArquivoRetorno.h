#pragma once

#include "collection_files/base/TCF_EntryGrid7.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;

namespace tulva::platform {
class DBGrid;
class GridRow;
class TNumEdit;
struct CellStyle;
}

namespace tulva::cob {
class TtlDataControl;
class TtlPesquisa;
}

namespace tulva::cob::retorno {

// "Arquivo de Retorno": the returns of a company and bank within a period, with their situation
// and counts, each row painted by its situation. New and opened returns are worked in
// TF_ArquivoRetornoDetalhe through tlDataControl: a new return is a row of the list until the
// detail form saves it (its "Grava", the question on closing, or the import, which needs the row
// stored). "&Exclui" (btnIgnorado, Ctrl+Del through Exclui2) deletes a return without items and
// marks one whose items were all ignored as ignored; the hidden B_Exclui is the data control's
// delete behind it. "&Novo" and "&Exclui" follow the program's rights.
class TF_ArquivoRetorno : public TCF_EntryGrid7 {
    Q_OBJECT
public:
    explicit TF_ArquivoRetorno(QWidget* parent = nullptr);
    ~TF_ArquivoRetorno() override;

    QComboBox* comboEmpresas = nullptr;
    platform::TNumEdit* nedtCodBanco = nullptr;
    TtlPesquisa* tlPesquisa1 = nullptr;
    QLabel* lblBanco = nullptr;
    QDateEdit* cxDataInicial = nullptr;
    QDateEdit* cxDataFinal = nullptr;
    QGroupBox* grpAtencao = nullptr;
    QPushButton* btnVerAtencao = nullptr;
    QPushButton* btnExportaExcel = nullptr;
    QAction* Localizar1 = nullptr;
    QAction* Exclui2 = nullptr;
    platform::DBGrid* DtvRetorno = nullptr;
    TtlDataControl* tlDataControl = nullptr;
    QString DiretorioRetorno;

    double EmpresaSelecionada() const;
    double CodigoBanco() const;
    QString PegarDiretorioRetorno(double Empresa);
    void SetarDiretorioRetorno(const QString& Diretorio, double Empresa);
    void SetarParametroMainQuery();
    bool ValidacaoRetornoExcluir();
    bool VisualizaAtencao();
    void MostraAtencao(bool mostra);
    // Stores the current return when it has changes (the detail form's import needs it stored).
    void GravaRetornoAtual();
    // The list read again on the current return: what the detail form stored shows at once.
    void reabreNaLinhaAtual();

    // Handlers.
    void nedtCodBancoExit();
    void B_LocalizaClick();
    void Localizar1Click();
    void btnIgnoradoClick();
    void Exclui2Click();
    void btnVerAtencaoClick();
    void btnExportaExcelClick();
    void DtvRetornoCustomDrawCell(const platform::GridRow& row, platform::CellStyle& style) const;

    void AtivaDesativaBotoes() override;

protected:
    void FormShow() override;
    void Main_CDSBeforeInsert();
    void Main_CDSAfterInsert();
    void Main_CDSBeforePost();
    void Main_CDSBeforeDelete();

private:
    bool detalheAberto_ = false; // a new return went to the detail form
};

extern QPointer<TF_ArquivoRetorno> F_ArquivoRetornoConsole;

// The window global of Ex_F_ArquivoRetorno: the window the export created last (cleared when it is freed).
extern QPointer<QDialog> F_ArquivoRetorno;
// Ex_F_ArquivoRetorno: the console opened by AbreFormulario.
void MostraArquivoRetorno(bool modal);

} // namespace tulva::cob::retorno
