// Embarcador.Frota: the vehicle (a tractor or each of its trailers) and what hangs from it:
// equipment, model with its brand, owner data, segment and the tracker's technology and
// communication type. The NFe, CTe, MDFe and Cargas services carry them with identical elements.
// Every element optional, in the code-point order of the names ("Renavan" of Equipamento beside
// "Renavam" of Veiculo, "KilometragemAtual", "XCampo" as the platform spells them); the classes of
// each service as notes. The load's attachments, vehicle models and drivers are those of
// Carga.cpp, the result centre that of Financeiro.cpp.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Describes a vehicle and the records that hang from it, as declarative text in one C string. The
// vehicle is the root: it refers to equipment, model, owner, segment and tracker records, and the
// model in turn leads to the brand. It also refers to itself through its trailers, so the types
// form a graph with a cycle rather than a tree. Records of other namespaces, such as people,
// companies and result centres, are only referred to by name and namespace, so a change to one of
// those contracts also reaches the vehicles that carry it.
extern const char* const kFrota = R"(
in Embarcador.Frota

# Reboques holds the trailers, each its own Veiculo owned by this one (and may hold its own).
contract Veiculo                      WSNFe.Veiculo2 WSCTe.Veiculo2 WSMDFe.Veiculo2 WSCargas.Veiculo4
    Anexos                       list of Anexo (Embarcador.Carga) item Anexo                   optional nillable
    AnoFabricacao                int                                                            optional
    AnoModelo                    int                                                            optional
    Ativo                        boolean                                                        optional
    CapacidadeKG                 int                                                            optional
    CapacidadeM3                 int                                                            optional
    CapacidadeMaximaTanque       decimal                                                        optional
    CentroResultado              CentroResultado (Embarcador.Financeiro)                        optional nillable
    Codigo                       int                                                            optional
    Cor                          string                                                         optional nillable
    DataAquisicao                string                                                         optional nillable
    DataRetiradaCtrn             string                                                         optional nillable
    DataSuspensaoFim             string                                                         optional nillable
    DataSuspensaoInicio          string                                                         optional nillable
    DataValidadeGR               string                                                         optional nillable
    DescricaoMarcaVeiculo        string                                                         optional nillable
    DescricaoModeloVeiculo       string                                                         optional nillable
    Equipamentos                 list of Equipamento item Equipamento                           optional nillable
    GrupoPessoaSegmento          GrupoPessoa (Embarcador.Pessoas)                               optional nillable
    KilometragemAtual            int                                                            optional
    MaxGross                     int                                                            optional
    Modelo                       Modelo                                                         optional nillable
    ModeloVeicular               ModeloVeicular (Embarcador.Carga)                              optional nillable
    MotivoBloqueio               string                                                         optional nillable
    Motoristas                   list of Motorista (Embarcador.Carga) item Motorista           optional nillable
    NumeroCartaoValePedagio      string                                                         optional nillable
    NumeroChassi                 string                                                         optional nillable
    NumeroContainer              string                                                         optional nillable
    NumeroEquipamentoRastreador  string                                                         optional nillable
    NumeroFrota                  string                                                         optional nillable
    NumeroMotor                  string                                                         optional nillable
    OrdemReboque                 int                                                            optional
    Placa                        string                                                         optional nillable
    PossuiRastreador             boolean                                                        optional
    PossuiTagValePedagio         boolean                                                        optional nillable
    Proprietario                 Proprietario                                                   optional nillable
    RNTC                         string                                                         optional nillable
    Reboques                     list of Veiculo item Veiculo                                   optional nillable
    Renavam                      string                                                         optional nillable
    SegmentoVeiculo              SegmentoVeiculo                                                optional nillable
    Tara                         int                                                            optional
    TaraContainer                int                                                            optional
    TecnologiaRastreador         TecnologiaRastreador                                           optional nillable
    TipoCarroceria               TipoCarroceria (Embarcador.Enumeradores)                       optional
    TipoComunicacaoRastreador    TipoComunicacaoRastreador                                      optional nillable
    TipoPropriedadeVeiculo       TipoPropriedadeVeiculo (Embarcador.Enumeradores)               optional
    TipoRodado                   TipoRodado (Embarcador.Enumeradores)                           optional
    TipoTagValePedagio           ModoCompraValePedagioTarget (Embarcador.Enumeradores)          optional nillable
    TipoVeiculo                  TipoVeiculo (Embarcador.Enumeradores)                          optional
    Transportador                Empresa (Embarcador.Pessoas)                                   optional nillable
    UF                           string                                                         optional nillable
    ValorContainerAverbacao      decimal                                                        optional
    XCampo                       string                                                         optional nillable
    XTexto                       string                                                         optional nillable
list ArrayOfVeiculo       Veiculo        WSNFe WSCTe WSMDFe WSCargas

# Brand, model and segment as plain text here, not the contracts of the vehicle.
contract Equipamento                  WSNFe.Equipamento2 WSCTe.Equipamento2 WSMDFe.Equipamento2 WSCargas.Equipamento2
    AnoFabricacao     int                                      optional
    AnoModelo         int                                      optional
    Ativo             boolean                                  optional
    CapacidadeTanque  decimal                                  optional
    CentroResultado   CentroResultado (Embarcador.Financeiro)  optional nillable
    Chassi            string                                   optional nillable
    Codigo            int                                      optional
    Cor               string                                   optional nillable
    DataAquisicao     string                                   optional nillable
    Descricao         string                                   optional nillable
    Hodometro         decimal                                  optional
    Horimetro         decimal                                  optional
    Marca             string                                   optional nillable
    Modelo            string                                   optional nillable
    Numero            string                                   optional nillable
    Renavan           string                                   optional nillable
    Segmento          string                                   optional nillable
list ArrayOfEquipamento   Equipamento    WSNFe WSCTe WSMDFe WSCargas

contract Modelo                       WSNFe.Modelo2 WSCTe.Modelo2 WSMDFe.Modelo2 WSCargas.Modelo2
    Ativo             boolean   optional
    CodigoFIPE        string    optional nillable
    CodigoIntegracao  string    optional nillable
    Descricao         string    optional nillable
    Marca             Marca     optional nillable
    NumeroEixos       int       optional
    PossuiArla32      boolean   optional

contract Marca                        WSNFe.Marca2 WSCTe.Marca2 WSMDFe.Marca2 WSCargas.Marca2
    Ativo             boolean                                optional
    CodigoIntegracao  string                                 optional nillable
    Descricao         string                                 optional nillable
    TipoVeiculo       TipoVeiculo (Embarcador.Enumeradores)  optional

# The owner data: the toll voucher's supplier and responsible party, the owner type and the
# carrier that owns the vehicle.
contract Proprietario                 WSNFe.Proprietario2 WSCTe.Proprietario2 WSMDFe.Proprietario2 WSCargas.Proprietario2
    CIOT                     string                                         optional nillable
    FornecedorValePedagio    Pessoa (Embarcador.Pessoas)                    optional nillable
    NumeroCompraValePedagio  string                                         optional nillable
    ResponsavelValePedagio   Pessoa (Embarcador.Pessoas)                    optional nillable
    TipoTACVeiculo           TipoProprietarioVeiculo (Dominio.Enumeradores) optional
    TransportadorTerceiro    Empresa (Embarcador.Pessoas)                   optional nillable
    ValorValePedagio         decimal                                        optional

contract SegmentoVeiculo              WSNFe.SegmentoVeiculo2 WSCTe.SegmentoVeiculo2 WSMDFe.SegmentoVeiculo2 WSCargas.SegmentoVeiculo2
    Codigo     int      optional
    Descricao  string   optional nillable

contract TecnologiaRastreador         WSNFe.TecnologiaRastreador2 WSCTe.TecnologiaRastreador2 WSMDFe.TecnologiaRastreador2 WSCargas.TecnologiaRastreador2
    CodigoIntegracao  string   optional nillable
    CodigoInterno     int      optional
    Descricao         string   optional nillable

contract TipoComunicacaoRastreador    WSNFe.TipoComunicacaoRastreador2 WSCTe.TipoComunicacaoRastreador2 WSMDFe.TipoComunicacaoRastreador2 WSCargas.TipoComunicacaoRastreador2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable
)";

} // namespace tulva::tms::contracts
