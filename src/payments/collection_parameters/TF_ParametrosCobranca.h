#pragma once

#include "frame/Recusa.h"
#include "frame/TF_EntryGrid2.h"
#include "platform/Sql.h"

#include <QIcon>

#include <memory>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace tulva::platform {
class Connection;

class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;

}

namespace tulva::payments {

class TF_ParametrosCobrancaDetalhe;

// "Parâmetros de Cobrança": a company's collection accounts (tab "Contas de Cobrança") and its
// general collection parameters with their lock (tab "Parâmetros Gerais").
//
// The accounts are the rows of MainTable (TULVA_FIN.PARAMETROS_COBRANCA of the company in
// DBLKEmpresa). New, alter and delete each open the account detail window
// (TF_ParametrosCobrancaDetalhe) over MainTable and free it before they return; the detail posts
// MainTable itself, and the checks and defaults of a row run here (MainTableAfterInsert,
// MainTableBeforePost, MainTableAfterPost), with the detail's account, credit account and
// routines.
//
// The general parameters (Q_ParametrosGerais, the company's TULVA_FIN.PARAMETROS row) live in the
// window until an administrator's login on B_Bloqueio stores them and flips the lock, in one
// transaction, after the default account has been found; the six homologation test values are
// written as soon as their edit is left, lock or not.
class TF_ParametrosCobranca : public frame::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ParametrosCobranca(QWidget* parent = nullptr);
    ~TF_ParametrosCobranca() override;

    // The detail window while a new, alter or delete runs (F_ParametrosCobrancaDetalhe), else null.
    TF_ParametrosCobrancaDetalhe* Detalhe() const { return detalhe_.get(); }

    bool VerificaMensagemGerarObservacaoPadraoVariaveis = false;

    platform::Query* Q_Empresa = nullptr;
    platform::DataSource* DS_Empresa = nullptr;
    platform::DBLookupComboBox* DBLKEmpresa = nullptr;
    QTabWidget* PGC_Main = nullptr;
    QWidget* TBS_ContasCobranca = nullptr;
    QWidget* TBS_ParametrosGerais = nullptr;
    platform::DBGrid* CXG_ContasDeCobranca = nullptr; // the base's list grid

    // The general tab.
    platform::Query* Q_ParametrosGerais = nullptr;
    platform::DataSource* DS_ParametrosGerais = nullptr;
    QGroupBox* GBX_ImpressaoBoleto = nullptr;
    platform::DBCheckBox* DBCHKComprovanteEntrega = nullptr;
    platform::DBCheckBox* DBCHKEnviarBoletoEmail = nullptr;
    platform::DBEdit* DBEAutoTexto = nullptr;
    QPushButton* B_AutoTexto = nullptr;
    QTabWidget* PGC_RemRetHomolog = nullptr;
    QWidget* TBS_RemRet = nullptr;
    QWidget* TBS_TestesHomolog = nullptr;
    QGroupBox* GBX_RemessaRetorno = nullptr;
    platform::DBEdit* DBEBancoPadrao = nullptr;
    platform::DBEdit* DBEHistorico = nullptr;
    platform::DBEdit* DBEContaCorrente = nullptr;
    platform::DBEdit* DBETipoBaixa = nullptr;
    platform::DBEdit* DBEDiretorioRemessa = nullptr;
    platform::DBEdit* DBEDiretorioRetorno = nullptr;
    platform::DBEdit* DBEInstrucaoAbatimento = nullptr;
    QPushButton* B_BancoPadrao = nullptr;
    QPushButton* B_Historico = nullptr;
    QPushButton* B_ContaCorrente = nullptr;
    QPushButton* B_TipoBaixa = nullptr;
    QPushButton* B_InstrucaoAbatimento = nullptr;
    platform::DBEdit* DBTInstrucaoAbatimento = nullptr;
    platform::DBRadioGroup* DBRDG_Desconto = nullptr;
    platform::DBRadioGroup* DBRDG_Acrescimo = nullptr;
    QGroupBox* GBX_TitulosHomolog = nullptr;
    platform::DBEdit* DBEPrefixoHomolog = nullptr;
    platform::DBEdit* DBEClienteHomolog = nullptr;
    platform::DBEdit* DBEAgenteHomolog = nullptr;
    platform::DBEdit* DBEMoedaHomolog = nullptr;
    platform::DBEdit* DBECContabilHomolog = nullptr;
    platform::DBEdit* DBEQtTitulosHomolog = nullptr;
    QPushButton* B_ClienteHomolog = nullptr;
    QPushButton* B_AgenteHomolog = nullptr;
    QPushButton* B_MoedaHomolog = nullptr;
    QPushButton* B_CContabilHomolog = nullptr;
    QPushButton* B_Bloqueio = nullptr;
    QList<QIcon> IML_Buttons; // 0 while unlocked, 1 while locked

    // The company shown (the key of DBLKEmpresa).
    QVariant Empresa() const;

    // Reads the accounts again, their pending changes given up, and makes the row of that key
    // (SEQUENCIAL_PARAMETRO_COBRANCA) current: the row shows what the database keeps.
    void RelocalizaLinha(double chave);

    // True when the current row lacks an essential value.
    bool Fn_ValidaCamposEssenciais() const;
    // Disables every data-aware edit, spin, check box, radio group and combo, plain edit and combo,
    // and push or tool button on the form (the edits take the button face colour); memos, grids,
    // labels and page controls are left as they are. Kept for the windows that show an account
    // read-only.
    static void DesabilitaAlteracao(QWidget& AF);

    void B_BloqueioClick();
    void DS_EmpresaDataChange();
    void CXG_ContasDeCobrancaDBBandedTableView1CellClick();

protected:
    void FormShow() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    // The base listing, then the account grid's own pages (its bands, on a Letter sheet with
    // margins of 12.7 mm) in a preview shown without waiting.
    void B_PrintClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;
    void MainTableAfterInsert();
    void MainTableBeforePost();

private:
    platform::Connection& banco() const;
    void montaParametrosGerais();
    void lookup(QPushButton* botao, const QString& sql, int coluna, const QString& ordem, int operador, int campoPadrao,
                platform::DBEdit* edit, bool comoNumero, const platform::Params& parametros = {});
    void abreParametrosGerais();
    void Q_ParametrosGeraisAfterOpen();
    void PGC_MainChanging(int anterior);
    void Pr_GravaParametrosGerais();
    void Pr_HabilitaGrupoParametros(QGroupBox* grupo, bool habilitado);
    void Pr_AtualizaBotaoBloqueio();
    void Pr_HabilitaGrupos();
    void mostraInstrucaoAbatimento();
    double Fn_SequencialContaPadrao();
    void saidaDescricao(platform::DBEdit* edit, const QString& descricao, const QString& tabela, const QString& coluna,
                        const QString& chave, const QString& condicao = {});
    void saidaHomologacao(platform::DBEdit* edit, const QString& descricao, const QString& tabela,
                          const QString& colunaDescricao, const QString& chave, const QString& mensagem);
    void DBEAutoTextoExit();
    void DBRDG_DescontoClick();
    void AtualizaExclusao();
    [[noreturn]] void recusa(const frame::Recusa& r);
    template <typename F> void comDetalhe(F&& corpo);

    std::unique_ptr<TF_ParametrosCobrancaDetalhe> detalhe_;
    int mudandoDe_ = -1; // the page being left while PGC_MainChanging runs
    int paginaAtual_ = 0;
};

extern QPointer<TF_ParametrosCobranca> F_ParametrosCobranca;

// Ex_F_ParametrosCobranca: creates the window (the host's owner is not used) and shows it.
void MostraParametrosCobranca(bool modal);

} // namespace tulva::payments
