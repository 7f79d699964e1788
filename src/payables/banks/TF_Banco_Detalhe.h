#pragma once

#include "frame/TF_DetailGrid2.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tulva::platform {
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBGrid;
class DataSource;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::payables::banks {

class TF_Banco;
class TF_Banco_Detalhe_Extrato_Bancario;
class TF_TipoCodBar;

// "Detalhes do Banco": one bank of the list (F_Banco.Q_Banco), its identification in the
// header and five tabs: the supplier-payment settings, the drawn cheque whose parts open the
// dialogs that place them, the barcode types, the statement histories and the financial
// products. The child lists are reopened for the bank when the window shows. A child is only
// written for a stored bank: the bank is saved first (and put back into editing) when it is
// being inserted or edited.
class TF_Banco_Detalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe(TF_Banco* lista);
    ~TF_Banco_Detalhe() override;

    platform::DBEdit* edtCodigoBanco = nullptr; // "Banco"
    platform::DBEdit* edtNome = nullptr;
    platform::DBEdit* edtHomePage = nullptr;    // "Página Web"
    platform::DBCheckBox* chkBancoCorrespondente = nullptr;
    QTabWidget* PageControl1 = nullptr;

    // "Pagamento Eletrônico"
    platform::DBEdit* edtRemessa = nullptr;   // "Gera Remessa", lower case
    platform::DBEdit* edtRetorno = nullptr;   // "Processa Retorno", lower case
    platform::DBComboBox* cbLeiaute = nullptr;
    platform::DBEdit* edtIspb = nullptr;      // digits only, at most 8
    platform::DBEdit* edtVersaoLeiaute = nullptr;
    platform::DBEdit* edtDensidade = nullptr;
    platform::DBEdit* edtNumeroInicial = nullptr;

    // "Cheque": the parts of the drawn cheque (named as kDialogosCheque) and the sheet.
    QList<QPushButton*> BotoesCheque;
    platform::DBEdit* edtQuantidadeCheques = nullptr;
    platform::DBEdit* edtQuantidadeLinhas = nullptr;
    platform::DBEdit* edtLargura = nullptr;
    platform::DBEdit* edtDigitoImpressora = nullptr;

    // "Tipos de Códigos de Barra"
    platform::Query* Q_TipoCodBar = nullptr;
    platform::DataSource* DS_TipoCodBar = nullptr;
    platform::UpdateSql* Upd_TipoCodBar = nullptr;
    platform::DBGrid* grdTipoCodBar = nullptr;
    QPushButton* B_AdicionaTipo = nullptr;
    QPushButton* B_ModificaTipo = nullptr;
    QPushButton* B_ExcluiTipo = nullptr;
    QPushButton* B_CopiaTipo = nullptr;

    // "Extrato Bancário"
    platform::Query* Q_HistConcBanco = nullptr;
    platform::UpdateSql* Upd_HistConcBanco = nullptr;
    platform::DataSource* DS_HistConcBanco = nullptr;
    platform::DBGrid* grdExtrato = nullptr;
    QPushButton* B_AdicionaExtrato = nullptr;
    QPushButton* B_ModificaExtrato = nullptr;
    QPushButton* B_ExcluiExtrato = nullptr;

    // "Produtos Financeiros"
    platform::Query* Q_ProdutoFinanceiro = nullptr;
    platform::UpdateSql* Upd_BancoProdutoFinanceiro = nullptr;
    platform::DataSource* DS_ProdutoFinanceiro = nullptr;
    platform::DBGrid* grdProdutos = nullptr;
    QPushButton* B_AdicionaProduto = nullptr;
    QPushButton* B_ExcluiProduto = nullptr;

    TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario() const { return extrato_.get(); }
    TF_TipoCodBar* F_TipoCodBar() const { return tipoCodBar_.get(); }

    // Locks the code, the name and the correspondent box when the bank has a homologated
    // account; makes them editable otherwise.
    void HabilitaIdentificacaoBanco(bool homologado);
    // The cheque part's dialog, shown modally over the bank row in memory.
    void AbreDialogoCheque(const QString& botao);
    // The bank saved and back in editing when it is being inserted or edited.
    void GravaBancoAntesDoFilho();
    void ExtratoClick(QPushButton* botao);
    // The type tab's buttons: a new or the current type in its window (the bank stored first),
    // the current type deleted with its fields, or copied to a bank.
    void TipoCodBarClick(QPushButton* botao);
    void AdicionaProdutoClick();
    void ExcluiProdutoClick();

protected:
    void FormShow() override;

private:
    platform::Connection& banco() const;
    void reabreFilhos();
    void aplicaProdutos();
    TF_Banco* lista_;
    std::unique_ptr<TF_Banco_Detalhe_Extrato_Bancario> extrato_;
    std::unique_ptr<TF_TipoCodBar> tipoCodBar_;
};

// What a text edit keeps of what is typed: upper or lower case, the cursor where it was.
void CaixaDoTexto(QLineEdit* edit, bool maiusculas);

} // namespace tulva::payables::banks
