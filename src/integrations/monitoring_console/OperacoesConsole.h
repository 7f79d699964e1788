#pragma once

// The monitoring console's operations over its steps: the parameter check (ValidaParametrizacao,
// a rule from data to data), the company's parameters (Q_Parametros), and the buttons' common
// handler with "Envia", "Resolve" and "Cancela" for each layout. The routing service's ("P")
// operations and the risk-management ("T") master data, trip insertion and start run their steps
// here; the delivery-monitoring ("X") invoiced trip is sent and cancelled by PassosEntregas
// ("Resolve" does nothing for it), its master data and orders by CadastrosEntregas.

#include "integrations/monitoring_console/PassoConsole.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tulva::integrations::monitoring_console {

// Q_Parametros of TULVA_VEN.PARAMETROS for the company; an absent row or column reads as null.
struct ParametrosMonitoramento {
    QString layoutIntegracao;
    std::optional<double> idApiCargaPathfind, idApiCargaTrafegus, codigoPgrPadrao, idApiRavex, idEmpresaRavex,
        idEmbarcadorRavex;
    // vIdApi of the layout: "P" Pathfind's, "T" Trafegus', "X" Ravex's; 0 for any other (and a null id).
    double idApi() const;
};
ParametrosMonitoramento Q_Parametros(platform::Connection& banco, double empresa);

// Q_BuscaAjudanteRomaneio, opened by FormShow for layout "T" and read by the risk-management
// steps: the romaneio's carrier, driver, two assistants (each its entity, CPF or CNPJ and name)
// and vehicle description (its first 100 characters), every join outer; possuiEntregador when
// either assistant is set. None for a romaneio of another company or none at all.
struct AjudanteRomaneio {
    QString razaoSocial, motoristaNome;
    std::optional<double> idEntidadeEntregador, idEntidadeEntregador2;
    QString cpfCnpjEntregador, entregadorNome, cpfCnpjEntregador2, entregadorNome2;
    QString veiculoDescricao;
    int possuiEntregador = 0;
};
std::optional<AjudanteRomaneio> Q_BuscaAjudanteRomaneio(platform::Connection& banco, double empresa, double romaneio);

// What the parameter check reads: the layout, its parameters, the romaneio's status
// (Q_ValidaStatusRomaneio, null and any text that is no number read 0), the operation, the first
// order without a route id (Q_ValidaRotaIdRomaneio) and whether any order has a POI.
struct EntradaValidacao {
    QString layout;
    ParametrosMonitoramento parametros;
    int status = 0;
    QString actionButton;
    std::optional<QString> pedidoSemRota;
    bool temPoi = true;
};
// The messages (each a red line) in the table's order; empty when the operation may run.
QStringList ValidaParametrizacao(const EntradaValidacao& entrada);
// The same read from the database for the console's company and romaneio.
EntradaValidacao LeValidacao(platform::Connection& banco, const ParametrosMonitoramento& parametros,
                             const ConsoleMonitoramento& console);

// What the routing window gave its hidden operations; no window of the system makes it, so the
// caller fills it before pressing a hidden button: the vehicle's equipment code ("Envia Carga",
// and the key of "Cancela Rota"'s log rows), the order and its client type's description ("Envia
// Pedido"), the company's default freight modality ("Processa Retorno") and the return id of the
// route to cancel ("Cancela Rota").
struct JanelaRoteirizacao {
    double codigoVeiculo = 0;
    double sequencialPedido = 0;
    QString descricaoTipoCliente;
    QString fretePadrao;
    double idRetornoRoteirizador = 0;
};

// The operations of the buttons, and the handler they share.
class OperacoesConsole {
public:
    OperacoesConsole(ConsoleMonitoramento& console, ParametrosMonitoramento parametros);

    // The button handler: actionButton set, the diagnosis cleared, "Cancela" asked first through
    // confirma ("Atenção! Confirma o cancelamento?!"; false does nothing), the operation run; an
    // error escaping it (a database error too) is written in black and logged as one row with the
    // diagnosis (the resource vRecurso for "Envia", else the one last looked up; a 2xx status
    // recorded as 999). Nothing is raised.
    void Botao(const QString& actionButton, const std::function<bool(const QString& pergunta)>& confirma = {});

    void OperacaoEnvia();
    void OperacaoResolve();
    void OperacaoCancela();
    // The hidden "Envia Carga" and "Envia Pedido" (actionButton), for janela's vehicle and order:
    // the delivery-monitoring service's master data (CadastrosEntregas), against the layout's API.
    void OperacaoEnviaCarga();
    void OperacaoEnviaPedido();
    // The hidden "Processa Retorno" and "Cancela Rota": the routes imported as romaneios and a
    // route's cancellation (PassosRotas), for every layout.
    void OperacaoRoteirizadorRetorno();
    void OperacaoRoteirizadorCancelaRotas();
    JanelaRoteirizacao janela;

    const ParametrosMonitoramento& parametros() const { return parametros_; }
    // Q_BuscaAjudanteRomaneio as FormShow opened it for layout "T" (none otherwise); its
    // possuiEntregador decides the assistant's lookup of the risk-management send.
    std::optional<AjudanteRomaneio> ajudante;
    // The risk-management service's application code (X-App-Trafegus), the site's setting.
    QString aplicacaoRisco;

private:
    // ValidaParametrizacao and Autenticacao; true when the operation may go on. The status read
    // is the one the operation uses.
    bool Inicia(int& status);

    ConsoleMonitoramento& c_;
    ParametrosMonitoramento parametros_;
};

} // namespace tulva::integrations::monitoring_console
