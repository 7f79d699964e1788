#pragma once

#include "frame/Recusa.h"
#include "platform/Connection.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class Dataset;
}

namespace tulva::orders {

// The checks an order passes before it is stored (the list's before-post, whoever posts the row):
// one ordered table of named steps, each a function over the row (new and old values), the
// company's parameters and what the detail shows. A step completes values of the row (freight
// type, region, team, keys, agreement, sector ...) or returns the first refusal with the control
// to focus; the later steps then do not run. Statements bind every value.

// The company's parameters and the user's rights the steps read (the list's Q_Parametros and
// Q_VerificaPermissao).
struct ParametrosValidacao {
    double empresa = 0;                 // the list's company
    QString filtroDigitacao;            // FILTRO_DIGITACAO_PEDIDO: "R" by region, "E" by team
    int filtroCategoria = 0;            // FILTRO_CATEGORIA_PEDIDO, 0 to 3
    QVariant filtroCategoriaLido;       // as stored (a value outside 0 to 3 refuses the save)
    int visualizarPedidos = 0;          // VISUALIZAR_PEDIDOS
    int visualizarRegioes = 0;          // VISUALIZAR_REGIOES
    int tabelaPrecoDescentralizada = 0; // TABELA_PRECO_DESCENTRALIZADA
    int buscaEspecieCobrancaVenda = 0;  // BUSCA_ESPECIE_COBRANCA_VENDA
    int layoutExportacaoDados = 0;      // LAYOUT_EXPORTACAO_DADOS
    QString utilizaPedidoPlataforma;    // setting UTILIZA_PEDIDO_PLATAFORMA
};

// What the detail shows and decides, filled by the detail before the row is posted (a post
// without a detail, the list's own, finds every panel hidden and no check to call).
struct ContextoValidacao {
    bool painelNumeroReservado = false; // pnlNumeroReservado visible
    bool botaoTabelaPreco = false;      // B_TabelaPreco enabled
    bool especieDoCliente = false;      // the species comes from the customer's links
    double promocionalAte = 0, especialAte = 0, financeiroAte = 0; // discount maxima, 0: none
    bool abaExportacao = false;         // Tab_Exp visible
    int itensExportacao = 0;            // rows of its item dataset
    bool painelNotaDevolucao = false;   // pnlNotaDevolucao visible
    bool modificaItem = false;          // an item is being changed
    bool localEntregaEscolhido = false; // the delivery-place combo has a value
    QVariant localEntrega;              // its key
    // The detail's routines the steps call (each may be empty: then it does not apply).
    std::function<bool(double categoria)> ativaConsultaSefaz;
    std::function<bool()> ultrapassouLimiteCredito; // UltrapassouLimiteCredito(0, false)
    std::function<bool()> ultrapassouLimitePedido;  // UltrapassouLimitePedido(0)
};

// One validation run over the row.
struct Validacao {
    platform::Connection& banco;
    platform::Dataset& pedido;
    const ParametrosValidacao& parametros;
    const ContextoValidacao& contexto;
    bool inserindo = false;
    QString titulo{}; // the list's caption, the title of the ICMS groups' warning
    // The routines of the list the steps call: the active category (shows its own message), the
    // reserved note number (may abort), the re-invoicing origin, the customer's SEFAZ situation.
    std::function<bool(const QVariant& categoria)> categoriaAtiva{};
    std::function<void()> geraRegistroNumeroReservado{};
    std::function<void(platform::Dataset&)> marcaOrigemRefaturamento{};
    std::function<QString(double cliente, double empresa)> consultaSituacaoCadastral{};

    // What the run leaves for its caller.
    double codigoAgente = 0;          // the list's codigo_agente
    bool retornoBenefTerceiro = false;
    bool categoriaRecusada = false;   // SUFRAMA refused the category (Categoria_OK cleared)
    bool excluiDistribuicaoRede = false; // the store-network rows go with the save
    std::optional<QString> situacaoSintegra{}; // the status label's situation when consulted
    bool marcaDataEntrega = false;    // "Data Entrega" is ticked before its date takes the focus

    QVariant novo(const char* campo) const;
    QVariant antigo(const char* campo) const;
    bool mudou(const char* campo) const;
    void define(const char* campo, const QVariant& valor) const;
};

using PassoValidacao = std::optional<frame::Recusa> (*)(Validacao&);
struct EtapaValidacao {
    const char* nome;
    PassoValidacao passo;
};
// The 43 steps in their order.
const std::vector<EtapaValidacao>& PassosValidacao();
// Runs the steps in order; the first refusal, none when the order may be stored. A step whose
// routine already told the user (the inactive category) refuses with an empty text.
std::optional<frame::Recusa> ValidaPedido(Validacao& v);

// The store-network distribution rows of the order's items, deleted (the save's unit, after
// every step passed).
void ExcluiDistribuicaoRede(platform::Connection& banco, const QVariant& pedido);

} // namespace tulva::orders
