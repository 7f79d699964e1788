#pragma once

#include "frame/TF_DetailGrid2.h"
#include "platform/Connection.h"
#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/devolucoes/PedidoDevolucao.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace tulva::platform {
class DBDateEdit;
class Dataset;
class DBEdit;
class DBGrid;
class DataSource;
class Query;
class TNumEdit;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::receivables::devolucoes {

// "Digitação Pedido": the order that accompanies a goods return, typed on the return's order
// dataset (PedidoDevolucao's Q_Pedido, the MainTable; its defaults and header checks are the
// dataset's). The header's lookups and exits resolve what is typed (agent and customer by
// entity code, team, region, section, category, table, condition, species); "&Adiciona Itens"
// makes the returned items the order's items (AdicionaItensDevolucao), "&Composição" replaces
// a composed item by its components, and each item is checked before it is written
// (ValidaItemPedido) and written at once. Closing deletes an order left without items, or one
// with an item at zero when the user agrees (No keeps the window open); after "Grava" it makes a
// released romaneio for the orders saved in the return (selection key 0).
class TF_DevolucaoDigitacaoPedido : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_DevolucaoDigitacaoPedido(ContextoDevolucao& contexto, PedidoDevolucao& pedido, QWidget* parent = nullptr);
    ~TF_DevolucaoDigitacaoPedido() override;

    // Published state.
    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int especie_pagamento_cliente = 0;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    bool sair = false;
    bool efetivado = false;
    bool Historico_Pedido = false;
    int visualizarPedidos = 0; // Q_VerificaPermissao's VISUALIZAR_PEDIDOS

    platform::DataSource* DS_Pedido = nullptr;
    platform::DBEdit* DBEdit_Empresa = nullptr;
    platform::DBEdit* DBEdit_RazaoSocial = nullptr;
    QLabel* Lb_Pedido = nullptr;
    QLabel* Lb_Data = nullptr;
    platform::DBEdit* DBEdit_Agente = nullptr;
    platform::DBEdit* DBEdit_NomeAgente = nullptr;
    platform::DBEdit* DBEdit_Cliente = nullptr;
    platform::DBEdit* DBEdit_NomeCliente = nullptr;
    QWidget* Panel_Equipe = nullptr;
    platform::DBEdit* dbEquipeVenda = nullptr;
    QWidget* Panel_Regiao = nullptr;
    platform::DBEdit* DBEdit_Regiao = nullptr;
    QWidget* Panel_Secao = nullptr;
    platform::DBEdit* DBEdit_Secao = nullptr;
    platform::DBEdit* DBEdit_Categoria = nullptr;
    platform::DBEdit* DBEdit_Tabela = nullptr;
    platform::DBEdit* DBEdit_Condicao = nullptr;
    platform::DBEdit* DBEdit_Especie = nullptr;
    QCheckBox* CB_DataEntrega = nullptr;
    platform::DBDateEdit* DBDate_Entrega = nullptr;
    QPushButton* B_Empresa = nullptr;
    QPushButton* B_Agente = nullptr;
    QPushButton* B_Cliente = nullptr;
    QPushButton* B_EquipeVenda = nullptr;
    QPushButton* B_Regiao = nullptr;
    QPushButton* B_Secao = nullptr;
    QPushButton* B_Categoria = nullptr;
    QPushButton* B_TabelaPreco = nullptr;
    QPushButton* B_Condicao = nullptr;
    QPushButton* B_Especie = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TS_Produtos = nullptr;
    QWidget* TS_Descontos = nullptr;
    QPlainTextEdit* Memo_Romaneio = nullptr; // " Obs. Romaneio ", unbound
    QLabel* Lb_LimiteCredito = nullptr;
    QLabel* Lb_Debito = nullptr;
    QLabel* Lb_LimitePedido = nullptr;
    QLabel* Lb_Situacao = nullptr;
    QLabel* Lb_Saldo = nullptr;
    QLabel* Lb_ValorTotal = nullptr;
    QLabel* Lb_PesoTotal = nullptr;

    platform::Query* Q_Item_Pedido = nullptr;
    platform::UpdateSql* UpdQ_Item_Pedido = nullptr;
    platform::DataSource* DS_Item_Pedido = nullptr;
    platform::DBGrid* DBGrid_Itens = nullptr;
    QPushButton* B_AdicionaItens = nullptr;
    QPushButton* B_Composicao = nullptr;
    QPushButton* B_ExcluiItem = nullptr;
    QPushButton* B_Devolucao = nullptr;

    // The exits and buttons, as the window runs them.
    void EmpresaExit();
    void AgenteExit();
    void ClienteExit();
    void CategoriaExit();
    void TabelaExit();
    void CondicaoExit();
    void EspecieExit();
    void SecaoExit();
    void EquipeExit();
    void RegiaoExit();
    void B_AdicionaItensClick();
    void B_ComposicaoClick();
    void B_ExcluiItemClick();
    void Visualiza_Descontos();
    void AbreItens();
    // The header's save (put in edit first when it is not).
    void Grava() override;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void closeEvent(QCloseEvent* event) override;
    bool FechaRegistro() override; // the close steps; false keeps the window open
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override; // the "Und" column's letters

private:
    platform::Connection& banco() const;
    platform::Dataset& cabecalho() const;
    QVariant valor(const char* campo) const;
    bool cabecalhoAlterado() const;
    void define(const char* campo, const QVariant& valor);
    void pesquisa(platform::DBEdit* edit, const QString& sql, const platform::Params& parametros, int coluna,
                  const std::function<void()>& saida);
    void abreCredito();
    void TravaTabela(bool travada);

    ContextoDevolucao& c;
    PedidoDevolucao& p;
};

} // namespace tulva::receivables::devolucoes
