// The trip-monitoring service's catalogue: its contracts, list types and the three port types of
// its description, in the service's own declaration order.
#include "integrations/trip_monitoring/Catalogo.h"

#include "platform/Settings.h"

#include <QByteArray>

namespace tulva::integrations::trip_monitoring {

namespace {

// The namespace is the service's published address, a deployed setting; the texts name it
// @SERVICO@, replaced when the catalogue is read.
const char* const kContratos = R"(
in Sivira
# Classes that carry a wire contract are its notes: a complex type the service also publishes as a
# global element of the same name is the class with "2" after its name, and the element (an
# alias with no members of its own) is noted "elemento:".
contract Viagem
    Identificador                string                                       optional
    EstimativaInicio             dateTime                                     required
    EstimativaFim                dateTime                                     required
    IdCliente                    int                                          required nillable
    IdEmbarcador                 int                                          required nillable
    IdUnidade                    int                                          required nillable
    CNPJUnidade                  string                                       optional
    IdCooperativa                int                                          required nillable
    IdTransportadora             int                                          required nillable
    CodigoOrigem                 string                                       optional
    Origem                       string                                       optional
    CodigoDestino                string                                       optional
    Destino                      string                                       optional
    TemperaturaMinima            int                                          required nillable
    TemperaturaMaxima            int                                          required nillable
    Produto                      string                                       optional
    Observacoes                  string                                       optional
    Motorista                    string                                       optional
    Placa                        string                                       optional
    FoneMotorista                string                                       optional
    Tipo                         string                                       optional
    Peso                         decimal                                      required nillable
    Valor                        decimal                                      required nillable
    Cubagem                      decimal                                      required nillable
    ViagemPrioritaria            int                                          required
    Entregas                     list of Entrega item Entrega                 optional
    NumeroOrdemCarregamento      string                                       optional
    QtdCaixas                    int                                          required
    PossuiOrdemEspecial          boolean                                      required
    InicioCarregamento           dateTime                                     required nillable
    FimCarregamento              dateTime                                     required nillable
    InicioPreFrio                dateTime                                     required nillable
contract Entrega
    Sequencia                    short                                        required
    Codigo                       string                                       optional
    Referencia                   string                                       optional
    Latitude                     decimal                                      required nillable
    Longitude                    decimal                                      required nillable
    EstimativaInicio             dateTime                                     required
    EstimativaFim                dateTime                                     required
    Peso                         decimal                                      required nillable
    Cubagem                      decimal                                      required nillable
    Valor                        decimal                                      required nillable
    Endereco                     string                                       optional
    Bairro                       string                                       optional
    Cidade                       string                                       optional
    TipoCliente                  string                                       optional
    NotasFiscais                 list of NotaFiscal item NotaFiscal           optional
    QtdCaixas                    int                                          required
    TempoEntrega                 int                                          required nillable
    IniRecebManha                string                                       optional
    FimRecebManha                string                                       optional
    IniRecebTarde                string                                       optional
    FimRecebTarde                string                                       optional
contract NotaFiscal
    Sequencia                    short                                        required
    Numero                       string                                       optional
    Serie                        int                                          required nillable
    TipoOperacao                 string                                       optional
    Referencia                   string                                       optional
    EstimativaInicio             dateTime                                     required
    EstimativaFim                dateTime                                     required
    Peso                         decimal                                      required nillable
    PesoLiquido                  decimal                                      required nillable
    Cubagem                      decimal                                      required nillable
    Valor                        decimal                                      required nillable
    Observacoes                  string                                       optional
    CodigoVendedor               string                                       optional
    CodigoPromotor               string                                       optional
    CodigoSupervisor             string                                       optional
    CodigoGerente                string                                       optional
    IdVendedor                   string                                       optional
    NomeVendedor                 string                                       optional
    FoneVendedor                 string                                       optional
    EmailVendedor                string                                       optional
    NomeSupervisor               string                                       optional
    FoneSupervisor               string                                       optional
    EmailSupervisor              string                                       optional
    IdPromotor                   string                                       optional
    NomePromotor                 string                                       optional
    FonePromotor                 string                                       optional
    EmailPromotor                string                                       optional
    IdGerente                    string                                       optional
    NomeGerente                  string                                       optional
    FoneGerente                  string                                       optional
    EmailGerente                 string                                       optional
    Itens                        list of Item item Item                       optional
    DivisaoEmpresarial           int                                          required nillable
    NumeroOrdem                  string                                       optional
    QtdCaixas                    int                                          required
    OrdemEspecial                boolean                                      required
    NumeroPedido                 int                                          required nillable
contract Item
    Sequencia                    unsignedByte                                 required
    Codigo                       string                                       optional
    Descricao                    string                                       optional
    Unidade                      string                                       optional
    Quantidade                   decimal                                      required
    ValorUnitario                decimal                                      required
    PesoUnitario                 decimal                                      required
    PesoTotalBruto               decimal                                      required
    PesoTotalLiquido             decimal                                      required
    PesoLiquidoUnitario          decimal                                      required
    CubagemUnitaria              decimal                                      required
    Lote                         string                                       optional
    ValidoAte                    dateTime                                     required nillable
    FabricadoEm                  dateTime                                     required nillable
    DiasValidade                 int                                          required
contract Retorno Retorno2 elemento:Retorno
    Id                           int                                          required
    Mensagem                     string                                       optional
    Identificador                string                                       optional
contract Pessoa
    Cargo                        string                                       optional
    Celular                      string                                       optional
    Codigo                       string                                       optional
    Email                        string                                       optional
    Fone                         string                                       optional
    Nome                         string                                       optional
contract Motorista
    Apelido                      string                                       optional
    Nome                         string                                       optional
    Endereco                     string                                       optional
    Complemento                  string                                       optional
    Cep                          string                                       optional
    Cidade                       string                                       optional
    Estado                       string                                       optional
    RG                           string                                       optional
    CPF                          string                                       optional
    CNH                          string                                       optional
    Categoria                    string                                       optional
    TelefoneCasa                 string                                       optional
    Celular                      string                                       optional
    Email                        string                                       optional
    DataAdmissao                 dateTime                                     required nillable
    DataDemissao                 dateTime                                     required nillable
    Ativo                        boolean                                      required
    LicencaMotoristaVencimento   dateTime                                     required nillable
    DataLicenca                  dateTime                                     required nillable
    NomePai                      string                                       optional
    NomeMae                      string                                       optional
    TempoServico                 int                                          required
    DataValidadeCNH              dateTime                                     required nillable
    TelefoneTrabalho             string                                       optional
contract Cliente
    Latitude                     decimal                                      required
    Longitude                    decimal                                      required
    Nome                         string                                       optional
    Cidade                       string                                       optional
    Codigo                       string                                       optional
    Endereco                     string                                       optional
    Email                        string                                       optional
    Telefone                     string                                       optional
    Cep                          string                                       optional
    Bairro                       string                                       optional
contract Transportadora
    Nome                         string                                       optional
    NomeFantasia                 string                                       optional
    CNPJ                         string                                       optional
    Endereco                     string                                       optional
    Complemento                  string                                       optional
    CEP                          string                                       optional
    Cidade                       string                                       optional
    Estado                       string                                       optional
    Fone                         string                                       optional
    Fax                          string                                       optional
    Celular                      string                                       optional
    Fone2                        string                                       optional
    Email                        string                                       optional
    Skype                        string                                       optional
    Email2                       string                                       optional
    EmailsPanico                 string                                       optional
    Observacoes                  string                                       optional
    Website                      string                                       optional
    Unidade                      boolean                                      required
    Cooperativa                  boolean                                      required
contract Produto
    Codigo                       string                                       optional
    Descricao                    string                                       optional
    Peso                         decimal                                      required nillable
    Cubagem                      decimal                                      required nillable
    Valor                        decimal                                      required nillable
    Unidade                      string                                       optional
    Status                       int                                          required
contract ViagemPlanejada
    Id                           int                                          required
    Identificador                string                                       optional
    DataCriacao                  dateTime                                     required
    DataEstimada                 dateTime                                     required
    CodigoRota                   string                                       optional
    IdVeiculo                    int                                          required
    PesoTotal                    decimal                                      required
    PesoLiquidoTotal             decimal                                      required
    CubagemTotal                 decimal                                      required
    ValorTotal                   decimal                                      required
    QtdCaixas                    int                                          required
    QtdEntregas                  int                                          required
    DataConfirmacao              dateTime                                     required nillable
    Observacoes                  string                                       optional
    IdEmbarcador                 int                                          required nillable
    IdUnidade                    int                                          required nillable
    IdCooperativa                int                                          required nillable
    IdTransportadora             int                                          required nillable
    Status                       int                                          required
    Placa                        string                                       optional
    CNPJUnidade                  string                                       optional
    OrdemEmbarque                string                                       optional
    Doca                         string                                       optional
    Entregas                     list of EntregaPlanejada item EntregaPlanejada optional
contract EntregaPlanejada
    Id                           int                                          required
    DataCriacao                  dateTime                                     required
    CodigoCliente                string                                       optional
    IdReferencia                 int                                          required
    PesoTotal                    decimal                                      required
    PesoLiquidoTotal             decimal                                      required
    CubagemTotal                 decimal                                      required
    ValorTotal                   decimal                                      required
    QtdCaixas                    int                                          required
    Sequencia                    int                                          required
    Observacoes                  string                                       optional
    Status                       int                                          required
    EstimativaInicio             dateTime                                     required
    EstimativaFim                dateTime                                     required
contract RoteiroViagem
    Identificador                string                                       optional
    Placa                        string                                       optional
    Coordenadas                  list of CoordenadaRoteiro item CoordenadaRoteiro optional
    Observacoes                  string                                       optional
contract CoordenadaRoteiro
    Latitude                     decimal                                      required
    Longitude                    decimal                                      required
    Orderm                       int                                          required
contract Anomalia
    TipoRetorno                  int                                          required
    SenhaControle                string                                       optional
    CodigoMotivo                 string                                       optional
    Motivo                       string                                       optional
    IdSetor                      int                                          required
    Setor                        string                                       optional
    IdArea                       int                                          required
    Area                         string                                       optional
    Observacao                   string                                       optional
    IdUsuario                    int                                          required
    IdOperador                   int                                          required
    LoginUsuario                 string                                       optional
    Operador                     string                                       optional
    NumeroViagem                 string                                       optional
    CNPJUnidade                  string                                       optional
    NumeroNF                     string                                       optional
    SerieNF                      string                                       optional
    Placa                        string                                       optional
    IdViagem                     int                                          required
    DevolucaoContabil            boolean                                      required
    ItensDevolvidos              list of ItemAnomalia item ItemAnomalia       optional
contract ItemAnomalia
    Codigo                       string                                       optional
    QtdeDevolvida                decimal                                      required nillable
    PesoBrutoDevolvido           decimal                                      required nillable
    PesoLiquidoDevolvido         decimal                                      required nillable
    NFDevolucao                  string                                       optional
    SerieNFDevolucao             string                                       optional
    CodigoMotivo                 string                                       optional
    Motivo                       string                                       optional
    IdSetor                      int                                          required
    Setor                        string                                       optional
    IdArea                       int                                          required
    Area                         string                                       optional
contract RetornoDevolucao
    TipoRetorno                  int                                          required
    SenhaControle                string                                       optional
    CodigoMotivo                 string                                       optional
    Motivo                       string                                       optional
    NumeroViagem                 string                                       optional
    CNPJUnidade                  string                                       optional
    NumeroNF                     string                                       optional
    Placa                        string                                       optional
    IdViagem                     int                                          required
    ItensDevolvidos              list of ItemDevolucao item ItemDevolucao     optional
contract ItemDevolucao
    Codigo                       string                                       optional
    QtdeDevolvida                decimal                                      required nillable
    ValorDevolvido               decimal                                      required nillable
    PesoBrutoDevolvido           decimal                                      required nillable
    PesoLiquidoDevolvido         decimal                                      required nillable
    CubagemDevolida              decimal                                      required nillable
    NFDevolucao                  string                                       optional
    SerieNFDevolucao             string                                       optional
contract NotaEntregue
    Identificador                string                                       optional
    IdViagem                     int                                          required
    Placa                        string                                       optional
    NotaFiscal                   string                                       optional
    Serie                        int                                          required
    InicioEntrega                dateTime                                     required
    ConclusaoEntrega             dateTime                                     required
    EntregaManual                boolean                                      required
    IdOperador                   int                                          required
    Operador                     string                                       optional
contract Indicadores
    TripId                       int                                          required
    EfetividadeNF                decimal                                      required
    Devolucao                    decimal                                      required
    Reentrega                    decimal                                      required
    ViagensAprovadasFrio         decimal                                      required
    Homologacao                  decimal                                      required
    Largada                      decimal                                      required
    Motivo                       string                                       optional
contract StatusVeiculo StatusVeiculo2 elemento:StatusVeiculo
    Placa                        string                                       optional
    Status                       string                                       optional
    CodigoStatus                 int                                          required
contract programacao
    nrProgramacao                string                                       optional
    cdProduto                    string                                       optional
    vlPeso                       decimal                                      required nillable
    cdTipoCarga                  string                                       optional
    nrCGCCPFLocalCarregamento    string                                       optional
    dtPrevIniCarreg              dateTime                                     required
    dtPrevFimCarreg              dateTime                                     required
    dtConfirmacao                dateTime                                     required
    destinatarios                list of DestinatarioProgramacao item DestinatarioProgramacao optional
contract DestinatarioProgramacao
    nrCGCCPFLocalDescarga        string                                       optional
    dsCliDestino                 string                                       optional
    cdCidDestino                 string                                       optional
    dtPrevChegada                dateTime                                     required
    cdProdutoDestinatario        string                                       optional
    vlProdutoDestinatario        decimal                                      required nillable
    nrControleProgramacao1       string                                       optional
    Observacao                   string                                       optional
    flTrocaNota                  string                                       optional
contract sgrAdicionarProgramacaoResult
    ReturnID                     int                                          required
    ReturnDescription            string                                       optional
    ReturnDataset                ReturnDataset                                optional
contract sgrEditarProgramacaoResult
    ReturnID                     int                                          required
    ReturnDescription            string                                       optional
    ReturnDataset                ReturnDataset                                optional
contract ReturnDataset ReturnDataset ReturnDataset2
    schema                       anyType                                      optional   # reference: an XML fragment held as read
contract sgrCancelaProgramacaoResult sgrCancelaProgramacaoResult2 elemento:sgrCancelaProgramacaoResult
    Codigo                       int                                          required
    Mensagem                     string                                       optional
contract sgrRetornaReservasCliente
    Table                        list of Table1 item Table1                   optional
contract Table1
    CDMONIT                      string                                       optional
    CDPROGRAMACAO                string                                       optional
    NRPLACA                      string                                       optional
    CARRETA1                     string                                       optional
    NRCPFMOT                     string                                       optional
    DSMOT                        string                                       optional
    FLSITUACAO                   string                                       optional
    DSFLSITUACAO                 string                                       optional
    CDCIDORIG                    string                                       optional
    DSNOMECIDORIG                string                                       optional
    CDCIDDEST                    string                                       optional
    DSNOMECIDDEST                string                                       optional
    NRCONTROLEPROGRAMACAO1       string                                       optional
    NRCONTROLEPROGRAMACAO2       string                                       optional
    NRCONTROLEPROGRAMACAO3       string                                       optional
    NRCONTROLEPROGRAMACAO4       string                                       optional
    NRCONTROLEPROGRAMACAO6       string                                       optional
    DTINCL                       dateTime                                     required
    CARACTERISTICAVEICULO        string                                       optional
    DSNOMEDESTINATARIO           string                                       optional
    DTPREVORIG                   dateTime                                     required
    DTPREVCHEGADA                dateTime                                     required
    DTULTPOS                     dateTime                                     required
    PROGRAMADORINCLUSAO          string                                       optional
contract sgrRetornaReservasClienteResult sgrRetornaReservasClienteResult2 elemento:sgrRetornaReservasClienteResult
    sgrRetornaReservasCliente    sgrRetornaReservasCliente                    optional

# The list types; the results of RetornarAnomalias, RetornarNFsEntregues and RetornarViagemDevolucao
# carry the same wire types under the classes noted.
list ArrayOfEntrega                 Entrega                 
list ArrayOfNotaFiscal              NotaFiscal              
list ArrayOfItem                    Item                    
list ArrayOfTable1                  Table1                  
list ArrayOfDestinatarioProgramacao DestinatarioProgramacao 
list ArrayOfAnomalia                Anomalia                 ArrayOfAnomalia2
list ArrayOfItemAnomalia            ItemAnomalia            
list ArrayOfCoordenadaRoteiro       CoordenadaRoteiro       
list ArrayOfEntregaPlanejada        EntregaPlanejada        
list ArrayOfNotaEntregue            NotaEntregue             ArrayOfNotaEntregue2
list ArrayOfIndicadores             Indicadores             
list ArrayOfItemDevolucao           ItemDevolucao           
list ArrayOfRetornoDevolucao        RetornoDevolucao         ArrayOfRetornoDevolucao2
)";

// Every operation sends the service's login and password first. The SOAP port's action is the
// namespace, "/" and the operation; the HTTP GET and POST bindings take every argument as text
// and are registered only: nothing binds them.
const char* const kPortas = R"(
port SiviraFullWebServiceSoap {E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}
    namespace   Sivira
    action      @SERVICO@/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
    op sgrImportarProgramacao -> sgrAdicionarProgramacaoResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              int
        programacao            programacao
    op sgrAdicionarProgramacao -> sgrAdicionarProgramacaoResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              int
        programacao            programacao
    op sgrCancelaProgramacao -> sgrCancelaProgramacaoResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              int
        cdProgramacao          string
        cdMotivoCancelaProg    string
        dsDetalhamentoCancela  string
        dsEmail                string
    op sgrEditarProgramacao -> sgrEditarProgramacaoResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              int
        programacao            programacao
    op sgrRetornaReservasCliente -> sgrRetornaReservasClienteResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              int
        dtInicial              dateTime
        dtFinal                dateTime
    op Autenticar -> Retorno
        Login                  string
        Senha                  string
    op ImportarViagem -> Retorno
        Login                  string
        Senha                  string
        Viagem                 Viagem
    op ImportarVendedor -> Retorno
        Login                  string
        Senha                  string
        Vendedor               Pessoa
    op ImportarGerente -> Retorno
        Login                  string
        Senha                  string
        Gerente                Pessoa
    op ImportarSupervisor -> Retorno
        Login                  string
        Senha                  string
        Supervisor             Pessoa
    op ImportarPromotor -> Retorno
        Login                  string
        Senha                  string
        Promotor               Pessoa
    op ImportarMotorista -> Retorno
        Login                  string
        Senha                  string
        Motorista              Motorista
    op GravarLog
        Login                  string
        Senha                  string
        Texto                  string
        Arquivo                string
    op ImportarCliente -> Retorno
        Login                  string
        Senha                  string
        Cliente                Cliente
    op ImportarTransportadora -> Retorno
        Login                  string
        Senha                  string
        Transportadora         Transportadora
    op ImportarProduto -> Retorno
        Login                  string
        Senha                  string
        Produto                Produto
    op RetornarViagemDevolucao -> list of RetornoDevolucao item RetornoDevolucao
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         boolean
        viagensCanceladas      boolean
        periodoHoras           int
    op CancelarViagem -> Retorno
        Login                  string
        Senha                  string
        IdViagem               int
        Identificador          string
        Cnpj                   string
        Anomalia               string
    op ConsultaIndicadores -> list of Indicadores item Indicadores
        Login                  string
        Senha                  string
        IdUnidade              int
        TipoRetorno            string
        CNPJTransportadora     string
        InicioPeriodo          dateTime
        FimPeriodo             dateTime
    op ImportarRoteiroViagem -> Retorno
        Login                  string
        Senha                  string
        Roteiro                RoteiroViagem
    op RetornarAnomalias -> list of Anomalia item Anomalia
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         boolean
        viagensCanceladas      boolean
        periodoHoras           int
    op RetornarNFsEntregues -> list of NotaEntregue item NotaEntregue
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         boolean
        periodoHoras           int
    op RetornarStatusVeiculo -> StatusVeiculo
        Login                  string
        Senha                  string
        Placa                  string
    op ConsultarPlacaDisponivel -> StatusVeiculo
        Login                  string
        Senha                  string
        Placa                  string
    op ImportarViagemFaturada -> Retorno
        Login                  string
        Senha                  string
        Viagem                 Viagem
    op ImportarViagemPlanejada -> Retorno
        Login                  string
        Senha                  string
        ViagemPlanejada        ViagemPlanejada
    op CancelarViagemPlanejada -> Retorno
        Login                  string
        Senha                  string
        IdViagem               int
        Identificador          string
        Anomalia               string

port SiviraFullWebServiceHttpGet {B967EE7D-5068-8102-A688-E873E4CF59D9}
    namespace   Sivira
    action      -
    style       document
    encoding    utf-8
    op sgrCancelaProgramacao -> sgrCancelaProgramacaoResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              string
        cdProgramacao          string
        cdMotivoCancelaProg    string
        dsDetalhamentoCancela  string
        dsEmail                string
    op sgrRetornaReservasCliente -> sgrRetornaReservasClienteResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              string
        dtInicial              string
        dtFinal                string
    op Autenticar -> Retorno
        Login                  string
        Senha                  string
    op GravarLog
        Login                  string
        Senha                  string
        Texto                  string
        Arquivo                string
    op RetornarViagemDevolucao -> list of RetornoDevolucao item RetornoDevolucao
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         string
        viagensCanceladas      string
        periodoHoras           string
    op CancelarViagem -> Retorno
        Login                  string
        Senha                  string
        IdViagem               string
        Identificador          string
        Cnpj                   string
        Anomalia               string
    op RetornarAnomalias -> list of Anomalia item Anomalia
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         string
        viagensCanceladas      string
        periodoHoras           string
    op RetornarNFsEntregues -> list of NotaEntregue item NotaEntregue
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         string
        periodoHoras           string
    op RetornarStatusVeiculo -> StatusVeiculo
        Login                  string
        Senha                  string
        Placa                  string
    op ConsultarPlacaDisponivel -> StatusVeiculo
        Login                  string
        Senha                  string
        Placa                  string
    op CancelarViagemPlanejada -> Retorno
        Login                  string
        Senha                  string
        IdViagem               string
        Identificador          string
        Anomalia               string

port SiviraFullWebServiceHttpPost {6C49A10C-1583-6431-6EDC-3E776CC236E0}
    namespace   Sivira
    action      -
    style       document
    encoding    utf-8
    op sgrCancelaProgramacao -> sgrCancelaProgramacaoResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              string
        cdProgramacao          string
        cdMotivoCancelaProg    string
        dsDetalhamentoCancela  string
        dsEmail                string
    op sgrRetornaReservasCliente -> sgrRetornaReservasClienteResult
        Login                  string
        Senha                  string
        CNPJUnidade            string
        IdUnidade              string
        dtInicial              string
        dtFinal                string
    op Autenticar -> Retorno
        Login                  string
        Senha                  string
    op GravarLog
        Login                  string
        Senha                  string
        Texto                  string
        Arquivo                string
    op RetornarViagemDevolucao -> list of RetornoDevolucao item RetornoDevolucao
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         string
        viagensCanceladas      string
        periodoHoras           string
    op CancelarViagem -> Retorno
        Login                  string
        Senha                  string
        IdViagem               string
        Identificador          string
        Cnpj                   string
        Anomalia               string
    op RetornarAnomalias -> list of Anomalia item Anomalia
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         string
        viagensCanceladas      string
        periodoHoras           string
    op RetornarNFsEntregues -> list of NotaEntregue item NotaEntregue
        Login                  string
        Senha                  string
        CNPJEmissor            string
        viagemFechadas         string
        periodoHoras           string
    op RetornarStatusVeiculo -> StatusVeiculo
        Login                  string
        Senha                  string
        Placa                  string
    op ConsultarPlacaDisponivel -> StatusVeiculo
        Login                  string
        Senha                  string
        Placa                  string
    op CancelarViagemPlanejada -> Retorno
        Login                  string
        Senha                  string
        IdViagem               string
        Identificador          string
        Anomalia               string
)";

// Puts the deployed service address into one of the catalogue texts above. The text comes in as a
// constant and goes out as a new byte array, so the constants stay as written and the same marker
// can be filled again from them. With servico "abc", the SOAP port's action line
// "@SERVICO@/%operationName%" comes out as "abc/%operationName%". The %operationName% and
// %operationName%Result patterns are left as they are, since this function looks for the one
// marker and nothing else.
QByteArray ComNamespace(const char* texto, const QString& servico)
{
    // QByteArray(texto) copies the bytes up to the terminating zero, and replace() edits that
    // temporary copy and returns a reference to it; the by-value return then gives the caller an
    // array of its own, which outlives the temporary. Each occurrence of the marker is replaced,
    // and a text without one comes out unchanged: at present the marker stands in the SOAP port's
    // action line, while the contracts text has none. The match is exact and case-sensitive, so a
    // new line in either text has to spell @SERVICO@ the same way.
    return QByteArray(texto).replace("@SERVICO@", servico.toUtf8());
}

} // namespace

// The service's namespace in the one form the rest of the file relies on: no spaces around the
// setting's value and no slash at its end. That form matters because the result is used as a
// prefix in two places: Catalogo() joins it to "/" and the operation name for the SOAP action, and
// GetSiviraFullWebServiceSoap() appends "?WSDL" to it for the default address. The setting is read
// again on each call and nothing is cached here; the caching is done by Catalogo().
QString NamespaceServico()
{
    // Trimming comes before the slash loop because endsWith() looks at the last character alone:
    // in "abc/ " the trailing space would hide the slash. The loop removes as many slashes as
    // there are, so " abc// " becomes "abc//" and then "abc". With one slash left, the action
    // would read "abc//ImportarViagem" in place of "abc/ImportarViagem", and a SOAP action is
    // compared as plain text. A value made of slashes alone shrinks to an empty string, on which
    // endsWith() is false, so the loop ends there.
    QString ns = platform::setting(QStringLiteral("monitoramento_viagem/namespace")).trimmed();
    while (ns.endsWith(u'/')) ns.chop(1);
    // The emptiness test stands after the clean-up, so a setting that is blank, or holds spaces or
    // slashes alone, falls back to the default just as an empty one does. The default goes out
    // exactly as it is declared, without the trimming above, so kNamespacePadrao itself has to be
    // written without surrounding spaces or a final slash. fromLatin1() turns each byte into one
    // character, which means the constant must also stay within Latin-1.
    return ns.isEmpty() ? QString::fromLatin1(kNamespacePadrao) : ns;
}

// Builds the catalogue on the first call and hands out the same object from then on. Three texts
// go into it: a one-line header made here, which ties the name Sivira to the configured address,
// then the contracts and the ports, which refer to that name. The function-local statics are
// initialised in the order written, and the language makes that initialisation happen once even
// when several threads arrive together. If one of the initialisers throws, the exception reaches
// the caller and the next call tries again from that static.
const soap::Catalogue& Catalogo()
{
    // The namespace is read once and held for the life of the process, so the header line and the
    // SOAP action are built from the same value. Calling NamespaceServico() separately for each
    // text could give them different values if the setting changed in between. It also means that
    // a new value of the setting reaches the catalogue when the program is next started. This
    // static has to stay first, since the three texts below take their address from it.
    static const QString servico = NamespaceServico();
    // The line that gives the short name Sivira its address: with servico "abc" it reads
    // "namespace Sivira abc" and a line end. The contracts text opens with "in Sivira" and the
    // ports each carry "namespace Sivira", so the name written here must match those spellings
    // exactly; renaming it means changing all of them together. It is assembled in code, and not
    // kept as a constant like the other two texts, because nearly all of it is the configured
    // value.
    static const QByteArray cabecalho = "namespace Sivira " + servico.toUtf8() + '\n';
    // Held as a static because the catalogue below is given a bare pointer into this array: the
    // bytes have to exist at least until the catalogue is built, and as a static they remain for
    // as long as the catalogue does. The contracts text goes through the same substitution as the
    // ports, although it has no marker now, so a contract line that comes to need the address can
    // use @SERVICO@ without any change here.
    static const QByteArray contratos = ComNamespace(kContratos, servico);
    // Here the substitution has a visible effect: the action of SiviraFullWebServiceSoap becomes
    // the address, a slash and the operation pattern. The HTTP GET and POST ports have "-" as
    // their action and pass through unchanged. The operations refer by name to contracts of the
    // text above, for instance ImportarViagem takes a Viagem and gives a Retorno, so a contract
    // renamed there has to be renamed in the operations of all three ports as well.
    static const QByteArray portas = ComNamespace(kPortas, servico);
    // Each entry pairs a label with a pointer to a zero-terminated text. constData() does not
    // copy, so the pointers are good only while the arrays exist and are not modified; that is why
    // the arrays are const statics declared before this one. Statics are destroyed in reverse
    // order of construction, so at exit the catalogue goes first and the texts after it. The
    // entries run from the definition of the name Sivira to the contracts that sit in it and then
    // to the ports that use those contracts; a new text belongs after the ones it refers to.
    static const soap::Catalogue catalogo({
        {"Namespace", cabecalho.constData()},
        {"Contratos", contratos.constData()},
        {"Portas", portas.constData()},
    });
    // The reference is to a static, so callers may keep it until the program's statics are
    // destroyed at exit, and they do not own it. Being const, it lets several bindings share the
    // one catalogue without any of them changing it for the others through this reference.
    return catalogo;
}

// Binds the SOAP port of the service, the one of the three described ports that this file binds.
// The caller may give an address of its own or leave it empty to have one derived from the
// namespace setting. The address affects only where the port is bound: the actions and the XML
// namespace still come from the catalogue, so pointing endereco at another host does not alter
// what the messages declare. The http object is taken as a shared pointer, and the caller can keep
// a copy of its own to go on using the same transport.
soap::Port GetSiviraFullWebServiceSoap(bool usaWsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http)
{
    // A non-empty endereco is taken exactly as given: it is not trimmed, and "?WSDL" is not added
    // to it even when usaWsdl is true, so a caller in that mode has to pass the complete
    // description address. With endereco empty and the namespace "abc", usaWsdl false gives "abc"
    // and true gives "abc?WSDL". The parentheses around the conditional are needed, because +
    // binds tighter than ?: and without them the joined string would become the condition. The
    // namespace is read from the setting here, not from the catalogue's stored copy.
    const QString destino = !endereco.isEmpty() ? endereco : NamespaceServico() + (usaWsdl ? QStringLiteral("?WSDL") : QString());
    // The first name picks the port's description and has to equal the name on its "port" line in
    // kPortas; the compiler cannot check this, as both are plain text. The two later names are
    // passed separately and are not lines of the catalogue: the last one ends in Soap12, while the
    // catalogue's port ends in Soap, so they are not interchangeable. usaWsdl goes along with the
    // address because the address alone does not tell which kind it is when the caller supplied
    // it. Moving http passes this function's share of the transport on to Bind, so http must not
    // be used after this call.
    return soap::Bind(Catalogo(), u"SiviraFullWebServiceSoap", usaWsdl, destino, QStringLiteral("SiviraFullWebService"),
                      QStringLiteral("SiviraFullWebServiceSoap12"), std::move(http));
}

} // namespace tulva::integrations::trip_monitoring
