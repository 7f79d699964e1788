// The load service's port type ICargas ("Cargas") and its 101 operations, in the order of the
// port type. The parameters follow the registration rule; beyond it, naoRetornarCargasComplementares
// and AtualizarFaixaTemperatura's two decimals may be nil, while CriarFaixaTemperatura's decimals,
// separacaoMercadoriaConfirmada and novoValorMercadoria are never nil. The enumeration forma is
// written by value name.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Describes the load service's calls as text, so a call's action, body and result are data that
// Catalogo() reads, not C++ declarations. The port's header lines apply to the operations below
// them; an op line then gives one operation with its answer type, and the deeper-indented lines
// give its parameters. Types named here are declared in other catalogue texts:
// AtualizarStatusPreCarga's etapas, for instance, leads to AtualizacaoStatusEtapa in kWebService.
// The C++ compiler sees one string literal, so a misspelt type or a missing declaration does not
// stop the build.
extern const char* const kPortas = R"(
# The platform's BasicHttpBinding ports speak SOAP 1.1.
port ICargas {84AE44A1-D31A-3469-0250-07F89224BC94}
    namespace   Porta
    action      http://tempuri.org/ICargas/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
    op GerarEncaixeRetira -> RetornoOfArrayOfProtocolosVQbIXuKl
        carregamentoIntegracao                   Carregamento (WebService.Carregamento.EncaixeRetira)
    op AtualizarPLPeObejtoPostalCorreios -> RetornoOfboolean
        postagensCorreios                        list of PostagemCorreios item PostagemCorreios
    op RecebimentoBooking -> RetornoOfboolean
        booking                                  Booking
    op SolicitarPreCalculoCarga -> RetornoOfboolean
        cargaIntegracaoPreCalculo                CargaPreCalculoFrete
    op InformarRotaCarga -> RetornoOfboolean
        rotaFrete                                CargaRotaFrete
    op IntegrarValePedagioCarga -> RetornoOfboolean
        integracaoValePedagio                    ValePedagio (WebService.Carga)
    op InformarDadosTransporteCarga -> RetornoOfboolean
        dadosTransporte                          DadosTransporte
    op InformarEmbarqueContainer -> RetornoOfboolean
        embarqueContainer                        EmbarqueContainer
    op GerarCarregamento -> RetornoOfint
        carregamento                             Carregamento (Embarcador.Carga)
    op AjustarDatasPedido -> RetornoOfboolean
        ajusteDatasPedido                        AjusteDatasPedido
    op CallbackIntegracaoBooking -> RetornoOfboolean
        retornoBooking                           RetornoBooking
    op SalvarDocumentoTransporte -> RetornoOfint
        documentoTransporte                      DocumentoTransporte
    op AdicionarCargaCompleta -> RetornoOfint
        cargaIntegracaoCompleta                  CargaIntegracaoCompleta
    op EnviarCancelamentoCarga -> RetornoOfboolean
        envioCancelamentoCarga                   EnvioCancelamentoCarga
    op EnviarCargaDocumentos -> RetornoOfboolean
        cargaDocumentos                          CargaDocumentos
    op ConfirmarFrete -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
    op InformarSeparacaoMercadoria -> RetornoOfboolean
        protocolo                                int
        percentualSeparacao                      int
        separacaoMercadoriaConfirmada            boolean
    op SalvarNavioViagemDirecao -> RetornoOfboolean
        viagem                                   Viagem
    op AlterarQuantidadeContainerBooking -> RetornoOfboolean
        novaQuantidade                           int
        numeroBooking                            string
    op BuscarCargasPorTransportador -> RetornoOfArrayOfCargaVQbIXuKl
    op BuscarCargasPorTransportadorV2 -> RetornoOfArrayOfCargaVQbIXuKl
        naoRetornarCargasComplementares          boolean nillable
    op ConfirmarIntegracaoCargaTransportador -> RetornoOfstring
        protocolo                                int
    op EncerrarCarga -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
        ObservacaoEncerramento                   string
    op BuscaTiposDeOperacao -> RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU
        inicio                                   int
        limite                                   int
    op BuscarModelosVeiculares -> RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU
        inicio                                   int
        limite                                   int
    op BuscarTiposDeCargaEmbarcador -> RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU
        inicio                                   int
        limite                                   int
    op ConsultarCargaAtivaPorNumero -> RetornoOfProtocolosVQbIXuKl
        numeroCarga                              string
    op AtualizarPedido -> RetornoOfboolean
        dadosIntegracao                          CargaIntegracao
        protocoloCarga                           int
        protocoloPedido                          int
    op AdicionarCarga -> RetornoOfProtocolosVQbIXuKl
        cargaIntegracao                          CargaIntegracao
    op AdicionarAgrupamentoDeCargas -> RetornoOfint
        Agrupador                                Agrupador
    op AgruparCargas -> RetornoOfint
        ProtocoloCargas                          list of int item int
    op AtualizarCarga -> RetornoOfboolean
        cargaIntegracao                          CargaIntegracao
        protocolo                                Protocolos (WebService.Carga)
    op AtualizarValorFrete -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        valorFrete                               FreteValor
    op AtualizarStatusPreCarga -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        etapas                                   list of AtualizacaoStatusEtapa item AtualizacaoStatusEtapa
    op AtualizarRolagemCarga -> RetornoOfboolean
        cargaAtualizacaoRolagem                  CargaAtualizacaoRolagem
        protocolo                                Protocolos (WebService.Carga)
    op BuscarCarga -> RetornoOfArrayOfCargaIntegracaoVQbIXuKl
        protocolo                                Protocolos (WebService.Carga)
    op BuscarCargasAgrupadasAguardandoIntegracao -> RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
    op ConfirmarIntegracaoCargasAgrupadas -> RetornoOfboolean
        ListaProtocoloCarga                      list of int item int
    op BuscarSituacaoCarga -> RetornoOfArrayOfCargaSituacaoVQbIXuKl
        protocolo                                Protocolos (WebService.Carga)
    op BuscarDocumentacao -> RetornoOfArrayOfDocumentacaooGuvdyq5
        protocolo                                Protocolos (Embarcador.Documentos)
    op BuscarDocumentacoesPendentesIntegracao -> RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU
        inicio                                   int
        limite                                   int
    op BuscarCargasPendentesIntegracao -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
        inicio                                   int
        limite                                   int
        codigoIntegracaoTipoOperacao             string
        codigoIntegracaoFilial                   string
    op BuscarCargasRedespachoPendenteIntegracao -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
        inicio                                   int
        limite                                   int
    op AdicionarPedido -> RetornoOfProtocolosVQbIXuKl
        protocolo                                Protocolos (WebService.Carga)
        cargaIntegracao                          CargaIntegracao
    op TransferirPedidoEntreCargas -> RetornoOfboolean
        protocoloOriginal                        Protocolos (WebService.Carga)
        protocoloFinal                           Protocolos (WebService.Carga)
    op RemoverPedido -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
    op ConfirmarIntegracaoCarga -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
    op FecharCarga -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
    op AverbarCarga -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
        codigoBooking                            int
        numeroBooking                            string
        codigoOrdemServico                       int
        numeroOrgemServico                       string
        forma                                    FormaAverbacaoCTE
        novoValorMercadoria                      decimal
    op BloquearCancelamentoCarga -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
        codigoBooking                            int
        numeroBooking                            string
        codigoOrdemServico                       int
        numeroOrgemServico                       string
    op InformarSinitroAvariaCarga -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
        codigoBooking                            int
        numeroBooking                            string
        codigoOrdemServico                       int
        numeroOrgemServico                       string
        chaveCTe                                 string
    op BuscarCargasAguardandoConfirmacaoCancelamento -> RetornoOfPaginacaoOfint51p1vPsU
        inicio                                   int
        limite                                   int
    op ConfirmarRecebimentoCancelamentoCarga -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
    op SolicitarCancelamentoDaCarga -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
        protocoloIntegracaoCarga                 int
        motivoDoCancelamento                     string
        usuarioERPSolicitouCancelamento          string
    op SolicitarCancelamentoDosDocumentosDaCarga -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
        protocoloIntegracaoCarga                 int
        motivoDoCancelamento                     string
        usuarioERPSolicitouCancelamento          string
    op SolicitarCancelamentoDoPedido -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
        protocoloIntegracaoPedido                int
        motivoDoCancelamento                     string
    op ConsultarDetalhesCancelamentoDaCarga -> RetornoOfCargaCancelamentoVQbIXuKl
        protocoloIntegracaoCarga                 int
    op ConsultarDetalhesCancelamentoDocumentosDaCarga -> RetornoOfCargaCancelamentoVQbIXuKl
        protocoloIntegracaoCarga                 int
    op ConsultarRateioFreteProdutos -> RetornoOfArrayOfRateioFreteProdutoknUzgH84
        protocolo                                Protocolos (WebService.Carga)
    op BuscarCargaPorCodigosIntegracao -> RetornoOfArrayOfCargaIntegracaoVQbIXuKl
        codigosIntegracao                        CodigosIntegracao
    op BuscarResumoCargaPorCodigosIntegracao -> RetornoOfCargapqvO6z3K
        codigosIntegracao                        CodigosIntegracao
    op BuscarCarregamentoEmMontagemPendenteIntegracao -> RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
        inicio                                   int
        limite                                   int
    op BuscarCarregamentosPendentesIntegracao -> RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
        inicio                                   int
        limite                                   int
    op BuscarPreCarga -> RetornoOfCarregamentoPreCargaYCIsJlsP
        protocoloPreCarga                        int
    op ConfirmarIntegracaoCarregamento -> RetornoOfboolean
        protocolo                                int
    op ConfirmarIntegracaoCarregamentoEmMontagem -> RetornoOfboolean
        protocolo                                int
    op VincularCargas -> RetornoOfboolean
        protocolos                               list of Protocolos (WebService.Carga) item Protocolos
    op BloquearCargaFilaCarregamento -> RetornoOfboolean
        protocolo                                int
    op LiberarCargaFilaCarregamento -> RetornoOfboolean
        protocolo                                int
    op LiberarEmissaoSemNFe -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
    op SolicitarEnvioEmailDocumentosDaCarga -> RetornoOfboolean
        protocoloIntegracaoCarga                 int
        emails                                   string
    op ConfirmarImpressaoCarga -> RetornoOfboolean
        protocolo                                int
    op ConfirmarIntegracaoCargaComCanhotosDigitalizados -> RetornoOfboolean
        protocolo                                int
    op AlterarNumeroCarga -> RetornoOfboolean
        protocoloCarga                           int
        numeroCarga                              string
    op RemoverOutrosNumerosCarga -> RetornoOfboolean
        protocoloCarga                           int
        numeroCarga                              string
    op ConsultarCargaPedido -> RetornoOfboolean
        protocoloPedido                          int
    op InformarInicioViagemCarga -> RetornoOfboolean
        protocoloCarga                           int
        dataHora                                 string
    op BuscarCargasCanceladasPorTransportador -> RetornoOfArrayOfCargaCancelamentog6I2ue_Sm
    op ConfirmarIntegracaoCancelamentoTransportador -> RetornoOfstring
        protocolo                                int
    op BuscarDiarioBordo -> RetornoOfstring
        protocoloCarga                           int
    op AlterarPedido -> RetornoOfboolean
        alteracaoPedido                          AlteracaoPedido
    op AtualizarModeloVeicularCarga -> RetornoOfboolean
        modeloVeicular                           ModeloVeicular
        protocolo                                Protocolos (WebService.Carga)
    op BuscarReciboValePedagio -> RetornoOfstring
        protocoloCarga                           int
    op BuscarListaReciboValePedagio -> RetornoOfArrayOfstringuHEDJ7Dj
        protocoloCarga                           int
    op BuscarDocumentoCIOT -> RetornoOfstring
        protocoloCarga                           int
    op ConsultarAlteracoesPedidosFinalizadas -> RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
        inicio                                   int
        limite                                   int
    op BuscarCargasComCanhotosDigitalizados -> RetornoOfPaginacaoOfint51p1vPsU
        inicio                                   int
        limite                                   int
    op CriarFaixaTemperatura -> RetornoOfboolean
        codigoIntegracao                         string
        descricao                                string
        faixaInicial                             decimal
        faixaFinal                               decimal
    op AtualizarFaixaTemperatura -> RetornoOfboolean
        codigoIntegracao                         string
        descricao                                string
        faixaInicial                             decimal nillable
        faixaFinal                               decimal nillable
    op BuscarEDINotfisCargas -> RetornoOfArrayOfEDINotfisYCIsJlsP
        dataHoraInicio                           string
    op BuscarAgrupamentoCarga -> RetornoOfAgrupamentoCargaYCIsJlsP
        protocoloCarga                           int
    op ConfirmarConsultaAlteracoesPedidosFinalizadas -> RetornoOfboolean
        protocolosIntegracaoPedido               list of int item int
    op BuscarCargaPedidoDestinado -> RetornoOfArrayOfCargaVQbIXuKl
    op BuscarDetalhesValePedagio -> RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU
        protocoloCarga                           int
    op ConfirmarIntegracaoCargaPedidoDestinado -> RetornoOfboolean
        protocolo                                int
    op DisponibilizarCargaPedidosDestinadoParaSeparacao -> RetornoOfboolean
        pedidos                                  list of Pedido (WebService.Carga) item Pedido
    op BuscarCargaPorTransportador -> RetornoOfCargaVQbIXuKl
        protocoloCarga                           int
    op SalvarProduto -> RetornoOfboolean
        produto                                  Produto (Embarcador.Pedido)
    op IniciarViagem -> RetornoOfboolean
        chaveCTe                                 string
        dataInicioViagem                         string
        nomeEmpurrador                           string
    op FinalizarViagem -> RetornoOfboolean
        chaveCTe                                 string
        dataFinalViagem                          string
    op AtualizarPrevisaoEntrega -> RetornoOfboolean
        chaveCTe                                 string
        dataPrevisaoEntrega                      string
)";

} // namespace tulva::tms::contracts
