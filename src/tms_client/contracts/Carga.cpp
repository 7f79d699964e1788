// Embarcador.Carga: the drivers, vehicle models, classifications and references of a load, its
// order product lines and attachments, its sea leg (ships, ports, terminals, voyages with their
// port calls, transhipments, containers), and the load being built with the loading blocks,
// distribution legs and reference pairs a load names (the Cargas service's alone). The NFe, CTe,
// MDFe and Cargas services carry the others with identical elements. Every element optional, in the code-point order of the names
// (`tipoMotorista` last, `DencidadeProduto` as the platform spells it). Dates are texts, passed
// as the caller sets them. CodigoIntegracao is an int in the sea-leg contracts and
// PropostaComercial, a text in the others; Tara an int in Container, a decimal in TipoContainer.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Holds one raw string describing the contracts around a load, from which elements, types and
// per-service type names can be looked up. The rows form a graph: a type name in one contract
// leads to the contract of that name, and a list leads to its item contract. Vehicle capacity, the
// sea leg and the load being built are the deeper branches, while most reference records are flat.
// Porto, TerminalPorto, Viagem, Motorista and TipoOperacao are shared by several parents, so
// changing one of them changes the content of each parent that nests it.
extern const char* const kCarga = R"(
in Embarcador.Carga

# The driver. Not the short Motorista of Dominio.ObjetosDeValor, nor that of WebService.Rest.
contract Motorista                    WSNFe.Motorista2 WSCTe.Motorista4 WSMDFe.Motorista2 WSCargas.Motorista6
    Ativo                      boolean                                   optional nillable
    CPF                        string                                    optional nillable
    CategoriaCNH               string                                    optional nillable
    Codigo                     int                                       optional
    CodigoIntegracao           string                                    optional nillable
    DadosBancarios             DadosBancarios (Embarcador.Pessoas)       optional nillable
    DataAdmissao               string                                    optional nillable
    DataEmissaoRG              string                                    optional nillable
    DataHabilitacao            string                                    optional nillable
    DataNascimento             string                                    optional nillable
    DataSuspensaoFim           string                                    optional nillable
    DataSuspensaoInicio        string                                    optional nillable
    DataValidadeGR             string                                    optional nillable
    DataVencimentoHabilitacao  string                                    optional nillable
    Email                      string                                    optional nillable
    Endereco                   Endereco (Embarcador.Localidade)          optional nillable
    Escolaridade               Escolaridade (Embarcador.Enumeradores)    optional nillable
    EstadoCivil                EstadoCivil (Embarcador.Enumeradores)     optional nillable
    EstadoRG                   string                                    optional nillable
    ListaContatos              list of MotoristaContato item MotoristaContato                    optional nillable
    ListaDadosBancarios        list of DadosBancarios (Embarcador.Pessoas) item DadosBancarios   optional nillable
    MotivoBloqueio             string                                    optional nillable
    Nome                       string                                    optional nillable
    NumeroCartao               string                                    optional nillable
    NumeroHabilitacao          string                                    optional nillable
    NumeroPISPASEP             string                                    optional nillable
    OrgaoEmissorRG             OrgaoEmissorRG (Enumerador)               optional nillable
    RG                         string                                    optional nillable
    Transportador              Empresa (Embarcador.Pessoas)              optional nillable
    tipoMotorista              TipoMotorista (Embarcador.Enumeradores)   optional
list ArrayOfMotorista                 Motorista            WSNFe WSCTe WSMDFe WSCargas

contract MotoristaContato             WSNFe.MotoristaContato2 WSCTe.MotoristaContato2 WSMDFe.MotoristaContato2 WSCargas.MotoristaContato2
    CPF             string                                    optional nillable
    DataNascimento  string                                    optional nillable
    Email           string                                    optional nillable
    Nome            string                                    optional nillable
    Telefone        string                                    optional nillable
    TipoParentesco  TipoParentesco (Embarcador.Enumeradores)  optional
list ArrayOfMotoristaContato          MotoristaContato     WSNFe WSCTe WSMDFe WSCargas

# A vehicle model with its capacity compartments (floor and column of each).
contract ModeloVeicular               WSNFe.ModeloVeicular2 WSCTe.ModeloVeicular2 WSMDFe.ModeloVeicular2 WSCargas.ModeloVeicular2
    CodigoAgrupamentoCarga            string                                              optional nillable
    CodigoIntegracao                  string                                              optional nillable
    CodigoInterno                     int                                                 optional
    Descricao                         string                                              optional nillable
    DivisaoCapacidade                 list of DivisaoCapacidadeModeloVeicular item DivisaoCapacidadeModeloVeicular  optional nillable
    QuantidadeExtraExcedenteTolerado  decimal                                             optional
    TipoModeloVeicular                TipoModeloVeicularCarga (Embarcador.Enumeradores)   optional

contract DivisaoCapacidadeModeloVeicular   WSNFe.DivisaoCapacidadeModeloVeicular2 WSCTe.DivisaoCapacidadeModeloVeicular2 WSMDFe.DivisaoCapacidadeModeloVeicular2 WSCargas.DivisaoCapacidadeModeloVeicular2
    Capacidade       decimal            optional
    Codigo           int                optional
    Coluna           int                optional nillable
    Descricao        string             optional nillable
    Piso             int                optional nillable
    UnidadeDeMedida  UnidadeDeMedida    optional nillable
list ArrayOfDivisaoCapacidadeModeloVeicular   DivisaoCapacidadeModeloVeicular   WSNFe WSCTe WSMDFe WSCargas

contract UnidadeDeMedida              WSNFe.UnidadeDeMedida2 WSCTe.UnidadeDeMedida2 WSMDFe.UnidadeDeMedida2 WSCargas.UnidadeDeMedida2
    Codigo         int                                    optional
    Descricao      string                                 optional nillable
    UnidadeMedida  UnidadeMedida (Dominio.Enumeradores)   optional

contract TipoOperacao                 WSNFe.TipoOperacao2 WSCTe.TipoOperacao2 WSMDFe.TipoOperacao2 WSCargas.TipoOperacao2
    Atualizar                             boolean                                             optional
    BloquearEmissaoDeEntidadeSemCadastro  boolean                                             optional
    BloquearEmissaoDosDestinatario        boolean                                             optional
    CNPJsDaOperacao                       list of string item string                          optional nillable
    CNPJsDestinatariosNaoAutorizados      list of string item string                          optional nillable
    CodigoIntegracao                      string                                              optional nillable
    Descricao                             string                                              optional nillable
    ModalPropostaMultimodal               ModalPropostaMultimodal (Embarcador.Enumeradores)   optional
    TipoCobrancaMultimodal                TipoCobrancaMultimodal (Embarcador.Enumeradores)    optional
    TipoPropostaMultimodal                TipoPropostaMultimodal (Embarcador.Enumeradores)    optional
    TipoServicoMultimodal                 TipoServicoMultimodal (Embarcador.Enumeradores)     optional

# The shipper's cargo type with its UN data and the shipper CNPJs under which it is used.
contract TipoCargaEmbarcador          WSNFe.TipoCargaEmbarcador2 WSCargas.TipoCargaEmbarcador2
    CNPJsDoTipoCargaNoEmbarcador  list of string item string  optional nillable
    ClasseONU                     string                      optional nillable
    CodigoIntegracao              string                      optional nillable
    CodigoPSNONU                  string                      optional nillable
    Descricao                     string                      optional nillable
    ObservacaoONU                 string                      optional nillable
    SequenciaONU                  string                      optional nillable

contract CentroCusto                  WSNFe.CentroCusto2 WSCargas.CentroCusto2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

contract PropostaComercial            WSNFe.PropostaComercial2 WSCargas.PropostaComercial2
    CodigoIntegracao  int      optional
    Descricao         string   optional nillable

# The insurance endorsement of a load or of one of its fiscal notes.
contract Averbacao                    WSNFe.Averbacao2 WSCargas.Averbacao2
    CNPJResponsavel  string   optional nillable
    CNPJSeguradora   string   optional nillable
    NomeSeguradora   string   optional nillable
    NumeroApolice    string   optional nillable
    NumeroAverbacao  string   optional nillable

contract CargaPedidoProduto           WSNFe.CargaPedidoProduto2 WSCargas.CargaPedidoProduto2
    NumeroLotePedidoProdutoLote  string    optional nillable
    PesoTotalEmbalagem           decimal   optional
    PesoUnitario                 decimal   optional
    Produto                      string    optional nillable
    Quantidade                   decimal   optional
    QuantidadePlanejada          decimal   optional
    Valor                        decimal   optional
    ValorUnitario                decimal   optional
list ArrayOfCargaPedidoProduto        CargaPedidoProduto   WSNFe WSCargas

# A file attachment, the file itself as text.
contract Anexo                        WSNFe.Anexo2 WSCTe.Anexo2 WSMDFe.Anexo2 WSCargas.Anexo2
    Arquivo   string   optional nillable
    Extensao  string   optional nillable
    Nome      string   optional nillable
list ArrayOfAnexo                     Anexo                WSNFe WSCTe WSMDFe WSCargas

contract Navio                        WSNFe.Navio2 WSCTe.Navio2 WSMDFe.Navio2 WSCargas.Navio2
    Atualizar         boolean                                   optional
    Codigo            int                                       optional
    CodigoDocumento   string                                    optional nillable
    CodigoEmbarcacao  string                                    optional nillable
    CodigoIMO         string                                    optional nillable
    CodigoIRIN        string                                    optional nillable
    CodigoIntegracao  int                                       optional
    Descricao         string                                    optional nillable
    InativarCadastro  boolean                                   optional
    TipoEmbarcacao    TipoEmbarcacao (Embarcador.Enumeradores)  optional

# A port; its address is the element Localidade, an Endereco.
contract Porto                        WSNFe.Porto2 WSCTe.Porto2 WSMDFe.Porto2 WSCargas.Porto2
    AtivarDespachanteComoConsignatario     boolean                           optional
    Atualizar                              boolean                           optional
    Codigo                                 int                               optional
    CodigoDocumento                        string                            optional nillable
    CodigoIATA                             string                            optional nillable
    CodigoIntegracao                       int                               optional
    CodigoMercante                         string                            optional nillable
    Descricao                              string                            optional nillable
    DiasAntesDoPodParaEnvioDaDocumentacao  int                               optional nillable
    Empresa                                Empresa (Embarcador.Pessoas)      optional nillable
    InativarCadastro                       boolean                           optional
    Localidade                             Endereco (Embarcador.Localidade)  optional nillable
    QuantidadeHorasFaturamentoAutomatico   int                               optional

# A port terminal, with its port and its own person record.
contract TerminalPorto                WSNFe.TerminalPorto2 WSCTe.TerminalPorto2 WSMDFe.TerminalPorto2 WSCargas.TerminalPorto2
    Atualizar                        boolean                       optional
    Codigo                           int                           optional
    CodigoDocumento                  string                        optional nillable
    CodigoIntegracao                 int                           optional
    CodigoMercante                   string                        optional nillable
    CodigoObservacaoContribuinte     string                        optional nillable
    CodigoTerminal                   string                        optional nillable
    Descricao                        string                        optional nillable
    InativarCadastro                 boolean                       optional
    Porto                            Porto                         optional nillable
    QuantidadeDiasEnvioDocumentacao  int                           optional
    Terminal                         Pessoa (Embarcador.Pessoas)   optional nillable
list ArrayOfTerminalPorto             TerminalPorto        WSMDFe

# A ship's voyage with its port calls. A port or terminal it names twice (the port of call and
# the port of its terminal of call) is two objects, each held by its own place.
contract Viagem                       WSNFe.Viagem2 WSCTe.Viagem2 WSMDFe.Viagem2 WSCargas.Viagem2
    Atualizar                 boolean                                            optional
    Codigo                    int                                                optional
    CodigoIntegracao          int                                                optional
    DataDeadLine              string                                             optional nillable
    DataPrevisaoChegadaNavio  string                                             optional nillable
    DataPrevisaoSaidaNavio    string                                             optional nillable
    Descricao                 string                                             optional nillable
    Direcao                   DirecaoViagemMultimodal (Embarcador.Enumeradores)  optional
    ETAConfirmado             boolean                                            optional
    ETSConfirmado             boolean                                            optional
    InativarCadastro          boolean                                            optional
    Navio                     Navio                                              optional nillable
    NumeroViagem              int                                                optional
    PortoAtracacao            Porto                                              optional nillable
    Schedules                 list of Schedule item Schedule                     optional nillable
    TerminalAtracacao         TerminalPorto                                      optional nillable

contract Schedule                     WSNFe.Schedule2 WSCTe.Schedule2 WSMDFe.Schedule2 WSCargas.Schedule2
    Atualizar                 boolean         optional
    DataDeadLine              string          optional nillable
    DataPrevisaoChegadaNavio  string          optional nillable
    DataPrevisaoSaidaNavio    string          optional nillable
    ETAConfirmado             boolean         optional
    ETSConfirmado             boolean         optional
    InativarCadastro          boolean         optional
    PortoAtracacao            Porto           optional nillable
    TerminalAtracacao         TerminalPorto   optional nillable
list ArrayOfSchedule                  Schedule             WSNFe WSCTe WSMDFe WSCargas

contract Transbordo                   WSNFe.Transbordo2 WSCargas.Transbordo2
    CodigoIntegracao  int             optional
    Navio             Navio           optional nillable
    Porto             Porto           optional nillable
    Sequencia         int             optional
    Terminal          TerminalPorto   optional nillable
    Viagem            Viagem          optional nillable
list ArrayOfTransbordo                Transbordo           WSNFe WSCargas

contract Container                    WSNFe.Container2 WSCTe.Container2 WSCargas.Container2
    Atualizar         boolean                                             optional
    Codigo            int                                                 optional
    CodigoIntegracao  int                                                 optional
    DencidadeProduto  decimal                                             optional
    Descricao         string                                              optional nillable
    InativarCadastro  boolean                                             optional
    Lacre1            string                                              optional nillable
    Lacre2            string                                              optional nillable
    Lacre3            string                                              optional nillable
    Numero            string                                              optional nillable
    PesoLiquido       decimal                                             optional
    Tara              int                                                 optional
    TipoContainer     TipoContainer                                       optional nillable
    TipoPropriedade   TipoPropriedadeContainer (Embarcador.Enumeradores)  optional
    Volume            decimal                                             optional
list ArrayOfContainer                 Container            WSNFe WSCTe WSCargas

contract TipoContainer                WSNFe.TipoContainer2 WSCTe.TipoContainer2 WSCargas.TipoContainer2
    Atualizar         boolean   optional
    Codigo            int       optional
    CodigoDocumento   string    optional nillable
    CodigoIntegracao  int       optional
    Descricao         string    optional nillable
    FFE               string    optional nillable
    InativarCadastro  boolean   optional
    MetrosCubicos     decimal   optional
    PesoLiquido       decimal   optional
    PesoMaximo        decimal   optional
    TEU               string    optional nillable
    Tara              decimal   optional
    Valor             decimal   optional

# A load being built: its order blocks, the driver, tractor and first trailer, the protocols of
# its orders (ints), its pre-load protocol a text where the others are ints. The page of
# Carregamento the loading queries answer holds these.
contract Carregamento                 WSCargas.Carregamento3
    BlocosPedidosCarregamento     list of BlocosPedidosCarregamento (Embarcador.Pedido) item BlocosPedidosCarregamento  optional nillable
    CodigoIntegracaoFilial        string                                optional nillable
    CodigoIntegracaoTipoCarga     string                                optional nillable
    CodigoIntegracaoTipoOperacao  string                                optional nillable
    CodigoModeloVeicular          string                                optional nillable
    Motorista                     Motorista                             optional nillable
    NumeroCarregamento            string                                optional nillable
    Observacao                    string                                optional nillable
    ProtocoloCarregamento         int                                   optional
    ProtocoloIntegracaoCarga      int                                   optional
    ProtocoloPreCarga             string                                optional nillable
    ProtocolosPedidos             list of int item int                  optional nillable
    Reboque1                      Veiculo (Embarcador.Frota)            optional nillable
    Veiculo                       Veiculo (Embarcador.Frota)            optional nillable

# A loading block of a load; not the BlocoCarregamento of Embarcador.Carga.MontagemCarga.
contract BlocoCarregamento            WSCargas.BlocoCarregamento4
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable
list ArrayOfBlocoCarregamento         BlocoCarregamento    WSCargas

# A distribution leg of a load: its operation type, distributing carrier and vehicle.
contract Distribuicao                 WSCargas.Distribuicao2
    TipoOperacao               TipoOperacao                   optional nillable
    TransportadorDistribuidor  Empresa (Embarcador.Pessoas)   optional nillable
    Veiculo                    Veiculo (Embarcador.Frota)     optional nillable
list ArrayOfDistribuicao              Distribuicao         WSCargas

# The reference pairs a load names by integration code: the delivery details (DetalheEntrega,
# HorarioEntrega, PeriodoEntrega, ProcessamentoEspecial, ZonaTransporte are TipoDetalhe), the
# temperature range, the responsible company, the dock.
contract TipoDetalhe                  WSCargas.TipoDetalhe2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

contract FaixaTemperatura             WSCargas.FaixaTemperatura2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

contract EmpresaResponsavel           WSCargas.EmpresaResponsavel2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

contract Doca                         WSCargas.Doca2
    CodigoIntegracao  string   optional nillable

in Embarcador.Carga

# A grouping of loads, a pre-load's loading, a load's EDI NOTFIS file (dated by a text).
contract AgrupamentoCarga             WSCargas.AgrupamentoCarga2
    ProtocoloCargaAgrupadora   int                                          optional
    ProtocoloCargasAgrupadas   list of int item int                         optional nillable

contract CarregamentoPreCarga         WSCargas.CarregamentoPreCarga2
    Motoristas       list of Motorista item Motorista                       optional nillable
    NumeroPreCarga   string                                                 optional nillable
    Transportador    Empresa (Embarcador.Pessoas)                           optional nillable
    Veiculo          Veiculo (Embarcador.Frota)                             optional nillable

contract EDINotfis                    WSCargas.EDINotfis2
    DataCriacaoEDI   string                                                 optional nillable
    EDI              string                                                 optional nillable
    ProtocoloCarga   int                                                    optional

# The load's negotiated freight with its approvers; an employee of the load (manager,
# supervisor, salesperson) with its access profile.
contract FreteNegociado               WSCargas.FreteNegociado2
    Aprovadores      list of FreteNegociadoAprovador item FreteNegociadoAprovador   optional nillable
    CPFOperador      string                                                 optional nillable
    NomeOperador     string                                                 optional nillable

contract FreteNegociadoAprovador      WSCargas.FreteNegociadoAprovador2
    CPF              string                                                 optional nillable
    Nome             string                                                 optional nillable
list ArrayOfFreteNegociadoAprovador   FreteNegociadoAprovador   WSCargas

contract Funcionario                  WSCargas.Funcionario2
    CNPJ             string                                                 optional nillable
    CPF              string                                                 optional nillable
    CodigoIntegracao string                                                 optional nillable
    Email            string                                                 optional nillable
    Login            string                                                 optional nillable
    Nome             string                                                 optional nillable
    PerfilAcesso     PerfilAcesso (Embarcador.Usuarios)                     optional nillable
    RG               string                                                 optional nillable
    Telefone         string                                                 optional nillable
    TipoComercial    TipoComercial (Embarcador.Enumeradores)                optional

in Embarcador.Usuarios

# The hours of access as texts.
contract PerfilAcesso                 WSCargas.PerfilAcesso2
    CodigoIntegracao     string                                             optional nillable
    Descricao            string                                             optional nillable
    HorarioFinalAcesso   string                                             optional nillable
    HorarioInicioAcesso  string                                             optional nillable
    Protocolo            int                                                optional
    Situacao             string                                             optional nillable

in Embarcador.Documentos

# A shipment's documentation tracked by protocol (BuscarDocumentacao); its Protocolos, a 64-bit
# protocol, is not the load's pair of WebService.Carga.
contract Documentacao                 WSCargas.Documentacao2
    CPFOperadorCarga                  string                                       optional nillable
    CargaIMO                          boolean                                      optional
    DataGeracao                       string                                       optional nillable
    EmailOperadorCarga                string                                       optional nillable
    EmailOperadorTrakingDocumentacao  string                                       optional nillable
    NomeOperadorCarga                 string                                       optional nillable
    PortoDestino                      Porto (Embarcador.Carga)                     optional nillable
    PortoOrigem                       Porto (Embarcador.Carga)                     optional nillable
    Protocolo                         long                                         optional
    SituacaoTrackingDocumentacao      SituacaoTrackingDocumentacao (Embarcador.Enumeradores)   optional
    TipoIMO                           TipoIMO (Embarcador.Enumeradores)            optional
    TipoTrackingDocumentacao          TipoTrackingDocumentacao (Embarcador.Enumeradores)       optional
    Viagem                            Viagem (Embarcador.Carga)                    optional nillable

contract Protocolos                   WSCargas.Protocolos3
    Protocolo                         long                                         optional
)";

} // namespace tulva::tms::contracts
