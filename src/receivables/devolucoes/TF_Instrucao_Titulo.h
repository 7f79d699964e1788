#pragma once

#include "frame/TF_Single_Form.h"
#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/devolucoes/InstrucaoDevolucao.h"
#include "receivables/devolucoes/TF_Instrucao_Titulo_Detalhe.h"

#include <QList>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tulva::platform {
class DBGrid;
class DataSource;
class MemDataset;
class Query;
}

namespace tulva::receivables {
struct ComplementoInstrucao;
}

namespace tulva::receivables::devolucoes {

// A bank account with its agency and bank, as the instructions window loaded it.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0;
    double numeroConta = 0;
    double codigoBanco = 0;
    QString descricaoConta;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;

    // Reads the account of the key (TULVA_FIN.CONTA_CORRENTE with its agency and bank), keeping
    // the key; without such an account, as limpaDados.
    void carregaDados(double sequencial);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

// "Instruções": one collection instruction prepared for the titles chosen in the list, one row per
// title in an in-memory list, then confirmed into TULVA_FIN.INSTRUCAO_TITULO. The goods return is
// its opener (devolucao, with its context): it gives Q_Titulo the return's titles query, presets
// the instruction and shows the window modally; every confirmed instruction is related to the
// return, and its title leaves the list (key 5 of TULVA.CLAUSULA_IN). The window starts, commits
// and rolls back no transaction: confirmed rows stay in the caller's.
class TF_Instrucao_Titulo : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(QWidget* parent = nullptr);
    ~TF_Instrucao_Titulo() override;

    bool devolucao = false;
    ContextoDevolucao* contexto = nullptr; // the return in progress, held by the opener
    double valor_total = 0;
    TContaCorrente contaCorrenteSelecionada;
    QString sql_anterior_titulo;
    QString sql_apos_pesquisa;
    QString filtro_pesquisar_incluir;

    // The text after which the titles list's ordering goes.
    static QString MarcaOrdemTitulos() { return QStringLiteral("/* Clausula ORDER BY T */"); }

    // The steps, as the controls run them.
    void Edit_InstrucaoExit();
    void Edit_EspecieExit();
    void b_instrucaoClick();
    void b_especieClick();
    void VerificaEmpresaLocal(bool escolhe);
    bool VerificaContaCorrente(bool escolhe);
    void b_selecionaClick();
    void b_adicionaClick();
    void b_removeClick();
    void b_confirmarClick();
    void OrdenaTitulos(int coluna);
    // The closing check of an integral return; false keeps the window open.
    bool PodeFechar();

    QLineEdit* Edit_Instrucao = nullptr;
    QPushButton* b_instrucao = nullptr;
    QLabel* lbl_instrucao = nullptr;
    QLineEdit* Edit_Especie = nullptr;
    QPushButton* b_especie = nullptr;
    QLabel* lbl_especie = nullptr;
    QWidget* pnlContaCorrente = nullptr;
    QLineEdit* EdtEmpresaLocal = nullptr;
    QPushButton* b_pesquisaEmpresaLocal = nullptr;
    QLabel* lblEmpresaLocal = nullptr;
    QLineEdit* EdtContaCorrente = nullptr;
    QPushButton* b_pesquisaContaCorrente = nullptr;
    QLabel* lblContaCorrente = nullptr;
    QLabel* lblBanco = nullptr;
    QLabel* lblAgencia = nullptr;
    QComboBox* cb_Campo = nullptr;
    QComboBox* cb_Operador = nullptr;
    QLineEdit* Edit_Pesquisa = nullptr;
    QPushButton* b_pesquisar = nullptr;
    QPushButton* b_pesquisarIncluir = nullptr;
    QComboBox* cb_Empresa = nullptr;
    QCheckBox* ck_Periodo = nullptr;
    QDateEdit* dt_Inicio = nullptr;
    QDateEdit* dt_Fim = nullptr;
    QComboBox* cb_TipoData = nullptr;
    QCheckBox* ck_PastasFechadas = nullptr;
    QCheckBox* ck_Especie = nullptr;
    QLineEdit* Edit_EspecieTitulo = nullptr;
    QLabel* lbl_EspecieTitulo = nullptr;
    QPushButton* b_seleciona = nullptr;
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_remove = nullptr;
    QPushButton* b_confirmar = nullptr;
    QLabel* lbl_total = nullptr;
    platform::Query* Q_Titulo = nullptr;
    platform::DataSource* DS_Titulo = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::MemDataset* Q_Instrucao = nullptr;
    platform::DataSource* DS_Instrucao = nullptr;
    platform::DBGrid* DBGrid2 = nullptr;
    TF_Instrucao_Titulo_Detalhe* Detalhe = nullptr;

    // The instructions this window confirmed, in their order.
    const QList<double>& instrucoesConfirmadas() const { return confirmadas_; }

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void limpaConta();
    void atualizaBotoes();
    void preencheLinha(const QVariant& data, const QVariant& complemento, const QVariant& observacao);
    void aplicaComplemento(const ComplementoInstrucao& c);
    void Atualiza_Dados();
    void presetDevolucao(const QVariant& especie);
    bool selecionandoVarios() const;

    ParametrosInstrucao parametros_;
    QVariant limiteInstrucao_;
    QString descricaoInstrucao_;
    QList<double> confirmadas_;
};

} // namespace tulva::receivables::devolucoes
