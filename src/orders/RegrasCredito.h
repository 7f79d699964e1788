#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::orders {

// The order's credit and validation rules apart from their windows: the roundings of the credit
// checks, the three limit checks over the customer's figures, the maximum price of an item, the
// freight type, the customer's SEFAZ situation by the registry's answer and the commercial
// agreement among candidate rows. Table tests in tests/orders/RegrasCreditoTest.cpp.

// valor rounded to casas places, halves to the even neighbour (frame::ArredondaDecimais).
double ArredondaValor(int casas, double valor);
// valor cut to casas places toward zero. A value that already has at most casas places is kept
// as it is: 0,29 stays 0,29, although 0,29 × 100 is 28,999... in binary.
double TruncaValor(int casas, double valor);

// The credit situation's figures the checks read (one row of the credit query).
struct FigurasCredito {
    double disponivel = 0;          // VALOR_DISPONIVEL
    double limitePedido = 0;        // VALOR_LIMITE_PEDIDO (the customer's)
    double limitePedidoRede = 0;    // VALOR_LIMITE_PEDIDO_REDE (the head office's)
    bool bloqueioLimiteCliente = false; // BLOQUEIO_LIMITE_CLIENTE = 1
};

// The per-order (or per-day) limit: the customer's when above 0; none (0) when it is negative;
// when it is 0 the head office's when above 0, else none.
double LimitePedido(double limiteCliente, double limiteRede);

// True when the order may not take `pendente` more: a card order ("CT") never; otherwise only
// when the category blocks by the limit, the customer is blocked by it and the pending value is
// above the available credit (0 against a negative balance is refused).
bool UltrapassouLimiteCredito(const QString& tipoEspecie, bool bloqueioCategoria, const FigurasCredito& f, double pendente);
// True when the order total plus `pendente` is above the per-order limit; a card order never,
// no limit never.
bool UltrapassouLimitePedido(const QString& tipoEspecie, const FigurasCredito& f, double totalPedido, double pendente);
// The per-day limit (cards included): the day's other orders `totalDia`. No limit: false. With
// room left, true when this order plus `pendente` is above it; with the day already at or above
// the limit, true as soon as this order plus `pendente` is above 0 (a full day lets nothing more
// through).
bool UltrapassouLimiteDia(const FigurasCredito& f, double totalDia, double totalPedido, double pendente);

// The maximum price of one item (prices already rounded to 4 places).
struct PrecoMaximo {
    enum Desfecho { Aceito, AceitoParaAprovacao, Recusado } desfecho = Aceito;
    QString mensagem; // the warning of the last two
};
PrecoMaximo ValidaPrecoMaximo(double valorUnitario, double precoLiberado, double precoMaximo, bool campanhaFifo,
                              bool necessitaAprovacao, const QString& calculoFaturamento);

// TIPO_FRETE by the freight modality: "F" for 1, 2 and 4, else "C".
QString TipoFrete(const QVariant& modalidade);

// The customer's SEFAZ situation by ConsultaCNPJ's result and whether the answer held a status:
// H (enabled), B (blocked, with its block row) or N (not consulted). An occurrence row is written
// for every answer but 9, other codes and -1 without a status (a failed call is no answer).
struct SituacaoSefazCliente {
    QString situacao;
    bool registra = false; // the occurrence row
    bool bloqueia = false; // the block row
};
SituacaoSefazCliente SituacaoSefaz(int resultado, bool statusLido);
// The status label's text by SITUACAO_SINTEGRA.
QString TextoSituacaoSefaz(const QString& situacao);

// One candidate row of the commercial agreement (TULVA_VEN.CONDICAO_DESCONTO that matches the
// order); a Null key is an invalid QVariant.
struct AcordoComercial {
    int rede = 0; // matched through the head office (incluir_rede)
    QVariant empresa, cliente, representante, especie, condicao;
    double descontoFinanceiro = 0, descontoFinanceiroAcrescido = 0;
    double descontoInstrucao = 0, descontoInstrucaoAcrescido = 0;
};
struct DescontoAcordo {
    double valor = 0;    // CONDICAO_DESCONTO_VALOR
    double acrescer = 0; // CONDICAO_DESCONTO_ACRESCER
};
// The first row by network flag ascending, then company, customer, agent, species and condition
// descending with Nulls first (a generic row before a customer's own); its financial pair when
// the financial discount is above 0, else the instruction pair. No row: none (both cleared).
std::optional<DescontoAcordo> EscolheAcordoComercial(std::vector<AcordoComercial> candidatos);

// Whether the save consults the credit limit: a new order with a value, or a stored one whose
// value, customer or category changed.
bool ConsultaLimiteCredito(bool inserindo, double valorTotal, bool valorMudou, bool clienteMudou, bool categoriaMudou);

// The refusal texts of the credit-check sequence.
inline constexpr auto kTituloAdvertencia = u".:: Advertência ::.";
inline constexpr auto kUltrapassouCredito = u"Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
inline constexpr auto kUltrapassouPedido = u"Valor do Pedido Ultrapassou o limite por Pedido do Cliente !";
inline constexpr auto kUltrapassouPedidoLista = u"Valor do Pedido Ultrapassou o limite por pedido do Cliente !";
inline constexpr auto kUltrapassouDia = u"Valor do Pedido Ultrapassou o limite por Dia do Cliente !";

} // namespace tulva::orders
