#pragma once

#include "frame/TF_DetailGrid2.h"

#include <QVariant>

class QGroupBox;
class QLabel;

namespace tulva::platform {
class DBEdit;
class DBText;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes::items {

class TF_Nota_Entrada_Detalhe_Item_Novo;

// "Detalhes da Distribuição Financeira": one line of the item's cost distribution, the current
// row of the item window's Q_Objeto_Custo_Empenho (its MainTable, every data control on
// DS_Objeto_Custo_Empenho), opened by the item window's add and change through its slot. The
// amount, the commitment (or ledger account) in its mode, the cost object, and by the note's
// category and the material the asset, the fuel quantity and odometer, an industrial or a fleet
// service order. Each lookup and its check read one statement, so what a list offers its check
// accepts. Posting the line runs the item window's line checks (DistribuicaoItem.h).
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item);

    int plano_contas_unificado = 0; // the setting, read by every opening

    // What the opening shows, which the line checks follow.
    bool MostraBem() const;
    bool MostraFrotas() const;
    bool MostraManutencao() const;

    // The commitment's account for the note's company (the note header's decision over its cost
    // object, entry_notes/base): the single object fixed and locked, a free one open, none cleared
    // and locked.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    // The two balance labels again.
    void Atualiza_Valores();

    void b_empenhoClick();
    void DBEdit2Exit();       // false stops: the commitment's check
    void b_objeto_custoClick();
    void DBEdit1Exit();
    void b_equipamentoClick();
    void DBEdit4Exit();
    void b_pesquisaOrdemServicoFrotasClick();
    void DBEditNROSExit();
    void b_OrdemServicoFrotasClick();
    void DBEdit6Exit();
    void DBEdit3Exit();

    // ---- controls
    QWidget* PNtopo = nullptr;
    QLabel* DBText3 = nullptr;             // "Distribuído R$ "
    QLabel* DBText4 = nullptr;             // "A Distribuir R$ "
    platform::DBEdit* DBEdit3 = nullptr;   // VALOR
    QGroupBox* GroupBox1 = nullptr;        // "Destino"
    QLabel* Label2 = nullptr;              // "Conta Contábil" / "Empenho"
    platform::DBEdit* DBEdit2 = nullptr;   // CODIGO_EMPENHO
    QPushButton* b_empenho = nullptr;
    platform::DBText* DBText2 = nullptr;   // DESCRICAO_EMPENHO
    QLabel* Label6 = nullptr;              // "Bem"
    platform::DBEdit* DBEdit4 = nullptr;   // CODIGO_BEM
    QPushButton* b_equipamento = nullptr;
    platform::DBText* DBText5 = nullptr;   // DESCRICAO_BEM
    QLabel* Label1 = nullptr;              // "Objeto Custo"
    platform::DBEdit* DBEdit1 = nullptr;   // CODIGO_OBJETO_CUSTO
    QPushButton* b_objeto_custo = nullptr;
    platform::DBText* DBText1 = nullptr;   // DESCRICAO_OBJETO_CUSTO
    QGroupBox* gpbFrotas = nullptr;        // "Frotas"
    platform::DBEdit* edtQuantidadeComb = nullptr; // QUANTIDADE_COMBUSTIVEL
    platform::DBEdit* edtKMAtual = nullptr;        // KM_ATUAL
    QGroupBox* grpManutencaoIndustrial = nullptr;  // "Manutenção Industrial"
    platform::DBEdit* DBEditQTOS = nullptr;        // QUANTIDADE_OS_MANUTENCAO
    platform::DBEdit* DBEditNROS = nullptr;        // NUM_OS_MANUTENCAO_INDUSTRIAL
    QPushButton* b_pesquisaOrdemServicoFrotas = nullptr;
    platform::DBText* DBTextDescOS = nullptr;      // DESC_ORDEM_SERVICO
    QGroupBox* gpOrdemServicoFrotas = nullptr;     // "Ordem de Serviço Frotas"
    platform::DBEdit* DBEdit5 = nullptr;           // QUANTIDADE_OS_MANUTENCAO
    platform::DBEdit* DBEdit6 = nullptr;           // NUM_OS_FROTAS
    QPushButton* b_OrdemServicoFrotas = nullptr;
    platform::DBText* DBText6 = nullptr;           // DESC_ORDEM_SERVICO

    platform::Query* Q_INFORMAR_EQUIPAMENTO = nullptr; // SEQUENCIAL_NOTA_ENTRADA
    platform::Query* Q_ObjCusto = nullptr;             // ID_BEM

protected:
    void FormShow() override;
    // "&Novo": nothing left to distribute is refused; else the base's save and new line.
    void B_NovoClick() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool aplicacaoDireta() const;
    QVariant valorLinha(const char* campo) const;
    void colocaLinha(const char* campo, const QVariant& valor);
    QVariant valorNota(const char* campo) const;
    // A lookup of TF_PesquisaGlobal over sql with the line's parameters, word search on.
    QVariant Pesquisa(const QString& sql, int coluna);
    // The check's rows of sql for the code (the lookup's statement with :codigo set).
    bool Encontra(const QString& sql, const QVariant& codigo, QVariantList* linha = nullptr);
    QString sqlObjetosCusto() const;

    TF_Nota_Entrada_Detalhe_Item_Novo& item_;
    bool mostraBem_ = false, mostraFrotas_ = false, mostraManutencao_ = false;
    int possuiObjetoCusto_ = 0;
    QVariant contaContabil_;
};

} // namespace tulva::entry_notes::items
