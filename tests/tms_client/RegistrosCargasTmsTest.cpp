// The Cargas service's registrations, read from the catalogue: its contracts (each with the
// class the service carries it by and the element alias beside it), its list types, its
// enumerations and the item names of its contracts' lists, compared entry by entry with the
// service's own tables below. A missing entry, one too many or one counted twice is named.
#include "tms_client/Catalogo.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

// The service's tables, a namespace key and its entries a line (a key may take several lines):
// contracts as wire name/class, list types by wire name, enumerations by name, item names as
// class.element/item.
const char kContratos[] = R"(
Dominio.ObjetosDeValor Cliente/Cliente2 Filial/Filial3 Empresa/Empresa4 Localidade/Localidade2 Motorista/Motorista5
CTe Observacao/Observacao4
Embarcador.CTe CTe/CTe3 CTeAnulacao/CTeAnulacao2 CTeComplementar/CTeComplementar2 CTeSubstituicao/CTeSubstituicao2
Embarcador.CTe DocumentoAnterior/DocumentoAnterior2 DocumentoAnteriorPapel/DocumentoAnteriorPapel2
Embarcador.CTe Duplicata/Duplicata2 InformacaoCarga/InformacaoCarga2 InformacaoModal/InformacaoModal2
Embarcador.CTe ModalAereo/ModalAereo2 ModalAereoManuseio/ModalAereoManuseio2 ModalAquaviario/ModalAquaviario2
Embarcador.CTe ModalAquaviarioBalsa/ModalAquaviarioBalsa2 ModalAquaviarioContainer/ModalAquaviarioContainer2
Embarcador.CTe ModalAquaviarioContainerDocumento/ModalAquaviarioContainerDocumento2 ModalDutoviario/ModalDutoviario2
Embarcador.CTe ModalFerroviario/ModalFerroviario2 ModalFerroviarioFerrovia/ModalFerroviarioFerrovia2
Embarcador.CTe ModalMultimodal/ModalMultimodal2 ModalMultimodalContainer/ModalMultimodalContainer2
Embarcador.CTe ModalMultimodalContainerDocumento/ModalMultimodalContainerDocumento2 ModalRodoviario/ModalRodoviario2
Embarcador.CTe NFe/NFe2 NotaFiscal/NotaFiscal6 Observacao/Observacao3 OutroDocumento/OutroDocumento2
Embarcador.CTe ProdutoPerigoso/ProdutoPerigoso2 QuantidadeCarga/QuantidadeCarga2 Seguro/Seguro2
Embarcador.CTe UnidadeMedida/UnidadeMedida3
Embarcador.Carga BlocoCarregamento/BlocoCarregamento4 Carregamento/Carregamento3 Distribuicao/Distribuicao2 Doca/Doca2
Embarcador.Carga EmpresaResponsavel/EmpresaResponsavel2 FaixaTemperatura/FaixaTemperatura2 TipoDetalhe/TipoDetalhe2
Embarcador.Carga AgrupamentoCarga/AgrupamentoCarga2 CarregamentoPreCarga/CarregamentoPreCarga2 EDINotfis/EDINotfis2
Embarcador.Carga FreteNegociado/FreteNegociado2 FreteNegociadoAprovador/FreteNegociadoAprovador2
Embarcador.Carga Funcionario/Funcionario2 Anexo/Anexo2 Averbacao/Averbacao2 CargaPedidoProduto/CargaPedidoProduto2
Embarcador.Carga CentroCusto/CentroCusto2 Container/Container2
Embarcador.Carga DivisaoCapacidadeModeloVeicular/DivisaoCapacidadeModeloVeicular2 ModeloVeicular/ModeloVeicular2
Embarcador.Carga Motorista/Motorista6 MotoristaContato/MotoristaContato2 Navio/Navio2 Porto/Porto2
Embarcador.Carga PropostaComercial/PropostaComercial2 Schedule/Schedule2 TerminalPorto/TerminalPorto2
Embarcador.Carga TipoCargaEmbarcador/TipoCargaEmbarcador2 TipoContainer/TipoContainer2 TipoOperacao/TipoOperacao2
Embarcador.Carga Transbordo/Transbordo2 UnidadeDeMedida/UnidadeDeMedida2 Viagem/Viagem2
Embarcador.Carga.MontagemCarga BlocoCarregamento/BlocoCarregamento3
Embarcador.ConfiguracaoContabil CentroResultado/CentroResultado4 ContaContabil/ContaContabil2
Embarcador.Documentos Documentacao/Documentacao2 Protocolos/Protocolos3
Embarcador.Filial Filial/Filial4
Embarcador.Financeiro Justificativa/Justificativa2 CentroResultado/CentroResultado3 PlanoDeConta/PlanoDeConta2
Embarcador.Frete FreteRota/FreteRota2 Componente/Componente2 ComponenteAdicional/ComponenteAdicional2
Embarcador.Frete FreteValor/FreteValor2
Embarcador.Frota Equipamento/Equipamento2 Marca/Marca2 Modelo/Modelo2 Proprietario/Proprietario2
Embarcador.Frota SegmentoVeiculo/SegmentoVeiculo2 TecnologiaRastreador/TecnologiaRastreador2
Embarcador.Frota TipoComunicacaoRastreador/TipoComunicacaoRastreador2 Veiculo/Veiculo4
Embarcador.ICMS ICMS/ICMS2
Embarcador.ISS ISS/ISS2
Embarcador.Localidade Endereco/Endereco2 EnderecoDadosComplementares/EnderecoDadosComplementares2 Pais/Pais2
Embarcador.Localidade Regiao/Regiao2
Embarcador.Logistica Fronteira/Fronteira2 SubareaCliente/SubareaCliente2
Embarcador.NFe Canhoto/Canhoto2 Lote/Lote2 NotaFiscal/NotaFiscal5 NotaFiscalContabilizacao/NotaFiscalContabilizacao2
Embarcador.NFe Volume/Volume2
Embarcador.Pedido BlocosPedidosCarregamento/BlocosPedidosCarregamento2 CanalEntrega/CanalEntrega2
Embarcador.Pedido CanalVenda/CanalVenda2 Deposito/Deposito2 RateioFreteProduto/RateioFreteProduto2
Embarcador.Pedido RateioFreteProdutoComponentes/RateioFreteProdutoComponentes2 FinalidadeProduto/FinalidadeProduto2
Embarcador.Pedido LinhaSeparacao/LinhaSeparacao2 MarcaProduto/MarcaProduto2 Produto/Produto3
Embarcador.Pedido ProdutoDivisaoCapacidade/ProdutoDivisaoCapacidade2 TipoEmbalagem/TipoEmbalagem2
Embarcador.Pessoas Banco/Banco2 Certificado/Certificado2 DadosBancarios/DadosBancarios2 Empresa/Empresa3
Embarcador.Pessoas GrupoPessoa/GrupoPessoa2 Pessoa/Pessoa2
Embarcador.Produtos EnderecoProduto/EnderecoProduto2
Embarcador.Usuarios PerfilAcesso/PerfilAcesso2
WebService InformacoesAdicionais/InformacoesAdicionais2 TipoDT/TipoDT2 TipoPercurso/TipoPercurso2
WebService UnidadeNegocio/UnidadeNegocio2 MesoRegiao/MesoRegiao2
WebService.CTe CTe/CTe4 CTeAnterior/CTeAnterior2 CTeAnteriorNota/CTeAnteriorNota2 DocumentosCTe/DocumentosCTe2
WebService.Carga AjusteDatasPedido/AjusteDatasPedido2 Carga/Carga4
WebService.Carga CargaAgrupadaAguardandoIntegracao/CargaAgrupadaAguardandoIntegracao2
WebService.Carga CargaAtualizacaoRolagem/CargaAtualizacaoRolagem2 CargaCancelamento/CargaCancelamento4
WebService.Carga CargaDocumentos/CargaDocumentos2 CargaFilhaAguardandoIntegracao/CargaFilhaAguardandoIntegracao2
WebService.Carga CargaIntegracaoCompleta/CargaIntegracaoCompleta2 CargaPreCalculoFrete/CargaPreCalculoFrete2
WebService.Carga CargaPreCalculoFreteDadosPedido/CargaPreCalculoFreteDadosPedido2 CargaRotaFrete/CargaRotaFrete2
WebService.Carga CargaSituacao/CargaSituacao2 CodigosIntegracao/CodigosIntegracao2 DadosTransporte/DadosTransporte2
WebService.Carga DadosTransporteMaritimo/DadosTransporteMaritimo2 Despachante/Despachante2
WebService.Carga EmbarqueContainer/EmbarqueContainer2 Especie/Especie2 InLand/InLand2 NavioViagem/NavioViagem2
WebService.Carga PortoViagem/PortoViagem2 PostagemCorreios/PostagemCorreios2 PracaValePedagio/PracaValePedagio2
WebService.Carga RetornoBooking/RetornoBooking2 ValePedagio/ValePedagio2 ViaTransporte/ViaTransporte2
WebService.Carga CargaIntegracao/CargaIntegracao2 Booking/Booking2 BookingContainer/BookingContainer2
WebService.Carga BookingContainerDetails/BookingContainerDetails2 BookingPortage/BookingPortage2
WebService.Carga BookingPortageCargoDetails/BookingPortageCargoDetails2 BookingPortageFreight/BookingPortageFreight2
WebService.Carga BookingPortageRoutingInformation/BookingPortageRoutingInformation2 BookingStatus/BookingStatus2
WebService.Carga BookingStatusAir/BookingStatusAir2 BookingStatusMaritme/BookingStatusMaritme2 NotaFiscal/NotaFiscal4
WebService.Carga Pedido/Pedido7 Protocolos/Protocolos4
WebService.Carga.Agrupamento Agrupador/Agrupador2 PedidoAgrupamento/PedidoAgrupamento2 Roteirizacao/Roteirizacao2
WebService.Carga.Resumo Carga/Carga3 Documento/Documento2 Pedido/Pedido6
WebService.CargaCancelamento CargaCancelamento/CargaCancelamento3
WebService.CargaCancelamento EnvioCancelamentoAverbacaoCTe/EnvioCancelamentoAverbacaoCTe2
WebService.CargaCancelamento EnvioCancelamentoCTe/EnvioCancelamentoCTe2 EnvioCancelamentoCarga/EnvioCancelamentoCarga2
WebService.CargaCancelamento JustificativaCancelamento/JustificativaCancelamento2
WebService.Carregamento.EncaixeRetira Carregamento/Carregamento4 Pedido/Pedido8 Produto/Produto4
WebService.GestaoPatio AtualizacaoStatusEtapa/AtualizacaoStatusEtapa2
WebService.Pedido AlteracaoPedido/AlteracaoPedido2 RetornoAlteracaoPedido/RetornoAlteracaoPedido2 Filiais/Filiais2
WebService.Pedido Organizacao/Organizacao2
WebService.Rest DocumentoTransporte/DocumentoTransporte2 Motorista/Motorista4 Veiculo/Veiculo3
WebService.Rest.Unilever Pedido/Pedido5 Stage/Stage2
DOZ.WebService PaginacaoOfModeloVeicularYCIsJlsP/PaginacaoOfModeloVeicularYCIsJlsP2
DOZ.WebService PaginacaoOfProtocolosoGuvdyq5/PaginacaoOfProtocolosoGuvdyq52
DOZ.WebService PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H/PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2
DOZ.WebService PaginacaoOfTipoOperacaoYCIsJlsP/PaginacaoOfTipoOperacaoYCIsJlsP2
DOZ.WebService PaginacaoOfValePedagioVQbIXuKl/PaginacaoOfValePedagioVQbIXuKl2
DOZ.WebService RetornoOfAgrupamentoCargaYCIsJlsP/RetornoOfAgrupamentoCargaYCIsJlsP2
DOZ.WebService RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl/RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2
DOZ.WebService RetornoOfArrayOfCargaCancelamentog6I2ue_Sm/RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2
DOZ.WebService RetornoOfArrayOfCargaIntegracaoVQbIXuKl/RetornoOfArrayOfCargaIntegracaoVQbIXuKl2
DOZ.WebService RetornoOfArrayOfCargaSituacaoVQbIXuKl/RetornoOfArrayOfCargaSituacaoVQbIXuKl2
DOZ.WebService RetornoOfArrayOfCargaVQbIXuKl/RetornoOfArrayOfCargaVQbIXuKl2
DOZ.WebService RetornoOfArrayOfDocumentacaooGuvdyq5/RetornoOfArrayOfDocumentacaooGuvdyq52
DOZ.WebService RetornoOfArrayOfProtocolosVQbIXuKl/RetornoOfArrayOfProtocolosVQbIXuKl2
DOZ.WebService RetornoOfArrayOfstringuHEDJ7Dj/RetornoOfArrayOfstringuHEDJ7Dj2
DOZ.WebService RetornoOfCargaCancelamentoVQbIXuKl/RetornoOfCargaCancelamentoVQbIXuKl2
DOZ.WebService RetornoOfCargaVQbIXuKl/RetornoOfCargaVQbIXuKl2 RetornoOfCargapqvO6z3K/RetornoOfCargapqvO6z3K2
DOZ.WebService RetornoOfCarregamentoPreCargaYCIsJlsP/RetornoOfCarregamentoPreCargaYCIsJlsP2
DOZ.WebService RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU/RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2
DOZ.WebService RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU/RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2
DOZ.WebService RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU/RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2
DOZ.WebService RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU/RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2
DOZ.WebService RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU/RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2
DOZ.WebService RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU/RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2
DOZ.WebService RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU/RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2
DOZ.WebService RetornoOfProtocolosVQbIXuKl/RetornoOfProtocolosVQbIXuKl2
DOZ.WebService PaginacaoOfCarregamentoYCIsJlsP/PaginacaoOfCarregamentoYCIsJlsP2
DOZ.WebService PaginacaoOfProtocolosVQbIXuKl/PaginacaoOfProtocolosVQbIXuKl2
DOZ.WebService PaginacaoOfTipoCargaEmbarcadorYCIsJlsP/PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2
DOZ.WebService PaginacaoOfint/PaginacaoOfint2 RetornoOfArrayOfEDINotfisYCIsJlsP/RetornoOfArrayOfEDINotfisYCIsJlsP2
DOZ.WebService RetornoOfArrayOfRateioFreteProdutoknUzgH84/RetornoOfArrayOfRateioFreteProdutoknUzgH842
DOZ.WebService RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU/RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2
DOZ.WebService RetornoOfPaginacaoOfint51p1vPsU/RetornoOfPaginacaoOfint51p1vPsU2
DOZ.WebService RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX/RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2
DOZ.WebService RetornoOfboolean/RetornoOfboolean2 RetornoOfint/RetornoOfint2 RetornoOfstring/RetornoOfstring2
)";

// Entries here are a wire name alone, with no class after a slash, because the list test compares
// them as namespace URI, a space and the type's name. The same wire name may stand under several
// keys and still be a separate type: ArrayOfMotorista appears under Dominio.ObjetosDeValor,
// Embarcador.Carga and WebService.Rest, and only the URI tells the three apart.
const char kListas[] = R"(
Dominio.ObjetosDeValor ArrayOfMotorista
CTe ArrayOfObservacao
Embarcador.CTe ArrayOfCTe ArrayOfDocumentoAnterior ArrayOfDocumentoAnteriorPapel ArrayOfModalAereoManuseio
Embarcador.CTe ArrayOfModalAquaviarioBalsa ArrayOfModalAquaviarioContainer ArrayOfModalAquaviarioContainerDocumento
Embarcador.CTe ArrayOfModalFerroviarioFerrovia ArrayOfModalMultimodalContainer
Embarcador.CTe ArrayOfModalMultimodalContainerDocumento ArrayOfNFe ArrayOfNotaFiscal ArrayOfObservacao
Embarcador.CTe ArrayOfOutroDocumento ArrayOfProdutoPerigoso ArrayOfQuantidadeCarga ArrayOfSeguro
Embarcador.Carga ArrayOfBlocoCarregamento ArrayOfCarregamento ArrayOfDistribuicao ArrayOfEDINotfis
Embarcador.Carga ArrayOfFreteNegociadoAprovador ArrayOfAnexo ArrayOfCargaPedidoProduto ArrayOfContainer
Embarcador.Carga ArrayOfDivisaoCapacidadeModeloVeicular ArrayOfModeloVeicular ArrayOfMotorista ArrayOfMotoristaContato
Embarcador.Carga ArrayOfSchedule ArrayOfTipoCargaEmbarcador ArrayOfTipoOperacao ArrayOfTransbordo
Embarcador.Carga.MontagemCarga ArrayOfBlocoCarregamento
Embarcador.ConfiguracaoContabil ArrayOfContaContabil
Embarcador.Documentos ArrayOfDocumentacao ArrayOfProtocolos
Embarcador.Enumeradores ArrayOfDiaSemana
Embarcador.Frete ArrayOfComponenteAdicional
Embarcador.Frota ArrayOfEquipamento ArrayOfVeiculo
Embarcador.Logistica ArrayOfSubareaCliente
Embarcador.NFe ArrayOfLote ArrayOfNotaFiscal ArrayOfVolume
Embarcador.Pedido ArrayOfBlocosPedidosCarregamento ArrayOfRateioFreteProduto ArrayOfRateioFreteProdutoComponentes
Embarcador.Pedido ArrayOfProduto ArrayOfProdutoDivisaoCapacidade
Embarcador.Pessoas ArrayOfDadosBancarios
WebService.CTe ArrayOfCTe ArrayOfCTeAnterior ArrayOfCTeAnteriorNota ArrayOfDocumentosCTe
WebService.Carga ArrayOfCarga ArrayOfCargaAgrupadaAguardandoIntegracao ArrayOfCargaFilhaAguardandoIntegracao
WebService.Carga ArrayOfCargaPreCalculoFreteDadosPedido ArrayOfCargaSituacao ArrayOfPostagemCorreios
WebService.Carga ArrayOfPracaValePedagio ArrayOfValePedagio ArrayOfCargaIntegracao ArrayOfNotaFiscal ArrayOfPedido
WebService.Carga ArrayOfProtocolos
WebService.Carga.Agrupamento ArrayOfPedidoAgrupamento ArrayOfRoteirizacao
WebService.Carga.Resumo ArrayOfDocumento ArrayOfPedido
WebService.CargaCancelamento ArrayOfCargaCancelamento ArrayOfEnvioCancelamentoAverbacaoCTe ArrayOfEnvioCancelamentoCTe
WebService.Carregamento.EncaixeRetira ArrayOfPedido ArrayOfProduto
WebService.GestaoPatio ArrayOfAtualizacaoStatusEtapa
WebService.Pedido ArrayOfRetornoAlteracaoPedido ArrayOfFiliais ArrayOfOrganizacao
WebService.Rest ArrayOfMotorista ArrayOfVeiculo
WebService.Rest.Unilever ArrayOfPedido ArrayOfStage
Arrays ArrayOfanyType ArrayOfint ArrayOfstring
)";

// The entry is the enumeration's own name even where the service's class is called otherwise:
// UnidadeMedida stands here without the number of its class UnidadeMedida2. Keys that look alike
// are different namespaces, so Enumerador, Dominio.Enumeradores and Embarcador.Enumeradores must
// not be merged.
const char kEnumeracoes[] = R"(
Dominio.Enumeradores FormaAverbacaoCTE OpcaoSimNao StatusAverbacaoCTe StatusMDFe TipoAmbiente TipoAverbacaoCTe TipoCTE
Dominio.Enumeradores TipoDocumentoAnulacao TipoDocumentoAverbacao TipoDocumentoCTe TipoImpressao TipoPagamento
Dominio.Enumeradores TipoPessoa TipoPropostaFeeder TipoProprietarioVeiculo TipoRateioProdutos TipoSeguro TipoServico
Dominio.Enumeradores TipoTomador UnidadeMedida
Embarcador.Enumeradores AcondicionamentoCarga ClassificacaoNFe DiaSemana DirecaoViagemMultimodal Escolaridade
Embarcador.Enumeradores EstadoCivil FerroviaResponsavel FretePrepaid IndicadorIE IndicativoColetaEntrega
Embarcador.Enumeradores InformacaoManuseio ModalPropostaMultimodal ModalidadePagamentoFrete ModeloNotaFiscal
Embarcador.Enumeradores ModoCompraValePedagioTarget PagamentoMaritimo ParametroRateioFormula RegimeTributario
Embarcador.Enumeradores RetornoSolicitacaoCancelamento SituacaoAlteracaoPedido SituacaoCTeSefaz
Embarcador.Enumeradores SituacaoCancelamentoCarga SituacaoCanhoto SituacaoCarga SituacaoDigitalizacaoCanhoto
Embarcador.Enumeradores SituacaoFilial SituacaoNFeSefaz SituacaoRetornoFreteRota SituacaoTrackingDocumentacao
Embarcador.Enumeradores StatusEXP StatusPedidoEmbarcador TipoArea TipoCalculoCargaFracionada TipoCancelamentoCarga
Embarcador.Enumeradores TipoCanhoto TipoCarroceria TipoCobrancaMultimodal TipoComercial TipoComponenteFrete
Embarcador.Enumeradores TipoContaBanco TipoEmbarcacao TipoEmissaoCTeDocumentos TipoFavorecidoCIOT TipoFilial TipoIMO
Embarcador.Enumeradores TipoInclusaoPedagioBaseCalculoICMS TipoIntegracao TipoModal TipoModeloVeicularCarga
Embarcador.Enumeradores TipoMotorista TipoOperacaoNotaFiscal TipoOutroDocumento TipoPagamentoCIOT TipoParentesco
Embarcador.Enumeradores TipoPedido TipoProbe TipoPropostaMultimodal TipoPropriedadeContainer TipoPropriedadeVeiculo
Embarcador.Enumeradores TipoRodado TipoServicoCarga TipoServicoMultimodal TipoTipoSubareaCliente
Embarcador.Enumeradores TipoTrackingDocumentacao TipoTrafego TipoUltimoPontoRoteirizacao TipoVeiculo
Embarcador.Enumeradores UnidadeDeMedidaCTeAereo UsoMaterial Vazio
Enumerador OrgaoEmissorRG
)";

// The part before the dot is the contract's class, number included, while the part after the slash
// is the item name without a class number, as in Agrupador2.Pedidos/PedidoAgrupamento. The key is
// the namespace of the contract that owns the element, not of the list type:
// PedidoAgrupamento2.NotasFiscal stands under WebService.Carga.Agrupamento although kListas has no
// ArrayOfNotaFiscal there. Lists of simple values give int, string or anyType as their item.
const char kItens[] = R"(
WebService.Carga.Agrupamento Agrupador2.Pedidos/PedidoAgrupamento Agrupador2.Roteirizacao/Roteirizacao
WebService.Carga.Agrupamento PedidoAgrupamento2.NotasFiscal/NotaFiscal
Embarcador.Carga AgrupamentoCarga2.ProtocoloCargasAgrupadas/int
Embarcador.Carga Carregamento3.BlocosPedidosCarregamento/BlocosPedidosCarregamento Carregamento3.ProtocolosPedidos/int
Embarcador.Carga CarregamentoPreCarga2.Motoristas/Motorista FreteNegociado2.Aprovadores/FreteNegociadoAprovador
Embarcador.Carga ModeloVeicular2.DivisaoCapacidade/DivisaoCapacidadeModeloVeicular
Embarcador.Carga Motorista6.ListaContatos/MotoristaContato Motorista6.ListaDadosBancarios/DadosBancarios
Embarcador.Carga TipoCargaEmbarcador2.CNPJsDoTipoCargaNoEmbarcador/string TipoOperacao2.CNPJsDaOperacao/string
Embarcador.Carga TipoOperacao2.CNPJsDestinatariosNaoAutorizados/string Viagem2.Schedules/Schedule
Embarcador.Pedido BlocosPedidosCarregamento2.BlocosCarregamento/BlocoCarregamento Produto3.Filiais/Filiais
Embarcador.Pedido Produto3.Organizacao/Organizacao Produto3.ProdutoDivisoesCapacidade/ProdutoDivisaoCapacidade
Embarcador.Pedido Produto3.ProdutoLotes/Lote RateioFreteProduto2.ListaRateioComponentes/RateioFreteProdutoComponentes
Embarcador.CTe CTe3.Containers/ModalAquaviarioContainer CTe3.DocumentosAnteriores/DocumentoAnterior
Embarcador.CTe CTe3.DocumentosAnterioresDePapel/DocumentoAnteriorPapel CTe3.NFEs/NFe CTe3.NotasFiscais/NotaFiscal
Embarcador.CTe CTe3.ObservacoesContribuinte/Observacao CTe3.ObservacoesFisco/Observacao
Embarcador.CTe CTe3.OutrosDocumentos/OutroDocumento CTe3.ProdutosPerigosos/ProdutoPerigoso
Embarcador.CTe CTe3.QuantidadesCarga/QuantidadeCarga CTe3.Seguros/Seguro ModalAereo2.Manuseios/ModalAereoManuseio
Embarcador.CTe ModalAquaviario2.Balsas/ModalAquaviarioBalsa
Embarcador.CTe ModalAquaviarioContainer2.Documentos/ModalAquaviarioContainerDocumento
Embarcador.CTe ModalFerroviario2.Ferrovias/ModalFerroviarioFerrovia
Embarcador.CTe ModalMultimodal2.Containers/ModalMultimodalContainer
Embarcador.CTe ModalMultimodalContainer2.Documentos/ModalMultimodalContainerDocumento
Embarcador.CTe ModalRodoviario2.Motoristas/Motorista ModalRodoviario2.Veiculos/Veiculo
WebService.CTe CTe4.Containeres/Container CTe4.ContasContabeis/ContaContabil CTe4.Documentos/DocumentosCTe
WebService.CTe CTe4.DocumentosAnterior/CTeAnterior CTe4.Motoristas/Motorista CTe4.ObservacoesContribuinte/Observacao
WebService.CTe CTe4.ProtocolosDePedidos/int CTeAnterior2.Notas/CTeAnteriorNota
WebService.Carga Carga4.Motoristas/Motorista Carga4.Pedidos/Pedido
WebService.Carga CargaAgrupadaAguardandoIntegracao2.CargasFilhas/CargaFilhaAguardandoIntegracao
WebService.Carga CargaAtualizacaoRolagem2.Transbordo/Transbordo CargaDocumentos2.Conhecimentos/CTe
WebService.Carga CargaIntegracao2.BlocosCarregamento/BlocoCarregamento
WebService.Carga CargaIntegracao2.CNPJsDestinatariosNaoAutorizados/string CargaIntegracao2.CTes/CTe
WebService.Carga CargaIntegracao2.ChavesCTes/string CargaIntegracao2.DiasRestricaoEntrega/DiaSemana
WebService.Carga CargaIntegracao2.Distribuicoes/Distribuicao CargaIntegracao2.Lacres/string
WebService.Carga CargaIntegracao2.Motoristas/Motorista CargaIntegracao2.NotasFiscais/NotaFiscal
WebService.Carga CargaIntegracao2.Produtos/Produto CargaIntegracao2.Transbordo/Transbordo
WebService.Carga CargaIntegracaoCompleta2.Pedidos/Pedido
WebService.Carga CargaPreCalculoFrete2.DadosPedidos/CargaPreCalculoFreteDadosPedido
WebService.Carga DadosTransporte2.Motoristas/Motorista NotaFiscal4.Produtos/Produto
WebService.Carga Pedido7.CNPJsDestinatariosNaoAutorizados/string Pedido7.NotasFiscais/NotaFiscal
WebService.Carga Pedido7.Produtos/CargaPedidoProduto Pedido7.ProdutosPedido/Produto Pedido7.Transbordo/Transbordo
WebService.Carga ValePedagio2.PracasValePedagio/PracaValePedagio
WebService.Carga.Resumo Carga3.Pedidos/Pedido Pedido6.CTe/Documento Pedido6.NFSe/Documento
WebService.Carregamento.EncaixeRetira Carregamento4.Pedidos/Pedido Pedido8.Produtos/Produto
Dominio.ObjetosDeValor Cliente2.Cidades/anyType Cliente2.Subareas/SubareaCliente
WebService.Rest DocumentoTransporte2.Lacres/string DocumentoTransporte2.Motoristas/Motorista
WebService.Rest DocumentoTransporte2.Pedido/Pedido Veiculo3.Reboques/Veiculo
WebService.CargaCancelamento EnvioCancelamentoCarga2.AverbacaoCTes/EnvioCancelamentoAverbacaoCTe
WebService.CargaCancelamento EnvioCancelamentoCarga2.CTes/EnvioCancelamentoCTe
Embarcador.Frete FreteValor2.ComponentesAdicionais/ComponenteAdicional
Embarcador.Pessoas GrupoPessoa2.ModelosVeiculares/ModeloVeicular GrupoPessoa2.TiposOperacaoes/TipoOperacao
Embarcador.NFe NotaFiscal5.Containeres/Container NotaFiscal5.Produtos/Produto NotaFiscal5.Volumes/Volume
DOZ.WebService PaginacaoOfCarregamentoYCIsJlsP2.Itens/Carregamento
DOZ.WebService PaginacaoOfModeloVeicularYCIsJlsP2.Itens/ModeloVeicular PaginacaoOfProtocolosVQbIXuKl2.Itens/Protocolos
DOZ.WebService PaginacaoOfProtocolosoGuvdyq52.Itens/Protocolos
DOZ.WebService PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2.Itens/RetornoAlteracaoPedido
DOZ.WebService PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2.Itens/TipoCargaEmbarcador
DOZ.WebService PaginacaoOfTipoOperacaoYCIsJlsP2.Itens/TipoOperacao PaginacaoOfValePedagioVQbIXuKl2.Itens/ValePedagio
DOZ.WebService PaginacaoOfint2.Itens/int
DOZ.WebService RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2.Objeto/CargaAgrupadaAguardandoIntegracao
DOZ.WebService RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2.Objeto/CargaCancelamento
DOZ.WebService RetornoOfArrayOfCargaIntegracaoVQbIXuKl2.Objeto/CargaIntegracao
DOZ.WebService RetornoOfArrayOfCargaSituacaoVQbIXuKl2.Objeto/CargaSituacao RetornoOfArrayOfCargaVQbIXuKl2.Objeto/Carga
DOZ.WebService RetornoOfArrayOfDocumentacaooGuvdyq52.Objeto/Documentacao
DOZ.WebService RetornoOfArrayOfEDINotfisYCIsJlsP2.Objeto/EDINotfis
DOZ.WebService RetornoOfArrayOfProtocolosVQbIXuKl2.Objeto/Protocolos
DOZ.WebService RetornoOfArrayOfRateioFreteProdutoknUzgH842.Objeto/RateioFreteProduto
DOZ.WebService RetornoOfArrayOfstringuHEDJ7Dj2.Objeto/string
WebService.Rest.Unilever Pedido5.Stage/Stage
Embarcador.Frota Veiculo4.Anexos/Anexo Veiculo4.Equipamentos/Equipamento Veiculo4.Motoristas/Motorista
Embarcador.Frota Veiculo4.Reboques/Veiculo
)";


// The element aliases that bear a number, registered under the wire name of their contract:
// alias/contract class.
const char kAliasesNumerados[] = R"(
BlocoCarregamento2/BlocoCarregamento4 CTe2/CTe3 Carga2/Carga4 CargaCancelamento2/CargaCancelamento4
Carregamento2/Carregamento3 CentroResultado2/CentroResultado4 Empresa2/Empresa4 Filial2/Filial4
Motorista2/Motorista5 Motorista3/Motorista6 NotaFiscal3/NotaFiscal6 NotaFiscal2/NotaFiscal5 Observacao2/Observacao3
Pedido3/Pedido7 Pedido2/Pedido6 Pedido4/Pedido8 Produto2/Produto4 Protocolos2/Protocolos4 Veiculo2/Veiculo4
)";

// The entries of a table as "<namespace URI> <entry>", each as often as the table names it.
QStringList Entradas(const char* tabela)
{
    // The result is a list and not a set, so an entry written twice in a table survives to be
    // counted by size() and reported by Diferenca.
    QStringList r;
    // The raw strings open and close with a line break, which would give empty lines at both ends.
    // Skipping empty parts drops them, so the first word of each remaining line can be read as its
    // key.
    for (const QString& linha : QString::fromLatin1(tabela).split(u'\n', Qt::SkipEmptyParts)) {
        // Runs of spaces count as one separator, so an entry can't contain a space itself. A line
        // must hold at least its key, since p[0] is read without a check; a line of nothing but
        // spaces would leave p empty.
        const QStringList p = linha.split(u' ', Qt::SkipEmptyParts);
        // The tables hold short keys while the types of the catalogue carry full URIs in ns, so
        // the key is translated here to make both sides comparable as plain strings.
        const QString ns = tms::Catalogo().namespaceOf(p[0]);
        // A key that yields no URI fails the calling test and is named, but the loop goes on, and
        // its entries then show up in Diferenca with an empty namespace. It has to be an EXPECT:
        // the ASSERT macros return without a value and can't be used in a function that returns a
        // list.
        EXPECT_FALSE(ns.isEmpty()) << p[0].toStdString();
        // Index 0 is the key, so entries start at 1. The additions bind tighter than the stream
        // operator, so each entry is appended as one string: the line "Embarcador.ISS ISS/ISS2"
        // adds a single element, the URI, a space and "ISS/ISS2". The readers of the catalogue
        // must build their strings in exactly this form.
        for (qsizetype i = 1; i < p.size(); ++i) r << ns + u' ' + p[i];
    }
    return r;
}

// What is in one and not the other, and what either holds twice; empty when they agree.
QString Diferenca(const QStringList& esperadas, const QStringList& lidas)
{
    // Each finding becomes one line of text. With a table of a, b, b and a catalogue of a, c, c
    // the result is "missing: b" two times, "not the service's: c" two times, then one line saying
    // c is twice in the catalogue and one saying b is twice in the table.
    QStringList r;
    // Counts each string and returns those seen more than once, each a single time and in sorted
    // order, because the counting map is keyed by the string. A string seen three times is still
    // reported as one that is there twice.
    const auto duas = [](const QStringList& l) {
        // Indexing a QMap with a new key inserts zero first, so the increment gives 1 for the
        // first sight of a string and 2 for the next.
        QMap<QString, int> n;
        for (const QString& s : l) ++n[s];
        QStringList d;
        for (auto it = n.cbegin(); it != n.cend(); ++it)
            if (it.value() > 1) d << it.key();
        return d;
    };
    // The sets serve only for lookup. They drop duplicates, which is why the repeated entries have
    // to be found separately from the lists themselves.
    const QSet<QString> e(esperadas.cbegin(), esperadas.cend()), l(lidas.cbegin(), lidas.cend());
    // Walking the list and not the set keeps the findings in the order of the table, which makes a
    // missing entry easy to locate there.
    for (const QString& s : esperadas)
        if (!l.contains(s)) r << u"missing: "_s + s;
    for (const QString& s : lidas)
        if (!e.contains(s)) r << u"not the service's: "_s + s;
    // Duplicates are looked for on each side by itself. An entry held twice by both the catalogue
    // and the table is therefore still reported, even though neither side lacks anything the other
    // has.
    for (const QString& s : duas(lidas)) r << u"twice in the catalogue: "_s + s;
    for (const QString& s : duas(esperadas)) r << u"twice in the table: "_s + s;
    // With no findings the join gives an empty string, which is what the tests compare against;
    // otherwise the whole text appears in the failure message, one finding a line.
    return r.join(u'\n');
}

// The class the Cargas service carries a declaration by (its note "WSCargas.<class>"), or empty.
QString ClasseCargas(const soap::Type& t)
{
    // The dot is part of the prefix on purpose. A bare "WSCargas" note, which marks a type as
    // carried without naming a class, doesn't match and leaves the result empty. The first
    // matching note wins, so a second class on the same type would go unseen here; the contracts
    // test checks for that on its own.
    for (const QString& n : t.notes)
        if (n.startsWith(u"WSCargas."_s)) return n.mid(9);
    return {};
}

// The contracts the service carries, as "<URI> <wire name>/<class>".
QStringList ContratosDoServico()
{
    // The strings take the same shape as the ones Entradas makes from kContratos, for example the
    // URI of Embarcador.ISS, a space and "ISS/ISS2". A change to the separator on one side alone
    // would make every contract both missing and unknown.
    QStringList r;
    // The class note alone doesn't identify a contract, since an enumeration can bear one too, so
    // the kind is tested as well. Contracts without a class note are left out, which lets the
    // catalogue hold types that this service doesn't carry.
    for (const soap::Type* t : tms::Catalogo().types())
        if (t->kind == soap::Kind::Contract && !ClasseCargas(*t).isEmpty()) r << t->ns + u' ' + t->name + u'/' + ClasseCargas(*t);
    return r;
}

TEST(RegistrosCargasTms, TheServicesContractsAreTheCataloguesWithItsClasses)
{
    // The expected list comes from the table and the read list from the catalogue's notes; neither
    // is derived from the other, so a change made on one side only shows up as a difference.
    const QStringList esperadas = Entradas(kContratos);
    // The fixed count guards what a comparison can't see: if the same contract were dropped from
    // both the table and the catalogue, Diferenca would still be empty. Adding or removing a
    // contract therefore means changing the table, the catalogue and the counts in this file that
    // depend on it.
    EXPECT_EQ(esperadas.size(), 234);
    const QStringList lidas = ContratosDoServico();
    // The count above is an EXPECT, so the test reaches this line even when the number is wrong,
    // and the failure names the entries and not just a total.
    EXPECT_EQ(Diferenca(esperadas, lidas).toStdString(), "");
    EXPECT_EQ(lidas.size(), 234);
    // One class a contract: no contract carried by the service under two of its classes.
    for (const soap::Type* t : tms::Catalogo().types())
        EXPECT_LE(t->notes.filter(QRegularExpression(u"^WSCargas\\."_s)).size(), 1) << t->name.toStdString();
}

// Each contract's element alias: its wire name, or for the nineteen namesakes a numbered name;
// no two aliases alike, none a contract class of the service, each numbered alias its contract's
// wire name followed by its number.
TEST(RegistrosCargasTms, EachContractHasOneElementAliasAndTheNumberedOnesMapToTheirContracts)
{
    // The table is written alias first, but the map is turned round and keyed by class, because
    // the wire name of namesakes is shared while the class is not. "Motorista2/Motorista5" is
    // stored as Motorista5 giving Motorista2.
    QMap<QString, QString> numerados; // contract class -> alias
    // This table has no namespace keys, so it doesn't go through Entradas. It is split at any
    // white space, line breaks included, and each part is one pair; a pair must keep its slash,
    // since both halves are read without a check.
    for (const QString& par : QString::fromLatin1(kAliasesNumerados).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        const QStringList p = par.split(u'/');
        // Inserting an existing key into a QMap replaces its value, so a class listed twice would
        // silently lose its first alias. The check names it before that happens.
        EXPECT_FALSE(numerados.contains(p[1])) << p[1].toStdString();
        numerados.insert(p[1], p[0]);
    }
    // An ASSERT ends the test here, because with a pair lost or added the alias checks below would
    // report follow-on failures that hide the cause.
    ASSERT_EQ(numerados.size(), 19);
    // Keying by class relies on no two contracts sharing one. If two did, the second would replace
    // the first and the total of 234 aliases further down would not be reached.
    QMap<QString, QString> classes; // contract class -> wire name
    for (const soap::Type* t : tms::Catalogo().types())
        if (t->kind == soap::Kind::Contract && !ClasseCargas(*t).isEmpty()) classes.insert(ClasseCargas(*t), t->name);
    // The map runs from alias to class so that, when an alias turns up again, the message can name
    // the contract that already holds it.
    QMap<QString, QString> aliases; // alias -> contract class
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        // The wire name is the fallback for a class without a numbered alias. Of the three
        // Motorista contracts, Motorista4 isn't in the table and gets Motorista, Motorista5 gets
        // Motorista2 and Motorista6 gets Motorista3.
        const QString alias = numerados.value(it.key(), it.value());
        // A forgotten numbered alias is caught here. Without the pair for Motorista5, that class
        // would fall back to Motorista, which Motorista4 already holds, and the message would name
        // both classes.
        EXPECT_FALSE(aliases.contains(alias)) << alias.toStdString() << " is the alias of " << it.key().toStdString() << " and of "
                                              << aliases.value(alias).toStdString();
        // An alias equal to another contract's class would make one name stand for two contracts.
        // The four Pedido contracts show how the numbers stay apart: their classes are Pedido5 to
        // Pedido8 and their aliases Pedido, Pedido2, Pedido3 and Pedido4. An alias that equals its
        // own class is allowed.
        EXPECT_FALSE(classes.contains(alias) && alias != it.key()) << alias.toStdString() << " is a contract class";
        // A repeated alias overwrites the earlier holder, so besides the message above, each clash
        // also makes the final count one smaller.
        aliases.insert(alias, it.key());
    }
    // The total is right only if each of the 234 contracts has a class of its own and each class
    // an alias of its own; a collision in either map lowers it.
    EXPECT_EQ(aliases.size(), 234);
    // This goes over the table instead of the contracts. The loop above starts from the classes,
    // so a pair whose class the service doesn't carry would never be looked up there.
    for (auto it = numerados.cbegin(); it != numerados.cend(); ++it) {
        // The trace adds the alias to any failure in this round, since the two comparisons at its
        // end print only the names they compare.
        SCOPED_TRACE(it.value().toStdString());
        // For an unknown class the lookups below would yield an empty wire name and fail with a
        // misleading comparison, so the test stops at this point.
        ASSERT_TRUE(classes.contains(it.key())) << it.key().toStdString() << " is no contract of the service";
        // Only the digits at the end are removed: Motorista2 becomes Motorista, the wire name of
        // class Motorista5. The alias is copied first because remove() changes the string it is
        // called on and the map's value is const here.
        EXPECT_EQ(QString(it.value()).remove(QRegularExpression(u"\\d+$"_s)), classes.value(it.key()));
        // The comparison above would also accept an alias with no number, as there would be no
        // digits to strip. This one rejects it, so a pair such as Motorista/Motorista5 fails.
        EXPECT_NE(it.value(), classes.value(it.key()));
    }
}

// The list types: those the service's contracts name in their list elements and those declared
// for it (the lists its operations take), each in the namespace of its items and named
// "ArrayOf" + the items' wire name.
TEST(RegistrosCargasTms, TheServicesListTypesAreThoseItsContractsName)
{
    // The list is filled in two passes, first from the elements of the contracts and then from the
    // lists noted for the service. The order matters, because the second pass adds only what the
    // first didn't reach.
    QStringList lidas;
    // Types are remembered by address. One list type can serve many elements, as ArrayOfstring
    // does for several contracts, and must be listed once or Diferenca would report it as twice in
    // the catalogue. Two separate type objects with the same name would still both be listed and
    // so be reported. Both passes must see the same objects for this to work.
    QSet<const soap::Type*> vistas;
    for (const soap::Type* t : tms::Catalogo().types()) {
        if (t->kind != soap::Kind::Contract || ClasseCargas(*t).isEmpty()) continue;
        for (const soap::Element& e : t->elements) {
            // The kind is tested first so that elements which aren't lists never get as far as the
            // item access below, and a list met before is passed over together with its name
            // check.
            if (e.type->kind != soap::Kind::List || vistas.contains(e.type)) continue;
            vistas.insert(e.type);
            lidas << e.type->ns + u' ' + e.type->name;
            // The name is checked where the list is first met, and the message gives the contract
            // and element that led to it. For the item DiaSemana the list must be called
            // ArrayOfDiaSemana.
            EXPECT_EQ(e.type->name, u"ArrayOf"_s + e.type->item->name) << t->name.toStdString() << '.' << e.name.toStdString();
        }
    }
    for (const soap::Type* t : tms::Catalogo().types())
        if (t->kind == soap::Kind::List && t->notes.contains(u"WSCargas"_s) && !vistas.contains(t)) {
            vistas.insert(t);
            lidas << t->ns + u' ' + t->name;
            // The namespace is compared only where the items are contracts. Lists of simple values
            // such as int or string aren't held to this rule.
            if (t->item->kind == soap::Kind::Contract) { EXPECT_EQ(t->ns, t->item->ns) << t->name.toStdString(); }
        }
    // Both sides are counted as well as compared, so a list type removed from the table and the
    // catalogue alike still fails the test.
    EXPECT_EQ(Entradas(kListas).size(), 89);
    EXPECT_EQ(lidas.size(), 89);
    EXPECT_EQ(Diferenca(Entradas(kListas), lidas).toStdString(), "");
}

// The enumerations the service carries (noted WSCargas, or by its class where the class bears
// another name: UnidadeMedida2).
TEST(RegistrosCargasTms, TheServicesEnumerationsAreTheCataloguesNotedForIt)
{
    // No set of seen types is needed here, unlike in the list test: the catalogue's types are
    // walked once and each enumeration gives at most one entry, even if it bears both forms of the
    // note.
    QStringList lidas;
    for (const soap::Type* t : tms::Catalogo().types())
        if (t->kind == soap::Kind::Enumeration && (t->notes.contains(u"WSCargas"_s) || !ClasseCargas(*t).isEmpty())) lidas << t->ns + u' ' + t->name;
    EXPECT_EQ(Entradas(kEnumeracoes).size(), 91);
    EXPECT_EQ(lidas.size(), 91);
    EXPECT_EQ(Diferenca(Entradas(kEnumeracoes), lidas).toStdString(), "");
}

// The item names of the list elements: one for every list element of the service's contracts,
// as "<URI> <class>.<element>/<item>".
TEST(RegistrosCargasTms, EveryListElementOfTheServicesContractsHasItsItemName)
{
    // Entries are collected for each element and not for each list type, so one list used by two
    // elements gives two entries: CTe3.ObservacoesContribuinte/Observacao and
    // CTe3.ObservacoesFisco/Observacao are both expected.
    QStringList lidas;
    // Holds each class once however many lists it has, which gives the number of contracts that
    // have at least one list element.
    QSet<QString> contratos;
    for (const soap::Type* t : tms::Catalogo().types()) {
        if (t->kind != soap::Kind::Contract || ClasseCargas(*t).isEmpty()) continue;
        for (const soap::Element& e : t->elements)
            if (e.type->kind == soap::Kind::List) {
                // The item name is read from the element itself and not worked out from the list
                // type's name. If it were empty, the entry would end at the slash and be reported
                // twice over, the full entry as missing and the short one as not the service's.
                lidas << t->ns + u' ' + ClasseCargas(*t) + u'.' + e.name + u'/' + e.item;
                contratos.insert(ClasseCargas(*t));
            }
    }
    EXPECT_EQ(Entradas(kItens).size(), 117);
    EXPECT_EQ(lidas.size(), 117);
    // The number of contracts is held apart from the number of elements: 117 list elements spread
    // over 67 contracts. A list element moved to a contract that had none, in the table and the
    // catalogue alike, could leave the 117 untouched but raise this count.
    EXPECT_EQ(contratos.size(), 67);
    EXPECT_EQ(Diferenca(Entradas(kItens), lidas).toStdString(), "");
}

} // namespace
