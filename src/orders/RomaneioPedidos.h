#pragma once

#include "frame/TrechoSQL.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tulva::orders {

class TF_DigitacaoPedido;

// "&Gerar Romaneio" of the order list: the hand-over to the romaneio windows and the list's two
// checks those windows call, as data to data.

// The orders the list hands over (to a romaneio window, to the print window) are under key 2 of
// TULVA.CLAUSULA_IN; the window puts this restriction at its order query's marker
// (frame::SubstituiSQL): "/*FILTRO_PEDIDOS*/" in the romaneio windows, "/*FILTRO*/" in the print's.
constexpr int kChavePedidosEntregues = 2;
constexpr frame::TrechoSQL kMarcaFiltroPedidos = "/*FILTRO_PEDIDOS*/";
constexpr frame::TrechoSQL kFiltroPedidosChave2 =
    " AND EXISTS (SELECT 1 FROM TULVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ";

// What the list gives the romaneio window it opens.
struct PedidosParaRomaneio {
    TF_DigitacaoPedido& lista;            // ValidaTipoFretePedidoRomaneio, validaClienteInadimplenteRomaneio
    bool comOrdemCarregamento = false;    // UTILIZA_ORDEM_CARREGAMENTO not 0: the loading-order window
    bool pedidosGravados = false;         // orders were written under key 2: restrict the queries to them
    QString vFiltro_digitacao_pedido;
};

// The call point of the romaneio windows: the shipping code registers the function that creates
// the window for the hand-over, shows it modally and releases it
// (shipping::RegistraJanelasRomaneio, called by the library's start-up). Until one is registered the
// list's "&Gerar Romaneio" stays disabled. Registering an empty function removes it.
using JanelaRomaneio = std::function<void(const PedidosParaRomaneio&)>;
void RegistraJanelaRomaneio(JanelaRomaneio janela);
const JanelaRomaneio& JanelaRomaneioRegistrada();

// A romaneio's freight modalities: acceptable when the company does not check them, the
// romaneio has no order yet, or all its orders share one modality (an order without one is a
// modality of its own).
bool TipoFreteRomaneioAceito(int validarTipoFreteRomaneio, int modalidadesNoRomaneio);
// The warning of a refused mix; the "\r" stands as its two characters, as the users know it.
QString MensagemTipoFreteRomaneio();

// An overdue item of a customer: an open receivable title of a "CO" or "CA" species due before
// today, or a returned post-dated cheque not written off.
struct DebitoVencido {
    QString codigoCliente;
    QString razaoSocial;
    QString numero;     // the title's or the cheque's number
    QDate vencimento;
    double valor = 0;
};
// The item the overdue question names: none when the company does not check overdue customers
// (VALIDA_CLIENTE_DEV_ROMANEIO other than 1) or the customer owes nothing overdue; else the one
// due first (the first of the list on equal dates).
std::optional<DebitoVencido> DebitoParaPergunta(int validaClienteDevRomaneio, const QList<DebitoVencido>& vencidos);
QString PerguntaClienteInadimplente(const DebitoVencido& debito);
// After the question: the order joins only with Yes and a login that connected holding
// permiteClienteDevRomaneio; `recusaSupervisor` when that login lacks the right (its error is
// shown, MensagemSemPermissaoInadimplente).
struct DecisaoInadimplente {
    bool aceita = false;
    bool recusaSupervisor = false;
};
DecisaoInadimplente DecideClienteInadimplente(bool sim, bool conectou, bool permiteClienteDevRomaneio);
QString MensagemSemPermissaoInadimplente();

} // namespace tulva::orders
